/*
 * Moves, turns and sizes one decal object and copies the result into its DecalData for saving. A
 * twist is measured from values noted when the mouse button goes down, so RotateAndScaleObj must
 * run in that frame too.
 */
#include "game/garage/decal_slot.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/customisation/paint.h"

using namespace engine;

namespace {

/// Pixels of drag, times the scale speed, that double the radius.
constexpr float kDoublingDrag = 20.f;

// An offset of almost no length has no direction and counts as 0 degrees.
float Bearing(Vec2 offset) { return glm::length(offset) < 1e-5f ? 0.f : std::atan2(offset.y, offset.x) * kRadToDeg; }

}  // namespace

void OBJControllerDecal::OnStart() {
  if (!myCam) myCam = Camera::Main();
}

void OBJControllerDecal::OnEnabled() {
  RecordPose();
  DecalData.Decal_scale = Owner().Get<PaintDecal>()->radius;
}

void OBJControllerDecal::RecordPose() {
  DecalData.Decal_position = Owner().LocalPosition();
  DecalData.Decal_rotation = Owner().LocalAngles();
}

void OBJControllerDecal::MoveObj(Vec3 point) {
  Owner().SetPosition(point);
  RecordPose();
  // An editor moves a slot that is still hidden, and so has not started.
  if (!myCam) myCam = Camera::Main();
  if (myCam) Owner().SetRotation(myCam->Owner().Rotation());
}

void OBJControllerDecal::MoveObj(Vec3 point, Vec3 normal) {
  Owner().SetPosition(point);
  RecordPose();
  Owner().SetAngles(normal);
}

void OBJControllerDecal::RotateAndScaleObj() {
  PaintDecal& projector = *Owner().Get<PaintDecal>();
  const Vec2 pointer = Input::MousePosition();
  if (Input::WentDown(Key::kMouseLeft)) {
    initialMousePos = pointer;
    screenPos = Vec2(myCam->WorldToScreen(Owner().Position()));
    initialScale = projector.radius;
    initialRotation = Owner().Rotation();
  }
  if (!Input::IsHeld(Key::kMouseLeft)) return;

  // Pressing to the right of the decal (0 degrees) and circling to straight above it (90) twists
  // it by 90 from its starting rotation.
  const float twist = Bearing(pointer - screenPos) - Bearing(initialMousePos - screenPos);
  Owner().SetRotation(initialRotation * AngleAxis(twist, kForward));
  DecalData.Decal_rotation = Owner().LocalAngles();

  const Vec2 drag = (pointer - initialMousePos) * scaleSpeed;
  // With scaleSpeed 0.1, dragging 100 pixels right and 100 up gives 10 + 10 = 20; divided by 20
  // that adds 1, and a radius of 0.4 becomes 0.8.
  projector.radius = Clamp(initialScale * (1.f + (drag.x + drag.y) / kDoublingDrag), minScale, maxScale);
  DecalData.Decal_scale = projector.radius;
}

void OBJControllerDecal::Rotate() {
  Owner().SetRotation(myCam->Owner().Rotation());
  DecalData.Decal_rotation = Owner().LocalAngles();
}
