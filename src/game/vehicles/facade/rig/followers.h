// Small parts of a vehicle that copy the position or the turn of a wheel or of another object.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class WheelCollider;
}
namespace Qz {
class Wheel;
}
class VHX_WheelCollider;

/// Follows after every physics step.
class StepFollower : public engine::Component {
 private:
  void OnEnabled() override { StartRoutine(Run()); }
  void OnDisabled() override { StopRoutines(); }
  engine::Routine Run();
  virtual void Follow() = 0;
};

class SetPosByTarget : public StepFollower {
 public:
  engine::Ref<engine::Object> Target;

 private:
  void Follow() override;
};

/// A steering knuckle, modelled to turn about its z axis.
class SetRotBySteerAngle : public StepFollower {
 public:
  engine::Ref<engine::WheelCollider> wheelCollider;

 private:
  void Follow() override;
};

/// Settles on `tr`, then stays with the hub of a VHX wheel, or with `tr` when it has none.
class PosRot : public engine::Component {
 public:
  engine::Ref<engine::Object> tr;
  engine::Ref<VHX_WheelCollider> wheelcollider;
  engine::Vec3 Vec;  ///< From the hub, in world space.

 private:
  void OnFrame() override;

  int settledFrames_ = 0;
  engine::Quat orgRot;
};

/// Stays with a wheel's view, and tells where its collider's hub is.
class VHX_SuspensionArm : public engine::Component {
 public:
  engine::Ref<engine::WheelCollider> wheelcollider;
  engine::Ref<Qz::Wheel> WheelSc;

  engine::Vec3 GetSuspension() const;
  float GetSuspensionDistance() const;
  /// The y of the hub's quaternion.
  float GetSuspensionRotate() const;

 private:
  void OnFrame() override;
};

/// Eases another object's heading towards its own.
class YRotationSetter : public engine::Component {
 public:
  engine::Ref<engine::Object> m_transform;

 private:
  void OnFrame() override;
};

/// Spins a distant wheel, every fifth frame.
class WheelRotator : public engine::Component {
 public:
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<engine::Object> Wheel;

 private:
  void OnLateFrame() override;
};

/// Poses a trailer's wheels, one a frame.
class KOV_TrailerController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
  std::vector<engine::Ref<engine::Object>> wheelViews;

 private:
  void OnFrame() override;

  std::size_t i = 0;
};
