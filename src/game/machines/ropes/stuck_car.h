// A car that waits to be towed.
#pragma once

#include "engine/ui/pointer.h"
#include "game/machines/ropes/winch.h"
#include "game/vehicles/framework/car_control.h"

namespace Qz {
class CarController;
}

/// The icon over a stuck car that ties the player's winch to it. Its child 0 is the picture; a collider or a graphic on
/// it or below takes the tap.
class StuckedClick : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Ref<engine::Object> target;       ///< What the icon faces; the main camera when there is none.
  engine::Ref<engine::Object> attachPoint;  ///< Where the tow rope is tied.
  bool isOtherRigid = false;                ///< Ties the free rope, with the next two, instead.
  std::array<RopeBodySettings, 2> rigidParams;
  engine::Ref<engine::Object> transformParams;
  engine::Event<> CustomClickEvents;  ///< After the rope is tied.

  void ArabaEnterExit(Qz::CarController* car);
  /// Offers the car again. Whoever calls this also releases the winch's rope.
  void DetachRope();
  bool attached() const { return attached_; }

  void OnPointerClick(const engine::PointerEvent& pointer) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  engine::Ref<IVinchAttachToPoint> winch_;
  bool attached_ = false;
};

/// Sits in the driver's place of the CarController beside it, with the engine running and the brakes off, so that the
/// car rolls when it is pulled.
class KOV_StuckCarController : public engine::Component, public Qz::ICarControl {
 public:
  engine::Ref<StuckedClick> stuckedClick;

  void SetSteer(float steer) { steer_ = steer; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  void DetachRope() { stuckedClick->DetachRope(); }

  float Acceleration() const override { return acceleration_; }
  float BrakeReverse() const override { return 0.f; }
  float Horizontal() const override { return steer_; }
  float Pitch() const override { return 0.f; }
  bool HandBrake() const override { return false; }
  bool Boost() const override { return false; }

 private:
  void OnEnabled() override;
  void OnStart() override;

  float steer_ = 0.f;
  float acceleration_ = 0.f;
};

/// Where a towed stuck car is let go, until the towing missions take it over: the winch that tows it lets go of its
/// tow rope, and the car may be tied again.
class StuckCarDropOff : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};
