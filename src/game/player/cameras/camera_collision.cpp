#include "game/player/cameras/camera_collision.h"

#include "game/foundation/common.h"

using namespace engine;

void CameraCollision::OnCreate() {
  dollyDir = Normalized(t_camera->LocalPosition());
  restRotation = t_camera->LocalRotation();
  sight_.blockers = m_occlusionMask;
  sight_.closest = minDistance;
  sight_.nearest = minDistance;       // Within it the camera would be inside the character.
  sight_.looksThroughBodies = false;  // On foot a parked car must not hide the character.
  Common::OnArabaEnterExit.Bind(this, [this](Qz::CarController* car) {
    if (!car && t_camera) t_camera->SetLocalRotation(restRotation);
    sight_.Reset();
  });
}

void CameraCollision::OnLateFrame() {
  const Vec3 rest = Owner().PointToWorld(dollyDir * maxDistance);
  const ClearSight::Place place = sight_.Keep(Owner().Position(), rest, lookedThrough);
  t_camera->SetPose(place.position, place.turn * Owner().Rotation() * restRotation);
}
