#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. "Real" ones ignore the time scale.
class Time {
 public:
  Time() = delete;

  /// The scaled length of this frame, or of the physics step while one runs.
  static float Delta() { return state_.inPhysicsStep ? state_.physicsStep : state_.delta; }
  static float RealDelta() { return state_.realDelta; }
  /// Scaled time since the start; during a physics step, the time of that step.
  static float Now() { return float(state_.inPhysicsStep ? state_.physicsNow : state_.now); }
  static float RealNow() { return float(state_.realNow); }
  /// The number of the running frame.
  static int Frame() { return state_.frame; }
  static bool InPhysicsStep() { return state_.inPhysicsStep; }

  static float Scale() { return state_.scale; }
  static void SetScale(float scale);
  /// Scaled seconds between physics steps.
  static float PhysicsStep() { return state_.physicsStep; }
  static void SetPhysicsStep(float seconds);
  /// Frames a second that the game never exceeds.
  static int FrameRateTarget() { return state_.frameRateTarget; }
  static void SetFrameRateTarget(int framesPerSecond);

 private:
  friend class Clock;

  struct State {
    double now = 0, realNow = 0, physicsNow = 0;
    float delta = 0, realDelta = 0, scale = 1, physicsStep = 0.02f;
    int frame = 0, frameRateTarget = 30;
    bool inPhysicsStep = false;
  };
  static State state_;
};

/// Moves Time on. Only the Runtime has one.
class Clock {
 public:
  Clock() { Time::state_ = {}; }

  void BeginFrame(float realSeconds);
  /// Enters the next physics step if one is due in this frame.
  bool BeginPhysicsStep();
  void EndPhysicsStep() { Time::state_.inPhysicsStep = false; }
  /// How far the frame lies past the last physics step, 0..1 of a step.
  float StepBlend() const;

  /// The frame's time at full precision, for deadlines.
  static double Now() { return Time::state_.now; }
  static double RealNow() { return Time::state_.realNow; }
};

}  // namespace engine
