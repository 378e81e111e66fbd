#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// A fresh engine at 60 frames a second, with an empty scene and the save in memory. A fault fails the test unless
/// the test claims it with TakeFaults.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(const engine::RuntimeOptions& options = {});
  ~EngineTest() override;

  void RunFrames(int count);
  /// Real seconds of the fixed clock.
  void RunSeconds(float seconds);
  /// Runs until `done()` holds; false when `limit` seconds pass first.
  bool RunUntil(const std::function<bool()>& done, float limit);
  /// Quits and starts again, with nothing kept but what `options.saveFolder` holds.
  void Restart(const engine::RuntimeOptions& options = {});

  /// Builds an object as a template does, so that its components are created only once their fields are set.
  static engine::Object& Build(std::string name, const std::function<void(engine::Object&)>& build);

  std::vector<std::string> TakeFaults();
  bool WasLogged(std::string_view text) const;
  /// How many lines of the log so far hold `text`.
  int CountLogged(std::string_view text) const;

 private:
  std::vector<std::string> log_;
  std::vector<std::string> faults_;
  engine::LogCapture capture_;
  std::unique_ptr<engine::Runtime> runtime_;
};

/// EXPECT_TRUE(Near(actual, {1, 2, 3}));
testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);
