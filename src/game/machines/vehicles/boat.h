#pragma once

#include "game/vehicles/framework/car_controller.h"

namespace engine {
class Animator;
class SoundSource;
}  // namespace engine

/// The boat. The player's rig takes it for a car, but nothing of a car runs: a full pedal gives a constant thrust,
/// steering a turn, and its height is kept between the water and 20 m. The body's damping sets its top speeds.
class Boat_Controller : public Qz::CarController {
 public:
  float moveSpeed = 1.f;                ///< m/s² of thrust.
  float turnSpeed = 1.f;                ///< Radians a second squared at full rudder.
  float _upY = 0.f;                     ///< The lowest it floats.
  engine::Ref<engine::Animator> _anim;  ///< Gets "X" (the rudder, left positive) and "Y" (the throttle).
  /// A loop that idles while someone is aboard and rises with the throttle. Optional.
  engine::Ref<engine::SoundSource> motorSound;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const engine::Contact&) override {}
  void OnContactStay(const engine::Contact&) override {}
  void OnTriggerBegin(engine::Collider&) override {}
  void OnTriggerEnd(engine::Collider&) override {}
  void KeepAfloat();
  void SoundMotor();

  float horizontalInput_ = 0.f;
  float verticalInput_ = 0.f;
  float revs_ = 0.f;  ///< 0 idles, 1 is full throttle.
};
