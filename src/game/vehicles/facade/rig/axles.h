// The visible axles and links that follow a car's wheels. None of them acts on the physics.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/framework/sleep_listener.h"

namespace engine {
class SprungWheel;
}  // namespace engine

/// A solid axle that rises and tilts between two wheels. Place it at the top of their travel.
class Axle : public engine::Component {
 public:
  engine::Ref<engine::SprungWheel> LeftWheelController, RightWheelController;
  float AngleMiltiplier = 45.f;  ///< Degrees of tilt per unit of slope.

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Vec3 home_;  ///< Local.
  float Distance = 0.f;
};

/// Tilts wheels with their axle.
class SolidAxleType : public engine::Component, public IVehicleSleepListener {
 public:
  enum class Axis { x, y, z };

  std::vector<engine::Ref<engine::SprungWheel>> _wheels;
  engine::Ref<engine::Object> targetAxle;  ///< Its own object unless set.
  Axis _axis = Axis::z;

 private:
  void OnLateFrame() override;
};

/// A link that points its z axis at a target and stretches to reach it: an arm, a shaft, a spring.
struct RigBone {
  engine::Ref<engine::Object> bone;
  engine::Ref<engine::Object> target;
  bool stretches = true;
  float restLength = 0.f;  ///< As it was modelled. Measured at first when left at 0.

  void Initialize();
  void Update(engine::Vec3 forward, engine::Vec3 up) const;
};

/// Keeps a car's links on their targets.
class CarBoneAnimator : public engine::Component, public IVehicleSleepListener {
 public:
  std::vector<RigBone> _bones;
  engine::Ref<engine::Object> _upTransform;  ///< Its own object unless set.
  bool _isDead = false;

  void SleepVehicle(bool sleep) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

/// Pairs of bones that face each other, such as the halves of a damper.
class LookFriend : public engine::Component {
 public:
  std::vector<std::array<engine::Ref<engine::Object>, 2>> Transes;
  int fixedFrame = 3;  ///< Frames between turns.

 private:
  void OnLateFrame() override;
};
