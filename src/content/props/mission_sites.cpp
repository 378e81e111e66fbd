#include "content/props/mission_sites.h"

#include "content/kit/noise.h"
#include "content/props/architecture.h"
#include "content/props/lettering.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

constexpr float kPostX = kBayHalfWidth + 0.6f;
/// Where a gantry's legs, and what stands beside them, are set: well out from the bay's lines, since a bed trailer that
/// a car turns out of the bay cuts in over its line and must not be caught on a leg.
constexpr float kGantryLegX = kBayHalfWidth + 3.f;
/// From the middle of a bay to the middle of the stock beside it: clear of a trailer that cuts the corner.
constexpr float kStockSetBack = kPostX + 7.f;

/// Yellow and black bands up a post, to be seen from the cab. It stops nothing, so that a trailer that cuts the corner
/// is not caught on it.
void ChevronPost(Builder& b, Vec3 foot, float height) {
  constexpr int kBands = 6;
  for (int band = 0; band < kBands; ++band) {
    const float from = height * float(band) / kBands, to = height * float(band + 1) / kBands;
    b.Paint(band % 2 ? kCharcoal : kYellow).Box(foot + kUp * (from + to) * 0.5f, {0.22f, to - from, 0.22f});
  }
}

/// A timber sign on two legs, its face toward +z.
void SignBoard(Builder& b, std::string_view text, Vec3 foot, Colour colour) {
  b.Paint(kTimber).Mirrored([&] { b.Box(foot + Vec3{1.3f, 1.1f, 0}, {0.16f, 2.2f, 0.16f}); });
  NameBoard(b, text, foot + Vec3{0, 2.0f, 0.1f}, {3.2f, 0.9f}, colour);
}

/// A bright frame painted round the whole of a bay, its trigger's size, with a post at each corner.
void BayMarks(Builder& b) {
  constexpr float kLine = 0.3f;
  b.Paint(kYellow).Mirrored([&] { b.Box({kBayHalfWidth, 0.04f, 0}, {kLine, 0.08f, kBayLength}); });
  b.Mirrored([&] { b.Box({0, 0.04f, kBayLength * 0.5f}, {2 * kBayHalfWidth, 0.08f, kLine}); }, Axis::kZ);
  for (const float z : {-kBayLength * 0.5f, kBayLength * 0.5f}) {
    b.Paint(kYellow).Mirrored([&] { ChevronPost(b, {kBayHalfWidth + 0.35f, 0, z}, 1.1f); });
  }
}

/// A gantry across the way through the bay, `along` metres from its middle.
void Gantry(Builder& b, float height, Colour colour, float along = 0.f) {
  BayMarks(b);
  b.Paint(colour).Mirrored([&] { b.Box({kGantryLegX, height * 0.5f, along}, {0.35f, height, 0.35f}).Solid(); });
  b.Box({0, height, along}, {2 * kGantryLegX + 0.5f, 0.4f, 0.45f});
  b.Paint(kIron).Mirrored([&] {
    b.Beam({kGantryLegX, height - 1.4f, along}, {kGantryLegX - 1.2f, height - 0.2f, along}, {0.14f, 0.14f});
  });
}

}  // namespace

void LogYard(Builder& b) {
  // The gantry and its crane stand at the bay's mouth, a car and trailer's length back from where the way in meets the
  // bay: a car that stops anywhere a bed in the bay is offered its load has them behind it, and at full lock either
  // way, or straight ahead, meets neither leg nor crane on its way out.
  constexpr float kMouth = -(kBayLength * 0.5f + 7.f);
  Gantry(b, 5.2f, kTimber, kMouth);
  NameBoard(b, "LOGS", {0, 5.95f, kMouth + 0.25f}, {2.6f, 0.9f}, kBarnRed);
  // No stock beside the bay: the yard's own piles stand back along its fences, so that a car and its trailer swing
  // in and out without riding up on one.
  // The crane that lifts them on.
  // Its jib reaches in over the way's near side, where the logs are swung on.
  // Its foot stands against the gantry's leg, so that it is no second post to be caught on.
  constexpr float kCraneX = kGantryLegX + 0.5f, kJib = kCraneX - kBayHalfWidth + 1.1f;
  const auto crane = b.At({-kCraneX, 0, kMouth});
  b.Paint(kYellow).Cylinder({}, kUp * 4.6f, 0.28f, 10).Solid();
  b.Beam({0, 4.5f, 0}, {kJib, 5.1f, 0}, {0.3f, 0.34f});
  b.Paint(kIron).Cylinder({kJib - 0.1f, 5.0f, 0}, {kJib - 0.1f, 3.2f, 0}, 0.03f, 4);
  b.Paint(kSteel).Box({kJib - 0.1f, 3.1f, 0}, {0.5f, 0.14f, 0.14f});
}

void StoneChute(Builder& b) {
  BayMarks(b);
  const auto bin = b.At({kPostX + 2.8f, 0, 0});
  Trestle(b.Paint(kIron), 3.4f, 3.0f, 4.2f, 0.24f, 2);
  b.Paint(kOrange).TaperedBox({0, 4.2f, 0}, {1.6f, 1.6f}, {3.8f, 3.8f}, 2.4f, 0.06f).Solid();
  b.Paint(kLimestone).Blob({0, 6.5f, 0}, {1.7f, 0.6f, 1.7f}, 0.3f, 5, 1).Mottle();
  // The chute leans out over the bay.
  const Vec3 mouth{-(kPostX + 2.6f), 3.5f, 0};
  b.Paint(kSteel).Beam({-0.6f, 4.6f, 0}, mouth, {1.1f, 0.16f});
  b.Paint(kRust).Mirrored(
      [&] {
        b.Beam({-0.6f, 4.8f, 0.55f}, mouth + Vec3{0, 0.25f, 0.55f}, {0.08f, 0.4f});
      },
      Axis::kZ);
  b.Paint(kCharcoal).Box({0, 3.9f, 1.95f}, {0.9f, 0.6f, 0.12f});
  Ladder(b.Paint(kIron), {1.9f, 0, 1.2f}, {1.9f, 6.4f, 1.2f});
  NameBoard(b, "STONE", {0, 5.2f, 1.95f}, {2.4f, 0.8f}, kNavy);
  const auto heap = b.At({3.6f, 0, -3.4f});
  FindProp("StoneBlocks")(b);
}

void OreHopper(Builder& b) {
  Gantry(b, 6.2f, kIron);
  b.Paint(kRust).TaperedBox({0, 6.4f, 0}, {1.2f, 1.2f}, {4.6f, 3.6f}, 2.6f, 0.05f).Mottle(0.1f).Solid();
  b.Paint(kIronOre).Blob({0, 9.0f, 0}, {2.0f, 0.55f, 1.6f}, 0.35f, 3, 1).Mottle(0.12f);
  b.Paint(kCharcoal).Box({0, 6.0f, 0}, {0.9f, 0.5f, 0.9f});
  NameBoard(b, "IRON ORE", {0, 7.7f, 1.85f}, {3.0f, 0.8f}, kBarnRed);
  // Its heaps lie on one side, well back from the bay, where no turning car climbs them.
  for (const float z : {-5.5f, 5.5f}) {
    const auto at = b.At({kStockSetBack + 1.5f, 0, z}, {0, 40.f, 0});
    FindProp("OreHeap")(b);
  }
}

void DropOffPad(Builder& b, std::string_view name) {
  constexpr Vec2 kHalf{kPadHalfSide, kPadHalfSide};
  for (const float x : {-kHalf.x, kHalf.x}) {
    for (const float z : {-kHalf.y, kHalf.y}) ChevronPost(b, {x, 0, z}, 1.3f);
  }
  // A bright frame painted on the gravel, just proud of it, round the whole of what counts as on the pad.
  b.Paint(kGreen).Mirrored([&] { b.Box({kHalf.x, 0.04f, 0}, {0.3f, 0.08f, 2 * kHalf.y}); });
  b.Mirrored([&] { b.Box({0, 0.04f, kHalf.y}, {2 * kHalf.x, 0.08f, 0.3f}); }, Axis::kZ);
  SignBoard(b, name, {kHalf.x + 2.2f, 0, kHalf.y}, kGreen);
  b.Paint(kIron).Cylinder({-kHalf.x - 1.2f, 0, -kHalf.y}, {-kHalf.x - 1.2f, 6, -kHalf.y}, 0.06f, 6);
  b.Paint(kOrange).Polygon(
      {{-kHalf.x - 1.15f, 5.9f, -kHalf.y}, {-kHalf.x + 0.5f, 5.5f, -kHalf.y}, {-kHalf.x - 1.15f, 5.1f, -kHalf.y}},
      kForward);
}

void BuildingSite(Builder& b, std::string_view name) {
  constexpr Vec2 kSlab{12, 9};
  constexpr float kStorey = 3.2f;
  b.Paint(kConcrete).Box({0, 0.2f, 0}, {kSlab.x, 0.6f, kSlab.y}, 0.05f).Mottle(0.04f).Solid();
  // Columns and the first beams of the frame.
  for (const float x : {-5.5f, 0.f, 5.5f}) {
    for (const float z : {-4.f, 4.f}) {
      b.Paint(kConcrete.Shaded(0.92f)).Box({x, 0.5f + kStorey, z}, {0.45f, 2 * kStorey, 0.45f}).Solid();
    }
  }
  b.Paint(kConcrete.Shaded(0.85f)).Mirrored([&] { b.Box({0, 0.5f + kStorey, 4}, {11.5f, 0.4f, 0.5f}); }, Axis::kZ);
  b.Mirrored([&] { b.Box({5.5f, 0.5f + kStorey, 0}, {0.5f, 0.4f, 8.5f}); });
  // A wall half laid.
  for (int course = 0; course < 5; ++course) {
    b.Paint(kBrick.Shaded(0.9f + 0.1f * CellValue(course, 0)))
        .Box({-2.75f, 0.62f + 0.24f * float(course), -4.f}, {5.1f - 0.7f * float(course), 0.22f, 0.3f});
  }
  // Scaffolding along the back, so that the frame shows from the front.
  {
    const auto scaffold = b.At({0, 0.5f, -5.3f});
    b.Paint(kSteel);
    for (int i = 0; i <= 4; ++i) {
      for (const float z : {-0.5f, 0.5f})
        b.Cylinder({-6 + 3.f * float(i), 0, z}, {-6 + 3.f * float(i), 6.5f, z}, 0.05f, 5);
    }
    for (const float y : {2.f, 4.f, 6.f}) {
      b.Mirrored([&] { b.Cylinder({-6, y, 0.5f}, {6, y, 0.5f}, 0.05f, 5); }, Axis::kZ);
      b.Paint(kPlank).Box({0, y + 0.05f, 0}, {12, 0.06f, 0.9f});
      b.Paint(kSteel);
    }
    b.Box({0, 3.2f, 0}, {12.2f, 6.5f, 1.2f}).Unseen();
  }
  SignBoard(b, name, {-3.5f, 0, 6.6f}, kNavy);
  const auto barrels = b.At({4.5f, 0, 6.4f}, {0, 20, 0});
  FindProp("Barrels")(b);
}

void BedSides(Builder& b, Vec2 deck) {
  // The boards reach below the deck too, where they hide the lower part of a load.
  constexpr float kTop = 0.4f, kBottom = -0.62f, kBoard = 0.08f;
  const float middle = (kTop + kBottom) * 0.5f, height = kTop - kBottom;
  b.Paint(kTimber).Mirrored([&] { b.Box({deck.x * 0.5f - kBoard * 0.5f, middle, 0}, {kBoard, height, deck.y}); });
  b.Mirrored([&] { b.Box({0, middle, deck.y * 0.5f - kBoard * 0.5f}, {deck.x, height, kBoard}); }, Axis::kZ);
  b.Paint(kIron).Mirrored([&] {
    for (const float z : {-0.5f, -0.17f, 0.17f, 0.5f})
      b.Box({deck.x * 0.5f, middle, z * deck.y}, {0.1f, height + 0.04f, 0.1f});
  });
  b.Mirrored([&] { b.Box({deck.x * 0.5f, kTop, 0}, {0.12f, 0.06f, deck.y + 0.08f}); });
}

void LogLoad(Builder& b, Vec2 deck, float height) {
  constexpr float kRadius = 0.16f;
  const int across = int(deck.x / (2 * kRadius)), rows = std::max(1, int(height / (1.7f * kRadius)));
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < across - (row % 2); ++i) {
      const float x = (float(i) - float(across - 1 - row % 2) * 0.5f) * 2 * kRadius;
      const Vec3 at{x, height - kRadius - float(row) * 1.7f * kRadius, (CellValue(i, row) - 0.5f) * 0.2f};
      const Vec3 half = kForward * (deck.y * 0.5f - 0.1f);
      b.Paint(kBark.Shaded(0.88f + 0.3f * CellValue(i, row, 1)))
          .Cylinder(at - half, at + half, kRadius * (0.9f + 0.15f * CellValue(i, row, 2)), 7)
          .PaintFacing(kForward, kCutWood, 10)
          .PaintFacing(-kForward, kCutWood, 10);
    }
  }
}

namespace {

/// Lumps heaped into a mound that fills the deck, with a block below it down to the base.
void Mound(Builder& b, Vec2 deck, float height, Colour colour, int seed) {
  const Vec2 half = deck * 0.5f - 0.12f;
  b.Paint(colour.Shaded(0.8f)).Box({0, height * 0.4f, 0}, {2 * half.x, height * 0.8f, 2 * half.y});
  for (int i = 0; i < 14; ++i) {
    const Vec3 at{(CellValue(i, seed) - 0.5f) * 2 * half.x * 0.8f, height * 0.78f,
                  (CellValue(i, seed, 1) - 0.5f) * 2 * half.y * 0.85f};
    const float size = 0.28f + 0.22f * CellValue(i, seed, 2);
    b.Paint(colour.Shaded(0.85f + 0.3f * CellValue(i, seed, 3))).Blob(at, {size * 1.2f, size, size}, 0.3f, i + seed, 0);
  }
  b.Paint(colour)
      .Blob({0, height * 0.8f, 0}, {half.x * 0.9f, height * 0.22f, half.y * 0.85f}, 0.15f, seed, 1)
      .Mottle(0.1f);
}

}  // namespace

void StoneLoad(Builder& b, Vec2 deck, float height) { Mound(b, deck, height, kLimestone, 3); }

void IronLoad(Builder& b, Vec2 deck, float height) { Mound(b, deck, height, kIronOre, 7); }

}  // namespace content::props
