// What lies about in yards: stock, junk and wrecks.
#include "content/kit/noise.h"
#include "content/props/architecture.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

/// Logs along z, stacked in a pyramid.
void LogPile(Builder& b, int rows, float radius, float length) {
  const int across = rows + 1;
  for (int row = 0; row < rows; ++row) {
    // Each row holds one log fewer than the one below; four rows hold 5, 4, 3 and 2.
    for (int i = 0; i < across - row; ++i) {
      // In radii, the bottom row of five lies at -4, -2, 0, 2, 4 and the next at -3, -1, 1, 3,
      // over the gaps. Rows rise by 1.68 radii, less than a full log, so that they nest.
      const Vec3 at{(float(i * 2 + row - across + 1)) * radius, radius * (0.9f + 1.68f * float(row)),
                    (CellValue(i, row) - 0.5f) * length * 0.12f};
      const Vec3 half = kForward * length * 0.5f;
      b.Paint(kBark.Shaded(0.9f + 0.35f * CellValue(i, row, 1)))
          .Cylinder(at - half, at + half, radius * (0.95f + 0.12f * CellValue(i, row, 2)), 7)
          .PaintFacing(kForward, kCutWood, 10)
          .PaintFacing(-kForward, kCutWood, 10);
    }
  }
  // Solid to the top log with upright sides: a pyramid's slope is a ramp that a slow wheel climbs, and a car tips
  // over off the top.
  const float top = radius * (1.9f + 1.68f * float(rows - 1));
  // For four rows of radius 0.36 the box is 3.6 wide and about 2.5 tall.
  b.Box({0, top * 0.5f, 0}, {radius * 2.f * float(across), top, length}).Unseen();
}

void PlankStack(Builder& b) {
  for (int layer = 0; layer < 4; ++layer) {
    const float y = 0.36f * float(layer);
    // Bearers reach from -0.02 to 0.10 within a layer and planks from 0.095 to 0.345, while the
    // next bearers start at 0.34. The slight overlaps keep daylight out of the stack.
    b.Paint(kTimber).Mirrored([&] { b.Box({0, y + 0.04f, 1.4f}, {1.9f, 0.12f, 0.12f}); }, Axis::kZ);
    for (int i = 0; i < 3; ++i) {
      b.Paint(kCutWood.Shaded(0.88f + 0.16f * CellValue(i, layer)))
          .Box({0.58f * float(i - 1), y + 0.22f, CellValue(i, layer, 1) * 0.25f}, {0.54f, 0.25f, 4.2f});
    }
  }
  b.Box({0, 0.7f, 0}, {1.8f, 1.4f, 4.3f}).Unseen();
}

void Barrels(Builder& b) {
  const Colour colours[] = {kRed, kBlue, kRust, kYellow};
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the quotient the row, two by two, with the back row
    // shifted 0.3 sideways. The placement ends with each pass, so the undrawn box after the loop
    // is back in the prop's own frame.
    const auto at = b.At({float(i % 2) * 0.68f + float(i / 2) * 0.3f - 0.5f, 0, float(i / 2) * 0.64f - 0.3f});
    b.Paint(colours[i]).Cylinder({}, kUp * 0.9f, 0.3f, 9).PaintFacing(kUp, colours[i].Shaded(0.8f), 10);
    b.Paint(colours[i].Shaded(0.7f)).Row(2, kUp * 0.3f, [&] {
      // Hoops at 0.28 and 0.58, standing 1.5 cm out from the barrel. They need no end faces
      // because those would be hidden inside it.
      b.Cone(kUp * 0.28f, kUp * 0.33f, 0.315f, 0.315f, 9, Ends::kOpen);
    });
  }
  b.Box({0, 0.45f, 0}, {1.5f, 0.9f, 1.25f}).Unseen();
}

void Crates(Builder& b) {
  // Three numbers of position and then a turn about y in degrees. The third crate rests across the
  // other two, whose battens end at about 1.1.
  for (const Vec4& crate : {Vec4{-0.65f, 0.55f, 0, 0}, Vec4{0.65f, 0.55f, 0.1f, 12}, Vec4{-0.1f, 1.65f, 0, 30}}) {
    const auto at = b.At(Vec3{crate}, {0, crate.w, 0});
    b.Paint(kPlank).Box({}, Vec3{1.08f}).Solid();
    b.Paint(kTimber).Mirrored([&] { b.Box({0, 0.48f, 0}, {1.14f, 0.13f, 1.14f}).PaintFacing(kUp, kPlank); }, Axis::kY);
    b.Around(Axis::kY, 4, [&] {
      // A diagonal on each of the four sides, 2 cm in front of the crate's face at 0.54.
      b.Polygon(Section(Stroke({{-0.48f, -0.45f}, {0.48f, 0.45f}}, 0.13f), Axis::kZ, 0.56f), kForward);
    });
  }
}

void Tyres(Builder& b) {
  // The middle number is how many tyres the pile has, not a height.
  for (const Vec3& pile : {Vec3{-0.5f, 4, 0}, Vec3{0.55f, 2, 0.25f}}) {
    for (int i = 0; i < int(pile.y); ++i) {
      // Tyres are 0.34 thick but rise by only 0.27, so each sinks into the one below as soft
      // rubber does.
      const Vec3 at{pile.x + CellValue(i, 0) * 0.12f, 0.14f + 0.27f * float(i), pile.z};
      b.Paint(kRubber.Shaded(1.f + 0.4f * CellValue(i, 1))).Torus(at, Axis::kY, 0.35f, 0.17f, 9, 4);
    }
  }
  b.Box({0, 0.4f, 0.1f}, {2, 0.8f, 1}).Unseen();
}

void Heap(Builder& b, Colour colour, float radius) {
  // Everything but the buried skirt at -0.3 scales with the radius, and the peak is at 0.6 of it:
  // 2.4 high for a radius of 4.
  b.Paint(colour)
      .Lathe({{0, -0.3f},
              {radius, -0.3f},
              {radius * 0.68f, radius * 0.2f},
              {radius * 0.3f, radius * 0.5f},
              {0, radius * 0.6f}},
             Axis::kY, 11)
      .Roughen(radius * 0.09f, radius * 0.4f)
      .Flat()
      .Mottle(0.09f)
      .ShadeDown(0.88f)
      .Solid();
}

void StoneBlocks(Builder& b) {
  // The fourth number is again a turn in degrees. The upper block's underside, 1.85 - 0.625, is
  // level with the tops at 0.6 + 0.625, so a change of block height has to move it too.
  for (const Vec4& block :
       {Vec4{-1.2f, 0.6f, 0, 0}, Vec4{1.15f, 0.6f, 0.2f, 7}, Vec4{-0.2f, 1.85f, 0.1f, -9}, Vec4{0.6f, 0.55f, 2, 25}}) {
    b.Paint(kLimestone)
        .Box(Vec3{block}, {2.1f, 1.25f, 1.4f}, 0.09f)
        .Turn({0, block.w, 0})
        .Roughen(0.05f)
        .Mottle()
        .Solid();
  }
}

void Girders(Builder& b) {
  const Outline section =
      Symmetric({{0.2f, 0}, {0.2f, 0.05f}, {0.03f, 0.05f}, {0.03f, 0.35f}, {0.2f, 0.35f}, {0.2f, 0.4f}});
  for (int i = 0; i < 5; ++i) {
    b.Paint(i % 2 ? kRust : kIron)
        .Extrude(section, Axis::kZ, -3, 3)
        .Move({float(i % 3) * 0.5f - (i < 3 ? 0.5f : 0.25f), i < 3 ? 0 : 0.4f, CellValue(i, 0) * 0.4f});
  }
  b.Box({0, 0.4f, 0.2f}, {1.4f, 0.8f, 6}).Unseen();
}

/// A saloon that has lost its wheels and its glass.
void Wreck(Builder& b, Colour colour, int seed) {
  // Gives a colour for each point: the paint turns to rust as the noise rises from 0 to 0.5. The
  // lambda holds its captures by reference, so it must not outlive this call.
  const auto rusty = [&](Vec3 at, Vec3) { return Lerp(colour, kRust, SmoothStep(0.f, 0.5f, Noise(at * 1.1f, seed))); };
  // Each arc goes over the top from 180 to 0 degrees and so cuts an empty wheel arch into the
  // lower edge, the rear one from -1.67 to -0.83.
  const Outline side = Join({{{-2.05f, 0.1f}},
                             Arc({-1.25f, 0.1f}, 0.42f, 180, 0, 3),
                             Arc({1.25f, 0.1f}, 0.42f, 180, 0, 3),
                             {{2.05f, 0.1f}, {2.05f, 0.58f}, {0.9f, 0.76f}, {-2, 0.72f}}});
  b.Extrude(side, Axis::kX, -0.85f, 0.85f, 0.07f).Roughen(0.07f, 0.7f, seed).Paint(rusty).Solid();
  b.Paint(kSoot).Box({0, 0.3f, 0}, {1.4f, 0.5f, 3.6f});
  // A dark block fills the cabin where the glass was and ends at 1.18, up against the crooked
  // roof.
  b.TaperedBox({0, 0.7f, -0.3f}, {1.5f, 2.3f}, {1.25f, 1.4f}, 0.48f).Solid();
  b.Box({0, 1.2f, -0.3f}, {1.4f, 0.08f, 1.55f}).Turn({3, 0, 4}).Paint(rusty);
  b.Paint(colour).Mirrored([&] {
    // The pairs are the z of a pillar's foot and of its head, from windscreen to rear.
    for (const Vec2& pillar : {Vec2{0.87f, 0.42f}, Vec2{-0.3f, -0.3f}, Vec2{-1.47f, -1.02f}}) {
      b.Beam({0.76f, 0.7f, pillar.x}, {0.64f, 1.19f, pillar.y}, {0.08f, 0.11f});
    }
    b.Paint(kCream).Cylinder({0.58f, 0.44f, 2}, {0.58f, 0.44f, 2.1f}, 0.11f, 6);
  });
  b.Paint(kSteel).Box({0, 0.18f, 2.12f}, {1.75f, 0.12f, 0.1f}).Turn({0, 3, 8});
}

void WreckStack(Builder& b) {
  const Colour colours[] = {kOlive, kSkyBlue, kRed};
  for (int i = 0; i < 3; ++i) {
    // The lower two are squashed to three quarters of their height. A roof at 1.24 then comes down
    // to 0.93, so at steps of 0.82 the bodies press into each other. The 171 degree turn sets
    // neighbours nearly nose to tail.
    const auto crushed =
        b.At({0, 0.82f * float(i), 0}, {0, float(i) * 171.f, float(i) * 3.f}, {1, i < 2 ? 0.75f : 1.f, 1});
    Wreck(b, colours[i], i);
  }
}

void ScrapHeap(Builder& b) {
  const Colour colours[] = {kRust, kSteel, kIron, kTeal, kRed, kRust, kCream};
  Heap(b, Lerp(kRust, kIron, 0.5f), 4.2f);
  for (int i = 0; i < 26; ++i) {
    // The square root spreads pieces evenly over the area; without it they would crowd the middle.
    const float out = std::sqrt(CellValue(i, 0)) * 3.6f;
    // The height falls by 0.62 per metre outwards, close to the heap's own slope, so pieces lie
    // half sunk in its surface. Steps of 137 degrees keep them from lining up in spokes.
    const auto at = b.At(Euler(0, float(i) * 137.f, 0) * Vec3{0, 2.55f - out * 0.62f, out},
                         Vec3{CellValue(i, 1), CellValue(i, 2), CellValue(i, 3)} * 180.f);
    b.Paint(colours[i % 7]);
    // The remainder by four picks the shape: tyre, pipe, thin sheet or block. Colours go round by
    // seven, so shape and colour pair up afresh for 28 pieces. A tyre replaces the colour chosen
    // just above.
    if (i % 4 == 0) b.Paint(kRubber).Torus({}, Axis::kY, 0.35f, 0.15f, 8, 4);
    if (i % 4 == 1) b.Cylinder(-kUp, kUp, 0.12f, 5);
    if (i % 4 > 1) b.Box({}, {1.3f, i % 4 == 2 ? 0.08f : 0.6f, 0.8f});
  }
}

void Container(Builder& b, Colour colour) {
  b.Paint(colour).Box({0, 1.3f, 0}, {2.36f, 2.56f, 6}).Solid();
  // Eleven ribs, each 0.2 wide at steps of 0.5, stand 4 cm out from the sides and read as
  // corrugation.
  b.Paint(colour.Shaded(0.85f)).Row(11, {0, 0, 0.5f}, [&] { b.Box({0, 1.34f, -2.5f}, {2.44f, 2.54f, 0.2f}); });
  b.Paint(colour.Shaded(0.7f)).Mirrored([&] {
    for (const float y : {0.08f, 2.55f}) b.Box({1.17f, y, 0}, {0.16f, 0.16f, 6.1f});
    b.Mirrored([&] { b.Box({1.17f, 1.3f, 2.98f}, {0.17f, 2.6f, 0.17f}); }, Axis::kZ);
    // Not mirrored across z, so the locking bars mark one end alone as the doors.
    b.Paint(kSteel).Row(2, {0.5f, 0, 0}, [&] { b.Box({0.25f, 1.3f, 3.03f}, {0.05f, 2.4f, 0.05f}); });
  });
}

void ContainerStack(Builder& b) {
  const Colour colours[] = {kBlue, kRed, kOrange};
  for (int i = 0; i < 3; ++i) {
    // The third container stands on the first; 2.63 is the top of the upper rails, 2.55 + 0.08.
    const auto at = b.At({i == 1 ? 1.35f : -1.35f, i == 2 ? 2.63f : 0.f, 0.2f * float(i)});
    Container(b, colours[i]);
  }
}

}  // namespace

// Tyres, Barrels, Crates and PlankStack are also fetched by name for the yard decor, so these
// strings have to match there.
PropList YardProps() {
  return {{"LogPile", [](Builder& b) { LogPile(b, 4, 0.36f, 6); }},
          {"Firewood", [](Builder& b) { LogPile(b, 4, 0.16f, 1); }},
          {"PlankStack", PlankStack},
          {"Barrels", Barrels},
          {"Crates", Crates},
          {"Tyres", Tyres},
          {"GravelHeap", [](Builder& b) { Heap(b, kStone.Shaded(1.1f), 4); }},
          {"OreHeap", [](Builder& b) { Heap(b, kIronOre, 5); }},
          {"CoalHeap", [](Builder& b) { Heap(b, kCharcoal, 4); }},
          {"SandHeap", [](Builder& b) { Heap(b, kSand, 4.5f); }},
          {"StoneBlocks", StoneBlocks},
          {"Girders", Girders},
          {"TealWreck", [](Builder& b) { Wreck(b, kTeal, 4); }},
          {"YellowWreck", [](Builder& b) { Wreck(b, kOchre, 5); }},
          {"WreckStack", WreckStack},
          {"ScrapHeap", ScrapHeap},
          {"GreenContainer", [](Builder& b) { Container(b, kGreen); }},
          {"ContainerStack", ContainerStack}};
}

}  // namespace content::props
