/*
 * Sets up the hub's single camera to orbit the car on the browser's stand. There are two orbits,
 * the garage's and the showroom's, and the camera is moved from one to the other as the menu
 * changes. Browsing to another car runs `frame`, which centres both orbits on that car and sets
 * the garage's distance by its length. An invisible pad behind the interface picks up the drags.
 */
#include "content/cameras/hub_cameras.h"

#include "content/kit/ui/widgets.h"
#include "content/vehicles/dimensions.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "game/foundation/ui/menus.h"
#include "game/garage/workshop.h"
#include "game/player/cameras/showroom_cameras.h"
#include "game/player/on_foot/drag_pad.h"
#include "game/vehicles/facade/car_manager.h"
#include "game/vehicles/facade/roster.h"

namespace content::cameras {
using namespace engine;

namespace {

// Writes the starting angles to both the object and the component, so that the orbit starts from
// the pose the object already has. The table gives pitch and yaw; roll is 0.
template <class Orbit>
Orbit& AddOrbit(Object& object, const Table& row) {
  const Vec3 angles{row["angles"].Vector2(), 0.f};
  object.SetAngles(angles);
  Orbit& orbit = object.template Add<Orbit>();
  orbit.rotation = angles;
  orbit.OrbitXLimits = row["pitchLimits"].Vector2();
  return orbit;
}

void AddDragPad(Scene& scene) {
  // Clear and as large as the screen. kLeftovers leaves it the touches that no other graphic
  // takes, so buttons keep working.
  Image& pad =
      ui::Shape(ui::Screen(scene.Add("PadScreen"), ui::order::kMarkers), "CameraPad", ui::Inside(), nullptr, kClear);
  pad.catches = Graphic::Catch::kLeftovers;
  pad.Owner().Add<VHX_MobileUIDrag>();
}

}  // namespace

void AddHubCameras(Scene& scene, Camera& camera, CarManager& browser, MenuActiver& menus) {
  const Vec3 stand = browser._spawnPoint->Position();
  const Table hub = Table::Load("cameras.json")["hub"];
  // The workshop's rig: the garage's orbit is its second child, the look-at point, at rest a little above the rig.
  Object& rig = scene.Add("cameraTransform", stand - QuorrinCameraManager::kRestLookAt);
  // Fills the first child's place; without it the garage's orbit would no longer be the second.
  rig.AddChild("Base");
  // The rig stands kRestLookAt below the stand and this child the same amount above the rig, so
  // the orbit starts exactly at the stand.
  auto& garage =
      AddOrbit<CarCustomCamera>(rig.AddChild("GarageCamera", QuorrinCameraManager::kRestLookAt), hub["garage"]);
  rig.Add<QuorrinCameraManager>().cameraTransform = rig;
  garage.OrbitYLimits = hub["garage"]["yawLimits"].Vector2();

  // It hears drags only while it is the view.
  auto& showroom = AddOrbit<CarBuyCamera>(scene.Add("ShowroomCamera", stand), hub["showroom"]);
  showroom.clampYOrbit = false;
  showroom.useAutoReset = true;
  showroom.rotationMultiplayer = hub["showroom"]["dragGain"].Float();
  showroom.SetEnabled(false);

  // `stand` and `hub` are copied because the handler outlives this function. With a share of 0.5,
  // a car 2 m high is looked at 1 m above the stand.
  const auto frame = [&garage, &showroom, &rig, stand, hub](int rosterIndex) {
    const Bounds car = vehicles::Dimensions::Read(vehicles::Row(KOV_Vehicles::kRoster[rosterIndex].key)).Whole();
    const Vec3 centre = stand + kUp * car.max.y * hub["lookAtShareOfHeight"].Float();
    rig.SetPosition(centre - QuorrinCameraManager::kRestLookAt);
    QuorrinCameraManager::ResetCameraLookAtPosition();
    showroom.Owner().SetPosition(centre);
    garage.cameraDistance = -hub["distanceByCarLength"].Curve().At(car.Size().z);
  };
  // Run once by hand for the car already selected. It must come before the camera is placed below,
  // which reads the cameraDistance set here.
  frame(KOV_Vehicles::SelectedIndex());
  browser.OnBrowsed.Bind(garage, frame);

  camera.fieldOfView = hub["fieldOfView"].Float();
  camera.Owner().SetParent(&garage.Owner());
  camera.Owner().SetLocalPose({0, 0, garage.cameraDistance}, {});
  menus.OnMenuChanged.Bind(camera, [&camera, garage = Ref<Object>(garage.Owner()),
                                    showroom = Ref<CarBuyCamera>(showroom)](const std::string& menu) {
    showroom->SetEnabled(menu == "Showroom");
    camera.Owner().SetParent(showroom->IsEnabled() ? &showroom->Owner() : garage.Get(), Keep::kLocalPose);
  });
  AddDragPad(scene);
}

}  // namespace content::cameras
