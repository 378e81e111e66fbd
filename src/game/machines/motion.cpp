/*
 * Slides machine parts between stops, hangs things on mounts and finds the car in use.
 */
#include "game/machines/motion.h"

#include "engine/physics/body.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace machine {

void Slide(Object& part, Axis axis, float distance, float min, float max) {
  Vec3 position = part.LocalPosition();
  // The axis doubles as the index into the vector. From 9.5, a distance of 1 with a stop at 10
  // ends at 10.
  position[axis] = Clamp(position[axis] + distance, min, max);
  part.SetLocalPosition(position);
}

void Slide(std::span<const CraneArmConfig> segments, Axis axis, float distance) {
  // Each segment gets the whole distance, not a share, and halts at its own stop while the others
  // go on.
  for (const CraneArmConfig& segment : segments) Slide(*segment.trans, axis, distance, segment.min, segment.max);
}

void HangOn(Object& thing, Object& mount) {
  // Otherwise physics would go on moving the thing away from its mount. Whoever releases it has to
  // undo this, as `DetachContainer` does.
  if (Body* body = thing.Get<Body>()) body->SetKinematic(true);
  thing.SetParent(&mount);
  thing.SetLocalPose({}, {});
}

Ref<Qz::CarController> DrivenCar() {
  const Qz::PlayerController* rig = Qz::PlayerController::Instance;
  return rig && rig->CanExitFromCar() ? rig->Car() : Ref<Qz::CarController>{};
}

}  // namespace machine
