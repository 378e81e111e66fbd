#include "content/cameras/hub_cameras.h"

#include "content/kit/ui/widgets.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "game/foundation/ui/menus.h"
#include "game/player/cameras/showroom_cameras.h"
#include "game/player/on_foot/drag_pad.h"

namespace content::cameras {
using namespace engine;

namespace {

template <class Orbit>
Orbit& AddOrbit(Scene& scene, std::string name, Vec3 centre, const Table& row) {
  const Vec3 angles{row["angles"].Vector2(), 0.f};
  Orbit& orbit = scene.Add(std::move(name), centre, angles).template Add<Orbit>();
  orbit.rotation = angles;
  orbit.OrbitXLimits = row["pitchLimits"].Vector2();
  return orbit;
}

void AddDragPad(Scene& scene) {
  Image& pad = ui::Shape(ui::Screen(scene.Add("PadScreen"), ui::order::kMarkers), "CameraPad", ui::Inside(), nullptr, kClear);
  pad.catches = Graphic::Catch::kLeftovers;
  pad.Owner().Add<VHX_MobileUIDrag>();
}

}  // namespace

void AddHubCameras(Scene& scene, Camera& camera, Vec3 centre, MenuActiver& menus) {
  const Table hub = Table::Load("cameras.json")["hub"];
  auto& garage = AddOrbit<CarCustomCamera>(scene, "GarageCamera", centre, hub["garage"]);
  garage.OrbitYLimits = hub["garage"]["yawLimits"].Vector2();
  garage.cameraDistance = -hub["distance"].Float();

  // It hears drags only while it is the view.
  auto& showroom = AddOrbit<CarBuyCamera>(scene, "ShowroomCamera", centre, hub["showroom"]);
  showroom.clampYOrbit = false;
  showroom.useAutoReset = true;
  showroom.rotationMultiplayer = hub["showroom"]["dragGain"].Float();
  showroom.SetEnabled(false);

  camera.fieldOfView = hub["fieldOfView"].Float();
  camera.Owner().SetParent(&garage.Owner());
  camera.Owner().SetLocalPose({0, 0, garage.cameraDistance}, {});
  menus.OnMenuChanged.Bind(camera, [&camera, garage = Ref<Object>(garage.Owner()), showroom = Ref<CarBuyCamera>(showroom)](const std::string& menu) {
    showroom->SetEnabled(menu == "Showroom");
    camera.Owner().SetParent(showroom->IsEnabled() ? &showroom->Owner() : garage.Get(), Keep::kLocalPose);
  });
  AddDragPad(scene);
}

}  // namespace content::cameras
