// Trials of a suspension before it is a wheel: a ray spring that holds a body up, and rays that show where a tyre
// would touch. Nothing in the game places them.
#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
class LineRenderer;
}  // namespace engine

/// A ray spring at a tyre's place: every physics step it looks straight down from its object, and on a hit it pushes
/// the body up along its object's up axis, at its object, as a damped spring. (Pushed in frames, the spring would
/// grow stiffer with the frame rate.)
class NewBehaviourScript : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;
  float rayDistt = 1.f;             ///< Metres it looks down.
  float suspensionrestDist = 0.5f;  ///< Metres from the ground at which the spring pushes nothing.
  float springStrength = 20000.f;   ///< Newtons a metre.
  float springDamper = 2000.f;      ///< Newtons a metre a second.

 private:
  void OnPhysicsStep() override;
};

/// Draws a ray down its up axis, from ObjectOriantedTrans below itself, as a thin line to the ground or to its full
/// length, and logs how far the ground is.
class tireTester : public engine::Component {
 public:
  float ObjectOriantedTrans = 0.f;  ///< Metres below the object where the ray starts.
  static constexpr float kLength = 5.f, kWidth = 0.05f;

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::LineRenderer> line_;
};

/// WheelCont: "wheel control". The same line from the wheel's mount, and a strut between mount and wheel: the mount
/// turns to the wheel and the wheel to the mount, and the suspension (a child of the mount) is stretched along its z
/// to the distance between them, times DistDelta, which it logs.
class WheelCont : public engine::Component {
 public:
  engine::Ref<engine::Object> mount, wheel, suspension;
  float DistDelta = 1.f;
  static constexpr float kLength = 2.f, kWidth = 0.05f;

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::LineRenderer> line_;
};
