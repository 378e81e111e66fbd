#include "content/screens/hub/workshop.h"

#include <array>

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

// The room, in metres about the stand, whose top is the ground that the car stands on.
constexpr Vec2 kHalf{16.f, 15.f};  // Inside, along x and z: beyond the reach of the orbiting camera.
constexpr float kFloor = -0.22f;
constexpr float kEaves = 7.2f;  // The trusses' lower chord.
constexpr float kStandRadius = 3.3f;
// The stand's top in the scene: the car's rest pose, 0.2 m above it, is where the dyno and the flex test put the car.
constexpr Vec3 kStandTop{0, -1.2f, -2.5f};
constexpr float kCarDrop = 0.2f;

constexpr Colour kDaylight = Rgb(0xE4EEF0);
constexpr Colour kYard = Rgb(0xD9C69C);
constexpr Colour kSteelwork = Rgb(0x3C5878);
constexpr Colour kLine = kYellow;

/// What the room is drawn into: one mesh for each finish.
struct Room {
  Builder shell;     ///< Floor, walls, roof: matt, and casting no shadow, so that the sun stands for the roof lights.
  Builder fittings;  ///< What stands in it.
  Builder glow;      ///< Daylight in the windows and the lamps.
};

enum class Side { kBack, kRight, kFront, kLeft };

/// The three pens' frames moved to a wall: the origin at the middle of its foot, x along it, z into the room.
struct OnWall {
  Builder::Scope shell, fittings, glow;
};

float WidthOf(Side side) { return side == Side::kBack || side == Side::kFront ? kHalf.x * 2.f : kHalf.y * 2.f; }

Pose PoseOf(Side side) {
  switch (side) {
    case Side::kBack:
      return {{0, kFloor, -kHalf.y}, Euler(0, 0, 0)};
    case Side::kRight:
      return {{kHalf.x, kFloor, 0}, Euler(0, -90, 0)};
    case Side::kFront:
      return {{0, kFloor, kHalf.y}, Euler(0, 180, 0)};
    case Side::kLeft:
      return {{-kHalf.x, kFloor, 0}, Euler(0, 90, 0)};
  }
  return {};
}

OnWall At(Room& room, Side side, float along = 0.f) {
  Pose pose = PoseOf(side);
  pose.position += pose.rotation * Vec3{along, 0, 0};
  return {room.shell.At(pose), room.fittings.At(pose), room.glow.At(pose)};
}

/// Paints yellow and black bands up a post or along a kerb, `size` being one band.
void Hazard(Builder& b, Vec3 from, Vec3 step, int count, Vec3 size) {
  for (int i = 0; i < count; ++i) b.Paint(i % 2 ? kCharcoal : kYellow).Box(from + step * float(i), size);
}

// The shell

void Floor(Builder& b) {
  constexpr Vec2 kSlab{4.f, 3.75f};
  b.Paint(kConcrete.Shaded(0.62f)).Box({0, kFloor - 0.3f, 0}, {kHalf.x * 2 + 1, 0.2f, kHalf.y * 2 + 1});
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      const Vec3 centre{(float(i) - 3.5f) * kSlab.x, kFloor - 0.1f, (float(j) - 3.5f) * kSlab.y};
      b.Paint(kConcrete.Shaded(0.84f + 0.09f * CellValue(i, j, 4)))
          .Box(centre, {kSlab.x - 0.035f, 0.2f, kSlab.y - 0.035f});
    }
  }
  // Old oil where the bench and the lift stand.
  for (const Vec4& stain : {Vec4{3.8f, -12.6f, 0.55f, 0}, Vec4{2.6f, -13.1f, 0.3f, 1}, Vec4{-14.1f, 6.8f, 0.7f, 2},
                            Vec4{-13.2f, 7.9f, 0.35f, 3}, Vec4{9.5f, 11.2f, 0.45f, 4}}) {
    b.Paint(kConcrete.Shaded(0.74f + 0.06f * CellValue(int(stain.w), 7)))
        .Cylinder({stain.x, kFloor, stain.y}, {stain.x, kFloor + 0.004f, stain.y}, stain.z, 9);
  }
}

void FloorMarkings(Builder& b) {
  constexpr float kY = kFloor + 0.003f, kWidth = 0.14f;
  const auto line = [&](Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) * 0.5f, size = glm::abs(to - from) + kWidth;
    b.Paint(kLine).Box({middle.x, kY, middle.y}, {size.x, 0.006f, size.y});
  };
  // The bay around the stand, its corners marked twice.
  constexpr Vec2 kBay{6.8f, 7.6f};
  line({-kBay.x, -kBay.y}, {kBay.x, -kBay.y});
  line({-kBay.x, kBay.y}, {kBay.x, kBay.y});
  line({-kBay.x, -kBay.y}, {-kBay.x, kBay.y});
  line({kBay.x, -kBay.y}, {kBay.x, kBay.y});
  for (const float sx : {-1.f, 1.f}) {
    for (const float sz : {-1.f, 1.f}) {
      const Vec2 corner{sx * (kBay.x - 0.4f), sz * (kBay.y - 0.4f)};
      line(corner, corner - Vec2{sx * 1.2f, 0});
      line(corner, corner - Vec2{0, sz * 1.2f});
    }
  }
  // A walkway along the back and the left wall.
  line({-kHalf.x + 1.9f, -kHalf.y + 1.9f}, {kHalf.x - 0.3f, -kHalf.y + 1.9f});
  line({-kHalf.x + 1.9f, -kHalf.y + 1.9f}, {-kHalf.x + 1.9f, kHalf.y - 0.3f});
  // Hatching before the open door on the right.
  for (int i = 0; i < 8; ++i) {
    const float z = 0.2f + 0.55f * float(i);
    b.Paint(kLine).Beam({kHalf.x - 2.6f, kY, z}, {kHalf.x - 2.1f, kY, z + 0.5f}, {kWidth * 1.4f, 0.006f});
  }
}

void Wall(Builder& b, float width, float height) {
  b.Paint(kCream).Box({0, height * 0.5f, -0.25f}, {width + 1.f, height + 0.6f, 0.5f});
  b.Paint(kBrick).Box({0, 0.7f, -0.22f}, {width + 0.6f, 1.4f, 0.5f}).Mottle(0.04f);
  b.Paint(kBrick.Shaded(0.8f)).Box({0, 1.43f, -0.1f}, {width, 0.08f, 0.3f});
  // Steel columns at even bays, guarded at the foot.
  const int bays = int(std::lround(width / 5.f));
  for (int i = 0; i <= bays; ++i) {
    const float x = (float(i) / float(bays) - 0.5f) * width;
    b.Paint(kSteelwork).Box({x, height * 0.5f, 0.15f}, {0.34f, height, 0.3f});
    Hazard(b, {x, 0.1f, 0.17f}, kUp * 0.2f, 5, {0.4f, 0.2f, 0.36f});
  }
  b.Paint(kSteelwork).Box({0, height - 0.18f, 0.12f}, {width, 0.36f, 0.26f});
}

void Roof(Builder& shell, Builder& glow) {
  constexpr float kRise = 1.1f, kSpacing = 6.f;
  const float ceiling = kEaves + kRise + 0.1f;
  shell.Paint(kCanvas.Shaded(0.72f)).Box({0, ceiling + 0.05f, 0}, {kHalf.x * 2 + 1, 0.1f, kHalf.y * 2 + 1});
  shell.Paint(kCanvas.Shaded(0.6f));
  for (float x = -kHalf.x + 0.6f; x < kHalf.x; x += 1.2f)
    shell.Box({x, ceiling - 0.03f, 0}, {0.12f, 0.06f, kHalf.y * 2});
  // Trusses across the room, with purlins between them.
  shell.Paint(kSteelwork);
  for (float z = -2 * kSpacing; z <= 2 * kSpacing; z += kSpacing) {
    shell.Box({0, kEaves, z}, {kHalf.x * 2, 0.2f, 0.16f});
    shell.Box({0, kEaves + kRise, z}, {kHalf.x * 2, 0.2f, 0.16f});
    for (float x = -kHalf.x; x < kHalf.x; x += 2.f) {
      shell.Beam({x, kEaves, z}, {x, kEaves + kRise, z}, {0.1f, 0.1f});
      shell.Beam({x, kEaves, z}, {x + 2.f, kEaves + kRise, z}, {0.08f, 0.08f});
    }
  }
  for (float x = -kHalf.x + 4.f; x < kHalf.x; x += 4.f)
    shell.Box({x, kEaves + kRise + 0.05f, 0}, {0.14f, 0.14f, kHalf.y * 2});
  // Roof lights between the trusses.
  for (float z = -1.5f * kSpacing; z < 2 * kSpacing; z += kSpacing) {
    for (const float x : {-8.f, 0.f, 8.f}) {
      shell.Paint(kIron).Box({x, ceiling - 0.04f, z}, {3.4f, 0.06f, 2.4f});
      glow.Paint(kDaylight).Box({x, ceiling - 0.06f, z}, {3.1f, 0.04f, 2.1f});
    }
  }
}

/// A window of `panes` across, in the wall's frame.
void Window(Room& room, Vec2 centre, Vec2 size, int panes) {
  const auto at = room.shell.At({centre, 0});
  const auto glowAt = room.glow.At({centre, 0});
  room.glow.Paint(kDaylight).Box({0, 0, 0.01f}, {size, 0.02f});
  Builder& b = room.shell;
  b.Paint(kChalk);
  b.Mirrored([&] { b.Box({size.x * 0.5f + 0.06f, 0, 0.05f}, {0.12f, size.y + 0.24f, 0.1f}); });
  b.Box({0, size.y * 0.5f + 0.06f, 0.05f}, {size.x, 0.12f, 0.1f});
  b.Box({0, -size.y * 0.5f - 0.07f, 0.1f}, {size.x + 0.4f, 0.1f, 0.22f});
  for (int i = 1; i < panes; ++i) b.Box({(float(i) / float(panes) - 0.5f) * size.x, 0, 0.04f}, {0.06f, size.y, 0.06f});
  b.Box({0, size.y * 0.18f, 0.04f}, {size.x, 0.06f, 0.06f});
}

/// A roller door of `size`, rolled up to `open` metres above the floor, with its jambs and drum.
void RollerDoor(Room& room, float x, Vec2 size, float open, Colour colour) {
  Builder& b = room.fittings;
  const auto at = b.At({x, 0, 0});
  const auto glowAt = room.glow.At({x, 0, 0});
  b.Mirrored([&] {
    Hazard(b, {size.x * 0.5f + 0.16f, 0.2f, 0.12f}, kUp * 0.4f, int(size.y / 0.4f), {0.3f, 0.4f, 0.24f});
  });
  b.Paint(kIron).Box({0, size.y + 0.38f, 0.32f}, {size.x + 0.7f, 0.7f, 0.64f}, 0.03f);
  b.Paint(kIron.Shaded(0.8f)).Mirrored([&] {
    b.Box({size.x * 0.5f + 0.02f, size.y * 0.5f, 0.06f}, {0.08f, size.y, 0.1f});
  });
  for (float y = size.y - 0.13f; y > open; y -= 0.26f) {
    b.Paint(colour.Shaded(0.94f + 0.06f * CellValue(int(y * 10), 2))).Box({0, y, 0.05f}, {size.x, 0.24f, 0.06f}, 0.02f);
  }
  b.Paint(kRubber).Box({0, open + 0.04f, 0.06f}, {size.x, 0.08f, 0.08f});
  if (open < 0.5f) {
    room.glow.Paint(kDaylight).Row(4, {size.x * 0.22f, 0, 0}, [&] {
      room.glow.Box({-size.x * 0.33f, size.y * 0.6f, 0.085f}, {size.x * 0.16f, 0.2f, 0.01f});
    });
  } else {
    // The yard outside, bright beyond the shade of the room.
    room.glow.Paint(kYard).Box({0, 0.3f, -0.3f}, {size.x, 0.6f, 0.02f});
    room.glow.Paint(kDaylight).Box({0, (open + 0.6f) * 0.5f, -0.3f}, {size.x, open - 0.6f, 0.02f});
  }
  // Its switch box.
  b.Paint(kCharcoal).Box({size.x * 0.5f + 0.75f, 1.4f, 0.06f}, {0.24f, 0.36f, 0.12f}, 0.015f);
  b.Paint(kYellow).Cylinder({size.x * 0.5f + 0.75f, 1.48f, 0.12f}, {size.x * 0.5f + 0.75f, 1.48f, 0.15f}, 0.04f, 8);
  b.Paint(kRed).Cylinder({size.x * 0.5f + 0.75f, 1.35f, 0.12f}, {size.x * 0.5f + 0.75f, 1.35f, 0.15f}, 0.04f, 8);
}

// Lamps

/// Drawn into the shell, so that it throws no blot of shadow on the floor.
void Pendant(Room& room, Vec3 at) {
  room.shell.Paint(kCharcoal).Cylinder({at.x, kEaves, at.z}, at, 0.015f, 4);
  room.shell.Paint(kTeal.Shaded(0.8f)).Cone(at, at - kUp * 0.4f, 0.1f, 0.5f, 14);
  room.shell.Paint(kChalk).Cone(at - kUp * 0.38f, at - kUp * 0.42f, 0.5f, 0.52f, 14, Ends::kOpen);
  room.glow.Paint(kLampLight).Cylinder(at - kUp * 0.44f, at - kUp * 0.41f, 0.44f, 14);
}

void StripLamp(Room& room, Vec3 at) {
  room.fittings.Paint(kCharcoal).Mirrored([&] {
    room.fittings.Cylinder({at.x + 0.7f, kEaves, at.z}, {at.x + 0.7f, at.y, at.z}, 0.01f, 4);
  });
  room.fittings.Paint(kSteel).Box(at - kUp * 0.04f, {1.7f, 0.08f, 0.22f});
  room.glow.Paint(kLampLight).Box(at - kUp * 0.09f, {1.6f, 0.03f, 0.14f});
}

void AddLight(Object& parent, const char* name, Vec3 at, Vec3 angles, Light::Kind kind, float intensity, float range) {
  engine::Light& light = parent.AddChild(name, at, angles).Add<Light>(kind);
  light.colour = Rgb(0xFFE2B8);
  light.intensity = intensity;
  light.range = range;
  light.spotAngle = 75.f;
}

// The stand

MeshPtr Stand() {
  return Make([](Builder& b) {
    constexpr int kSides = 40;
    b.Paint(kIron).Cylinder({0, kFloor, 0}, {0, -0.05f, 0}, kStandRadius, kSides, 0.02f);
    for (int i = 0; i < kSides; ++i) {
      const auto turned = b.At({}, {0, (float(i) + 0.5f) * 360.f / kSides, 0});
      b.Paint(i % 2 ? kCharcoal : kYellow)
          .Box({0, (kFloor - 0.05f) * 0.5f, kStandRadius - 0.01f}, {0.5f, 0.11f, 0.04f});
    }
    b.Paint(kSteel.Shaded(0.72f)).Cylinder({0, -0.06f, 0}, {0, -0.012f, 0}, kStandRadius - 0.15f, kSides, 0.015f);
    // Tread plate: raised ribs in a herringbone, short of the rim.
    b.Paint(kSteel.Shaded(0.85f));
    for (int i = 0; i < 14; ++i) {
      for (int j = 0; j < 14; ++j) {
        const Vec2 centre{(float(i) - 6.5f) * 0.42f, (float(j) - 6.5f) * 0.42f};
        if (glm::length(centre) > kStandRadius - 0.45f) continue;
        const auto rib = b.At({centre.x, -0.01f, centre.y}, {0, (i + j) % 2 ? 45.f : -45.f, 0});
        b.Box({}, {0.2f, 0.012f, 0.045f});
      }
    }
    b.Paint(kIron).Cylinder({0, -0.013f, 0}, {0, -0.006f, 0}, 0.45f, 16);
  });
}

// Furnishing, wall by wall

void Furnish(Room& room) {
  const auto prop = [&](const char* name) { props::FindProp(name)(room.fittings); };
  {
    // Behind the stand, in the first view: the door, the bench and the chest.
    const auto back = At(room, Side::kBack);
    Wall(room.shell, WidthOf(Side::kBack), kEaves);
    RollerDoor(room, -5.33f, {6.f, 5.f}, 0.f, kSteel);
    for (const float x : {2.67f, 8.f, 13.33f, -13.33f}) Window(room, {x, 6.25f}, {3.6f, 1.0f}, 4);
    {
      const auto bench = room.fittings.At({3.f, 0, 0});
      workshop::Workbench(room.fittings);
    }
    {
      const auto chest = room.fittings.At({6.7f, 0, 0.05f}, {0, -6, 0});
      workshop::ToolChest(room.fittings);
    }
    {
      const auto lockers = room.fittings.At({12.6f, 0, 0});
      workshop::Lockers(room.fittings);
    }
    {
      const auto tyres = room.fittings.At({-12.4f, 0, 0.7f}, {0, 12, 0});
      prop("Tyres");
    }
    props::NameBoard(room.shell, "QUORRIN WORKS", {8.f, 4.4f, 0.32f}, {4.6f, 1.f}, kBarnRed);
  }
  {
    const auto left = At(room, Side::kLeft);
    Wall(room.shell, WidthOf(Side::kLeft), kEaves);
    for (const float x : {-12.5f, -7.5f, -2.5f, 2.5f, 7.5f, 12.5f}) Window(room, {x, 4.9f}, {3.4f, 1.5f}, 3);
    workshop::Poster(room.fittings, {-7.3f, 2.2f, 0}, 2);
    for (const Vec2& rack : {Vec2{10.f, 1}, Vec2{7.05f, 2}}) {
      const auto at = room.fittings.At({rack.x, 0, 0});
      workshop::Rack(room.fittings, int(rack.y));
    }
    {
      const auto at = room.fittings.At({2.6f, 0, 0});
      workshop::TyreRack(room.fittings);
    }
    {
      const auto at = room.fittings.At({-1.6f, 0, 0.7f}, {0, -8, 0});
      prop("Crates");
    }
    {
      const auto at = room.fittings.At({-7.3f, 0, 0});
      workshop::Lift(room.fittings);
    }
    {
      const auto at = room.fittings.At({-12.4f, 0, 0.1f});
      workshop::Compressor(room.fittings);
    }
  }
  {
    const auto right = At(room, Side::kRight);
    Wall(room.shell, WidthOf(Side::kRight), kEaves);
    RollerDoor(room, 2.5f, {4.3f, 4.6f}, 2.9f, kSteel);
    workshop::Poster(room.fittings, {-2.5f, 2.4f, 0}, 0);
    for (const float x : {-12.5f, -7.5f, -2.5f, 7.5f, 12.5f}) Window(room, {x, 4.9f}, {3.4f, 1.5f}, 3);
    {
      const auto at = room.fittings.At({-8.f, 0, 0});
      workshop::Rack(room.fittings, 3);
    }
    {
      const auto at = room.fittings.At({-12.4f, 0, 0.7f}, {0, 20, 0});
      prop("Barrels");
    }
    {
      const auto at = room.fittings.At({8.6f, 0, 0.7f}, {0, -15, 0});
      prop("Tyres");
    }
  }
  {
    const auto front = At(room, Side::kFront);
    Wall(room.shell, WidthOf(Side::kFront), kEaves);
    for (const float x : {-13.33f, -8.f, -2.67f, 2.67f, 8.f, 13.33f}) Window(room, {x, 3.1f}, {3.6f, 1.8f}, 4);
    props::NameBoard(room.shell, "QUORRIN", {0, 5.6f, 0.12f}, {4.6f, 1.1f}, kNavy);
    workshop::Clock(room.fittings, {-8.f, 4.95f, 0.02f});
    {
      const auto at = room.fittings.At({-8.f, 0, 0});
      workshop::TyreRack(room.fittings);
    }
    {
      const auto at = room.fittings.At({6.f, 0, 0.7f}, {0, 10, 0});
      prop("Crates");
    }
    {
      const auto at = room.fittings.At({11.5f, 0, 0});
      workshop::Workbench(room.fittings);
    }
  }
}

void HangLamps(Room& room) {
  // Over the car, close enough to gleam on it.
  for (const float x : {-2.6f, 2.6f}) {
    for (const float z : {-2.6f, 2.6f}) Pendant(room, {x, 6.3f, z});
  }
  // Over the benches and racks along the walls.
  for (const Vec3& at :
       {Vec3{3.f, 5.2f, -12.f}, Vec3{9.f, 5.2f, -12.f}, Vec3{-5.3f, 5.2f, -12.f}, Vec3{-12.f, 5.2f, -6.f},
        Vec3{-12.f, 5.2f, 0.f}, Vec3{-12.f, 5.2f, 6.f}, Vec3{12.f, 5.2f, -6.f}, Vec3{12.f, 5.2f, 6.f},
        Vec3{-5.f, 5.2f, 12.f}, Vec3{5.f, 5.2f, 12.f}}) {
    StripLamp(room, at);
  }
}

}  // namespace

Object& AddWorkshop(Scene& scene) {
  engine::Light& sun = scene.Add("Sun", {}, {64, 215, 0}).Add<engine::Light>(engine::Light::Kind::kSun);
  sun.intensity = 0.7f;
  sun.shadowStrength = 0.8f;

  Object& workshop = scene.Add("Workshop", kStandTop);
  Environment& air = workshop.Add<Environment>();
  air.ambient = {.above = Rgb(0xEAD9BE), .below = Rgb(0x9A8266), .intensity = 0.95f};
  air.haze.halfDistance = 0.f;
  air.grading.temperature = 8.f;
  workshop.Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});

  Room room;
  Floor(room.shell);
  FloorMarkings(room.shell);
  Roof(room.shell, room.glow);
  Furnish(room);
  HangLamps(room);
  Show(workshop, room.shell.Build()).castsShadow = false;
  AddPart(workshop, "Fittings", room.fittings.Build(), Finish::kSatin);
  AddPart(workshop, "Lamps", room.glow.Build(), Finish::kGlow).Get<MeshRenderer>()->castsShadow = false;
  AddPart(workshop, "Stand", Stand(), Finish::kSatin);

  AddLight(workshop, "StandLampLeft", {-2.6f, 5.9f, 0}, {90, 0, 0}, engine::Light::Kind::kSpot, 1.f, 12.f);
  AddLight(workshop, "StandLampRight", {2.6f, 5.9f, 0}, {90, 0, 0}, engine::Light::Kind::kSpot, 1.f, 12.f);
  AddLight(workshop, "BenchLamp", {4.f, 4.f, -11.5f}, {}, engine::Light::Kind::kPoint, 0.9f, 9.f);
  return workshop.AddChild("_spawnPoint", {0, kCarDrop, 0});
}

}  // namespace content::screens
