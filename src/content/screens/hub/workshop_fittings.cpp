/*
 * Builds the workshop's furniture and wall pieces out of boxes, beams, cylinders and other simple
 * shapes, added to the Builder that the caller passes in. A Paint call colours the shapes after it
 * until the next one, so the order of lines matters. Where the result of `At` is kept in a local,
 * coordinates are relative to that place until its scope ends; elsewhere they are the model's own,
 * with the wall at z = 0 and the floor at y = 0. Small helpers add the drawers, tools and goods
 * that the larger models carry.
 */
#include "content/screens/hub/workshop_fittings.h"

#include "content/kit/mesh/palette.h"
#include "content/kit/noise.h"

namespace content::screens::workshop {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// The top face of the bench: the slab is 0.08 thick and centred 0.04 lower. What stands on the
// bench takes its foot from here, but the pegboard and the Unseen box have fixed heights and do
// not follow a change.
constexpr float kBenchHeight = 0.94f;

/// A drawer front with its handle, on a cabinet's face at `front`.
void Drawer(Builder& b, Vec3 centre, Vec2 size, Colour colour) {
  // `size` is the drawer's share of the cabinet's face, not the size of the front itself. The
  // front is 4 cm narrower and 3.5 cm lower, so fronts stacked at a pitch of `size.y` leave a
  // strip of cabinet between them. It is 2 cm thick and moved out by 1 cm, which puts its back on
  // the face.
  b.Paint(colour.Shaded(1.08f)).Box(centre + kForward * 0.01f, {size.x - 0.04f, size.y - 0.035f, 0.02f});
  b.Paint(kChrome).Beam(centre + Vec3{-size.x * 0.3f, size.y * 0.22f, 0.035f},
                        centre + Vec3{size.x * 0.3f, size.y * 0.22f, 0.035f}, {0.02f, 0.02f});
}

void Wrench(Builder& b, Vec3 top, float length) {
  b.Paint(kChrome).Beam(top, top - kUp * length, {0.03f, 0.008f});
  b.Torus(top + kUp * 0.025f, Axis::kZ, 0.028f, 0.01f, 8, 3);
  b.Box(top - kUp * (length + 0.02f), {0.06f, 0.045f, 0.01f});
}

void Screwdriver(Builder& b, Vec3 top, Colour handle) {
  b.Paint(handle).Cylinder(top, top - kUp * 0.11f, 0.016f, 6);
  b.Paint(kSteel).Cylinder(top - kUp * 0.11f, top - kUp * 0.26f, 0.005f, 4);
}

/// The tools hung on the pegboard, whose face is at z = 0.
void PegboardTools(Builder& b) {
  const auto on = b.At({0, 0, 0.03f});
  for (int i = 0; i < 7; ++i) Wrench(b, {-1.45f + 0.09f * float(i), 2.55f, 0}, 0.14f + 0.03f * float(i));
  const Colour handles[] = {kRed, kYellow, kBlue, kRed, kGreen, kYellow};
  for (int i = 0; i < 6; ++i) Screwdriver(b, {-0.66f + 0.07f * float(i), 2.6f, 0}, handles[i]);
  // Hammer and mallet.
  b.Paint(kTimber).Beam({-0.05f, 2.05f, 0}, {-0.05f, 2.45f, 0}, {0.03f, 0.025f});
  b.Paint(kIron).Box({-0.05f, 2.47f, 0.01f}, {0.16f, 0.05f, 0.05f}, 0.008f);
  b.Paint(kTimber).Beam({0.12f, 2.05f, 0}, {0.12f, 2.4f, 0}, {0.03f, 0.025f});
  b.Paint(kRubber).Box({0.12f, 2.43f, 0.02f}, {0.2f, 0.08f, 0.08f}, 0.02f);
  // Saw.
  b.Paint(kSteel).Plate({{0.28f, 2.62f, 0}, {0.85f, 2.62f, 0}, {0.85f, 2.5f, 0}, {0.28f, 2.47f, 0}}, 0.006f);
  b.Paint(kRed).Box({0.2f, 2.55f, 0.01f}, {0.17f, 0.13f, 0.025f}, 0.01f);
  // Pliers and snips, crossed.
  for (int i = 0; i < 3; ++i) {
    const float x = 0.38f + 0.16f * float(i);
    b.Paint(i == 1 ? kBlue : kRed).Beam({x - 0.035f, 2.0f, 0}, {x + 0.012f, 2.28f, 0}, {0.02f, 0.012f});
    b.Beam({x + 0.035f, 2.0f, 0}, {x - 0.012f, 2.28f, 0}, {0.02f, 0.012f});
    b.Paint(kIron).Box({x, 2.33f, 0.005f}, {0.035f, 0.09f, 0.02f});
  }
  // A coil of air line and a level.
  b.Paint(kOrange).Torus({1.1f, 2.3f, 0.04f}, Axis::kZ, 0.2f, 0.025f, 14, 4);
  b.Paint(kYellow).Box({-1.0f, 1.72f, 0.01f}, {0.7f, 0.06f, 0.03f});
  // A shelf of spray tins.
  b.Paint(kTimber).Box({1.15f, 1.68f, 0.1f}, {0.9f, 0.04f, 0.2f});
  const Colour tins[] = {kRed, kCream, kBlue, kYellow, kGreen};
  for (int i = 0; i < 5; ++i) {
    const Vec3 foot{0.8f + 0.17f * float(i), 1.7f, 0.1f};
    b.Paint(tins[i]).Cylinder(foot, foot + kUp * 0.2f, 0.032f, 8);
    b.Paint(kChalk).Cylinder(foot + kUp * 0.2f, foot + kUp * 0.235f, 0.018f, 6);
  }
}

void Vice(Builder& b, Vec3 foot) {
  const auto at = b.At(foot);
  b.Paint(kBlue).Box({0, 0.05f, 0}, {0.22f, 0.1f, 0.26f}, 0.015f);
  b.Box({0, 0.15f, -0.06f}, {0.2f, 0.12f, 0.1f}, 0.012f);
  b.Box({0, 0.15f, 0.1f}, {0.2f, 0.12f, 0.08f}, 0.012f);
  b.Paint(kSteel).Cylinder({0, 0.12f, 0.14f}, {0, 0.12f, 0.3f}, 0.012f, 6);
  b.Beam({-0.1f, 0.12f, 0.3f}, {0.1f, 0.12f, 0.3f}, {0.016f, 0.016f});
}

void BenchLamp(Builder& b, Vec3 foot) {
  const auto at = b.At(foot);
  b.Paint(kCharcoal).Cylinder({}, kUp * 0.03f, 0.08f, 10);
  b.Beam({0, 0.03f, 0}, {0.05f, 0.4f, 0.02f}, {0.018f, 0.018f});
  b.Beam({0.05f, 0.4f, 0.02f}, {0.22f, 0.5f, 0.12f}, {0.018f, 0.018f});
  b.Paint(kTeal).Cone({0.22f, 0.55f, 0.14f}, {0.26f, 0.42f, 0.2f}, 0.04f, 0.1f, 10);
}

void Toolbox(Builder& b, Vec3 foot, Colour colour) {
  const auto at = b.At(foot, {0, 8, 0});
  b.Paint(colour).Box({0, 0.1f, 0}, {0.5f, 0.2f, 0.24f}, 0.015f);
  b.Paint(colour.Shaded(0.8f)).Box({0, 0.205f, 0}, {0.5f, 0.02f, 0.245f});
  b.Paint(kCharcoal).Beam({-0.14f, 0.27f, 0}, {0.14f, 0.27f, 0}, {0.025f, 0.025f});
  b.Mirrored([&] { b.Beam({0.14f, 0.21f, 0}, {0.14f, 0.28f, 0}, {0.02f, 0.02f}); });
}

/// A cardboard carton with its tape.
void Carton(Builder& b, Vec3 foot, Vec3 size, int seed) {
  // The shade comes from `seed` alone: for a value from 0 to 1 it lies between 0.85 and 1.05 of
  // the canvas colour.
  const Colour board = kCanvas.Shaded(0.85f + 0.2f * CellValue(seed, 3));
  b.Paint(board).Box(foot + kUp * size.y * 0.5f, size, 0.01f);
  // The tape is centred 2 mm above the lid and is 4 mm longer than the carton, so that none of its
  // faces lies in a face of the box, where the two would flicker.
  b.Paint(board.Shaded(1.12f)).Box(foot + kUp * (size.y + 0.002f), {0.08f, 0.01f, size.z + 0.004f});
}

void Tins(Builder& b, Vec3 foot, int count, Colour colour) {
  for (int i = 0; i < count; ++i) {
    const Vec3 at = foot + Vec3{0.26f * float(i), 0, 0};
    b.Paint(colour).Cylinder(at, at + kUp * 0.26f, 0.11f, 10);
    b.Paint(kSteel).Cylinder(at + kUp * 0.26f, at + kUp * 0.275f, 0.105f, 10);
  }
}

void Jug(Builder& b, Vec3 foot, Colour colour) {
  b.Paint(colour).Box(foot + kUp * 0.16f, {0.2f, 0.32f, 0.12f}, 0.03f);
  b.Paint(kCharcoal).Cylinder(foot + Vec3{0.05f, 0.32f, 0}, foot + Vec3{0.05f, 0.37f, 0}, 0.025f, 6);
}

}  // namespace

// Works up from the floor: frame and shelf, slab, drawers, what stands on the slab, the stock
// below, then the pegboard. The shelf's boards end at 0.265, and the stock stands at 0.27.
void Workbench(Builder& b) {
  // Legs, rails and the lower shelf.
  b.Paint(kIron);
  for (const float x : {-1.72f, 1.72f}) {
    for (const float z : {0.1f, 0.78f}) b.Box({x, kBenchHeight * 0.5f, z}, {0.07f, kBenchHeight, 0.07f});
  }
  b.Box({0, 0.22f, 0.44f}, {3.5f, 0.05f, 0.74f});
  b.Paint(kPlank).Box({0, 0.25f, 0.44f}, {3.4f, 0.03f, 0.7f});
  b.Paint(kCutWood).Box({0, kBenchHeight - 0.04f, 0.45f}, {3.6f, 0.08f, 0.9f}, 0.01f).Mottle(0.05f);
  // Drawers under the right end.
  const float top = kBenchHeight - 0.08f;
  // Fills the space between the shelf and the slab's underside, from 0.26 to 0.86. Its front is at
  // z = 0.45 + 0.4 = 0.85, which the drawers take as their z, and three of them at 0.2 each cover
  // the height of 0.6.
  b.Paint(kRed).Box({1.15f, top - 0.3f, 0.45f}, {1.0f, 0.6f, 0.8f}, 0.01f);
  for (int i = 0; i < 3; ++i) Drawer(b, {1.15f, top - 0.1f - 0.2f * float(i), 0.85f}, {0.96f, 0.2f}, kRed);
  Vice(b, {-1.45f, kBenchHeight, 0.7f});
  BenchLamp(b, {1.5f, kBenchHeight, 0.25f});
  Toolbox(b, {0.55f, kBenchHeight, 0.4f}, kRed);
  b.Paint(kSteel).Cylinder({-0.5f, kBenchHeight, 0.55f}, {-0.5f, kBenchHeight + 0.16f, 0.55f}, 0.06f, 8);
  b.Paint(kOlive).Box({-0.2f, kBenchHeight + 0.03f, 0.6f}, {0.3f, 0.06f, 0.22f});
  // Stock below: a tin and a carton.
  Tins(b, {-1.2f, 0.27f, 0.45f}, 2, kBlue);
  Carton(b, {-0.2f, 0.27f, 0.45f}, {0.6f, 0.32f, 0.5f}, 1);
  // The pegboard, with its frame.
  b.Paint(kTimber).Box({0, 2.05f, 0.015f}, {3.5f, 1.45f, 0.03f});
  b.Paint(kCutWood.Shaded(0.92f)).Box({0, 2.05f, 0.03f}, {3.35f, 1.3f, 0.02f});
  PegboardTools(b);
  // Reaches 1.4, well above the slab, so it takes in the vice and the toolbox too, but not the
  // tools on the pegboard, which hang above 1.6.
  b.Box({0, 0.7f, 0.45f}, {3.6f, 1.4f, 0.9f}).Unseen();
}

void ToolChest(Builder& b) {
  const Colour red = kRed;
  b.Paint(kCharcoal);
  for (const float x : {-0.55f, 0.55f}) {
    for (const float z : {0.1f, 0.5f}) b.Cylinder({x - 0.03f, 0.06f, z}, {x + 0.03f, 0.06f, z}, 0.06f, 8);
  }
  b.Paint(red).Box({0, 0.6f, 0.3f}, {1.3f, 0.95f, 0.6f}, 0.02f);
  for (int i = 0; i < 5; ++i) Drawer(b, {0, 0.98f - 0.17f * float(i), 0.6f}, {1.24f, 0.17f}, red);
  b.Paint(kRubber).Box({0, 1.09f, 0.3f}, {1.32f, 0.03f, 0.62f});
  b.Paint(red).Box({0, 1.36f, 0.26f}, {1.24f, 0.5f, 0.5f}, 0.02f);
  for (int i = 0; i < 3; ++i) Drawer(b, {0, 1.5f - 0.14f * float(i), 0.51f}, {1.18f, 0.14f}, red);
  b.Paint(red.Shaded(0.85f)).Box({0, 1.63f, 0.26f}, {1.26f, 0.05f, 0.52f}, 0.015f);
  b.Paint(kChrome).Beam({-0.68f, 0.85f, 0.05f}, {-0.68f, 0.85f, 0.55f}, {0.03f, 0.03f});
  b.Box({0, 0.82f, 0.3f}, {1.3f, 1.65f, 0.6f}).Unseen();
}

void Rack(Builder& b, int seed) {
  constexpr float kLength = 2.8f, kDepth = 1.0f, kHeight = 3.4f;
  const float levels[] = {0.15f, 1.25f, 2.35f};
  b.Paint(kOrange);
  for (const float x : {-kLength * 0.5f, kLength * 0.5f}) {
    for (const float z : {0.08f, kDepth}) b.Box({x, kHeight * 0.5f, z}, {0.09f, kHeight, 0.07f});
    for (int i = 0; i < 4; ++i) {
      const float y = 0.4f + 0.65f * float(i);
      b.Beam({x, y, 0.1f}, {x, y + 0.55f, kDepth - 0.02f}, {0.03f, 0.03f});
    }
  }
  // `y` is the middle of the beams. The boards' top comes out at y + 0.06 + 0.015 = y + 0.075, the
  // height at which the load is set down further on, so the two change together.
  for (const float y : levels) {
    b.Paint(kBlue);
    for (const float z : {0.08f, kDepth}) b.Box({0, y, z}, {kLength, 0.1f, 0.05f});
    b.Paint(kPlank).Box({0, y + 0.06f, kDepth * 0.5f + 0.04f}, {kLength - 0.1f, 0.03f, kDepth - 0.06f});
  }
  // The load, different on every level.
  for (int level = 0; level < 3; ++level) {
    const float y = levels[level] + 0.075f;
    float x = -kLength * 0.5f + 0.15f;
    // `x` is the left edge of the next piece. It starts 15 cm in from the left end, and another
    // piece is set down only while it is below 1.4 - 0.45 = 0.95. Each branch has to move x on, or
    // the loop would not end.
    for (int item = 0; x < kLength * 0.5f - 0.45f; ++item) {
      // One value picks the kind and, within it, the colour or the carton's height. With values
      // from 0 up, the narrowest step is 0.45 + 0.06 = 0.51, so at most five pieces go on a level
      // and `level * 10 + item` does not repeat.
      const float pick = CellValue(seed, level * 10 + item);
      if (pick < 0.45f) {
        const Vec3 size{0.45f + 0.25f * CellValue(seed, item, level), 0.3f + 0.35f * pick, 0.6f};
        Carton(b, {x + size.x * 0.5f, y, 0.5f}, size, seed * 31 + level * 7 + item);
        x += size.x + 0.06f;
      } else if (pick < 0.7f) {
        Tins(b, {x + 0.11f, y, 0.55f}, 2, pick < 0.58f ? kRed : kTeal);
        x += 0.56f;
      } else if (pick < 0.85f) {
        for (int i = 0; i < 3; ++i) Jug(b, {x + 0.1f + 0.24f * float(i), y, 0.7f}, pick < 0.78f ? kYellow : kRed);
        x += 0.74f;
      } else {
        b.Paint(kRubber).Torus({x + 0.38f, y + 0.12f, 0.5f}, Axis::kY, 0.3f, 0.12f, 10, 4);
        x += 0.8f;
      }
    }
  }
  b.Box({0, kHeight * 0.5f, kDepth * 0.5f}, {kLength, kHeight, kDepth}).Unseen();
}

void TyreRack(Builder& b) {
  constexpr float kLength = 2.6f;
  b.Paint(kIron);
  for (const float x : {-kLength * 0.5f, kLength * 0.5f}) {
    b.Box({x, 1.0f, 0.1f}, {0.06f, 2.0f, 0.06f});
    b.Box({x, 1.0f, 0.65f}, {0.06f, 2.0f, 0.06f});
  }
  for (const float y : {0.12f, 1.12f}) {
    for (const float z : {0.2f, 0.55f}) b.Box({0, y, z}, {kLength, 0.05f, 0.05f});
  }
  for (int tier = 0; tier < 2; ++tier) {
    for (int i = 0; i < 6; ++i) {
      // Six tyres 0.42 apart run from x = -1.05 to 1.05, which leaves 0.25 to the uprights on both
      // sides. At z = 0.375 each stands midway between the two rails and dips between them.
      const float x = -kLength * 0.5f + 0.25f + 0.42f * float(i), y = 0.5f + float(tier) * 1.0f;
      const Colour rubber = kRubber.Shaded(1.f + 0.35f * CellValue(i, tier, 5));
      b.Paint(rubber).Torus({x, y, 0.375f}, Axis::kX, 0.33f, 0.13f, 12, 4);
      b.Paint(tier == 0 ? kSteel : kCream).Cylinder({x - 0.08f, y, 0.375f}, {x + 0.08f, y, 0.375f}, 0.2f, 10);
    }
  }
  b.Box({0, 1.0f, 0.375f}, {kLength, 2.0f, 0.75f}).Unseen();
}

void Compressor(Builder& b) {
  b.Paint(kRed).Cylinder({-0.6f, 0.45f, 0.4f}, {0.6f, 0.45f, 0.4f}, 0.3f, 14, 0.04f).Smooth();
  b.Paint(kCharcoal).Box({0.1f, 0.85f, 0.4f}, {0.5f, 0.22f, 0.32f}, 0.02f);
  b.Paint(kIron).Cylinder({-0.3f, 0.8f, 0.4f}, {-0.3f, 1.05f, 0.4f}, 0.1f, 10);
  b.Paint(kChrome).Cylinder({0.45f, 0.85f, 0.58f}, {0.45f, 0.85f, 0.62f}, 0.06f, 10);
  b.Paint(kRubber);
  for (const float x : {-0.45f, 0.45f}) b.Cylinder({x, 0.1f, 0.12f}, {x, 0.1f, 0.2f}, 0.1f, 10);
  b.Box({-0.45f, 0.1f, 0.65f}, {0.1f, 0.2f, 0.1f});
  b.Paint(kOrange).Torus({0, 1.7f, 0.05f}, Axis::kZ, 0.3f, 0.03f, 14, 4);
  b.Torus({0.02f, 1.68f, 0.09f}, Axis::kZ, 0.26f, 0.03f, 14, 4);
  b.Paint(kIron).Box({0, 1.95f, 0.05f}, {0.08f, 0.12f, 0.1f});
  // Covers the tank and the wheels up to 0.9, but not the hose, which hangs at 1.7.
  b.Box({0, 0.45f, 0.4f}, {1.3f, 0.9f, 0.65f}).Unseen();
}

void Lockers(Builder& b) {
  for (int i = 0; i < 4; ++i) {
    const float x = -0.9f + 0.6f * float(i);
    const Colour steel = kTeal.Shaded(0.95f + 0.08f * CellValue(i, 9));
    b.Paint(steel).Box({x, 0.95f, 0.25f}, {0.58f, 1.9f, 0.5f}, 0.01f);
    b.Paint(steel.Shaded(0.7f));
    for (int v = 0; v < 4; ++v) b.Box({x, 1.6f + 0.05f * float(v), 0.505f}, {0.3f, 0.015f, 0.01f});
    b.Paint(kChrome).Box({x + 0.2f, 1.0f, 0.515f}, {0.03f, 0.14f, 0.03f});
  }
  b.Paint(kTeal.Shaded(0.7f)).Box({0, 1.92f, 0.25f}, {2.44f, 0.04f, 0.52f});
  b.Paint(kTimber).Box({0, 0.22f, 0.75f}, {2.0f, 0.06f, 0.32f});
  b.Paint(kIron).Mirrored([&] { b.Box({0.85f, 0.1f, 0.75f}, {0.05f, 0.2f, 0.28f}); });
  // Ends at z = 0.6, so nearly all of the bench in front, from 0.59 to 0.91, is outside it.
  b.Box({0, 0.95f, 0.3f}, {2.4f, 1.9f, 0.6f}).Unseen();
}

void Lift(Builder& b) {
  // Everything in here is written for the +x side, relative to the foot of its post, and Mirrored
  // adds the other side. So the arm's -0.8 points inwards and ends at x = 0.9, or at -0.9 for the
  // twin.
  b.Mirrored([&] {
    const auto post = b.At({1.7f, 0, 0.35f});
    b.Paint(kBlue).Box({0, 1.8f, 0}, {0.32f, 3.6f, 0.32f}, 0.02f);
    b.Paint(kIron).Box({0, 0.04f, 0}, {0.6f, 0.08f, 0.6f});
    b.Paint(kYellow).Box({0, 3.62f, 0}, {0.36f, 0.06f, 0.36f});
    b.Paint(kCharcoal).Box({0, 0.9f, 0.2f}, {0.24f, 0.3f, 0.1f});
    b.Paint(kIron).Beam({-0.05f, 0.55f, 0.1f}, {-0.8f, 0.55f, 0.9f}, {0.12f, 0.09f});
    b.Paint(kRubber).Cylinder({-0.8f, 0.6f, 0.9f}, {-0.8f, 0.66f, 0.9f}, 0.1f, 8);
  });
  b.Paint(kBlue).Box({0, 3.75f, 0.35f}, {3.7f, 0.18f, 0.22f}, 0.02f);
  b.Paint(kCharcoal).Box({1.7f, 1.3f, 0.55f}, {0.2f, 0.28f, 0.1f});
}

void Poster(Builder& b, Vec3 centre, int seed) {
  constexpr Vec2 kSize{1.1f, 1.5f};
  const Colour skies[] = {kSkyBlue, kOchre, kTeal};
  const auto at = b.At(centre);
  b.Paint(kTimber).Box({0, 0, 0.02f}, {kSize + 0.1f, 0.04f});
  // The sky repeats every three seeds: 0 and 3 give the same one. `seed` must not be negative, as
  // % keeps its sign and would index before the array.
  b.Paint(skies[seed % 3]).Box({0, 0.1f, 0.045f}, {kSize.x - 0.06f, kSize.y - 0.26f, 0.01f});
  b.Paint(kCream).Cylinder({0.25f, 0.4f, 0.05f}, {0.25f, 0.4f, 0.055f}, 0.12f, 12);
  // `x` is the middle of the base and `width` is half of it. The base lies at y = -0.3, where the
  // green strip's top edge meets it, so the first peak ends at -0.3 + 0.75 = 0.45.
  const auto peak = [&](float x, float width, float height, Colour colour) {
    b.Paint(colour).Polygon({{x - width, -0.3f, 0.056f}, {x, -0.3f + height, 0.056f}, {x + width, -0.3f, 0.056f}},
                            kForward);
  };
  peak(-0.2f, 0.4f, 0.75f, kSlate);
  peak(0.25f, 0.3f, 0.5f, kSlate.Shaded(0.8f));
  b.Paint(kGreen).Box({0, -0.41f, 0.058f}, {kSize.x - 0.06f, 0.22f, 0.01f});
  b.Paint(kDirt).Polygon(
      {{-0.1f, -0.52f, 0.062f}, {0.05f, -0.3f, 0.062f}, {0.1f, -0.3f, 0.062f}, {0.25f, -0.52f, 0.062f}}, kForward);
  b.Paint(kCream).Box({0, -0.64f, 0.048f}, {kSize.x - 0.06f, 0.16f, 0.01f});
  b.Paint(kBarnRed).Box({0, -0.64f, 0.055f}, {0.6f, 0.05f, 0.01f});
}

void Clock(Builder& b, Vec3 centre) {
  const auto at = b.At(centre);
  b.Paint(kCharcoal).Cylinder({}, {0, 0, 0.08f}, 0.36f, 20);
  b.Paint(kChalk).Cylinder({0, 0, 0.08f}, {0, 0, 0.085f}, 0.31f, 20);
  b.Paint(kCharcoal);
  for (int hour = 0; hour < 12; ++hour) {
    const float angle = glm::radians(30.f * float(hour));
    // Sine for x and cosine for y start the hours at the top and run them clockwise as seen from
    // the front: hour 3 gives x = 0.26 and y = 0.
    const Vec3 mark{std::sin(angle) * 0.26f, std::cos(angle) * 0.26f, 0.09f};
    b.Box(mark, {0.02f, 0.02f, 0.01f});
  }
  // The hands are fixed shapes and follow no running time. Each is centred 5 mm before the last,
  // so that their fronts do not coincide at the middle.
  b.Beam({0, 0, 0.095f}, {-0.13f, 0.08f, 0.095f}, {0.025f, 0.01f});
  b.Beam({0, 0, 0.1f}, {0.16f, 0.12f, 0.1f}, {0.018f, 0.01f});
  b.Paint(kRed).Beam({0, 0, 0.105f}, {0.02f, -0.24f, 0.105f}, {0.008f, 0.008f});
}

}  // namespace content::screens::workshop
