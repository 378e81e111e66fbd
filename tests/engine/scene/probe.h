#pragma once

#include "support/engine_test.h"

/// Writes each of its callbacks into a diary as "name.callback ", and runs the hook of that name if it has one.
class Probe : public engine::Component {
 public:
  Probe(std::string& diary, std::string name) : diary_(diary), name_(std::move(name)) {}

  std::map<std::string, std::function<void()>> hooks;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnabled() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disable"); }
  void OnDestroyed() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  void Note(const std::string& callback) {
    diary_ += name_ + "." + callback + " ";
    if (const auto hook = hooks.extract(callback)) hook.mapped()();
  }

  std::string& diary_;
  std::string name_;
};

/// A base before the fixture, so that the diary outlives the engine.
struct Diary {
  std::string diary;
  std::string Read() { return std::exchange(diary, {}); }
};

class SceneTest : public Diary, public EngineTest {
 protected:
  Probe& AddProbe(engine::Object& object, std::string name) { return object.Add<Probe>(diary, std::move(name)); }
};
