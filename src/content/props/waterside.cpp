// Bridges, the harbour and the shore.
#include "content/kit/noise.h"
#include "content/props/architecture.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

/// Planks across a deck that runs along z, with its top at the origin's height.
void Decking(Builder& b, float width, float from, float to, float plank) {
  // The bearer is 0.3 narrower than the deck, so the planks overhang it by 0.15 a side, more than
  // their sideways shift takes back. Its upper face is painted because it shows through the gaps.
  b.Paint(kBark).Box({0, -0.17f, (from + to) * 0.5f}, {width - 0.3f, 0.26f, to - from}).PaintFacing(kUp, kTimber);
  // One undrawn slab with its top at zero gives wheels an even surface in place of the gaps and
  // edges of single planks.
  b.Box({0, -0.25f, (from + to) * 0.5f}, {width, 0.5f, to - from}).Unseen();
  // The division is cut down to whole planks. On the timber bridge 38 / 0.42 gives 90, which cover
  // 37.8 and leave the last 0.2 to the bearer.
  for (int i = 0; i < int((to - from) / plank); ++i) {
    // The second argument of CellValue differs for tint, shade and shift, so that the three vary
    // apart from one another.
    const Colour wood = Lerp(kPlank, kDriftwood, CellValue(i, 0)).Shaded(0.9f + 0.15f * CellValue(i, 1));
    b.Paint(wood).Box({(CellValue(i, 2) - 0.5f) * 0.15f, -0.03f, from + plank * (float(i) + 0.5f)},
                      {width, 0.1f, plank - 0.04f});
  }
}

void TimberBridge(Builder& b) {
  constexpr float kHalfLength = 19.f, kSide = 4.3f;
  Decking(b, kSide * 2.f + 0.5f, -kHalfLength, kHalfLength, 0.42f);
  b.Mirrored([&] {
    // The undrawn wall covers the same stretch as the railing, z from -17 to 17, and closes the
    // gaps between its posts.
    b.Paint(kTimber).Box({kSide, 0.6f, 0}, {0.25f, 1.2f, kHalfLength * 2.f - 4.f}).Unseen();
    Railing(b, {{kSide, 0, 2 - kHalfLength}, {kSide, 0, kHalfLength - 2}}, 1.05f, 0.16f, 2.8f);
    // One quarter of the truss is written out; the mirrors across x and z supply the rest, and the
    // top chord meets its own image at z = 0.
    b.Paint(kBarnRed).Mirrored(
        [&] {
          b.Beam({kSide + 0.25f, -0.2f, 12}, {kSide + 0.25f, 3.2f, 5}, Vec2{0.34f});
          // Starts 0.1 beyond the joint and is a shade thinner than the sloping beam, so the two
          // overlap without sharing a face.
          b.Beam({kSide + 0.25f, 3.2f, 5.1f}, {kSide + 0.25f, 3.2f, 0}, Vec2{0.33f});
          b.Beam({kSide + 0.25f, 3.2f, 5}, {kSide + 0.25f, -0.3f, 5}, Vec2{0.26f});
          b.Beam({kSide + 0.25f, 3.1f, 5}, {kSide + 0.25f, -0.2f, 0}, Vec2{0.22f});
        },
        Axis::kZ);
    // Four trestles, at z = -12, -4, 4 and 12. Each brace runs from low on one side to high on the
    // other, so the mirror across x makes a cross of it.
    b.Paint(kBark).Row(4, {0, 0, 8}, [&] {
      b.Cylinder({kSide + 0.2f, -8, -12}, {kSide - 0.6f, -0.3f, -12}, 0.3f, 6).Solid();
      b.Beam({kSide - 0.2f, -4.6f, -12}, {0.6f - kSide, -0.6f, -12}, Vec2{0.2f});
    });
  });
}

/// Two stone stumps with 14 metres of air between them.
void BrokenBridge(Builder& b) {
  b.Mirrored(
      [&] {
        // Outline points are (z, y). The arc runs from about (7.8, -1.4) down to (11.5, -6.2),
        // straight above the next point, and so hollows out the underside like the start of an
        // arch.
        const Outline side = Join({{{22, 0}, {7, 0}, {7.5f, -0.7f}, {7.1f, -1.1f}},
                                   Arc({6.5f, -6.2f}, 5, 75, 0, 4),
                                   {{11.5f, -8}, {22, -8}}});
        b.Paint(kStone).Extrude(side, Axis::kX, -4.6f, 4.6f).PaintFacing(kUp, Rgb(0x57565A), 5);
        // Two boxes stand in for the hollow shape: a deck from z = 7 to 22 and a pier that starts
        // only at 11.45. A single box would fill the space under the lip.
        b.Box({0, -0.5f, 14.5f}, {9.2f, 1.04f, 15}).Unseen();
        b.Box({0, -4, 16.7f}, {9.2f, 7, 10.5f}).Unseen();
        b.Paint(kLimestone).Mirrored([&] {
          b.Extrude({{22, -0.2f}, {22, 0.9f}, {10, 0.9f}, {9.3f, 0.4f}, {8.4f, 0.3f}, {8, -0.2f}}, Axis::kX, 4.25f,
                    4.75f)
              .Solid();
          b.Box({4.5f, 0.55f, 22}, {0.85f, 1.6f, 0.85f}, 0.08f).Solid();
        });
        // Six rods from x = -3.5 to 3.5. They begin inside the stone at z = 7.4, break out of its
        // end and droop over the gap.
        b.Paint(kRust).Row(6, {1.4f, 0, 0}, [&] {
          b.Tube({{-3.5f, -0.3f, 7.4f}, {-3.4f, -0.35f, 6.4f}, {-3.3f, -0.8f, 5.8f}}, 0.03f, 3);
        });
      },
      Axis::kZ);
  // Outside the mirror, so the fallen blocks differ from side to side. The turns grow by unlike
  // steps of 37 and 71 degrees so that no two lie alike.
  for (int i = 0; i < 6; ++i) {
    const Vec3 at{CellValue(i, 4) * 9.f - 4.5f, -4.7f, CellValue(i, 5) * 11.f - 5.5f};
    b.Paint(kStone).Box(at, {2.4f, 1.5f, 1.9f}, 0.15f).Turn({float(i) * 37.f, float(i) * 71.f, 20}).Solid();
  }
}

void Jetty(Builder& b) {
  constexpr float kLength = 38.f;
  Decking(b, 3.2f, 0, kLength, 0.38f);
  b.Mirrored([&] {
    // Nine pairs of piles from z = 0.8 to 37.6. At x = 1.6 they straddle the deck's edge, and they
    // stand 0.5 above it. A change of kLength needs a new count or step here.
    b.Row(9, {0, 0, 4.6f}, [&] {
      b.Paint(kBark).Cylinder({1.6f, -7, 0.8f}, {1.6f, 0.5f, 0.8f}, 0.17f, 6).PaintFacing(kUp, kDriftwood, 10);
    });
  });
  // The ring's back, at 0.52 from the end, just clears the post's face at 0.51, so it hangs on the
  // landward side.
  b.Paint(kRed).Torus({1.6f, 0.9f, kLength - 0.6f}, Axis::kZ, 0.3f, 0.08f, 8, 5);
  b.Paint(kChalk).Box({1.6f, 0.8f, kLength - 0.45f}, {0.12f, 1.4f, 0.12f});
}

/// 30 metres of harbour wall along x, with the water on its +z side.
void Quay(Builder& b) {
  b.Paint(kConcrete).Box({0, -3.98f, 0}, {30, 8, 5}).ShadeDown(0.45f).Solid();
  b.Paint(kYellow).Box({0, 0.1f, 2.3f}, {30, 0.2f, 0.3f}).Solid();
  // The step is a quarter of the 30 metre wall and the outer bollards stand half a step from its
  // ends, so the spacing carries on when walls are set end to end.
  b.Row(4, {7.5f, 0, 0}, [&] {
    // Lathe turns about the origin and takes no position, hence the Move afterwards.
    b.Paint(kCharcoal)
        .Lathe({{0.26f, 0}, {0.18f, 0.42f}, {0.32f, 0.52f}, {0, 0.66f}}, Axis::kY, 7)
        .Move({-11.25f, 0, 1.6f})
        .Solid();
    b.Paint(kRubber).Torus({-9.5f, -0.9f, 2.65f}, Axis::kZ, 0.45f, 0.19f, 8, 4);
    b.Paint(kBark).Box({-13, -2, 2.6f}, {0.4f, 4, 0.3f});
  });
}

void Lighthouse(Builder& b) {
  constexpr int kBands = 5;
  constexpr float kBand = 3.2f, kTop = kBands * kBand;
  b.Paint(kStone).Cylinder(-kUp, kUp * 0.8f, 3.5f, 14).Solid();
  for (int i = 0; i < kBands; ++i) {
    // Each band starts at the radius where the one below ended: 3 to 2.78, then 2.78 to 2.56. The
    // fifth ends at 1.9, which is also where the gallery's underside begins.
    const float low = float(i) * kBand, radius = 3.f - 0.22f * float(i);
    b.Paint(i % 2 ? kRed : kChalk).Cone(kUp * low, kUp * (low + kBand), radius, radius - 0.22f, 14).Solid();
    // The ground floor uses 3.45, the front of the porch box drawn below (2.9 + 0.55); upper
    // floors set the window just inside the band's lower radius, since the wall leans in. The
    // placement ends with each pass of the loop.
    const auto face = b.At({0, low, i == 0 ? 3.45f : radius - 0.16f});
    i == 0 ? Door(b, 0, kNavy) : Window(b, {0, 1.6f}, {.size = {0.5f, 0.8f}});
  }
  b.Paint(kChalk).Box({0, 1.2f, 2.9f}, {1.7f, 2.8f, 1.1f});
  // From here on heights count from the top of the tower, 16 above the ground, so the tip of the
  // roof at 5 stands at 21.
  const auto top = b.At(kUp * kTop);
  b.Paint(kCharcoal).Cone(-kUp * 0.5f, kUp * 0.2f, 1.9f, 2.8f, 14);
  b.Torus(kUp * 1.2f, Axis::kY, 2.7f, 0.05f, 14, 3);
  b.Around(Axis::kY, 7, [&] {
    b.Box({0, 0.7f, 2.68f}, {0.07f, 1, 0.07f});
    b.Box({0, 1.5f, 1.36f}, {0.1f, 2.6f, 0.1f});
  });
  b.Paint(kNightLamp).Cylinder({}, kUp * 2.7f, 1.3f, 14);
  b.Paint(kRed).Lathe({{0, 2.7f}, {1.8f, 2.7f}, {0.9f, 3.7f}, {0.15f, 4}, {0, 5}}, Axis::kY, 14);
}

/// Floats at the origin's height, bow to +z.
void Hull(Builder& b, Vec3 size, Colour colour, Colour inside) {
  std::vector<Path> ribs;
  // Each rib gives its half width, top edge and place along z as fractions of the size, from stern
  // to bow. For the trawler the last has a half width of 0.09 and a top at 2.43. Loft joins them
  // in this order, so keep them sorted and equal in point count.
  for (const Vec3& rib :
       {Vec3{0.75f, 1, -0.5f}, Vec3{1, 0.95f, -0.1f}, Vec3{0.8f, 1.08f, 0.25f}, Vec3{0.04f, 1.35f, 0.5f}}) {
    const float half = size.x * 0.5f * rib.x, top = size.y * rib.y, floor = top - size.y * 0.45f;
    // Runs from the keel up the outside, over the edge and down the inside to the floor, which is
    // what makes the hull hollow.
    const Outline rightHalf{
        {0, -size.y * 0.5f}, {half * 0.75f, -size.y * 0.25f}, {half, top}, {half * 0.9f, top}, {half * 0.8f, floor}};
    ribs.push_back(Section(Symmetric(rightHalf), Axis::kZ, size.z * rib.z));
  }
  b.Paint(colour).Loft(ribs).PaintFacing(kUp, inside, 30).Solid();
  // Closes the stern from half the height to the full height, where the hollow above the floor
  // would otherwise lie open.
  b.Paint(colour).Box({0, size.y * 0.75f, size.z * -0.5f}, {size.x * 0.7f, size.y * 0.5f, 0.06f});
}

void Rowboat(Builder& b, Colour colour) {
  // Lifted a little and heeled over by 9 degrees, as a boat lies on sand; the thwarts and the oar
  // tilt along with the hull.
  const auto beached = b.At({0, 0.16f, 0}, {0, 0, 9});
  Hull(b, {1.5f, 0.45f, 4}, colour, kDriftwood);
  b.Paint(kPlank).Row(2, {0, 0, 1.3f}, [&] { b.Box({0, 0.38f, -0.9f}, {1.2f, 0.05f, 0.28f}); });
  b.Beam({0.3f, 0.44f, -1.6f}, {-0.2f, 0.5f, 1.1f}, {0.09f, 0.04f});
}

void Trawler(Builder& b) {
  Hull(b, {4.6f, 1.8f, 15}, kBlue, kPlank);
  b.Paint(kBark).Cone({0, 1, 2.5f}, {0, 9, 2.5f}, 0.14f, 0.07f, 6);
  b.Beam({0, 3, 2.5f}, {0, 6, -1.5f}, Vec2{0.12f});
  b.Paint(kSoot).Tube({{0, 2.4f, 7.4f}, {0, 8.8f, 2.5f}, {0, 4, -3}}, 0.025f, 3);
  // Moves the origin only for what follows, so hull, mast and rigging had to be drawn before it.
  const auto house = b.At({0, 0, -3.2f});
  b.Paint(kChalk).Box({0, 2.4f, 0}, {2.6f, 3, 3.4f}, 0.08f);
  b.Paint(kRed).Box({0, 3.95f, 0}, {3, 0.16f, 3.9f});
  b.Paint(kYellow).Cylinder({0, 4, -0.8f}, {0, 5.1f, -0.9f}, 0.35f, 8).PaintFacing(kUp, kSoot, 15);
  for (const Wall wall : {Wall::kFront, Wall::kRight, Wall::kLeft}) {
    // The footprint repeats the width and depth of the wheelhouse box, and the two must agree for
    // the windows to lie on its walls. The back wall gets none.
    const auto on = OnWall(b, {2.6f, 3.4f}, wall);
    Window(b, {0, 3.2f}, {.size = {1.9f, 0.7f}, .panesAcross = 3});
  }
}

void Buoy(Builder& b) {
  b.Paint(kRed).Lathe({{0, -0.5f}, {0.8f, -0.2f}, {0.8f, 0.3f}, {0.35f, 0.5f}, {0.12f, 2.2f}, {0, 2.2f}}, Axis::kY, 8);
  // The body is about 0.27 and 0.20 in radius at these heights, so the band stands 2 cm proud of
  // it.
  b.Paint(kChalk).Cone(kUp * 1.1f, kUp * 1.6f, 0.29f, 0.22f, 8);
  b.Paint(kYellow).Sphere(kUp * 2.35f, 0.2f, 6);
}

void Parasol(Builder& b, Colour colour) {
  b.Paint(kChalk).Cone({0, -0.2f, 0}, {0.2f, 2.3f, 0}, 0.03f, 0.03f, 4);
  b.Box({1, 0.03f, 0.4f}, {0.9f, 0.05f, 1.9f}).Paint(colour);
  const auto top = b.At({0.2f, 1.95f, 0}, {0, 0, -5});
  // Four turns of two triangles give eight panels in alternating colours. The corner at (1, 1) is
  // 1.41 from the middle, which matches the 1.4 of the others and keeps the rim even.
  b.Around(Axis::kY, 4, [&] {
    b.Paint(colour).Polygon({{0, 0.45f, 0}, {0, 0, 1.4f}, {1, 0, 1}}, kUp).TwoSided();
    b.Paint(kChalk).Polygon({{0, 0.45f, 0}, {1, 0, 1}, {1.4f, 0, 0}}, kUp).TwoSided();
  });
}

void BeachHut(Builder& b, Colour colour) {
  const Hall hall{{2.6f, 3}, 2.6f, colour, Cladding::kUpright, kChalk, {kChalk, Roofing::kSheets, 0.9f, 0.25f}};
  Raise(b, hall);
  // Takes the size from the hall just raised, so the door stays on the front wall if the hut is
  // resized.
  const auto front = OnWall(b, hall.size, Wall::kFront);
  Door(b, 0, kChalk);
}

}  // namespace

// Coloured variants share one builder, so another colour needs only another row with a name of its
// own.
PropList WatersideProps() {
  return {{"TimberBridge", TimberBridge},
          {"BrokenBridge", BrokenBridge},
          {"Jetty", Jetty},
          {"Quay", Quay},
          {"Lighthouse", Lighthouse},
          {"Trawler", Trawler},
          {"Buoy", Buoy},
          {"RedRowboat", [](Builder& b) { Rowboat(b, kRed); }},
          {"TealRowboat", [](Builder& b) { Rowboat(b, kTeal); }},
          {"RedParasol", [](Builder& b) { Parasol(b, kRed); }},
          {"BlueParasol", [](Builder& b) { Parasol(b, kBlue); }},
          {"RedBeachHut", [](Builder& b) { BeachHut(b, kRed); }},
          {"YellowBeachHut", [](Builder& b) { BeachHut(b, kYellow); }},
          {"TealBeachHut", [](Builder& b) { BeachHut(b, kTeal); }}};
}

}  // namespace content::props
