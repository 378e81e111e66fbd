/*
 * Moves the clocks on and guards their settings. BeginFrame advances real and scaled time;
 * BeginPhysicsStep is then called until it returns false, letting physics time catch up in fixed
 * steps.
 */
#include "engine/scene/time.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 1.f / 3.f;
constexpr float kShortestStep = 0.0005f;
constexpr float kFastestScale = 100.f;
/// Keeps a step that is due exactly now from slipping to the next frame by a rounding error.
constexpr double kStepTolerance = 1e-6;

}  // namespace

Time::State Time::state_;

void Time::SetScale(float scale) {
  // NaN fails every ordered comparison, so it is refused before the clamp and the old scale stays.
  if (std::isnan(scale)) return ReportFault("the time scale is not a number");
  state_.scale = Clamp(scale, 0.f, kFastestScale);
}

void Time::SetPhysicsStep(float seconds) {
  if (std::isnan(seconds)) return ReportFault("the physics step is not a number");
  state_.physicsStep = Clamp(seconds, kShortestStep, kLongestFrame);
}

void Time::SetFrameRateTarget(int framesPerSecond) { state_.frameRateTarget = std::max(framesPerSecond, 1); }

void Clock::BeginFrame(float realSeconds) {
  Time::State& time = Time::state_;
  // A frame of 0.5 s counts as a third of a second on both clocks, which limits the physics steps
  // it can bring.
  time.realDelta = Clamp(realSeconds, 0.f, kLongestFrame);
  time.delta = time.realDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
  ++time.frame;
}

bool Clock::BeginPhysicsStep() {
  Time::State& time = Time::state_;
  // From 0, with steps of 0.02 and a frame ending at 0.05, steps run at 0.02 and 0.04; StepBlend
  // then gives 0.5.
  time.inPhysicsStep = time.physicsNow + time.physicsStep <= time.now + kStepTolerance;
  if (time.inPhysicsStep) time.physicsNow += time.physicsStep;
  return time.inPhysicsStep;
}

float Clock::StepBlend() const {
  const Time::State& time = Time::state_;
  return Clamp01(float(time.now - time.physicsNow) / time.physicsStep);
}

}  // namespace engine
