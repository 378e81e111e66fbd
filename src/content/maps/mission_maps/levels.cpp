#include "content/maps/mission_maps/levels.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/maps/land/map.h"
#include "content/maps/mission_maps/mission_maps.h"
#include "content/maps/mission_maps/mission_screens.h"
#include "content/vehicles/machines/rope_points.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "engine/ui/text.h"
#include "game/foundation/layers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/tags.h"
#include "game/missions/modes/mission_maps.h"
#include "game/missions/modes/track_points.h"
#include "game/world/world_tags.h"

namespace content::mission_maps {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr int kMaps = 5;
constexpr int kPieces = 3;
/// The truck whose carry rope drags the blocks; it has a name of its own, so it shares no save with the player's car.
constexpr char kRopeTruck[] = "Vh_4";
/// The placing trigger of a block, which the building pad looks for.
constexpr char kPieceTag[] = "LegoPiece";
constexpr Vec3 kGoalTrigger{10, 4, 10};
constexpr Vec3 kGateTrigger{9, 5, 2};
constexpr Vec3 kDoorTrigger{3, 3, 3};
/// Round the row of marks alone: a block enters it well behind the truck that drags it, so it is never set down under
/// the truck.
constexpr Vec3 kPadTrigger{16, 4, 4};
constexpr Vec3 kBlockSize{1.4f, 0.9f, 0.9f};
constexpr float kBlockMass = 160.f;
constexpr float kLift = 0.25f;  ///< Loose things are set down from this high, to settle.
constexpr Colour kBlockColours[kPieces] = {kRed, kTeal, kYellow};

// Looks

/// A ring of paint round a tall pennant: the place to reach.
void DrawGoal(Builder& b) {
  b.Paint(kOrange).Torus({0, 0.04f, 0}, mesh::Axis::kY, 3.6f, 0.16f, 28, 4);
  b.Paint(kChalk).Torus({0, 0.04f, 0}, mesh::Axis::kY, 3.1f, 0.08f, 28, 4);
  b.Paint(kSteel).Cylinder({0, -0.2f, 0}, {0, 5.2f, 0}, 0.08f, 8);
  b.Paint(kCharcoal).Cylinder({0, -0.2f, 0}, {0, 0.2f, 0}, 0.4f, 10, 0.04f);
  b.Paint(kOrange).Plate({{0.05f, 5.1f, 0}, {0.05f, 3.9f, 0}, {1.6f, 4.5f, 0}}, 0.04f);
}

/// Two striped posts with a banner between them: a gate of a track.
void DrawGate(Builder& b) {
  constexpr float kHalf = 4.f, kHeight = 4.f;
  b.Mirrored([&] {
    for (int i = 0; i < 8; ++i)
      b.Paint(i % 2 ? kChalk : kRed)
          .Cylinder({kHalf, float(i) * kHeight / 8, 0}, {kHalf, float(i + 1) * kHeight / 8, 0}, 0.16f, 10);
    b.Paint(kRubber).Cylinder({kHalf, -0.2f, 0}, {kHalf, 0.25f, 0}, 0.5f, 12, 0.05f);
  });
  b.Paint(kRed).Box({0, kHeight - 0.3f, 0}, {2 * kHalf, 0.6f, 0.08f}, 0.02f);
  for (int i = 0; i < 9; ++i)
    b.Paint(kChalk).Box({-3.2f + float(i) * 0.8f, kHeight - 0.3f, -0.05f}, {0.36f, 0.36f, 0.02f});
}

/// A painted frame on the ground where a block goes.
void DrawPlaceMark(Builder& b, Colour colour) {
  const Vec2 size{kBlockSize.x + 0.5f, kBlockSize.z + 0.5f};
  b.Paint(colour);
  b.Mirrored([&] { b.Box({size.x / 2, 0.03f, 0}, {0.12f, 0.05f, size.y}); });
  b.Mirrored([&] { b.Box({0, 0.03f, size.y / 2}, {size.x, 0.05f, 0.12f}); }, mesh::Axis::kZ);
  b.Paint(kChalk).Cone({0, 0.02f, 0}, {0, 0.9f, 0}, 0.2f, 0.02f, 8);
}

/// A block of the building: a painted crate of stone with banded edges.
void DrawBlock(Builder& b, Colour colour) {
  b.Paint(colour).Box({0, kBlockSize.y / 2, 0}, kBlockSize, 0.06f);
  b.Paint(kIron);
  b.Mirrored([&] {
    b.Box({kBlockSize.x / 2 - 0.12f, kBlockSize.y / 2, 0}, {0.06f, kBlockSize.y + 0.02f, kBlockSize.z + 0.02f});
  });
  b.Paint(kChalk).Box({0, kBlockSize.y / 2, kBlockSize.z / 2}, {0.5f, 0.3f, 0.02f});
}

Collider& AddTrigger(Object& object, Vec3 size) {
  object.SetLayer(layer::kTrigger);
  Collider& trigger = object.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  trigger.SetTrigger(true);
  return trigger;
}

/// The player on foot, whom the places that a player walks to take as well as the car.
constexpr char kOnFoot[] = "Character";

/// Passed when the player's car, or the player on foot, comes into `size`.
void AdvanceOnReach(Object& area, Vec3 size, ModeMissionManager& mission) {
  AddTrigger(area, size);
  auto& relay = area.Add<OnTriggerEnterWithTag>();
  relay.Tag = world_tag::kPlayer;
  relay.Tags = {kOnFoot};
  relay.OnTriggetEnterEvent.Bind(mission, &ModeMissionManager::SetNextMissionStage);
}

// The stages

struct Level {
  const land::Map& map;
  Object& root;
  ModeMissionManager& mission;
  ModeMissionStageManager& stages;
  std::shared_ptr<M1Cont> stayInCar;  ///< None where the player may leave the car.
  const MissionHud& hud;
};

ModeMissionStageManager::ModeMissionStage& AddStage(Level& level, Object& object, std::string hint) {
  ModeMissionStageManager::ModeMissionStage& stage = level.stages.MissionStages.emplace_back();
  stage.StageComment = hint;
  stage.StageTransform = object;
  if (level.stayInCar) stage.missionFailedObjects.push_back(level.stayInCar);
  stage.StageStartEvent.Bind(level.hud.hint, &Text::SetValue, std::move(hint));
  object.SetActive(false);
  return stage;
}

Object& AddStageObject(Level& level, Pose pose) {
  const std::string name = fmt::format("Stage{}", level.stages.MissionStages.size());
  return level.root.AddChild(name, pose.position, ToEuler(pose.rotation));
}

void AddReach(Level& level, std::string_view place, std::string hint, Vec3 size, bool marked) {
  Object& object = AddStageObject(level, level.map.Spot(place));
  if (marked) mesh::AddPart(object, "Goal", mesh::Cached("mission goal", DrawGoal), mesh::Finish::kSatin);
  AdvanceOnReach(object, size, level.mission);
  object.Add<MissionTargets>().Targets = {object};
  AddStage(level, object, std::move(hint));
}

void AddTrack(Level& level, std::string_view track, std::string hint) {
  Object& object = AddStageObject(level, {});
  object.Add<MissionTargets>().ManualActive = true;  // The track aims the arrow at its gate.
  Object& chain = object.AddChild(fmt::format("{}Chain", track));
  auto& setter = chain.Add<TrackPointSetter>();
  for (const Pose& point : level.map.Checkpoints(track)) {
    setter.Locations.push_back(point.position);
    setter.Rotations.push_back(ToEuler(point.rotation));
  }
  setter.ArrayLength = int(setter.Locations.size()) - 1;
  setter.AfterTargetPointsFinishedEvent.Bind(level.mission, &ModeMissionManager::SetNextMissionStage);
  AddStage(level, object, std::move(hint));
}

/// The rope truck waits in the yard; the blocks stand beside it, and the pad with their marks is down the lane.
void AddBlocks(Level& level, std::string_view prefix, const std::string& hint) {
  const land::Map& map = level.map;
  const Pose truck = map.Spot(fmt::format("{}RopeTruck", prefix));
  vehicles::Car(kRopeTruck)
      .build(level.root.AddChild("RopeTruck", truck.position + kUp * kLift, ToEuler(truck.rotation)));

  Object& pad = level.root.AddChild("BuildingPad", map.Spot(fmt::format("{}Place1", prefix)).position);
  auto& building = pad.Add<LegoBuildingController>();
  building._missionManager = level.mission;
  AddTrigger(pad, kPadTrigger);
  auto& relay = pad.Add<OnTriggerEnterWithTag>();
  relay.Tags = {kPieceTag};
  relay.OnTriggetEnterColliderEvent.Bind(building, &LegoBuildingController::TriggerEnter);

  for (int i = 0; i < kPieces; ++i) {
    const Pose start = map.Spot(fmt::format("{}Piece{}", prefix, i));
    Object& block =
        level.root.AddChild(fmt::format("Block{}", i), start.position + kUp * kLift, ToEuler(start.rotation));
    block.SetLayer(layer::kCargo).SetTag(tag::kLoad);
    block.Add<Body>(kBlockMass);
    block.Add<BoxCollider>(kBlockSize, Vec3{0, kBlockSize.y / 2, 0});
    mesh::Show(block,
               mesh::Cached(fmt::format("mission block {}", i), [i](Builder& b) { DrawBlock(b, kBlockColours[i]); }),
               mesh::Finish::kMatt);
    Object& eye = vehicles::AddHookPoint(block, {0, kBlockSize.y + 0.12f, 0});
    eye.Add<AttachPoint>();
    Object& placing = block.AddChild("PlaceTrigger");
    placing.SetTag(kPieceTag);
    building._colliders.emplace_back(&AddTrigger(placing, kBlockSize * 0.8f));
    placing.SetActive(i == 0);

    const Pose place = map.Spot(fmt::format("{}Place{}", prefix, i));
    building._parents.emplace_back(
        &level.root.AddChild(fmt::format("Place{}", i), place.position, ToEuler(place.rotation)));
    Object& mark = AddStageObject(level, place);
    mesh::AddPart(
        mark, "Mark",
        mesh::Cached(fmt::format("mission place mark {}", i), [i](Builder& b) { DrawPlaceMark(b, kBlockColours[i]); }),
        mesh::Finish::kSatin);
    mark.Add<MissionTargets>().Targets = {block};
    // A block set in its place is built in: the rope is offered it no more.
    AddStage(level, mark, hint).StageFinishEvent.Bind(eye, &Object::SetTag, kUntagged);
  }
}

void AddLevel(const land::Map& map, Object& root, int index, const Table& table, std::string_view prefix,
              PassedFailedManager& results, const MissionHud& hud) {
  Object& object = root.AddChild(fmt::format("Level{}", index));
  auto& stages = object.Add<ModeMissionStageManager>();
  auto& mission = object.Add<ModeMissionManager>();
  mission.modeMissionStageManager = stages;
  Level level{map, object, mission, stages, table.Bool("stayInCar", false) ? std::make_shared<M1Cont>() : nullptr, hud};
  for (const Table& stage : table["stages"].Items()) {
    std::string hint = stage["hint"].String();
    if (stage.Has("reach")) {
      const std::string place = stage["reach"].String();
      const bool door = place.ends_with("RopeTruck");
      AddReach(level, door ? place + "Door" : place, std::move(hint), door ? kDoorTrigger : kGoalTrigger, !door);
    } else if (stage.Has("track")) {
      AddTrack(level, stage["track"].String(), std::move(hint));
    } else {
      AddBlocks(level, prefix, hint);
    }
  }
  stages.MissionStages.front().StageStartEvent.Bind(hud.title, &Text::SetValue, table["title"].String());
  stages.MissionStages.front().StageStartEvent.Bind(hud.root, &Object::SetActive, true);
  // The result panel takes the place of the mission's title and hint.
  for (Event<>* ended : {&stages.MissionPassedEvent, &stages.MissionFailedEvent})
    ended->Bind(hud.root, &Object::SetActive, false);
  stages.MissionPassedEvent.Bind(results, &PassedFailedManager::SetMissionPassed, true);
  stages.MissionFailedEvent.Bind(results, &PassedFailedManager::SetMissionPassed, false);
  object.SetActive(false);
}

}  // namespace

void AddCheckpoint(Scene& scene) {
  Object& checkpoint = scene.Add("Checkpoint", TrackPointSetter::kParked);
  checkpoint.SetTag(TrackPointSetter::kCheckpointTag);
  mesh::AddPart(checkpoint, "Gate", mesh::Cached("mission gate", DrawGate), mesh::Finish::kSatin);
  AddTrigger(checkpoint, kGateTrigger);
  checkpoint.Add<TrackPointTrigger>();
  checkpoint.SetActive(false);
}

void AddMaps(Scene& scene, const land::Map& map, MissonLevelSelector& selector, PassedFailedManager& results,
             const MissionHud& hud) {
  const Table maps = Table::Load(kLevels)["maps"];
  for (int m = 0; m < kMaps; ++m) {
    const Table table = maps[m];
    const std::string prefix = fmt::format("Map{}", m);
    Object& root = scene.Add(prefix);
    int index = 0;
    for (const Table& level : table["levels"].Items()) AddLevel(map, root, index++, level, prefix, results, hud);
    root.SetActive(false);
    selector.missionMapsConfig.push_back({.MapTransform = root,
                                          .FreeModeSolulManager = AddFreeDriveBanner(scene, m, table["name"].String()),
                                          .StartPoint = map.AddAtSpot(scene, prefix + "Start", prefix + "Start")});
  }
}

}  // namespace content::mission_maps
