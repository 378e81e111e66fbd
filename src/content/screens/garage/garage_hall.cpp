/*
 * Models the garage as geometry when its scene is built, and hands back the places where cars and
 * cameras go. The helper functions append boxes, cylinders and props to three shared mesh
 * builders, which AddGarageHall then turns into three meshes under one root object. The lamps'
 * lights and the empty marker objects hang under that same root. Markings, lamps, cars and cameras
 * of a bay line up because they all take their x from BayX.
 */
#include "content/screens/garage/garage_hall.h"

#include <string>

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/props/lettering.h"
#include "content/props/props.h"
#include "content/screens/hub/workshop_fittings.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

using namespace engine;

namespace content::screens {
namespace {

using namespace mesh;
using namespace mesh::palette;

// The hall, in metres: x from west to east, z from south to north, the floor's top at 0.
constexpr float kWest = -15.f, kEast = 15.f, kSouth = -16.f, kNorth = 8.f;
constexpr float kEaves = 6.4f;
constexpr float kBayWidth = 6.5f;
constexpr float kBayZ = 3.f;         // The middle of a bay.
constexpr float kBayDepth = 8.4f;    // From the north wall.
constexpr float kCameraBack = 8.6f;  // From a bay's middle, out into the hall.
constexpr float kCameraHeight = 2.3f;
constexpr float kStandRadius = 3.2f;
constexpr float kStandTop = 0.08f;

constexpr Colour kDaylight = Rgb(0xE4EEF0);
constexpr Colour kSteelwork = Rgb(0x3C5878);
constexpr Colour kBayPaint = Rgb(0x4A6A4E);

// Centres the row on x = 0: bays 0 to 3 stand at -9.75, -3.25, 3.25 and 9.75. The 1.5 is half of
// kBayCount - 1, so it has to change with the count.
float BayX(int bay) { return (float(bay) - 1.5f) * kBayWidth; }

// Geometry sorted by how it is drawn, since each builder becomes one mesh with one finish and one
// shadow setting.
struct Hall {
  Builder shell, fittings, glow;
};

void Floor(Builder& b) {
  constexpr float kSlab = 3.f;
  // A darker base whose top, at -0.2, meets the undersides of the slabs, so that the 3.5 cm joints
  // between them show a dark bottom and not a hole.
  b.Paint(kConcrete.Shaded(0.6f))
      .Box({0, -0.3f, (kSouth + kNorth) / 2}, {kEast - kWest + 1, 0.2f, kNorth - kSouth + 1});
  for (float x = kWest; x < kEast; x += kSlab) {
    for (float z = kSouth; z < kNorth; z += kSlab) {
      b.Paint(kConcrete.Shaded(0.82f + 0.1f * CellValue(int(x), int(z), 5)))
          .Box({x + kSlab / 2, -0.1f, z + kSlab / 2}, {kSlab - 0.035f, 0.2f, kSlab - 0.035f});
    }
  }
}

/// Each bay's painted floor, its lines, its number on the wall and a lamp over it.
void Bays(Hall& hall) {
  Builder& b = hall.shell;
  constexpr float kY = 0.004f, kLine = 0.14f;
  for (int bay = 0; bay < GarageHall::kBayCount; ++bay) {
    // The paint runs from the north wall at z = 8 to -0.4, so its middle is 3.8, while the lamp
    // and the car use kBayZ, 3.
    const float x = BayX(bay), middleZ = kNorth - kBayDepth / 2;
    b.Paint(kBayPaint.Shaded(0.9f + 0.1f * CellValue(bay, 3)))
        .Box({x, kY - 0.002f, middleZ}, {kBayWidth - 0.5f, 0.004f, kBayDepth});
    b.Paint(kYellow);
    // The lines' tops lie at 0.007, 3 mm above the bay's paint, so the two surfaces don't flicker.
    // Neighbours draw their common line in the same place: bays 0 and 1 both at x = -6.5.
    for (const float side : {-1.f, 1.f}) b.Box({x + side * kBayWidth / 2, kY, middleZ}, {kLine, 0.006f, kBayDepth});
    b.Box({x, kY, kNorth - kBayDepth}, {kBayWidth, 0.006f, kLine});
    props::NameBoard(b, std::to_string(bay + 1), {x, 4.6f, kNorth - 0.3f}, {1.1f, 1.1f}, kNavy);
    hall.fittings.Paint(kCharcoal).Box({x, kEaves - 0.6f, kBayZ}, {2.4f, 0.12f, 0.5f});
    // Reaches 2.5 cm below the housing, so the lit face shows from underneath.
    hall.glow.Paint(kLampLight).Box({x, kEaves - 0.67f, kBayZ}, {2.2f, 0.03f, 0.36f});
  }
}

/// A wall along x (`alongX`) or z, from `from` to `to`, at the other coordinate `at`, facing `facing` (+1 or -1).
void Wall(Hall& hall, bool alongX, float from, float to, float at, float facing) {
  // `from` must be less than `to`, as the length is used as a size.
  const float length = to - from, middle = (from + to) / 2;
  // Places a box in the wall's own terms: along it, up, and out into the hall. Sizes are given as
  // for a wall along x, and a wall along z swaps their x and z.
  const auto box = [&](Builder& b, float along, float y, float out, Vec3 size) {
    const Vec3 centre = alongX ? Vec3{along, y, at + out * facing} : Vec3{at + out * facing, y, along};
    b.Box(centre, alongX ? size : Vec3{size.z, size.y, size.x});
  };
  // Half a metre thick and set back by half of that, so the inner face lies exactly at `at`. The
  // extra length closes the corners.
  box(hall.shell.Paint(kCream), middle, kEaves / 2, -0.25f, {length + 0.6f, kEaves + 0.6f, 0.5f});
  box(hall.shell.Paint(kBrick), middle, 0.7f, -0.2f, {length + 0.4f, 1.4f, 0.5f});
  hall.shell.Paint(kBrick.Shaded(0.8f));
  box(hall.shell, middle, 1.43f, -0.08f, {length, 0.08f, 0.3f});
  // Spacing is rounded to about 6 m: a 30 m wall gets 5 spans and 6 columns, a 24 m wall 4 and 5.
  // A wall under 3 m would round to 0 spans and divide by zero below.
  const int columns = int(std::lround(length / 6.f));
  for (int i = 0; i <= columns; ++i) {
    const float along = from + length * float(i) / float(columns);
    box(hall.shell.Paint(kSteelwork), along, kEaves / 2, 0.12f, {0.34f, kEaves, 0.26f});
    for (int band = 0; band < 5; ++band)
      box(hall.shell.Paint(band % 2 ? kCharcoal : kYellow), along, 0.1f + 0.2f * float(band), 0.14f,
          {0.4f, 0.2f, 0.32f});
  }
  // High windows, bright with the day outside.
  for (int i = 0; i < columns; ++i) {
    // Half a span on from a column, so no window lands behind one.
    const float along = from + length * (float(i) + 0.5f) / float(columns);
    box(hall.shell.Paint(kChalk), along, 5.1f, 0.03f, {3.6f, 1.3f, 0.08f});
    box(hall.glow.Paint(kDaylight), along, 5.1f, 0.08f, {3.3f, 1.05f, 0.02f});
  }
}

void Roof(Hall& hall) {
  Builder& b = hall.shell;
  const float middleZ = (kSouth + kNorth) / 2, depth = kNorth - kSouth;
  b.Paint(kCanvas.Shaded(0.7f)).Box({0, kEaves + 1.2f, middleZ}, {kEast - kWest + 1, 0.1f, depth + 1});
  b.Paint(kSteelwork);
  // Trusses at x = -12, -6, 0, 6 and 12, halfway between the skylights' rows.
  for (float x = kWest + 3.f; x < kEast; x += 6.f) {
    b.Box({x, kEaves, middleZ}, {0.16f, 0.2f, depth});
    b.Box({x, kEaves + 1.f, middleZ}, {0.16f, 0.2f, depth});
    // Each brace climbs 1 m over 2 m of z, and the last ends at the north wall because the hall's
    // depth of 24 m is a multiple of 2.
    for (float z = kSouth; z < kNorth; z += 2.f) b.Beam({x, kEaves, z}, {x, kEaves + 1.f, z + 2.f}, {0.08f, 0.08f});
  }
  for (float x = kWest + 6.f; x < kEast; x += 6.f) {
    for (float z = kSouth + 4.f; z < kNorth - 2.f; z += 8.f)
      hall.glow.Paint(kDaylight).Box({x, kEaves + 1.13f, z}, {2.6f, 0.04f, 3.2f});
  }
}

/// The dealer's corner: a turntable with a ring of lamps, a price board and a rack of tyres behind.
void DealerCorner(Hall& hall, Vec3 stand) {
  Builder& b = hall.fittings;
  constexpr int kSides = 40;
  b.Paint(kIron).Cylinder({stand.x, -0.02f, stand.z}, {stand.x, kStandTop, stand.z}, kStandRadius, kSides, 0.02f);
  b.Paint(kChrome).Cylinder({stand.x, kStandTop, stand.z}, {stand.x, kStandTop + 0.01f, stand.z}, kStandRadius - 0.2f,
                            kSides);
  // Every second side gets a lamp: 20 of them, 18 degrees apart, each about as wide as one side of
  // the rim.
  for (int i = 0; i < kSides; i += 2) {
    const float turn = float(i) * 360.f / kSides;
    const auto at = b.At({stand.x, 0, stand.z}, {0, turn, 0});
    b.Paint(kYellow).Box({0, kStandTop / 2, kStandRadius - 0.01f}, {0.5f, kStandTop - 0.02f, 0.04f});
  }
  props::NameBoard(hall.shell, "DEALER", {kWest + 0.3f, 4.2f, stand.z}, {4.f, 1.f}, kBarnRed);
  const auto rack = b.At({kWest + 0.5f, 0, stand.z + 5.f}, {0, 90, 0});
  workshop::TyreRack(b);
}

/// Along the south and east walls: the benches, chests and racks of a working garage.
void Furnish(Hall& hall) {
  Builder& b = hall.fittings;
  {
    // The pose applies while `at` lives, so each piece has its own block to end it before the
    // next.
    const auto at = b.At({6.f, 0, kSouth + 0.1f});
    workshop::Workbench(b);
  }
  {
    const auto at = b.At({10.f, 0, kSouth + 0.15f}, {0, -4, 0});
    workshop::ToolChest(b);
  }
  {
    const auto at = b.At({13.f, 0, kSouth + 0.1f});
    workshop::Lockers(b);
  }
  {
    const auto at = b.At({kEast - 0.1f, 0, -6.f}, {0, -90, 0});
    workshop::Rack(b, 1);
  }
  {
    const auto at = b.At({kEast - 0.1f, 0, -11.f}, {0, -90, 0});
    workshop::Compressor(b);
  }
  workshop::Clock(b, {0, 4.8f, kSouth + 0.02f});
  props::NameBoard(hall.shell, "QUORRIN GARAGE", {-2.f, 4.4f, kSouth + 0.12f}, {5.4f, 1.1f}, kNavy);
  for (const Vec3& at : {Vec3{-1.f, 0, kSouth + 1.2f}, Vec3{kEast - 1.2f, 0, 0.5f}}) {
    const auto pose = b.At(at, {0, 25, 0});
    props::FindProp("Crates")(b);
  }
}

// The pitch of 90 degrees points the light straight down.
void AddLight(Object& parent, const char* name, Vec3 at, Light::Kind kind, float intensity, float range) {
  Light& light = parent.AddChild(name, at, {90, 0, 0}).Add<Light>(kind);
  light.colour = Rgb(0xFFE2B8);
  light.intensity = intensity;
  light.range = range;
  light.spotAngle = 80.f;
}

}  // namespace

// `standAt` should have y = 0: the turntable's mesh takes only its x and z, while the lamp, the
// camera and the spawn marker use its height too.
GarageHall AddGarageHall(Scene& scene, Vec3 standAt) {
  Light& sun = scene.Add("Sun", {}, {58, 200, 0}).Add<Light>(Light::Kind::kSun);
  sun.intensity = 0.7f;
  sun.shadowStrength = 0.8f;

  Object& root = scene.Add("GarageHall");
  Environment& air = root.Add<Environment>();
  air.ambient = {.above = Rgb(0xEAD9BE), .below = Rgb(0x9A8266), .intensity = 0.95f};
  air.haze.halfDistance = 0.f;
  air.grading.temperature = 8.f;
  // The slab's top is at y = 0, level with the modelled floor. No other collider is added here, so
  // walls and fittings don't stop anything.
  root.Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});

  Hall hall;
  Floor(hall.shell);
  Bays(hall);
  Wall(hall, true, kWest, kEast, kNorth, -1.f);
  Wall(hall, true, kWest, kEast, kSouth, 1.f);
  Wall(hall, false, kSouth, kNorth, kWest, 1.f);
  Wall(hall, false, kSouth, kNorth, kEast, -1.f);
  Roof(hall);
  DealerCorner(hall, standAt);
  Furnish(hall);
  // With shadows on, the roof and walls would keep the sun out of the hall.
  Show(root, hall.shell.Build()).castsShadow = false;
  AddPart(root, "Fittings", hall.fittings.Build(), Finish::kSatin);
  AddPart(root, "Lamps", hall.glow.Build(), Finish::kGlow).Get<MeshRenderer>()->castsShadow = false;

  GarageHall made{};
  for (int bay = 0; bay < GarageHall::kBayCount; ++bay) {
    // The same BayX and kBayZ as the painted bay and its lamp. The marker is 0.2 m above the
    // floor.
    const float x = BayX(bay);
    // Nose out, turned a little toward the camera, which stands out in the hall.
    made.bays[size_t(bay)] = &root.AddChild("Bay" + std::to_string(bay), {x, 0.2f, kBayZ}, {0, 205, 0});
    // Unturned, it looks north into the bay from z = -5.6; the scene that uses it adds its own
    // downward pitch.
    Object& camera = root.AddChild("BayCamera" + std::to_string(bay), {x, kCameraHeight, kBayZ - kCameraBack});
    made.cameras[size_t(bay)] = &camera;
    AddLight(root, "BayLamp", {x, kEaves - 0.8f, kBayZ}, Light::Kind::kSpot, 1.f, 10.f);
  }
  AddLight(root, "StandLamp", standAt + Vec3{0, 5.6f, 0}, Light::Kind::kSpot, 1.1f, 10.f);
  // Out in the hall, looking back at the turntable's front and the dealer's wall.
  made.dealerCamera = &root.AddChild("DealerCamera", standAt + Vec3{9.f, 2.6f, -1.2f});
  // Aims past the car's middle and 1.5 m below the camera, about 8 degrees down.
  made.dealerCamera->LookAt(standAt + Vec3{-1.2f, 1.1f, 0.6f});
  made.turntable = &root.AddChild("BuySpawnTransform", standAt);
  return made;
}

}  // namespace content::screens
