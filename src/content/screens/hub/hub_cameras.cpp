/*
 * Places the camera at a fixed offset from the browser's spawn point, which must be set before the
 * call, looking slightly above it.
 */
#include "content/screens/hub/hub_cameras.h"

#include "engine/render/camera.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;

namespace content::screens {

void AddHubCameras(Scene&, Camera& camera, CarManager& browser) {
  const Vec3 stand = browser._spawnPoint->Position();
  camera.fieldOfView = 40.f;
  camera.Owner().SetPosition(stand + Vec3{6.f, 2.4f, 7.f});
  camera.Owner().LookAt(stand + kUp * 0.6f);
}

}  // namespace content::screens
