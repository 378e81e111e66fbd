#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

/// The intro, the longest screen that only has to be watched, lasts 12 seconds.
constexpr float kLongestWithoutControls = 20.f;
/// A screen whose controls stay the same however they are tapped, such as a panel with no button to close it.
constexpr float kLongestWithTheSameControls = 120.f;
constexpr int kTriesToMissTheSpared = 100;
constexpr Key kDrivingKeys[] = {Key::kW, Key::kW, Key::kA, Key::kS, Key::kD, Key::kSpace};

class Monkey {
 public:
  Monkey(Session& session, const std::vector<std::string>& spared)
      : session_(session), random_(session.random), spared_(spared) {}

  void Act() {
    FindSpared();
    const float choice = random_.Value();
    if (choice < 0.5f) {
      Touch(ControlOrAnywhere(), 0.f);
    } else if (choice < 0.7f) {
      Touch(ControlOrAnywhere(), random_.Range(0.3f, 4.f));
    } else if (choice < 0.8f) {
      Drag(random_.Chance(0.5f) ? ControlOrAnywhere() : Anywhere());
    } else if (choice < 0.85f) {
      Touch(Anywhere(), 0.f);
    } else if (choice < 0.87f) {
      TypeIntoAField();
    } else {
      PressKey();
    }
    session_.Wait(random_.Range(0.05f, 0.5f));
    // What a lifted finger opens, such as a panel, is there before the next touch is chosen.
    if (LetGo(Clock::RealNow())) session_.Step();
  }

  /// Of everything that is due by that time. False when nothing was.
  bool LetGo(double time) {
    return std::erase_if(held_, [&](const Held& held) {
             if (held.until <= time) held.release();
             return held.until <= time;
           }) > 0;
  }

 private:
  struct Held {
    double until;
    std::function<void()> release;
  };

  void FindSpared() {
    spareds_.clear();
    for (const std::string& target : spared_) {
      if (const Ref<Object> found = FindTarget(target)) spareds_.push_back(found);
    }
  }

  bool IsSpared(Vec2 point) const {
    return std::ranges::any_of(spareds_,
                               [&](const Ref<Object>& spared) { return spared && WouldReach(point, *spared); });
  }

  Vec2 Anywhere() {
    for (int tries = 0; tries < kTriesToMissTheSpared; ++tries) {
      const Vec2 point = Vec2{random_.Value(), random_.Value()} * Vec2(ThisDevice().screen);
      if (!IsSpared(point)) return point;
    }
    throw Failure(fmt::format("expected a spot that spares {}, found none", fmt::join(spared_, ", ")));
  }

  Vec2 ControlOrAnywhere() {
    std::vector<Ref<Object>> controls = VisibleControls();
    std::erase_if(controls, [&](const Ref<Object>& control) { return IsSpared(*WidgetCentre(*control)); });
    if (controls.empty()) {
      if (Time::RealNow() - lastControlSeen_ < kLongestWithoutControls) return Anywhere();
      throw Failure("expected a way out of this screen of " + Scenes::Active().Name() + ", found no control");
    }
    lastControlSeen_ = Time::RealNow();
    WatchForAWayOn(controls);
    return WidgetCentre(*controls[size_t(random_.Range(0, int(controls.size())))]).value();
  }

  /// As a person types: into a field that they tapped first, when there is one.
  void TypeIntoAField() {
    std::vector<Ref<Object>> fields = VisibleControls();
    std::erase_if(
        fields, [&](const Ref<Object>& field) { return !field->Get<InputField>() || IsSpared(*WidgetCentre(*field)); });
    if (!fields.empty()) {
      Touch(*WidgetCentre(*fields[size_t(random_.Range(0, int(fields.size())))]), 0.f);
      LetGo(Clock::RealNow());
      session_.Step();
    }
    InputFeed::Get().Type("Zö<b>\"");
  }

  void WatchForAWayOn(const std::vector<Ref<Object>>& controls) {
    if (controls != sameControls_) {
      sameControls_ = controls;
      sameSince_ = Time::RealNow();
    }
    if (Time::RealNow() - sameSince_ < kLongestWithTheSameControls) return;
    std::vector<std::string> names;
    for (const Ref<Object>& control : controls) names.push_back(control->Name());
    throw Failure(fmt::format("expected a way on from this screen of {}, found only {} for {} s",
                              Scenes::Active().Name(), fmt::join(names, ", "), kLongestWithTheSameControls));
  }

  std::string Touch(Vec2 position, float seconds) {
    const std::string finger = fmt::format("monkey {}", touches_++);
    session_.Press(finger, position);
    session_.Step();
    held_.push_back({Clock::RealNow() + seconds, [this, finger] { session_.Lift(finger); }});
    return finger;
  }

  void Drag(Vec2 from) { session_.Slide(Touch(from, random_.Range(0.3f, 3.f)), random_.InCircle() * 250.f); }

  void PressKey() {
    const Key key = random_.Chance(0.5f) ? kDrivingKeys[random_.Range(0, int(std::size(kDrivingKeys)))]
                                         : Key(random_.Range(int(Key::kA), int(Key::kMouseLeft)));
    InputFeed::Get().SetKey(key, true);
    held_.push_back({Clock::RealNow() + random_.Range(0.f, 3.f), [key] { InputFeed::Get().SetKey(key, false); }});
  }

  Session& session_;
  Random& random_;
  const std::vector<std::string>& spared_;
  std::vector<Ref<Object>> spareds_;  ///< Those of `spared_` that are there.
  std::vector<Held> held_;
  int touches_ = 0;
  float lastControlSeen_ = Time::RealNow();
  std::vector<Ref<Object>> sameControls_;
  float sameSince_ = Time::RealNow();
};

}  // namespace

void PlayMonkey(Session& session, float seconds, const std::vector<std::string>& spared) {
  Monkey monkey(session, spared);
  for (const double end = Clock::RealNow() + seconds; Clock::RealNow() < end;) monkey.Act();
  monkey.LetGo(INFINITY);
  session.Step(2);
}

}  // namespace playtest
