// Street furniture, gardens and the camp.
#include "content/props/architecture.h"
#include "content/props/nature.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

void Lamp(Builder& b) {
  // The profile pairs radius with height and starts 0.2 below the origin, so the foot still meets
  // ground that dips a little.
  b.Paint(kCharcoal).Lathe({{0.17f, -0.2f}, {0.14f, 0.8f}, {0.07f, 1}, {0.05f, 3.9f}}, Axis::kY, 6).Solid();
  b.TaperedBox({0, 4.4f, 0}, Vec2{0.6f}, Vec2{0.08f}, 0.26f);
  // Base 3.9 plus height 0.5 ends at 4.4, just where the cap begins; moving one means moving the
  // other.
  b.Paint(kNightLamp).TaperedBox({0, 3.9f, 0}, Vec2{0.24f}, Vec2{0.44f}, 0.5f);
}

void Hydrant(Builder& b) {
  b.Paint(kRed).Lathe({{0, -0.1f},
                       {0.16f, -0.1f},
                       {0.16f, 0.05f},
                       {0.12f, 0.08f},
                       {0.12f, 0.62f},
                       {0.15f, 0.66f},
                       {0.13f, 0.74f},
                       {0.06f, 0.84f},
                       {0, 0.86f}},
                      Axis::kY, 10);
  // Mirrored without an axis repeats across x, so one side outlet is written and two appear. The
  // larger front outlet lies on the mirror plane and is drawn once, outside the lambda.
  b.Paint(kRed.Shaded(0.8f)).Mirrored([&] { b.Cylinder({0.1f, 0.5f, 0}, {0.22f, 0.5f, 0}, 0.05f, 8); });
  b.Cylinder({0, 0.45f, 0.1f}, {0, 0.45f, 0.22f}, 0.065f, 8);
  b.Paint(kIron).Box({0, 0.88f, 0}, {0.05f, 0.05f, 0.05f});
}

void Floodlight(Builder& b) {
  b.Paint(kSteel).Cone({0, -0.2f, 0}, {0, 8, 0}, 0.16f, 0.09f, 6).Solid();
  b.Box({0, 7.9f, 0}, {1.7f, 0.1f, 0.1f});
  b.Paint(kIron).Mirrored([&] {
    // PaintFacing comes before Turn, so the lit face is picked while it still points straight
    // along kForward and then tilts with its box.
    b.Box({0.55f, 8.15f, 0.1f}, {0.65f, 0.45f, 0.25f}).PaintFacing(kForward, kNightLamp).Turn({25, 0, 0});
  });
}

void Bench(Builder& b) {
  b.Paint(kPlank).Box({0, 0.45f, 0}, {1.8f, 0.06f, 0.45f}).Solid();
  // Row starts at no offset and adds the step each time: the slats sit at heights 0.68 and 0.87,
  // the upper one 0.03 further back to follow the leaning posts.
  b.Row(2, {0, 0.19f, -0.03f}, [&] { b.Box({0, 0.68f, -0.24f}, {1.8f, 0.14f, 0.04f}); });
  b.Paint(kCharcoal).Mirrored([&] {
    b.Box({0.75f, 0.2f, 0.17f}, {0.06f, 0.46f, 0.06f});
    b.Beam({0.75f, 0, -0.2f}, {0.75f, 0.95f, -0.32f}, Vec2{0.06f});
  });
}

void PicnicTable(Builder& b) {
  b.Paint(kPlank).Box({0, 0.76f, 0}, {0.85f, 0.06f, 2}).Solid();
  b.Mirrored([&] {
    b.Box({0.75f, 0.45f, 0}, {0.3f, 0.06f, 2});
    // A mirror across z inside the one across x turns a single leg into four.
    b.Paint(kTimber).Mirrored(
        [&] {
          b.Beam({0.7f, 0, 0.7f}, {0.25f, 0.74f, 0.7f}, Vec2{0.08f});
          // Centred at 0.43 and 0.86 wide, this half reaches exactly to x = 0, where its mirror
          // image carries on as one crosspiece. Its top, at 0.42, is the underside of the seats.
          b.Box({0.43f, 0.38f, 0.7f}, {0.86f, 0.08f, 0.06f});
        },
        Axis::kZ);
  });
}

/// A portable radio with its aerial out, to stand on a table.
void Radio(Builder& b) {
  b.Paint(kTeal).Box({0, 0.11f, 0}, {0.38f, 0.2f, 0.12f}, 0.025f);
  // The case ends at z = 0.06 and this panel at 0.064. Without those few millimetres the two faces
  // would share a plane and flicker.
  b.Paint(kCharcoal).Box({-0.08f, 0.11f, 0.058f}, {0.16f, 0.14f, 0.012f}, 0.01f);
  b.Paint(kCream).Box({0.1f, 0.14f, 0.058f}, {0.13f, 0.05f, 0.012f});
  b.Paint(kCharcoal).Cylinder({0.1f, 0.07f, 0.055f}, {0.1f, 0.07f, 0.075f}, 0.022f, 8);
  b.Mirrored([&] { b.Box({0.12f, 0.235f, 0}, {0.02f, 0.05f, 0.03f}); });
  b.Box({0, 0.26f, 0}, {0.26f, 0.02f, 0.03f});
  b.Paint(kSteel).Beam({0.16f, 0.21f, -0.035f}, {0.3f, 0.6f, -0.035f}, Vec2{0.008f});
}

void Fountain(Builder& b) {
  b.Paint(kConcrete).Cylinder({0, -0.3f, 0}, {0, 0.04f, 0}, 5.5f, 16);
  // The profile climbs the outer wall, crosses the 0.35 wide rim and drops to a floor at 0.3,
  // which leaves an open basin.
  b.Paint(kLimestone)
      .Lathe({{2.4f, 0}, {2.4f, 0.65f}, {2.05f, 0.65f}, {2.05f, 0.3f}, {0, 0.3f}}, Axis::kY, 8)
      .Flat()
      .Solid();
  b.Lathe({{0.5f, 0.3f}, {0.25f, 1.4f}, {1.05f, 1.8f}, {0.2f, 1.8f}, {0.15f, 2.4f}, {0.3f, 2.6f}, {0, 2.9f}}, Axis::kY,
          8);
  // The water lies between the floor at 0.3 and the rim at 0.65. Its radius is 0.05 more than the
  // basin's inner one, to tuck the edge into the wall.
  b.Paint(Rgb(0x6DBFC4)).Polygon(Section(Circle(2.1f, 8), Axis::kY, 0.5f), kUp);
  b.Polygon(Section(Circle(0.9f, 8), Axis::kY, 1.82f), kUp);
}

void Stall(Builder& b, Colour stripes) {
  b.Paint(kPlank).Box({0, 0.45f, 0.3f}, {2.8f, 0.9f, 1}).Solid();
  b.Paint(kTimber).Mirrored([&] {
    b.Box({1.4f, 1.1f, 0.8f}, {0.08f, 2.2f, 0.08f});
    b.Box({1.4f, 1.45f, -0.8f}, {0.08f, 2.9f, 0.08f});
  });
  Awning(b, {0, 3, -0.9f}, {3.1f, 1.9f}, stripes);
  const Colour wares[] = {kRed, kLeaf, kOrange, kYellow};
  // The bound repeats the length of the array above, so a fifth colour needs both changed. Centres
  // run from x = -1 to 0.98 along the counter.
  for (int i = 0; i < 4; ++i)
    b.Paint(wares[i]).Blob({0.66f * float(i) - 1.f, 0.95f, 0.3f}, {0.3f, 0.18f, 0.4f}, 0.25f, i, 0);
}

void FuelPump(Builder& b) {
  b.Paint(kConcrete).Box({0, 0.03f, 0}, {1.6f, 0.25f, 1}, 0.04f);
  b.Paint(kRed).Box({0, 0.9f, 0}, {0.7f, 1.6f, 0.5f}, 0.09f).Solid();
  // Deeper than the cabinet by 0.03, so one box shows as a panel on both the front and the back.
  b.Paint(kChalk).Box({0, 1.3f, 0}, {0.46f, 0.36f, 0.53f});
  b.Ellipsoid({0, 1.9f, 0}, {0.22f, 0.22f, 0.12f}, 8);
  b.Paint(kRubber).Tube(Bent({{0.35f, 1.4f, 0}, {0.6f, 0.9f, 0}, {0.5f, 0.3f, 0}, {0.38f, 1.05f, 0.1f}}, 0.3f, 2),
                        0.03f, 4);
}

void Barrier(Builder& b) {
  // Seven boards of 0.5 centred from -1.5 to 1.5 make a rail 3.5 long. Even boards are red, so
  // both ends are.
  for (int i = 0; i < 7; ++i) b.Paint(i % 2 ? kChalk : kRed).Box({0.5f * float(i - 3), 0.95f, 0}, {0.5f, 0.3f, 0.05f});
  // The boards stop at 0.8 above the ground; this undrawn box fills the space beneath them too,
  // over the same length.
  b.Box({0, 0.55f, 0}, {3.5f, 1.1f, 0.3f}).Unseen();
  b.Paint(kTimber).Mirrored([&] {
    b.Mirrored([&] { b.Beam({1.4f, -0.05f, 0.4f}, {1.4f, 1.1f, 0.05f}, Vec2{0.07f}); }, Axis::kZ);
    b.Paint(kAmberLight).Sphere({1.4f, 1.22f, 0}, 0.11f, 6);
  });
}

void DepthPole(Builder& b) {
  // The bands are 0.4 tall and the first is centred at -0.1, so it is mostly buried and the colour
  // changes at 0.1, 0.5, 0.9 and so on up to the top at 2.1.
  for (int i = 0; i < 6; ++i) b.Paint(i % 2 ? kRed : kChalk).Box({0, 0.4f * float(i) - 0.1f, 0}, {0.13f, 0.4f, 0.13f});
}

void Flagpole(Builder& b) {
  b.Paint(kChalk).Cone({0, -0.2f, 0}, {0, 7.5f, 0}, 0.08f, 0.04f, 5).Solid();
  // Subdivide must come before Deform, or there would be only the three corners for the wave to
  // move. At x = 0 the sine is zero, so the hoist stays on the pole. A single sheet also needs
  // TwoSided to be seen from behind.
  b.Paint(kOrange)
      .Polygon({{0, 6.2f, 0}, {0, 7.4f, 0}, {2.3f, 6.7f, 0}}, kForward)
      .Subdivide(0.7f)
      .Deform([](Vec3 p) { return p + kForward * std::sin(p.x * 3.f) * 0.14f; })
      .TwoSided();
}

void Tent(Builder& b, Colour colour) {
  // A top of zero width draws the box in to a ridge 2.8 long.
  b.Paint(colour).TaperedBox({}, {2.6f, 3}, {0, 2.8f}, 1.7f).Solid();
  // The end wall leans in from z = 1.5 to about 1.42 at this height of 1.4; the triangle leans
  // with it and keeps some 3 cm in front.
  b.Paint(kSoot).Polygon({{-0.55f, 0, 1.53f}, {0.55f, 0, 1.53f}, {0, 1.4f, 1.45f}}, kForward);
  b.Paint(kCanvas).Mirrored([&] { b.Beam({0, 1.7f, 1.4f}, {0, 0, 2.9f}, Vec2{0.025f}); }, Axis::kZ);
}

void Campfire(Builder& b) {
  // Around repeats the stone about the y axis, here every 45 degrees on a circle of radius 0.7.
  b.Paint(kStone).Around(Axis::kY, 8, [&] { b.Blob({0, 0.06f, 0.7f}, {0.24f, 0.17f, 0.18f}, 0.2f, 1, 0); });
  b.Paint(kCharcoal).Around(Axis::kY, 4, [&] { b.Cylinder({0, 0, 0.45f}, {0, 0.5f, 0.03f}, 0.06f, 4); });
  b.Paint(kBark).Around(Axis::kY, 3, [&] {
    b.Cylinder({-0.9f, 0.2f, 2.1f}, {0.9f, 0.2f, 2.1f}, 0.24f, 7).PaintFacing(kRight, kCutWood, 10).Solid();
  });
}

void FlowerBed(Builder& b) {
  const Colour blooms[] = {kRed, kYellow, kChalk, Rgb(0xC97BB0)};
  for (int i = 0; i < 4; ++i) {
    // Only faces turned broadly upwards take the bloom colour, so the sides of each clump stay
    // leaf green.
    b.Paint(kLeaf)
        .Blob({0.8f * float(i) - 1.2f, 0.2f, 0}, {0.55f, 0.45f, 0.5f}, 0.25f, i, 0)
        .PaintFacing({0.3f, 1, 0.3f}, blooms[i], 48);
  }
}

// Captures the tree function and the size by value, because the returned prop is called long after
// these parameters are gone.
Prop GardenTree(void (*tree)(Builder&, Range), float size) {
  return [=](Builder& b) {
    // The placement holds for as long as this object lives, so it needs a name though nothing
    // reads it. The unseen trunk is scaled as well: for Oak, 1.1 makes it about 0.4 in radius and
    // 4.4 tall.
    const auto grown = b.At({}, {}, Vec3{size});
    tree(b, Range::kNear);
    b.Cylinder({}, kUp * 4.f, 0.36f, 6).Unseen();
  };
}

/// Half sunk into the ground, as rocks lie that have been there long.
void Rock(Builder& b, float size) {
  // The offset is multiplied by the size so that a rock of any size sinks by the same share: 0.26
  // at 1.3 and 0.44 at 2.2.
  const auto grown = b.At({0, -0.2f * size, 0}, {}, Vec3{size});
  Boulder(b, Range::kNear);
  b.Cylinder({}, kUp * 0.9f, 0.9f, 6).Unseen();
}

}  // namespace

// The names are lookup keys as well as labels: the yard decor fetches Lamp, Floodlight, Bench,
// Barrier and Flagpole by these strings, so renaming one here means renaming it there. Builders
// that take more than the Builder are wrapped in a lambda that fixes the rest.
PropList StreetProps() {
  return {{"Lamp", Lamp},
          {"Hydrant", Hydrant},
          {"Floodlight", Floodlight},
          {"Bench", Bench},
          {"PicnicTable", PicnicTable},
          {"Radio", Radio},
          {"Fountain", Fountain},
          {"RedStall", [](Builder& b) { Stall(b, kRed); }},
          {"GreenStall", [](Builder& b) { Stall(b, kGreen); }},
          {"FuelPump", FuelPump},
          {"Barrier", Barrier},
          {"DepthPole", DepthPole},
          {"Flagpole", Flagpole},
          {"OrangeTent", [](Builder& b) { Tent(b, kOrange); }},
          {"TealTent", [](Builder& b) { Tent(b, kTeal); }},
          {"Campfire", Campfire},
          {"FlowerBed", FlowerBed},
          {"Bush", [](Builder& b) { Bush(b, Range::kNear); }},
          {"Oak", GardenTree(Oak, 1.1f)},
          {"Maple", GardenTree(Maple, 0.9f)},
          {"Birch", GardenTree(Birch, 0.9f)},
          {"DeadTree", GardenTree(DeadTree, 1.1f)},
          {"Pine", GardenTree(Pine, 1.f)},
          {"Spruce", GardenTree(Spruce, 1.f)},
          {"Rock", [](Builder& b) { Rock(b, 1.3f); }},
          {"Boulder", [](Builder& b) { Rock(b, 2.2f); }}};
}

}  // namespace content::props
