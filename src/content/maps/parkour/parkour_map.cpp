#include "content/maps/parkour/parkour_map.h"

#include <fmt/format.h>

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/kit/mesh/library.h"
#include "content/kit/sound/zone_music.h"
#include "content/maps/land/map.h"
#include "content/maps/land/scenery.h"
#include "content/maps/modes/course_kit.h"
#include "content/maps/parkour/parkour_screen.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/table.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/missions/modes/parkour_map.h"
#include "game/missions/modes/track_points.h"
#include "game/player/on_foot/character.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/world/world_tags.h"

namespace content::parkour {

using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr char kTuning[] = "parkour.json";
constexpr float kAboveGround = 0.5f;  ///< Where a car is set down, metres.
constexpr Vec3 kBesideTheCar{-3.f, 0, 0};
constexpr float kSteepPitch = 16.f;
/// The arena's jumps are wider than the valley's, for a car that comes out of a sharp turn at them.
constexpr float kRampPitch = 12.f, kRampWidth = 7.5f;
/// Metres before an obstacle, on its line, where a driver has lined up for it.
constexpr float kLineUp = 12.f;

/// What lies across a leg of a level, from one checkpoint to the next.
enum class Leg { kNone, kRamp, kSteep, kBumps };

Leg ReadLeg(const Table& leg) {
  const std::string kind = leg.String();
  if (kind == "ramp") return Leg::kRamp;
  if (kind == "steep") return Leg::kSteep;
  if (kind == "bumps") return Leg::kBumps;
  if (kind != "none") leg.Reject("expected ramp, steep, bumps or none");
  return Leg::kNone;
}

Table Level(int index) { return Table::Load(kTuning)["levels"][index]; }

/// The level's start and its checkpoints, the last of which is its finish.
struct Course {
  Pose start;
  std::vector<Pose> points;
};

Course CourseOf(const land::Map& map, const Table& level) {
  Pose start = map.Spot(level["start"].String());
  start.position.y += kAboveGround;
  return {start, map.Checkpoints(level["track"].String())};
}

float LengthOf(const Course& course) {
  float metres = 0;
  Vec3 from = course.start.position;
  for (const Pose& to : course.points) {
    metres += glm::length(Vec2{to.position.x - from.x, to.position.z - from.z});
    from = to.position;
  }
  return metres;
}

// Bumps: half-sunk logs across the way, painted like speed humps.

constexpr int kBumpsARow = 4;
constexpr float kBumpSpacing = 3.2f, kBumpRadius = 0.42f, kBumpWidth = 10.f;

void DrawBump(Builder& b) {
  constexpr int kStripes = 6;
  for (int i = 0; i < kStripes; ++i) {
    const float x0 = -kBumpWidth / 2 + kBumpWidth / kStripes * float(i);
    b.Paint(i % 2 == 0 ? kYellow : kCharcoal).Cylinder({x0, 0, 0}, {x0 + kBumpWidth / kStripes, 0, 0}, kBumpRadius, 12);
  }
}

void AddBumps(Object& level, const Pose& at, const land::Map& map) {
  Object& row = level.AddChild("Bumps", map.OnGround(at.position), ToEuler(at.rotation));
  // A box turned on its long edge, as high as the log's half above ground.
  const float side = kBumpRadius * std::sqrt(2.f);
  for (int i = 0; i < kBumpsARow; ++i) {
    Object& bump = row.AddChild(fmt::format("Bump{}", i), {0, 0, (float(i) - 1.5f) * kBumpSpacing}, {45, 0, 0});
    mesh::Show(bump, mesh::Cached("parkour bump", DrawBump), mesh::Finish::kSatin);
    bump.Add<BoxCollider>(Vec3{kBumpWidth, side, side});
  }
}

// The flags that a level pays for, on poles beside its checkpoints.

void DrawFlag(Builder& b, Colour colour) {
  constexpr float kPole = 4.6f;
  b.Paint(kSteel).Cylinder({0, -0.2f, 0}, {0, kPole, 0}, 0.06f, 8);
  b.Paint(kCharcoal).Cylinder({0, -0.2f, 0}, {0, 0.12f, 0}, 0.32f, 10, 0.03f);
  b.Paint(colour).Plate({{0, kPole - 0.1f, 0}, {0, kPole - 1.3f, 0}, {1.6f, kPole - 0.7f, 0}}, 0.03f);
}

void AddFlags(Object& level, const Course& course, int count, const land::Map& map) {
  static constexpr std::array<Colour, 4> kColours{kRed, kBlue, kYellow, kGreen};
  constexpr float kAside = 8.f;
  for (int i = 0; i < count; ++i) {
    const Pose& by = course.points[size_t(i) % course.points.size()];
    const Vec3 side = by.rotation * Vec3{i % 2 == 0 ? kAside : -kAside, 0, 0};
    const Colour colour = kColours[size_t(i) % kColours.size()];
    Object& flag = level.AddChild(fmt::format("Flag{}", i), map.OnGround(by.position + side));
    mesh::Show(flag,
               mesh::Cached(fmt::format("parkour flag {}", i % kColours.size()),
                            [colour](Builder& b) { DrawFlag(b, colour); }),
               mesh::Finish::kSatin);
  }
}

/// Each leg's obstacle stands under an object named after the leg ("Leg2"), beside "LineUp", the place on the
/// obstacle's line where a driver has lined up for it. The level's root stands at the origin.
void AddLegs(Object& level, const Course& course, const Table& legs, const land::Map& map) {
  Pose from = course.start;
  for (size_t i = 0; i < course.points.size(); ++i) {
    const Pose& to = course.points[i];
    const Leg kind = ReadLeg(legs[int(i)]);
    const Pose at = course::Between(from, to, kind == Leg::kBumps ? 0.5f : 0.6f);
    Object& leg = level.AddChild(fmt::format("Leg{}", i));
    if (kind != Leg::kNone) leg.AddChild("LineUp", map.OnGround(at.position - at.rotation * Vec3{0, 0, kLineUp}));
    switch (kind) {
      case Leg::kRamp:
        course::AddRamp(leg, at, map, kRampPitch, kRampWidth);
        break;
      case Leg::kSteep:
        course::AddRamp(leg, at, map, kSteepPitch, kRampWidth);
        break;
      case Leg::kBumps:
        AddBumps(leg, at, map);
        break;
      case Leg::kNone:
        break;
    }
    from = to;
  }
}

/// The checkpoints but the last, which is where the finish gate goes up.
void AddTrackPoints(Object& level, ParkourMapLevel& parkour, const Course& course) {
  auto& setter = level.AddChild("TrackPoints").Add<TrackPointSetter>();
  for (size_t i = 0; i + 1 < course.points.size(); ++i) {
    setter.Locations.push_back(course.points[i].position);
    setter.Rotations.push_back(ToEuler(course.points[i].rotation));
  }
  setter.ArrayLength = int(setter.Locations.size()) - 1;
  setter.AfterTargetPointsFinishedEvent.Bind(parkour, &ParkourMapLevel::TrackPointsFinished);
}

void BuildLevel(Object& root, int index) {
  const land::Map& map = land::Map::Of(kPlan);
  const Table level = Level(index);
  const Course course = CourseOf(map, level);
  auto& parkour = root.Add<ParkourMapLevel>();
  parkour._spawnPoint = root.AddChild("_spawnPoint", course.start.position, ToEuler(course.start.rotation));
  const Pose& finish = course.points.back();
  parkour._finishPoint = root.AddChild("_finishPoint", finish.position, ToEuler(finish.rotation));
  parkour._flagCount = level["flags"].Int();
  // The rivals drive the level's length between these speeds.
  const Table rivals = Table::Load(kTuning)["rivals"];
  const float metres = LengthOf(course);
  parkour._minMaxTime = {std::round(metres / rivals["fastest"].Float()),
                         std::round(metres / rivals["slowest"].Float())};
  AddTrackPoints(root, parkour, course);
  AddLegs(root, course, level["legs"], map);
  AddFlags(root, course, parkour._flagCount, map);
}

/// A job's track, silent until the level has loaded and faded in then.
SoundSource& AddMusic(Object& root) {
  constexpr int kTrack = 2;
  SoundSource& music = root.Add<SoundSource>();
  music.loop = true;
  music.volume = 0.f;
  music.clip = sound::JobMusic(kTrack);
  return music;
}

std::string LevelName(int index) { return fmt::format("Parkour_Tr1_{}", index); }

void Furnish(Scene& scene, const land::Map& map) {
  const screens::Stage stage = screens::AddModeStage(scene);
  const int chosen = std::clamp(ParkourMapLevelManager::LevelIndex(), 0, kLevels - 1);
  const Course course = CourseOf(map, Level(chosen));
  Object& character = characters::AddPlayerOnFoot(
                          scene, {course.start.position + course.start.rotation * kBesideTheCar, course.start.rotation},
                          stage.camera.Owner(), land::kWaterLevel)
                          .Owner();
  cameras::AddMapCamera(scene);
  Qz::GameController& game = vehicles::AddGameController(scene, scene.Add("StartPoint"));
  game.manualSpawnCar = true;
  screens::AddGuidanceArrow(stage.camera.Owner(), scene, character);
  course::AddCheckpoint(scene);

  Object& root = scene.Add("ParkourMapLevelManager");
  ParkourMapUI& ui = AddParkourScreen(scene);
  auto& manager = root.Add<ParkourMapLevelManager>();
  manager._parkourUI = ui;
  manager._maxLevelIndex = kLevels - 1;
  manager._carEnterer = root.Add<ParkourMapEnterCar>();
  Object& gate = course::AddFinishGate(root, "_finishGate");
  auto& crossed = gate.Add<OnTriggerEnterWithTag>();
  crossed.Tag = world_tag::kPlayer;
  crossed.OnTriggetEnterEvent.Bind(manager, &ParkourMapLevelManager::ParkourFinished);
  manager._finishGate = gate;
  manager._parkourSource = AddMusic(root);
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish); }

void RegisterResources() {
  for (int i = 0; i < kLevels; ++i) {
    Resources::Register<Template>(LevelName(i), [i] {
      return Template{LevelName(i), [i](Object& root) { BuildLevel(root, i); }};
    });
  }
}

}  // namespace content::parkour
