// Small behaviours that move or turn an object.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Nudges an object towards a place for a few frames after each call.
class FixedLerper : public engine::Component {
 public:
  engine::Ref<engine::Object> tr;
  float delta = 2.f;    ///< Each nudge covers this many physics steps' share of the way.
  engine::Vec3 target;  ///< Local.

  /// For a control's change; the value is not used.
  void UpdateLerper(float value);

 private:
  engine::Routine Nudge();

  int _nudgesLeft = 0;
  engine::RoutineHandle _nudging;
};

/// Turns its object by a tenth of a degree a frame.
class SimpleRotator : public engine::Component {
 private:
  void OnLateFrame() override;
};

class LookAtWithUp : public engine::Component {
 public:
  engine::Ref<engine::Object> _thisTransfom;  ///< What turns; when none, this object.
  engine::Ref<engine::Object> _targetTransform;
  engine::Vec3 _up = engine::kUp;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Starts half a metre above another object.
class AlwaysUpper : public engine::Component {
 public:
  engine::Ref<engine::Object> trans;

 private:
  void OnStart() override { Owner().SetPosition(trans->Position() + engine::kUp * 0.5f); }
};

/// A tester: the keys X, Y and Z switch turning about those axes, and two labels tell the state.
class Jump_Over_Hills : public engine::Component {
 public:
  float rotationSpeed = 45.f;  ///< Degrees a second.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  engine::Vec3 currentEulerAngles;
  engine::Vec3 axes;  ///< Each 0 or 1.
  engine::Ref<engine::Text> axesLabel;
  engine::Ref<engine::Text> anglesLabel;
};
