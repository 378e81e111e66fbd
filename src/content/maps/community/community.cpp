#include "content/maps/community/community.h"

#include <fmt/format.h>

#include "content/cameras/driving_cameras.h"
#include "content/characters/walk_controls.h"
#include "content/characters/walker.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/community/race.h"
#include "content/maps/land/map.h"
#include "content/maps/land/scenery.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/online/game_manager.h"
#include "game/online/online_car.h"
#include "game/online/room_controls.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/walk_input.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/game_controller.h"

namespace content::community {

using namespace engine;

namespace {

/// Spawn point i stands at the spot "Spawn" + i, with its car point, child 0, at "Car" + i.
std::vector<Ref<Object>> AddSpawnPoints(Scene& scene, const land::Map& map) {
  std::vector<Ref<Object>> points;
  Object& group = scene.Add("SpawnTransforms");
  for (int i = 0; i < kSpawnPoints; ++i) {
    const Pose spawn = map.Spot(fmt::format("Spawn{}", i));
    const Pose car = map.Spot(fmt::format("Car{}", i));
    Object& point = group.AddChild(fmt::format("SpawnTransforms[{}]", i));
    point.SetPose(spawn.position, spawn.rotation);
    point.AddChild("CarPoint").SetPose(car.position + Vec3{0, 0.5f, 0}, car.rotation);
    points.emplace_back(point);
  }
  return points;
}

/// The own character gets the camera, the on-foot controls and the guidance arrow over its head; the copies of the
/// others' characters get none of them.
void TakeCharge(Scene& scene, Object& camera, MissionHelper_Arrow& arrow, Object& character) {
  CharCont& walker = *character.Get<CharCont>();
  camera.SetParent(walker.CameraParentGO);
  camera.SetLocalPose({}, {});
  walker.Input = characters::AddWalkControls(scene, walker);
  screens::HoverOverWalker(arrow, scene, character);
}

/// Top right, below the wallet: leave the room, and stop the car. Leaving is no back button: the back key pauses here,
/// as on every map, and never takes a player out of the room unasked.
void AddRoomControls(Scene& scene) {
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("RoomControls"), ui::order::kHud + 1));
  Object& column = ui::Column(screen, "RoomButtons", {ui::kRight, {-ui::kMargin, 120}, {200, 2 * 64 + ui::kGap}});
  auto& leave = column.Add<LeaveRoomController>();
  ui::Button(column, "LeaveRoom", ui::Sized(200, 64),
             {.text = "LEAVE", .icon = ui::icon::kExit, .tone = ui::Tone::kGlass, .sound = 1})
      .clicked.Bind(leave, &LeaveRoomController::LeaveRoom);
  auto& stop = column.Add<OnlineArabaDurdurucu>();
  ui::Button(column, "StopCar", ui::Sized(200, 64),
             {.text = "STOP CAR", .icon = ui::icon::kParking, .tone = ui::Tone::kGlass, .sound = 1})
      .clicked.Bind(stop, &OnlineArabaDurdurucu::ArabayiDurdur);
}

void Furnish(Scene& scene, const land::Map& map) {
  const screens::Stage stage = screens::AddMapStage(scene, false);
  stage.manager.IsOnline = true;
  cameras::AddMapCamera(scene);
  Qz::GameController& game = vehicles::AddGameController(scene, scene.Add("StartPoint"));
  game.manualSpawnCar = true;
  auto& host = scene.Add("GameManager").Add<GameManager>();
  host.playerTemplate = kPlayerTemplate;
  host.SpawnTransforms = AddSpawnPoints(scene, map);
  host.OnPlayerCarSpawnEvent.Bind(game, &Qz::GameController::SetOnlineCar);
  Object& camera = stage.camera.Owner();
  MissionHelper_Arrow& arrow = screens::AddGuidanceArrow(camera, scene);
  host.OnPlayerCharacterSpawnEvent.Bind([&scene, camera = Ref<Object>(camera), arrow = Ref<MissionHelper_Arrow>(arrow)](
                                            Object& character) { TakeCharge(scene, *camera, *arrow, character); });
  AddRoomControls(scene);
  AddRace(scene, map, host, arrow);
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish); }

void RegisterResources() {
  Net::ShareScene(scene_name::kCommunityMap);
  Net::ShareTemplate(kPlayerTemplate);
  Resources::Register<Template>(kPlayerTemplate, [] {
    return Template{kPlayerTemplate, [](Object& root) { characters::BuildOnlineWalker(root, land::kWaterLevel); }};
  });
  for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster) {
    const std::string key = entry.key;
    Net::ShareTemplate(GameManager::kOnlineCarFolder + key);
    Resources::Register<Template>(GameManager::kOnlineCarFolder + key, [key] {
      const Template car = vehicles::Car(key);
      // The view first: the car's seat relays through it, when it is there as the car is built.
      return Template{car.name, [build = car.build](Object& root) {
                        root.Add<NetView>();
                        root.Add<NetPose>();
                        build(root);
                        root.Add<OnlineCarCopy>();
                      }};
    });
  }
}

}  // namespace content::community
