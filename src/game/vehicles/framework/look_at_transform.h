#pragma once

#include "engine/scene/component.h"

namespace Qz {

/// Keeps a part, such as a damper or a drive shaft, pointing at another.
class LookAtTransform : public engine::Component {
 public:
  engine::Ref<engine::Object> TargetTransform;
  engine::Vec3 LocalPositionOffset;
  engine::Vec3 RotationOffset;  ///< Degrees.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  engine::Routine Follow();
};

}  // namespace Qz
