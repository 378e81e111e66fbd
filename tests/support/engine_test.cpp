/*
 * Runs an engine inside a gtest fixture and judges it by its log. Lines are sorted as they arrive
 * into faults and the rest, frames are run by count or by the clock, and the destructor turns
 * unclaimed faults into failures. Both lists outlive a Restart.
 */
#include "support/engine_test.h"

#include <algorithm>

using namespace engine;

EngineTest::EngineTest(const RuntimeOptions& options)
    : capture_([this](LogLevel level, std::string_view line) {
        (level == LogLevel::kFault ? faults_ : log_).emplace_back(line);
      }) {
  Restart(options);
}

EngineTest::~EngineTest() {
  // Goes first, so that faults logged while quitting are still captured and reported below.
  runtime_.reset();
  for (const std::string& fault : faults_) ADD_FAILURE() << "fault: " << fault;
  if (HasFailure()) {
    for (const std::string& line : log_) PrintLogLine(LogLevel::kInfo, line);
  }
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) runtime_->RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, float limit) {
  // The margin keeps rounding in the clock from costing an extra frame: one second at 60 a second
  // is 60 frames.
  const double end = Clock::RealNow() + limit - 1e-4;
  while (!done()) {
    if (Clock::RealNow() >= end) return false;
    runtime_->RunFrame();
  }
  return true;
}

void EngineTest::Restart(const RuntimeOptions& options) {
  // Assigning alone would build the new runtime before destroying the old one.
  runtime_.reset();
  runtime_ = std::make_unique<Runtime>(options);
  Time::SetFrameRateTarget(60);
}

Object& EngineTest::Build(std::string name, const std::function<void(Object&)>& build) {
  return Instantiate({name, [&](Object& root) {
                        root.SetName(name);
                        build(root);
                      }});
}

std::vector<std::string> EngineTest::TakeFaults() { return std::exchange(faults_, {}); }

// Faults are kept apart and are not searched.
bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(log_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// A line counts once, however often it holds the text.
int EngineTest::CountLogged(std::string_view text) const {
  return int(
      std::ranges::count_if(log_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                                    actual.z, tolerance, expected.x, expected.y, expected.z);
}
