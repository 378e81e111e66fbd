#include "game/player/cameras/camera_collision.h"

#include "engine/physics/queries.h"
#include "game/foundation/common.h"

using namespace engine;

void CameraCollision::OnCreate() {
  dollyDir = Normalized(t_camera->LocalPosition());
  Common::OnArabaEnterExit.Bind(this, [this, initialRot = t_camera->LocalRotation()](Qz::CarController* car) {
    if (!car && t_camera) t_camera->SetLocalRotation(initialRot);
  });
}

void CameraCollision::OnLateFrame() {
  // The line reaches past the camera, and the camera keeps to half of the free length: it starts in well before a wall.
  const Vec3 end = t_camera->PointToWorld(dollyDir * maxDistance);
  const std::optional<Hit> hit = Linecast(Owner().Position(), end, {m_occlusionMask, Triggers::kIgnore});
  const float distance = hit ? Clamp(hit->distance * 0.5f, minDistance, maxDistance) : maxDistance;
  t_camera->SetLocalPosition(Lerp(t_camera->LocalPosition(), dollyDir * distance, Time::Delta() * smooth));
}
