#include "game/vehicles/framework/look_at_transform.h"

namespace Qz {
using namespace engine;

void LookAtTransform::OnEnabled() { StartRoutine(Follow()); }

void LookAtTransform::OnDisabled() { StopRoutines(); }

Routine LookAtTransform::Follow() {
  while (TargetTransform) {
    const Vec3 toWorld = TargetTransform->Position() - Owner().Position();
    // A part at the top of the scene takes the world's axes for its parent's.
    const Vec3 toTarget = Owner().Parent() ? Owner().Parent()->DirectionToLocal(toWorld) : toWorld;
    Owner().SetLocalRotation(LookRotation(toTarget + LocalPositionOffset) * Euler(RotationOffset));
    co_await NextPhysicsStep();
  }
}

}  // namespace Qz
