#pragma once

#include <array>

#include "engine/scene/component.h"

namespace engine {
class Body;
class Camera;
class Rope;
class SoundSource;
}  // namespace engine
namespace Qz {
class ICarControl;
class VehicleController;
}  // namespace Qz

/// How one end of the free rope holds a body.
struct RopeBodySettings {
  engine::Ref<engine::Body> body;
  float stiffness = 0.f;
  float damping = 0.f;
};

/// What others may ask of a winch (vinch). No point lets go.
class IVinchAttachToPoint {
 public:
  virtual ~IVinchAttachToPoint() = default;

  /// The tow rope.
  virtual void AttachVinchToPoint(engine::Object* point) = 0;
  /// The free rope. It keeps its own length and ties at the point itself, whatever the other two say.
  virtual void AttachVinchToPoint(engine::Object* point, engine::Vec3 LocalConnection, float RopeMaxLength) = 0;
  /// The free rope, with settings for the car's end and the far end.
  virtual void AttachVinchToPoint(const std::array<RopeBodySettings, 2>& rigidParams,
                                  engine::Object* transformParams) = 0;
};

/// The winch, on a child of its car; its own child 0 is the aiming projector. The player throws its hook at a tapped
/// spot and reels in with the accelerator. It also holds the tow rope and a free rope. Each rope is on an object of its
/// own, with end 0 at the car.
class KOV_CarVinch : public engine::Component, public IVinchAttachToPoint {
 public:
  static inline engine::Event<bool> TowTheVinch;

  engine::Ref<engine::Object> target;      ///< The hook: end 1 of `rope`. Its child 0 shows while it is thrown.
  engine::Ref<engine::Object> ropeParent;  ///< Holds the parked hook; active only while the hook is out.
  /// At the throw its rest length is a little over half its length, however far the hook flies.
  engine::Ref<engine::Rope> rope;
  engine::Ref<engine::Rope> TowedCarRope;
  engine::Ref<engine::Rope> OtherRigidRope;
  engine::LayerMask mask = 0;     ///< What the hook can bite into.
  float MaxThrowDistance = 10.f;  ///< Metres from the vehicle.
  engine::Ref<engine::SoundSource> throwSound, hookSound, pullSound;
  engine::Ref<engine::Camera> mainCam;  ///< The throw's camera; the main camera when there is none.
  bool canPullingNow = true;            ///< The hook has arrived; clearing it parks the hook.

  /// When the player gets in, and out.
  void Initialize();
  void UnInitialize();
  /// On shows the projector; off parks the hook.
  void ToggleVinch(bool enable);
  /// Throws the hook at what is under the pointer. False when that is nothing fit, or too far.
  bool AttachTheVinch();
  void PullWinch(bool pull);
  /// Parks the hook. The other two ropes stay as they are.
  void ResetVinch();
  bool CarRopeUpdating() const { return reeling_; }

  void AttachVinchToPoint(engine::Object* point) override;
  void AttachVinchToPoint(engine::Object* point, engine::Vec3 LocalConnection, float RopeMaxLength) override;
  void AttachVinchToPoint(const std::array<RopeBodySettings, 2>& rigidParams, engine::Object* transformParams) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

  engine::Routine FindCamera();
  void Throw(engine::Vec3 spot);
  engine::Routine FlyAndHold(engine::Vec3 spot);
  engine::Routine Tension();
  engine::Routine ReelIn();
  void ResRopeParent();

  engine::Ref<Qz::VehicleController> vehicle_;
  engine::Ref<Qz::ICarControl> control_;
  engine::RoutineHandle hookRoutine_, tensionRoutine_, reelRoutine_;
  bool reeling_ = false;
};
