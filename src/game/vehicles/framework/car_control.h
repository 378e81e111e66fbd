#pragma once

namespace Qz {

/// Whoever drives a car: the player's rig, or the rope that tows it. The car reads it each physics step.
class ICarControl {
 public:
  virtual ~ICarControl() = default;

  virtual float Acceleration() const = 0;  ///< 0..1
  virtual float BrakeReverse() const = 0;  ///< 0..1
  virtual float Horizontal() const = 0;    ///< Steering, -1 (left) to 1.
  virtual float Pitch() const = 0;         ///< A rider's lean, -1 (back) to 1.
  virtual bool HandBrake() const = 0;
  virtual bool Boost() const = 0;
};

}  // namespace Qz
