#include "content/vehicles/looks/trailer.h"

#include "content/kit/mesh/palette.h"
#include "content/vehicles/looks/body_kit.h"

namespace content::vehicles {
using namespace engine;
namespace palette = mesh::palette;
using body_kit::ForDents;

namespace {

constexpr float kRailHeight = 0.36f;  ///< Of the side rails above the deck.
constexpr float kHeadboardHeight = 0.5f;
constexpr float kBoardWidth = 0.145f;
constexpr float kMudguardGap = 0.12f;  ///< Over the tyres at rest, for the springs to work.
constexpr float kJockeyWheelRadius = 0.08f;

/// The frame round the deck, the beams under it and the drawbar, which all take the paint and dent.
void DrawFrame(const Dimensions& size, mesh::Builder& paint) {
  const Bounds& deck = size.body;
  const float edge = deck.max.x - 0.03f, top = deck.max.y, length = deck.Size().z;
  paint.Paint(kWhite);
  paint.Mirrored([&] {
    ForDents(paint, paint.Box({edge, top - 0.06f, deck.Centre().z}, {0.06f, 0.15f, length}, 0.01f));
    ForDents(paint,
             paint.Box({0.45f, deck.min.y - 0.02f, deck.Centre().z - 0.05f}, {0.08f, 0.12f, length - 0.2f}, 0.01f));
  });
  for (const float z : {deck.min.z + 0.03f, deck.max.z - 0.03f}) {
    ForDents(paint, paint.Box({0, top - 0.06f, z}, {deck.Size().x, 0.15f, 0.06f}, 0.01f));
  }
  // The cross members under the boards, seen only from below, where nothing dents them.
  for (float z = deck.min.z + 0.5f; z < deck.max.z - 0.3f; z += 0.8f) {
    paint.Box({0, deck.min.y + 0.02f, z}, {deck.Size().x - 0.12f, 0.08f, 0.07f});
  }
  // The drawbar: a V from the front corners of the frame to the coupling, braced where the jockey wheel stands.
  const Vec3 nose = size.hitch - kForward * 0.22f;
  paint.Mirrored([&] {
    ForDents(paint, paint.Beam({0.45f, deck.min.y, deck.max.z - 0.1f}, nose + Vec3{0.05f, 0, 0}, {0.08f, 0.1f}, 0.01f));
  });
  paint.Beam({-0.24f, nose.y, size.hitch.z - 0.6f}, {0.24f, nose.y, size.hitch.z - 0.6f}, {0.14f, 0.02f});
}

/// Boards along the deck, each of its own shade.
void DrawDeck(const Dimensions& size, mesh::Builder& trim) {
  const Bounds& deck = size.body;
  const int boards = int((deck.Size().x - 0.1f) / kBoardWidth);
  const float first = -(float(boards) - 1.f) * kBoardWidth / 2.f;
  for (int board = 0; board < boards; ++board) {
    trim.Paint(board % 3 == 1   ? palette::kPlank.Shaded(0.9f)
               : board % 3 == 2 ? palette::kCutWood.Shaded(0.85f)
                                : palette::kPlank);
    trim.Box({first + float(board) * kBoardWidth, deck.max.y - 0.025f, deck.Centre().z},
             {kBoardWidth - 0.008f, 0.05f, deck.Size().z - 0.1f}, 0.006f)
        .Mottle(0.05f, board);
  }
}

/// Galvanised rails on stakes along both sides, and a barred headboard at the front.
void DrawRails(const Dimensions& size, Panel& panel) {
  const Bounds& deck = size.body;
  const float edge = deck.max.x - 0.03f, top = deck.max.y, back = deck.min.z + 0.08f, front = deck.max.z - 0.03f;
  mesh::Builder& rails = panel.trim;
  rails.Paint(palette::kSteel);
  rails.Mirrored([&] {
    for (int stake = 0; stake < 4; ++stake) {
      const float z = glm::mix(back, front, float(stake) / 3.f);
      rails.Beam({edge, top, z}, {edge, top + kRailHeight, z}, {0.045f, 0.045f});
    }
    for (const float height : {kRailHeight * 0.5f, kRailHeight}) {
      rails.Cylinder({edge, top + height, back}, {edge, top + height, front}, 0.022f, 8);
    }
    rails.Beam({edge, top, front}, {edge, top + kHeadboardHeight, front}, {0.05f, 0.05f});
  });
  rails.Cylinder({-edge, top + kHeadboardHeight, front}, {edge, top + kHeadboardHeight, front}, 0.026f, 8);
  for (float x = -edge + 0.16f; x < edge - 0.1f; x += 0.16f) {
    rails.Cylinder({x, top, front}, {x, top + kHeadboardHeight, front}, 0.013f, 6);
  }
}

/// One long mudguard over both wheels of a side, on stays from the frame.
void DrawMudguards(const Dimensions& size, Panel& panel) {
  const Vec3 front = size.Hub(1), rear = size.Hub(3);
  const float y = size.wheelRadius * 2.f + kMudguardGap, reach = size.wheelRadius + 0.1f;
  const float width = size.wheelWidth + 0.1f;
  panel.paint.Paint(kWhite).Mirrored([&] {
    const std::vector<Vec3> line{{front.x, y - 0.2f, front.z + reach + 0.1f},
                                 {front.x, y, front.z + reach * 0.5f},
                                 {front.x, y, rear.z - reach * 0.5f},
                                 {front.x, y - 0.2f, rear.z - reach - 0.1f}};
    for (std::size_t i = 1; i < line.size(); ++i) {
      ForDents(panel.paint, panel.paint.Beam(line[i - 1], line[i], {width, 0.016f}));
    }
    for (const float z : {front.z, rear.z}) {
      panel.trim.Paint(palette::kIron)
          .Beam({size.body.max.x - 0.02f, size.body.max.y - 0.1f, z}, {front.x - 0.04f, y - 0.01f, z}, {0.04f, 0.02f});
    }
  });
}

/// The coupling head over the car's tow ball, with its latch.
void DrawCoupling(const Dimensions& size, mesh::Builder& trim) {
  const Vec3 ball = size.hitch;
  trim.Paint(palette::kIron).Box(ball + Vec3{0, 0.03f, -0.12f}, {0.12f, 0.1f, 0.3f}, 0.02f);
  trim.Cylinder(ball + Vec3{0, 0.01f, 0}, ball + Vec3{0, 0.09f, 0}, 0.065f, 12, 0.015f);
  trim.Paint(palette::kRed).Beam(ball + Vec3{0, 0.1f, 0.02f}, ball + Vec3{0, 0.13f, -0.2f}, {0.04f, 0.025f}, 0.008f);
}

/// The lamp bar at the back, with its lamps and the number plate.
void DrawLampBar(const Dimensions& size, Look& look) {
  const Bounds& deck = size.body;
  const float z = deck.min.z - 0.02f, y = deck.min.y + 0.02f;
  look.interior.trim.Paint(palette::kIron)
      .Beam({-deck.max.x + 0.04f, y, z}, {deck.max.x - 0.04f, y, z}, {0.05f, 0.08f});
  look.interior.trim.Paint(palette::kChalk).Box({0, y, z - 0.03f}, {0.42f, 0.11f, 0.01f});
  look.interior.trim.Paint(palette::kCharcoal).Box({0, y, z - 0.036f}, {0.36f, 0.05f, 0.004f});
  for (const float side : {-1.f, 1.f}) {
    const float x = side * (deck.max.x - 0.2f);
    look.AddLamp(LampKind::kBrake).Box({x, y, z - 0.045f}, {0.2f, 0.07f, 0.03f}, 0.01f);
    look.AddLamp(side < 0.f ? LampKind::kTurnLeft : LampKind::kTurnRight)
        .Box({x + side * 0.15f, y, z - 0.045f}, {0.07f, 0.07f, 0.03f}, 0.01f);
  }
}

/// A wheel on a post, wound down to hold the drawbar up while the trailer stands alone.
void DrawJockeyWheel(const Vec3 top, Panel& panel) {
  mesh::Builder& trim = panel.trim;
  const Vec3 foot = Flattened(top);
  trim.Paint(palette::kSteel).Cylinder(foot + kUp * 0.14f, top + kUp * 0.25f, 0.032f, 8);
  trim.Paint(palette::kIron).Box(top, {0.1f, 0.12f, 0.1f}, 0.01f);
  trim.Beam(foot + Vec3{-0.05f, 0.07f, 0}, foot + Vec3{-0.05f, 0.16f, 0}, {0.015f, 0.05f});
  trim.Beam(foot + Vec3{0.05f, 0.07f, 0}, foot + Vec3{0.05f, 0.16f, 0}, {0.015f, 0.05f});
  trim.Paint(palette::kRubber)
      .Cylinder(foot + Vec3{-0.03f, kJockeyWheelRadius, 0}, foot + Vec3{0.03f, kJockeyWheelRadius, 0},
                kJockeyWheelRadius, 12, 0.01f);
  trim.Paint(palette::kSteel).Cylinder(top + kUp * 0.25f, top + Vec3{0, 0.27f, 0}, 0.045f, 8);
  trim.Beam(top + Vec3{0, 0.27f, 0}, top + Vec3{0.14f, 0.27f, 0}, {0.02f, 0.02f});
  trim.Paint(palette::kRubber).Cylinder(top + Vec3{0.14f, 0.27f, 0}, top + Vec3{0.14f, 0.35f, 0}, 0.016f, 6);
}

}  // namespace

void DrawBedTrailer(const Dimensions& size, Look& look) {
  DrawFrame(size, look.shell.paint);
  DrawDeck(size, look.interior.trim);
  DrawRails(size, look.interior);
  DrawMudguards(size, look.shell);
  DrawCoupling(size, look.interior.trim);
  DrawLampBar(size, look);
  const Vec3 top{0, size.hitch.y, size.hitch.z - 0.6f};
  DrawJockeyWheel(top, look.moving.emplace_back(MovingPart{"Supports", top}).panel);
  look.flagMount = {size.body.max.x - 0.03f, size.body.max.y + kHeadboardHeight, size.body.max.z - 0.03f};
}

}  // namespace content::vehicles
