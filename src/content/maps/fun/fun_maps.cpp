#include "content/maps/fun/fun_maps.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/kit/mesh/library.h"
#include "content/kit/mesh/palette.h"
#include "content/maps/fun/fun_screens.h"
#include "content/maps/land/map.h"
#include "content/maps/land/relief.h"
#include "content/maps/land/scenery.h"
#include "content/props/hidden_boxes.h"
#include "content/props/lettering.h"
#include "content/props/sparkle.h"
#include "content/screens/art/illustrations.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "game/foundation/motions.h"
#include "game/missions/modes/fun_maps.h"
#include "game/progression/level_system.h"
#include "game/progression/pickups.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/scene_start.h"

namespace content::fun {

using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

/// One fun map: its plan, its name on the result, the name its stages are kept under, and its card in the menu,
/// which its stages' results show.
struct FunMapInfo {
  const char* plan;
  const char* title;
  const char* keyName;
  int card;
};

// A gate: a great hoop half sunk in the ground, which a driver sees over the dunes and the trees.
constexpr float kHoopRadius = 5.6f, kHoopTube = 0.42f, kHoopCentre = 3.4f;
constexpr Vec3 kGateTrigger{8.6f, 7.f, 4.f};
constexpr float kCarBehindStart = 9.f;  ///< The car waits this far before the start gate.
constexpr float kBoxReach = 1.4f, kBoxLift = 0.1f;

enum class Gate { kStart, kPoint, kTime, kFinish };

void DrawHoop(Builder& b, Colour colour, Colour band) {
  b.Paint(colour).Torus({0, kHoopCentre, 0}, mesh::Axis::kZ, kHoopRadius, kHoopTube, 40, 10);
  b.Paint(band);
  for (const float angle : {-50.f, 0.f, 50.f}) {
    const auto turned = b.At({0, kHoopCentre, 0}, {0, 0, angle});
    b.Box({0, kHoopRadius, 0}, {0.5f, kHoopTube * 2.3f, kHoopTube * 2.3f}, 0.05f);
  }
  // Where it meets the ground, a footing on either side.
  const float foot = std::sqrt(kHoopRadius * kHoopRadius - kHoopCentre * kHoopCentre);
  b.Paint(kCharcoal);
  b.Mirrored([&] { b.Cylinder({foot, -0.4f, 0}, {foot, 0.35f, 0}, 0.8f, 12, 0.06f); });
}

void DrawGate(Builder& b, Gate gate, int seconds) {
  switch (gate) {
    case Gate::kStart:
      return DrawHoop(b, Rgb(0x55AE45), kChalk);
    case Gate::kPoint:
      return DrawHoop(b, Rgb(0xFFB52E), kCharcoal);
    case Gate::kFinish:
      return DrawHoop(b, Rgb(0xDB4F38), kChalk);
    case Gate::kTime:
      DrawHoop(b, Rgb(0x3596C9), kChalk);
      b.Paint(kChalk);
      for (const float angle : {0.f, 180.f}) {
        const auto side = b.At({0, kHoopCentre + kHoopRadius + 1.3f, 0}, {0, angle, 0});
        b.Paint(Rgb(0x3596C9)).Box({0, 0, 0}, {3.2f, 1.5f, 0.16f}, 0.06f);
        b.Paint(kChalk);
        props::Lettering(b, fmt::format("+{}", seconds), {0, 0, 0.09f}, 1.1f, 2.8f);
      }
      return;
  }
}

mesh::MeshPtr GateMesh(Gate gate, int seconds) {
  constexpr const char* kNames[] = {"start hoop", "point hoop", "time hoop", "finish hoop"};
  return mesh::Cached(fmt::format("{} {}", kNames[int(gate)], seconds),
                      [=](Builder& b) { DrawGate(b, gate, seconds); });
}

/// The gate of a stage's point, its trigger across the way.
Object& AddPoint(Object& container, const Pose& at, Gate gate, int seconds) {
  Object& point = container.AddChild(fmt::format("Point{}", container.ChildCount()), at.position, ToEuler(at.rotation));
  mesh::AddPart(point, "Hoop", GateMesh(gate, seconds), mesh::Finish::kSatin);
  point.SetLayer(layer::kTrigger);
  point.Add<BoxCollider>(kGateTrigger, Vec3{0, kGateTrigger.y / 2, 0}).SetTrigger(true);
  if (gate == Gate::kTime) {
    point.Add<ZamanPoint>().saniye = seconds;
  } else {
    point.Add<FunGamePoint>();
  }
  container.Get<FunMapPointContainer>()->points.push_back(point);
  return point;
}

PickupItemType BoxKind(const Table& name) {
  for (const PickupItemType type : {PickupItemType::GiftBox, PickupItemType::MysteryBox, PickupItemType::Chest}) {
    if (NameOf(type) == name.String()) return type;
  }
  name.Reject("expected GiftBox, MysteryBox or Chest");
}

/// A hidden box, spinning and sparkling, that waits hidden until its stage starts. All of a map's boxes share one
/// parent, so each keeps its own place among them and its own taken key.
Pickup_Item& AddBox(Object& boxes, const land::Map& map, PickupItemType type, Vec2 place) {
  const Vec3 ground = map.OnGround({place.x, 0, place.y});
  Object& box = boxes.AddChild(fmt::format("HiddenBox{}", boxes.ChildCount()), ground + kUp * kBoxLift);
  Object& spinning = box.AddChild("Model");
  spinning.Add<SimpleRotator>();
  Object& model = mesh::AddPart(spinning, "Box", props::HiddenBoxMesh(type));
  props::AddSparkle(box, {0, 1.1f, 0});
  box.SetLayer(layer::kTrigger);
  box.Add<SphereCollider>(kBoxReach).SetTrigger(true);
  auto& item = box.Add<Pickup_Item>();
  item.type = type;
  item.anim = model;
  box.SetActive(false);
  return item;
}

/// A hoop faces halfway between the way in and the way out, so that a driver coming to it sees it open.
Quat FacingBothWays(const std::vector<Pose>& points, size_t i) {
  const auto way = [&](size_t from, size_t to) {
    const Vec3 step = points[to].position - points[from].position;
    return glm::normalize(Vec2{step.x, step.z});
  };
  Vec2 facing = i + 1 < points.size() ? way(i, i + 1) : way(i - 1, i);
  if (i > 0 && i + 1 < points.size()) facing = way(i - 1, i) + way(i, i + 1);
  if (glm::length(facing) < 1e-3f) return points[i].rotation;
  return Euler({0, std::atan2(facing.x, facing.y) / kDegToRad, 0});
}

/// Stage i is the plan's track "Stage" + i: its first checkpoint the start gate, in front of the car, and its last
/// the finish. Its row in the plan's "stages" gives the time limit, the time points and the hidden boxes.
FunGameManager::FunMission AddStage(Scene& scene, const land::Map& map, const Table& row, int index, Object& boxes) {
  const std::vector<Pose> points = map.Checkpoints(fmt::format("Stage{}", index));
  Object& container = scene.Add(fmt::format("Stage{}", index));
  container.Add<FunMapPointContainer>();
  std::vector<int> timeSeconds(points.size(), 0);
  if (row.Has("time")) {
    for (const Table& time : row["time"].Items()) timeSeconds.at(size_t(time[0].Int())) = time[1].Int();
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Pose at{points[i].position, FacingBothWays(points, i)};
    const Gate gate = i == 0                   ? Gate::kStart
                      : i + 1 == points.size() ? Gate::kFinish
                      : timeSeconds[i] > 0     ? Gate::kTime
                                               : Gate::kPoint;
    AddPoint(container, at, gate, timeSeconds[i]);
  }
  container.SetActive(false);

  const Vec3 ahead = points[0].rotation * kForward;
  Object& start = scene.Add(fmt::format("Stage{}Start", index));
  start.SetPose(map.OnGround(points[0].position - ahead * kCarBehindStart) + Vec3{0, 0.5f, 0}, points[0].rotation);

  FunGameManager::FunMission stage{.pointContainer = container,
                                   .spawnPointPos = start,
                                   .challenge_dakika = row["limit"][0].Int(),
                                   .challenge_saniye = row["limit"][1].Int(),
                                   .gained_Xp = row.Float("xp", 0.f)};
  if (row.Has("boxes")) {
    for (const Table& box : row["boxes"].Items()) {
      stage.pickup_items.push_back(AddBox(boxes, map, BoxKind(box[0]), {box[1].Float(), box[2].Float()}));
    }
  }
  return stage;
}

void Furnish(Scene& scene, const land::Map& map, const FunMapInfo& info) {
  const screens::Stage stage = screens::AddModeStage(scene);
  stage.levels.is_funMap = true;
  FunGameManager& manager = AddFunScreen(scene, info.title);
  manager.mapKey = info.keyName;

  const Table rows = Table::Load(info.plan)["stages"];
  Object& boxes = scene.Add("HiddenBoxes");
  const SpritePtr picture = art::FunMapCard(info.card);
  for (int i = 0; i < kStages; ++i) {
    manager.missions.push_back(AddStage(scene, map, rows[i], i, boxes));
    manager.missions.back().stage_image = picture;
  }

  // The player stands by the car at the chosen stage's start, and is seated at once.
  const int chosen = std::clamp(FunGameManager::selected_mission_index, 0, kStages - 1);
  const Object& carStart = *manager.missions[size_t(chosen)].spawnPointPos;
  const Pose beside{carStart.PointToWorld({-3.f, 0, 0}), carStart.Rotation()};
  characters::AddPlayerOnFoot(scene, {map.OnGround(beside.position), beside.rotation}, stage.camera.Owner(),
                              land::kWaterLevel);
  cameras::AddMapCamera(scene);
  Object& start = scene.Add("StartPoint").SetTag(Qz::GameController::kRespawnTag);
  manager.StartPoint = start;
  vehicles::AddGameController(scene, start);
  scene.Add("SeatPlayer").Add<ManualCarEnter>();
}

SceneBuild BuildFunMap(Scene& scene, const FunMapInfo& info) {
  return land::BuildMap(scene, info.plan, [info](Scene& built, const land::Map& map) { Furnish(built, map, info); });
}

}  // namespace

SceneBuild BuildCoast(Scene& scene) {
  return BuildFunMap(scene, {kCoastPlan, "Seaside Dunes", scene_name::kFunCoast, 0});
}

SceneBuild BuildWood(Scene& scene) { return BuildFunMap(scene, {kWoodPlan, "Stony Wood", scene_name::kFunWood, 1}); }

/// Its stages' keys start with its scene's name, as the menu's train button passes it.
SceneBuild BuildTrain(Scene& scene) {
  return BuildFunMap(scene, {kTrainPlan, "Railway Halt", scene_name::kFunTrain, 2});
}

}  // namespace content::fun
