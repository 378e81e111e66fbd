#include "content/maps/rarezaz/towing_sites.h"

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/rarezaz/layout.h"
#include "content/vehicles/machines/machine_parts.h"
#include "content/vehicles/machines/machines.h"
#include "content/vehicles/machines/rope_points.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/ropes/stuck_car.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/trailer_spawner.h"
#include "game/missions/cargo/cargo_triggers.h"

namespace content::rarezaz {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kLift = 0.25f;  ///< Loose things are set down from this high, to settle.

// Anchors

/// A stake of old timber, banded with iron and with a ring for a hook.
void DrawAnchorPost(Builder& b) {
  b.Paint(kTimber).Cylinder({0, -0.3f, 0}, {0, 1.35f, 0}, 0.17f, 9, 0.02f);
  b.Paint(kBark).Cone({0, 1.35f, 0}, {0, 1.45f, 0}, 0.17f, 0.1f, 9);
  b.Paint(kIron);
  for (const float y : {0.35f, 1.1f}) b.Torus({0, y, 0}, mesh::Axis::kY, 0.175f, 0.02f, 12, 4);
  b.Paint(kRust).Torus({0, 1.0f, 0.21f}, mesh::Axis::kX, 0.08f, 0.018f, 10, 4);
  b.Paint(kYellow).Box({0, 1.25f, 0}, {0.36f, 0.08f, 0.36f}, 0.01f);
}

constexpr float kSnagHeight = 5.f;

/// A dead pine on the bluff, stripped of its bark, tall enough to be seen from below the crest.
void DrawSnag(Builder& b) {
  b.Paint(kDriftwood).Cone({0, -0.3f, 0}, {0, kSnagHeight, 0}, 0.36f, 0.12f, 9);
  b.Paint(kBark).Cone({0, -0.3f, 0}, {0, 0.9f, 0}, 0.4f, 0.34f, 9);
  b.Paint(kDriftwood);
  b.Cone({0, 3.1f, 0}, {0.9f, 3.8f, 0.2f}, 0.08f, 0.02f, 5);
  b.Cone({0, 3.9f, 0}, {-0.7f, 4.5f, -0.3f}, 0.07f, 0.02f, 5);
  b.Cone({0, 2.4f, 0}, {-0.3f, 2.9f, 0.8f}, 0.08f, 0.02f, 5);
  b.Paint(kIron);
  for (const float y : {0.7f, 1.5f}) b.Torus({0, y, 0}, mesh::Axis::kY, 0.37f, 0.03f, 12, 4);
}

/// Something that the winch's hook bites into, with a child "Top" where a player would tap it.
void AddAnchor(Scene& scene, std::string_view spot, bool tall) {
  Object& anchor = AddAtSpot(scene, std::string(spot), spot);
  const float height = tall ? kSnagHeight : 1.45f;
  mesh::Show(anchor,
             tall ? mesh::Cached("winch anchor snag", DrawSnag) : mesh::Cached("winch anchor post", DrawAnchorPost),
             mesh::Finish::kMatt);
  anchor.Add<CapsuleCollider>(tall ? 0.3f : 0.18f, height + 0.3f, Vec3{0, height / 2 - 0.15f, 0});
  anchor.AddChild("Top", {0, height - 0.4f, 0});
}

// The stuck car and where it is left

void DrawGoalFrame(Builder& b, Vec2 size) {
  b.Paint(kYellow);
  b.Mirrored([&] { b.Box({size.x / 2, 0.02f, 0}, {0.2f, 0.04f, size.y}); });
  b.Mirrored([&] { b.Box({0, 0.02f, size.y / 2}, {size.x, 0.04f, 0.2f}); }, mesh::Axis::kZ);
  b.Paint(kCharcoal).Beam({size.x / 2 + 0.4f, 0, size.y / 2}, {size.x / 2 + 0.4f, 2.2f, size.y / 2}, {0.1f, 0.1f});
  b.Paint(kYellow).Box({size.x / 2 + 0.4f, 2.1f, size.y / 2}, {0.9f, 0.5f, 0.05f}, 0.02f);
  b.Paint(kCharcoal);
  b.Beam({size.x / 2 + 0.1f, 2.1f, size.y / 2 - 0.03f}, {size.x / 2 + 0.7f, 2.1f, size.y / 2 - 0.03f}, {0.08f, 0.02f});
  b.Beam({size.x / 2 + 0.55f, 2.22f, size.y / 2 - 0.03f}, {size.x / 2 + 0.7f, 2.1f, size.y / 2 - 0.03f},
         {0.06f, 0.02f});
  b.Beam({size.x / 2 + 0.55f, 1.98f, size.y / 2 - 0.03f}, {size.x / 2 + 0.7f, 2.1f, size.y / 2 - 0.03f},
         {0.06f, 0.02f});
}

/// A marked place on the ground with a trigger that holds `size` and reaches 3 m up.
Object& AddMarkedZone(Scene& scene, std::string name, std::string_view spot, Vec2 size) {
  Object& zone = AddAtSpot(scene, std::move(name), spot);
  mesh::AddPart(zone, "Marks",
                mesh::Cached(fmt::format("zone marks {:.1f} {:.1f}", size.x, size.y),
                             [size](Builder& b) { DrawGoalFrame(b, size); }),
                mesh::Finish::kSatin);
  zone.SetLayer(layer::kTrigger);
  zone.Add<BoxCollider>(Vec3{size.x, 3.f, size.y}, Vec3{0, 1.5f, 0}).SetTrigger(true);
  return zone;
}

void AddStuckCar(Scene& scene) {
  vehicles::StuckCar().build(AddAtSpot(scene, "StuckCar", "StuckCar", {0, kLift, 0}));
  AddMarkedZone(scene, "StuckCarGoal", "StuckCarGoal", {7, 8}).Add<StuckCarDropOff>();
}

// Loads for the carry rope

Object& AddLoad(Scene& scene, std::string name, Vec3 position, float yaw, float mass, const mesh::MeshPtr& look) {
  Object& load = scene.Add(std::move(name), position + kUp * kLift, {0, yaw, 0});
  load.SetLayer(layer::kCargo).SetTag(tag::kLoad);
  load.Add<Body>(mass);
  mesh::Show(load, look, mesh::Finish::kMatt);
  return load;
}

void DrawLog(Builder& b) {
  b.Paint(kBark).Cylinder({-1.6f, 0.22f, 0}, {1.6f, 0.22f, 0}, 0.22f, 10);
  b.Paint(kCutWood);
  for (const float x : {-1.61f, 1.61f}) b.Cylinder({x, 0.22f, 0}, {x * 1.002f, 0.22f, 0}, 0.2f, 10);
  b.Paint(kIron).Torus({1.2f, 0.22f, 0}, mesh::Axis::kX, 0.235f, 0.02f, 12, 4);
  for (const float side : {-1.f, 1.f})
    b.Beam({1.2f, 0.22f + 0.2f * side, 0}, {1.66f, 0.22f + 0.03f * side, 0}, {0.025f, 0.025f});
}

/// Logs by the sawmill, each banded with a chain and an eye, for the carry rope to drag off the pile.
void AddRopeLogs(Scene& scene) {
  const Pose spot = Spot("RopeLoads");
  for (int i = 0; i < 3; ++i) {
    const Vec3 at = OnGround(spot.position + spot.rotation * Vec3{float(i % 2) * 1.4f, 0, float(i) * 3.f});
    Object& log = AddLoad(scene, fmt::format("RopeLog{}", i), at, ToEuler(spot.rotation).y + float(i % 2) * 180.f,
                          240.f, mesh::Cached("rope log", DrawLog));
    log.Add<CapsuleCollider>(0.22f, 3.2f, Vec3{0, 0.22f, 0}, Axis3::kX);
    vehicles::AddHookPoint(log, {1.75f, 0.22f, 0}).Add<AttachPoint>();  // On a chain round its end, to skid it.
  }
}

// The loading deck by the cabin: a pickup backs up to it, hooks a load short over the tailgate and drives off with
// it hanging. The deck's front edge stands at its spot, and the pickup faces along the spot.

constexpr float kDeckHeight = 0.85f;
constexpr Vec2 kDeckSize{7.f, 2.4f};  ///< Along the front edge and away from it.

void DrawDeck(Builder& b) {
  const float w = kDeckSize.x, d = kDeckSize.y, h = kDeckHeight;
  b.Paint(kTimber);
  for (const float x : {-w / 2 + 0.12f, -w / 6, w / 6, w / 2 - 0.12f})
    for (const float z : {-0.12f, -d + 0.12f}) b.Box({x, h / 2 - 0.15f, z}, {0.2f, h + 0.3f, 0.2f}, 0.01f);
  b.Mirrored([&] { b.Beam({w / 2 - 0.12f, 0.1f, -0.12f}, {w / 2 - 0.12f, h - 0.15f, -d + 0.12f}, {0.08f, 0.12f}); });
  b.Paint(kTimber.Shaded(0.85f));
  for (const float z : {-0.12f, -d / 2, -d + 0.12f}) b.Box({0, h - 0.14f, z}, {w, 0.16f, 0.16f}, 0.01f);
  for (int i = 0; i < 16; ++i) {
    const float z = -d + d / 16.f * (float(i) + 0.5f);
    b.Paint(Lerp(kPlank, kCutWood, CellValue(i, 7))).Box({0, h - 0.03f, z}, {w, 0.06f, d / 16.f - 0.015f});
  }
  // A rubbing board along the front for bumpers, striped so that a driver backing up sees it in the mirror.
  b.Paint(kCharcoal).Box({0, h - 0.2f, 0.04f}, {w, 0.3f, 0.08f}, 0.01f);
  b.Paint(kYellow);
  for (int i = 0; i < 9; ++i) b.Box({-w / 2 + 0.4f + float(i) * 0.775f, h - 0.2f, 0.085f}, {0.38f, 0.3f, 0.01f});
  // Steps at one end for the men who stack it, and the bay marked on the ground.
  b.Paint(kTimber);
  for (int i = 0; i < 3; ++i) {
    const float y = h * float(i + 1) / 4.f;
    b.Box({w / 2 + 0.35f + 0.25f * float(2 - i), y / 2, -d / 2}, {0.26f, y, 1.f}, 0.01f);
  }
  b.Paint(kYellow);
  b.Mirrored([&] { b.Box({1.25f, 0.015f, 3.2f}, {0.14f, 0.03f, 6.f}); });
  b.Box({0, 0.015f, 6.15f}, {2.64f, 0.03f, 0.14f});
}

void DrawDeckCrate(Builder& b) {
  b.Paint(kPlank).Box({0, 0.35f, 0}, {1.f, 0.7f, 0.7f}, 0.01f);
  b.Paint(kTimber);
  for (const float y : {0.04f, 0.66f}) b.Box({0, y, 0}, {1.04f, 0.08f, 0.74f}, 0.01f);
  b.Mirrored([&] { b.Box({0.51f, 0.35f, 0}, {0.02f, 0.62f, 0.12f}); });
  b.Mirrored([&] { b.Beam({-0.47f, 0.08f, 0.36f}, {0.47f, 0.62f, 0.36f}, {0.1f, 0.02f}); }, mesh::Axis::kZ);
  b.Paint(kCharcoal).Box({0.18f, 0.4f, 0.365f}, {0.4f, 0.16f, 0.01f});
  b.Paint(kIron);
  b.Mirrored([&] { b.Beam({0.38f, 0.7f, 0}, {0, 0.8f, 0}, {0.025f, 0.025f}); });
}

constexpr float kPlankBundleLength = 2.4f;

void DrawPlankBundle(Builder& b) {
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 4; ++i) {
      b.Paint(kCutWood.Shaded(0.86f + 0.18f * CellValue(i, layer, 3)))
          .Box({CellValue(i, layer, 4) * 0.06f, 0.08f + 0.15f * float(layer), -0.225f + 0.15f * float(i)},
               {kPlankBundleLength, 0.14f, 0.145f});
    }
  }
  b.Paint(kTimber).Mirrored([&] { b.Box({0.8f, 0.03f, 0}, {0.12f, 0.06f, 0.7f}); });
  b.Paint(kOrange);
  b.Mirrored([&] {
    b.Box({0.8f, 0.23f, 0}, {0.06f, 0.48f, 0.64f});
    b.Beam({0.8f, 0.46f, 0}, {0, 0.74f, 0}, {0.05f, 0.02f});
  });
}

void DrawEnginePallet(Builder& b) {
  b.Paint(kPlank);
  for (const float z : {-0.33f, 0.f, 0.33f}) b.Box({0, 0.05f, z}, {1.2f, 0.1f, 0.12f});
  for (int i = 0; i < 7; ++i)
    b.Paint(Lerp(kPlank, kCutWood, CellValue(i, 5))).Box({-0.54f + 0.18f * float(i), 0.12f, 0}, {0.13f, 0.04f, 0.8f});
  const auto block = b.At({0, 0.14f, 0});
  b.Paint(kIron).Box({0, 0.3f, 0}, {0.8f, 0.6f, 0.6f}, 0.04f);
  b.Paint(kRust).Mirrored(
      [&] {
        b.TaperedBox({0, 0.6f, 0.15f}, {0.76f, 0.26f}, {0.7f, 0.2f}, 0.14f, 0.02f);
      },
      mesh::Axis::kZ);
  b.Paint(kSteel).Cylinder({-0.42f, 0.25f, 0}, {-0.5f, 0.25f, 0}, 0.15f, 12);
  b.Paint(kCharcoal).Box({0, 0.04f, 0}, {0.7f, 0.08f, 0.5f}, 0.02f);
  b.Paint(kIron);
  b.Mirrored([&] { b.Beam({0.3f, 0.55f, 0.22f}, {0, 0.85f, 0}, {0.02f, 0.02f}); }, mesh::Axis::kZ);
  b.Mirrored([&] { b.Beam({-0.3f, 0.55f, 0.22f}, {0, 0.85f, 0}, {0.02f, 0.02f}); }, mesh::Axis::kZ);
}

/// A deck with a crate, a bundle of planks and an engine block on a pallet, each with its eye on top.
void AddRopeDeck(Scene& scene) {
  Object& deck = AddAtSpot(scene, "LoadingDeck", "RopeDeck");
  mesh::Show(deck, mesh::Cached("loading deck", DrawDeck), mesh::Finish::kMatt);
  deck.Add<BoxCollider>(Vec3{kDeckSize.x, kDeckHeight, kDeckSize.y}, Vec3{0, kDeckHeight / 2, -kDeckSize.y / 2});

  struct Load {
    const char* name;
    void (*draw)(Builder&);
    Vec3 size;
    float x, mass, eye;
  };
  constexpr Load kLoads[] = {{"DeckCrate", DrawDeckCrate, {1.04f, 0.7f, 0.74f}, -2.6f, 140.f, 0.8f},
                             {"PlankBundle", DrawPlankBundle, {kPlankBundleLength, 0.47f, 0.62f}, 0, 180.f, 0.74f},
                             {"EnginePallet", DrawEnginePallet, {1.2f, 0.74f, 0.8f}, 2.6f, 230.f, 1.f}};
  const Pose spot = Spot("RopeDeck");
  const float yaw = ToEuler(spot.rotation).y;
  for (const Load& load : kLoads) {
    const Vec3 at = spot.position + spot.rotation * Vec3{load.x, kDeckHeight, -kDeckSize.y / 2};
    Object& object = AddLoad(scene, load.name, at, yaw, load.mass, mesh::Cached(load.name, load.draw));
    object.Add<BoxCollider>(load.size, Vec3{0, load.size.y / 2, 0});
    vehicles::AddHookPoint(object, {0, load.eye + 0.1f, 0}).Add<AttachPoint>();
  }
}

void DrawScrapCube(Builder& b) {
  b.Paint(kRust).Box({0, 0.45f, 0}, {1.3f, 0.9f, 1.0f}, 0.06f);
  b.Paint(kBlue).Box({0.1f, 0.5f, 0.51f}, {0.9f, 0.5f, 0.02f}, 0.02f);
  b.Paint(kIron).Box({-0.3f, 0.7f, -0.51f}, {0.6f, 0.3f, 0.02f}, 0.02f);
  b.Paint(kSteel).Box({0.66f, 0.3f, 0}, {0.02f, 0.4f, 0.7f}, 0.01f);
}

void DrawEngineBlock(Builder& b) {
  b.Paint(kIron).Box({0, 0.35f, 0}, {0.7f, 0.7f, 0.9f}, 0.05f);
  b.Paint(kCharcoal).TaperedBox({0, 0.7f, 0}, {0.5f, 0.8f}, {0.3f, 0.7f}, 0.2f, 0.02f);
  b.Paint(kRust).Cylinder({-0.4f, 0.3f, 0.2f}, {0.4f, 0.3f, 0.2f}, 0.16f, 10);
}

void DrawDrums(Builder& b) {
  b.Paint(kRust).Box({0, 0.06f, 0}, {1.2f, 0.12f, 1.2f}, 0.01f);
  b.Paint(kTimber).Box({0, 0.06f, 0}, {1.2f, 0.06f, 0.2f});
  for (const Vec2& at : {Vec2{-0.3f, -0.3f}, Vec2{0.3f, -0.3f}, Vec2{-0.3f, 0.3f}, Vec2{0.3f, 0.3f}})
    b.Paint(at.x > 0 ? kTeal : kOrange).Cylinder({at.x, 0.12f, at.y}, {at.x, 1.0f, at.y}, 0.28f, 12);
}

/// Scrap for the crane truck, each with an eye that carries its own button.
void AddCraneLoads(Scene& scene) {
  struct Scrap {
    const char* name;
    void (*draw)(Builder&);
    Vec3 size;
    float mass, height;
  };
  constexpr Scrap kScrap[] = {{"CrushedCar", DrawScrapCube, {1.3f, 0.9f, 1.0f}, 420.f, 0.9f},
                              {"EngineBlock", DrawEngineBlock, {0.8f, 0.9f, 0.9f}, 300.f, 0.9f},
                              {"DrumPallet", DrawDrums, {1.2f, 1.0f, 1.2f}, 260.f, 1.0f}};
  const Pose spot = Spot("CraneLoads");
  for (int i = 0; i < 3; ++i) {
    const Scrap& scrap = kScrap[i];
    const Vec3 at = OnGround(spot.position + spot.rotation * Vec3{float(i - 1) * 2.6f, 0, 0});
    Object& load = AddLoad(scene, scrap.name, at, ToEuler(spot.rotation).y + float(i) * 20.f, scrap.mass,
                           mesh::Cached(fmt::format("scrap {}", scrap.name), scrap.draw));
    load.Add<BoxCollider>(scrap.size, Vec3{0, scrap.size.y / 2, 0});
    auto& point = vehicles::AddHookPoint(load, {0, scrap.height + 0.12f, 0}).Add<AttachPointTargetIndicator>();
    point.SpawnObject = vehicles::CraneHookButton(true);
    point.DetachObject = vehicles::CraneHookButton(false);
  }
}

void AddCraneDropOff(Scene& scene, RigidAttachManager& manager) {
  Object& zone = AddMarkedZone(scene, "CraneDropOff", "CraneDropOff", {10, 10});
  auto& relay = zone.Add<OnTriggerEnterWithTag>();
  relay.Tag = tag::kBusyPoint;
  relay.objectSender = zone.Add<ObjectSender>();
  relay.OnTriggetEnterEvent.Bind(manager, &RigidAttachManager::DetachToRope, relay.objectSender);
}

// The sand pit

/// Each leg's x and z. Wide apart across the way in, so that a car and trailer coming at an angle still pass between
/// the legs rather than catching the corner one.
const Vec2 kHopperLegs{3.2f, 2.3f};

void DrawHopper(Builder& b) {
  b.Paint(kCharcoal);
  for (const float x : {-kHopperLegs.x, kHopperLegs.x})
    for (const float z : {-kHopperLegs.y, kHopperLegs.y}) b.Beam({x, 0, z}, {x, 4.6f, z}, {0.2f, 0.2f}, 0.02f);
  b.Paint(kYellow).TaperedBox({0, 3.4f, 0}, {1.2f, 1.0f}, {4.4f, 3.6f}, 1.6f, 0.04f);
  b.Paint(kSand).Blob({0, 4.9f, 0}, {2.f, 0.5f, 1.6f}, 0.15f, 5, 1);
  b.Paint(kSteel).Box({0, 3.15f, 0}, {0.8f, 0.5f, 0.8f}, 0.03f);
  b.Paint(kCharcoal).Beam({-kHopperLegs.x, 3.4f, -kHopperLegs.y}, {kHopperLegs.x, 3.4f, -kHopperLegs.y},
                          {0.14f, 0.14f});
  b.Paint(kCharcoal).Beam({-kHopperLegs.x, 3.4f, kHopperLegs.y}, {kHopperLegs.x, 3.4f, kHopperLegs.y}, {0.14f, 0.14f});
}

void AddSandPit(Scene& scene) {
  vehicles::DumpTrailer().build(AddAtSpot(scene, "DumpTrailer", "DumpTrailer", {0, kLift, 0}));
  Object& source = AddAtSpot(scene, "SandSource", "SandSource");
  Object& hopper = mesh::AddPart(source, "Hopper", mesh::Cached("sand hopper", DrawHopper), mesh::Finish::kSatin);
  for (const float x : {-kHopperLegs.x, kHopperLegs.x})
    for (const float z : {-kHopperLegs.y, kHopperLegs.y})
      hopper.Add<BoxCollider>(Vec3{0.2f, 4.6f, 0.2f}, Vec3{x, 2.3f, z});
  Object& chute = source.AddChild("Chute");
  chute.SetLayer(layer::kTrigger);
  chute.Add<BoxCollider>(Vec3{4.f, 3.f, 4.f}, Vec3{0, 1.5f, 0}).SetTrigger(true);
  chute.Add<SandVerici>();
  AddMarkedZone(scene, "SandDropOff", "SandDropOff", {7, 7}).Add<KumDetected>();
}

}  // namespace

void AddTowingSites(Scene& scene) {
  AddStuckCar(scene);
  for (const char* anchor : {"BogAnchorNorth", "BogAnchorSouth", "BogAnchorEast"}) AddAnchor(scene, anchor, false);
  AddAnchor(scene, "BluffAnchor", true);

  RigidAttachManager& manager = vehicles::AddRopeOffers(scene);
  AddRopeLogs(scene);
  AddRopeDeck(scene);
  AddCraneLoads(scene);
  AddCraneDropOff(scene, manager);
  vehicles::Car("Vh_10").build(AddAtSpot(scene, "CraneTruck", "CraneTruck", {0, kLift, 0}));
  // Placed machines have names of their own: a roster key would share the player's car's save.
  vehicles::Car("Vh_8").build(AddAtSpot(scene, "Tipper", "Tipper", {0, kLift, 0}));

  AddSandPit(scene);
  AddAtSpot(scene, "TrailerSpawner", "TrailerSpawner", {0, kLift, 0}).Add<TrailerSpawner>();
}

}  // namespace content::rarezaz
