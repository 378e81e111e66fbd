#include "game/vehicles/framework/look_at_transform.h"

namespace Qz {
using namespace engine;

void LookAtTransform::OnEnabled() { StartRoutine(Follow()); }

void LookAtTransform::OnDisabled() { StopRoutines(); }

Routine LookAtTransform::Follow() {
  while (TargetTransform) {
    const Vec3 toTarget = Owner().Parent()->DirectionToLocal(TargetTransform->Position() - Owner().Position());
    Owner().SetLocalRotation(LookRotation(toTarget + LocalPositionOffset) * Euler(RotationOffset));
    co_await NextPhysicsStep();
  }
}

}  // namespace Qz
