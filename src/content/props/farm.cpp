// The farm and its fields.
#include "content/props/architecture.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

void Barn(Builder& b) {
  const Hall hall{{12, 17}, 5.2f, kBarnRed, Cladding::kUpright, kChalk, {kSlate, Roofing::kSheets, 4.4f, 0.7f}};
  Raise(b, hall);
  for (const Wall wall : {Wall::kFront, Wall::kRight, Wall::kBack, Wall::kLeft}) {
    // The returned object holds the builder in this wall's frame until the loop body ends, so it
    // has to be kept in a variable; the next turn then starts from the barn's own frame again.
    const auto on = OnWall(b, hall.size, wall);
    // Relies on the numbering of Wall: odd values are the sides of length size.y, even ones the
    // gable ends.
    if (int(wall) % 2) {
      Windows(b, 4, hall.size.y, 2.6f, {.size = {1, 1}});
    } else {
      BarnDoor(b, {0, 0.1f}, {5, 4}, kBarnRed.Shaded(0.85f), kChalk);
      BarnDoor(b, {0, 5.6f}, {2, 1.8f}, kBarnRed.Shaded(0.85f), kChalk);
    }
  }
  // The ridge lies at 5.2 + 4.4 = 9.6 and this box spans 9.3 to 10.7, so its foot is buried in the
  // roof and the cap below starts on its top.
  b.Paint(kChalk).Box({0, 10, 0}, {1.3f, 1.4f, 1.3f});
  b.Paint(kSlate).TaperedBox({0, 10.7f, 0}, {1.9f, 1.9f}, {0, 0}, 0.9f);
}

void Silo(Builder& b) {
  b.Paint(kConcrete).Cylinder({0, -0.5f, 0}, {0, 0.6f, 0}, 2.75f, 14);
  b.Paint(Rgb(0xC3C5BE)).Cylinder({}, {0, 11, 0}, 2.5f, 14).Solid();
  // Hoops at 2.2, 4.2 and so on to 10.2, standing 0.06 outside the wall. A change of the wall's
  // radius must be followed here and by the ladder.
  b.Paint(kSteel).Row(5, {0, 2, 0}, [&] { b.Cone({0, 2.2f, 0}, {0, 2.35f, 0}, 2.56f, 2.56f, 14, Ends::kOpen); });
  b.Paint(kRed).Lathe({{0, 11}, {2.7f, 11}, {2.1f, 12.1f}, {0.5f, 12.9f}, {0.5f, 13.3f}, {0, 13.4f}}, Axis::kY, 14);
  Ladder(b.Paint(kIron), {0, 0.6f, 2.62f}, {0, 11, 2.62f});
}

void Windmill(Builder& b) {
  b.Paint(kChalk).Lathe({{0, -1}, {3.7f, -1}, {2.4f, 10}, {0, 10}}, Axis::kY, 8).Flat().ShadeDown(0.85f).Solid();
  b.Paint(kStone).Cone({0, -1.5f, 0}, {0, 1, 0}, 3.95f, 3.65f, 8).Flat();
  b.Paint(kBarnRed).Lathe({{0, 10}, {2.8f, 10}, {2.3f, 11.6f}, {0, 13}}, Axis::kY, 8).Flat();
  for (const float y : {4.5f, 7.5f}) {
    // Keeps the windows on the leaning wall. The middle of a flat side of the octagon is nearer
    // the axis than its corners, by cos 22.5°, which gives about 3.32 at the ground and 0.109 less
    // per metre: 2.83 at 4.5, 2.50 at 7.5. The 6° tilt is that same slope.
    const auto face = b.At({0, y, 3.32f - y * 0.109f}, {-6, 0, 0});
    Window(b, {}, {.size = {0.7f, 0.9f}, .frame = kTimber});
  }
  {
    const auto face = b.At({0, 0, 3.5f});
    Door(b, 0, kGreen, kTimber);
  }
  const auto hub = b.At({0, 10.7f, 3.3f}, {-6, 0, 24});
  b.Paint(kBark).Cylinder({0, 0, -1.5f}, {0, 0, 0.35f}, 0.35f, 8);
  b.Around(Axis::kZ, 4, [&] {
    b.Paint(kBark).Box({0, 3.9f, 0}, {0.2f, 7.8f, 0.2f});
    // Bars at 1.6 to 7.6 along a spar that ends at 7.8.
    b.Row(7, {0, 1, 0}, [&] { b.Box({0.8f, 1.6f, 0.02f}, {1.7f, 0.08f, 0.08f}); });
    b.Paint(kCream).Box({0.85f, 4.6f, -0.05f}, {1.45f, 6, 0.04f});
  });
}

void RoundBales(Builder& b) {
  // The upper bale's centre is about 1.49 from the lower ones, less than two radii (1.56), so the
  // bales press into each other and leave no gap.
  for (const Vec3& at : {Vec3{-0.8f, 0.72f, 0}, Vec3{0.8f, 0.72f, 0.1f}, Vec3{0, 1.98f, 0}}) {
    b.Paint(kHay).Cylinder(at - kForward * 0.65f, at + kForward * 0.65f, 0.78f, 10, 0.1f).Mottle().Solid();
    b.Paint(kHay.Shaded(0.85f)).Cylinder(at - kForward * 0.66f, at + kForward * 0.66f, 0.35f, 7);
  }
}

void Haystack(Builder& b) {
  b.Paint(kHay)
      .Lathe({{0, -0.2f}, {1.5f, -0.2f}, {1.65f, 1}, {1.1f, 2.3f}, {0, 3.1f}}, Axis::kY, 9)
      .Roughen(0.15f)
      .Flat()
      .Mottle()
      .ShadeDown(0.8f)
      .Solid();
  b.Paint(kTimber).Cone({0, 2.8f, 0}, {0.05f, 3.9f, 0}, 0.06f, 0.04f, 4);
}

void Scarecrow(Builder& b) {
  b.Paint(kTimber).Box({0, 0.8f, 0}, {0.08f, 2, 0.08f});
  b.Paint(kBlue).TaperedBox({0, 0.85f, 0}, {0.6f, 0.28f}, {0.42f, 0.22f}, 0.8f);
  b.Paint(kRed).Box({0, 1.52f, 0}, {1.3f, 0.17f, 0.17f});
  b.Paint(kHay).Mirrored([&] { b.Cone({0.6f, 1.52f, 0}, {0.86f, 1.48f, 0}, 0.04f, 0.13f, 5); });
  b.Paint(kCanvas).Sphere({0, 1.85f, 0}, 0.19f, 7);
  b.Paint(kHay).Lathe({{0, 1.96f}, {0.4f, 1.94f}, {0.17f, 2.02f}, {0, 2.25f}}, Axis::kY, 8);
}

void Cart(Builder& b) {
  b.Paint(kPlank).TaperedBox({0, 0.7f, 0}, {1.3f, 2.6f}, {1.7f, 2.8f}, 0.6f).Solid();
  b.Paint(kHay).Blob({0, 1.3f, 0}, {0.85f, 0.6f, 1.4f}, 0.2f, 3, 1);
  b.Paint(kTimber).Mirrored([&] {
    b.Beam({0.45f, 0.7f, 1}, {0.35f, 0.05f, 3}, Vec2{0.08f});
    const auto wheel = b.At({0.9f, 0.6f, -0.2f});
    b.Paint(kIron).Torus({}, Axis::kX, 0.56f, 0.05f, 12, 4);
    // Three bars through the hub make six spokes.
    b.Paint(kRed).Around(Axis::kX, 3, [&] { b.Box({}, {0.05f, 1.1f, 0.06f}); });
  });
}

void VegetableBed(Builder& b) {
  b.Paint(kMud).TaperedBox({0, -0.1f, 0}, {4.4f, 3.2f}, {4, 2.8f}, 0.24f);
  for (int i = 0; i < 12; ++i) {
    const int column = i % 4, row = i / 4;
    // For i = 7, column 3 and row 1 give x 1.5 and z 0. The plants' lower halves sink under the
    // soil's top at 0.14.
    const Vec3 at{float(column) - 1.5f, 0.26f, float(row - 1) * 0.9f};
    b.Paint(row == 1 ? kOrange : Rgb(0x86B45A)).Blob(at, {0.3f, 0.22f, 0.3f}, 0.15f, i, 0);
  }
}

}  // namespace

PropList FarmProps() {
  return {{"Barn", Barn},         {"Silo", Silo},           {"Windmill", Windmill}, {"RoundBales", RoundBales},
          {"Haystack", Haystack}, {"Scarecrow", Scarecrow}, {"Cart", Cart},         {"VegetableBed", VegetableBed}};
}

}  // namespace content::props
