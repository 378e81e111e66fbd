/*
 * Shapes buildings, their fittings and small structures into a mesh builder, with y up. Raise puts
 * a hall together: a stone footing, a body with its ridge along z, the four walls clad in turn,
 * and last the gabled roof, which Shelter shares. Cladding, windows and doors are drawn in a
 * wall's own frame, where x runs along the wall and z points out of it, so the scope from OnWall
 * has to be held while they are added. Flat details lie at slightly different distances from the
 * wall, and the larger distance shows over the smaller.
 */
#include "content/props/architecture.h"

#include "content/kit/noise.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// Height of the top of the stone base; the cladding and the corner posts start here.
constexpr float kFooting = 0.4f;

/// A flat patch, `out` metres in front of the wall.
Shape& Patch(Builder& b, Vec2 centre, Vec2 size, float out) {
  return b.Polygon(Section(Rectangle(size, centre), Axis::kZ, out), kForward);
}

// Shade factor for one piece: a cell value of 0 gives 0.93 and 1 gives 1.07, so the pieces vary
// evenly around the plain colour.
float Weathered(int piece, int row = 0) { return 0.93f + 0.14f * CellValue(piece, row); }

/// A wall's face, with the gable above it if it has one.
struct Face {
  // A rise of 0 means a wall without a gable.
  float width, eaves, rise;

  // Above the eaves a wall without a gable has width 0, which also avoids dividing by a zero rise.
  // With width 8, eaves 3 and rise 2, the width at y = 4 is 4.
  float WidthAt(float y) const { return y <= eaves ? width : rise > 0.f ? width * (1.f - (y - eaves) / rise) : 0.f; }
  // The inverse of WidthAt on the gable: for that same face, x = 2 gives a top of 4.
  float TopAt(float x) const { return eaves + rise * (1.f - std::abs(x) * 2.f / width); }
};

// Draws only the dark lines between boards, over the painted wall. The loop relies on WidthAt
// falling to 0.5 or less above the eaves to end.
void Clapboards(Builder& b, const Face& face, Colour wall) {
  constexpr float kBoard = 0.36f;
  b.Paint(wall.Shaded(0.78f));
  for (float y = kFooting + kBoard; face.WidthAt(y) > 0.5f; y += kBoard)
    Patch(b, {0, y}, {face.WidthAt(y), 0.04f}, 0.015f);
}

void UprightBoards(Builder& b, const Face& face, Colour wall) {
  const int count = int(face.width / 0.8f);
  for (int i = 0; i < count; ++i) {
    // The top is measured 0.2 from the board's middle, just past its outer edge at 0.18, so its
    // square corner stays under the slope of the gable.
    const float x = ((float(i) + 0.5f) / float(count) - 0.5f) * face.width, top = face.TopAt(std::abs(x) + 0.2f);
    Patch(b.Paint(wall.Shaded(0.88f * Weathered(i))), {x, (kFooting + top) * 0.5f}, {0.36f, top - kFooting}, 0.015f);
  }
}

void Logs(Builder& b, const Face& face, Colour wall) {
  constexpr float kLog = 0.38f;
  int row = 0;
  // Gabled walls start half a log higher than the others (0.78 against 0.59), so the logs of
  // neighbouring walls interlock at the corners. The rows stop at the eaves and leave the gable
  // plain.
  for (float y = kFooting + (face.rise > 0.f ? kLog : kLog * 0.5f); y < face.eaves; y += kLog) {
    // The axis lies 0.14 behind the wall's face, so a log of radius 0.209 bulges out by about
    // 0.07; its ends pass the corner by 0.3.
    const Vec3 end{face.width * 0.5f + 0.3f, y, -0.14f};
    b.Paint(wall.Shaded(Weathered(++row)))
        .Cylinder(end * Vec3{-1, 1, 1}, end, kLog * 0.55f, 6)
        .PaintFacing(kRight, kCutWood, 10)
        .PaintFacing(-kRight, kCutWood, 10);
  }
}

void HalfTimber(Builder& b, const Face& face) {
  constexpr float kFrom = 2.9f, kBeam = 0.17f;
  // Timber covers only the upper part of the wall. With eaves at 5 the two rails are at 2.9 and
  // 4.9; on a wall with eaves below 3 they coincide just under the eaves.
  const float from = std::min(kFrom, face.eaves - 0.1f);
  const int bays = int(face.width / 1.3f);
  b.Paint(kBark);
  for (const float y : {from, face.eaves - 0.1f}) Patch(b, {0, y}, {face.width, kBeam}, 0.025f);
  // Starts at 1 because the ends of the wall have the corner posts from Raise. A width of 6 makes
  // 4 bays and uprights at -1.5, 0 and 1.5.
  for (int i = 1; i < bays; ++i) {
    const float x = (float(i) / float(bays) - 0.5f) * face.width, top = face.TopAt(x) - 0.1f;
    Patch(b, {x, (from + top) * 0.5f}, {kBeam, top - from}, 0.02f);
  }
}

/// A few stones that show stand for all of them.
void Masonry(Builder& b, const Face& face, Colour wall) {
  // The count follows the area below the eaves: a wall 8 wide and 3 high gets 10 stones.
  for (int i = 0; i < int(face.width * face.eaves * 0.45f); ++i) {
    const Vec2 at{(CellValue(i, 1) - 0.5f) * (face.width - 1.f),
                  kFooting + 0.2f + CellValue(i, 2) * (face.eaves - 0.9f)};
    // Rounding to a grid of 0.6 by 0.25 lines the stones up in courses; at 0.55 by 0.21 each
    // leaves a narrow joint to the next cell.
    Patch(b.Paint(wall.Shaded(i % 2 ? 0.86f : 1.08f)), glm::round(at / Vec2{0.6f, 0.25f}) * Vec2{0.6f, 0.25f},
          {0.55f, 0.21f}, 0.015f);
  }
}

void Clad(Builder& b, const Face& face, const Hall& hall) {
  switch (hall.cladding) {
    case Cladding::kPlaster:
      return;
    case Cladding::kBoards:
      return Clapboards(b, face, hall.wall);
    case Cladding::kUpright:
      return UprightBoards(b, face, hall.wall);
    case Cladding::kLogs:
      return Logs(b, face, hall.wall);
    case Cladding::kHalfTimber:
      return HalfTimber(b, face);
    case Cladding::kBrick:
      return Masonry(b, face, hall.wall);
  }
}

/// The origin is on the ridge, and x runs down the slope.
void Cover(Builder& b, float run, float length, const Roof& roof) {
  if (roof.roofing == Roofing::kSheets) {
    // The length must reach 0.9 so that there is a sheet to divide by. A length of 8 gives 8
    // sheets and 9 ribs, from -3.9 to 3.9.
    const int sheets = int(length / 0.9f);
    for (int i = 0; i <= sheets; ++i) {
      const float z = (float(i) / float(sheets) - 0.5f) * (length - 0.2f);
      b.Paint(roof.colour.Shaded(0.9f)).TaperedBox({run * 0.5f, 0.12f, z}, {run, 0.14f}, {run, 0}, 0.07f);
    }
    return;
  }
  // The courses are stretched to fill the slope exactly: a run of 4 takes 7 of about 0.57 each.
  const int courses = int(run / 0.55f);
  const float step = run / float(courses);
  for (int i = 0; i < courses; ++i) {
    const float x = step * float(i);
    // Each course is a wedge lying on the roof slab, whose top is at 0.12. It thickens by 0.08
    // towards its lower edge, and that edge is painted darker to read as a shadow.
    b.Paint(roof.colour.Shaded(Weathered(i, 3)))
        .Extrude({{x, 0.12f}, {x + step, 0.12f}, {x + step, 0.2f}}, Axis::kZ, -length * 0.5f, length * 0.5f)
        .PaintFacing(kRight, roof.colour.Shaded(0.65f), 20);
  }
}

}  // namespace

Builder::Scope OnWall(Builder& b, Vec2 size, Wall wall) {
  const Vec3 angles{0, 90.f * float(wall), 0};
  return b.At(Euler(angles) * kForward * (int(wall) % 2 ? size.x : size.y) * 0.5f, angles);
}

void Raise(Builder& b, const Hall& hall) {
  const Vec2 half = hall.size * 0.5f;
  // Reaches from 0.8 below the ground up to kFooting and stands 0.08 out from the walls, so the
  // base still meets ground that dips a little.
  b.Paint(kStone).Box({0, kFooting - 0.6f, 0}, {hall.size.x + 0.16f, 1.2f, hall.size.y + 0.16f});
  b.Paint(hall.wall)
      .Extrude(Symmetric({{half.x, 0}, {half.x, hall.eaves}, {0, hall.eaves + hall.roof.rise}}), Axis::kZ, -half.y,
               half.y)
      .ShadeDown(0.9f)
      .Solid();
  for (const Wall wall : {Wall::kFront, Wall::kRight, Wall::kBack, Wall::kLeft}) {
    const bool gabled = wall == Wall::kFront || wall == Wall::kBack;
    const Face face{gabled ? hall.size.x : hall.size.y, hall.eaves, gabled ? hall.roof.rise : 0.f};
    const auto on = OnWall(b, hall.size, wall);
    Clad(b, face, hall);
    // Crossing log ends already form the corners.
    if (hall.cladding == Cladding::kLogs) continue;
    // One post at the right-hand end of each wall is enough, as the four turns put one on every
    // corner. It stands 0.05 proud of both faces that meet there.
    b.Paint(hall.trim).TaperedBox({face.width * 0.5f - 0.07f, kFooting, -0.07f}, Vec2{0.24f}, Vec2{0.24f},
                                  hall.eaves - kFooting);
  }
  GabledRoof(b, hall.size, hall.eaves, hall.roof, hall.trim);
}

void GabledRoof(Builder& b, Vec2 size, float eaves, const Roof& roof, Colour trim) {
  const float pitch = std::atan2(roof.rise, size.x * 0.5f);
  // The overhang is measured level and then stretched along the slope. A width of 6, a rise of 3
  // and an overhang of 0.5 give a pitch of 45 degrees and a run of 3.5 / cos 45, about 4.95.
  const float run = (size.x * 0.5f + roof.overhang) / std::cos(pitch), length = size.y + roof.overhang * 2.f;
  const Vec3 ridge{0, eaves + roof.rise, 0};
  b.Mirrored([&] {
    // Puts the origin on the ridge with x pointing down the slope, as Cover needs.
    const auto slope = b.At(ridge, {0, 0, -pitch * kRadToDeg});
    b.Paint(roof.colour).Box({run * 0.5f, 0.06f, 0}, {run, 0.12f, length}).PaintFacing(-kUp, kTimber).Solid();
    Cover(b, run, length, roof);
    b.Paint(trim).Box({run, 0.01f, 0}, {0.07f, 0.2f, length});
    b.Mirrored([&] { b.Box({run * 0.5f - 0.04f, 0.05f, length * 0.5f}, {run + 0.14f, 0.3f, 0.09f}); }, Axis::kZ);
  });
  // A square bar turned onto its edge, so its lower half sinks into the two slopes and closes the
  // joint between them.
  b.Paint(roof.colour.Shaded(0.8f)).Box(ridge + kUp * 0.12f, {0.24f, 0.24f, length + 0.14f}).Turn({0, 0, 45});
}

void Shelter(Builder& b, Vec2 size, float eaves, const Roof& roof, Colour posts) {
  // A size.y of 10 gives 2 bays and so 3 frames, 5 apart. The minimum of one bay keeps a short
  // shelter standing on two frames and the spacing finite.
  const int bays = std::max(int(size.y / 4.f), 1);
  const Vec2 half = size * 0.5f;
  b.Paint(posts).Mirrored([&] {
    b.Box({half.x, eaves - 0.15f, 0}, {0.2f, 0.26f, size.y});
    b.Row(bays + 1, {0, 0, size.y / float(bays)}, [&] {
      // The post goes 0.35 into the ground and ends just below the eaves.
      b.Box({half.x, eaves * 0.5f - 0.2f, -half.y}, {0.26f, eaves + 0.3f, 0.26f}).Solid();
      b.Box({half.x * 0.5f, eaves - 0.15f, -half.y}, {half.x, 0.22f, 0.18f});
      b.Beam({half.x, eaves - 1.1f, -half.y}, {half.x - 0.9f, eaves - 0.2f, -half.y}, {0.12f, 0.12f});
      // At 0.45 of the half width the roof is at 0.55 of its rise, so a strut ending at 0.52 stops
      // just under it.
      b.Beam({0, eaves - 0.1f, -half.y}, {half.x * 0.45f, eaves + roof.rise * 0.52f, -half.y}, {0.12f, 0.12f});
    });
  });
  GabledRoof(b, size, eaves, roof, posts);
}

void Window(Builder& b, Vec2 centre, const WindowStyle& style) {
  const auto at = b.At({centre, 0});
  const Vec2 size = style.size;
  // The back of the frame is sunk into the wall, so its faces there are dropped.
  b.Paint(style.frame).Box({0, 0, 0.03f}, {size + 0.2f, 0.1f}).Cut([](Vec3, Vec3 normal) { return normal.z < 0.f; });
  Patch(b.Paint(kNightPane), {}, size, 0.11f).ShadeDown(0.4f);
  b.Paint(style.frame);
  Patch(b, {0, size.y * 0.14f}, {size.x, 0.06f}, 0.125f);
  // Bars stand only between panes: 3 panes take 2 bars, and 1 pane takes none.
  for (int i = 1; i < style.panesAcross; ++i) {
    Patch(b, {(float(i) / float(style.panesAcross) - 0.5f) * size.x, 0}, {0.06f, size.y}, 0.125f);
  }
  b.Box({0, -size.y * 0.5f - 0.1f, 0.09f}, {size.x + 0.34f, 0.07f, 0.2f});
  // A shutter colour with zero alpha means no shutters.
  if (style.shutters.a > 0.f) {
    b.Paint(style.shutters).Mirrored([&] { Patch(b, {size.x * 0.5f + 0.32f, 0}, {0.4f, size.y + 0.1f}, 0.08f); });
  }
  if (!style.flowers) return;
  b.Paint(kTimber).Box({0, -size.y * 0.5f - 0.2f, 0.2f}, {size.x, 0.2f, 0.24f});
  b.Blob({0, -size.y * 0.5f - 0.04f, 0.22f}, {size.x * 0.55f, 0.16f, 0.17f}, 0.3f, 2, 0).Paint([](Vec3 face, Vec3) {
    return CellValue(int(face.x * 50.f), int(face.z * 50.f)) < 0.55f ? kRed : kLeaf;
  });
}

void Windows(Builder& b, int count, float wallWidth, float height, const WindowStyle& style) {
  // Spaces the windows evenly with half a gap at each end: 3 on a wall of 9 stand at -3, 0 and 3.
  for (int i = 0; i < count; ++i) Window(b, {((float(i) + 0.5f) / float(count) - 0.5f) * wallWidth, height}, style);
}

void Door(Builder& b, float x, Colour colour, Colour frame) {
  b.Paint(frame).Box({x, 1.35f, 0.05f}, {1.3f, 2.3f, 0.14f});
  // The leaf starts at 0.25, level with the top of the doorstep below.
  Patch(b.Paint(colour), {x, 1.3f}, {1.02f, 2.1f}, 0.15f);
  Patch(b.Paint(colour.Shaded(0.8f)), {x, 0.8f}, {0.7f, 0.7f}, 0.165f);
  Patch(b.Paint(kWindow), {x, 1.85f}, {0.6f, 0.55f}, 0.165f);
  b.Paint(kYellow).Box({x + 0.38f, 1.28f, 0.18f}, {0.07f, 0.07f, 0.08f});
  b.Paint(kConcrete).Box({x, 0.05f, 0.35f}, {1.6f, 0.4f, 0.7f});
}

void BarnDoor(Builder& b, Vec2 foot, Vec2 size, Colour colour, Colour braces) {
  const auto at = b.At({foot, 0});
  b.Paint(colour).Box({0, size.y * 0.5f, 0.05f}, {size, 0.14f});
  b.Paint(kIron).Box({0, size.y + 0.1f, 0.1f}, {size.x * 1.3f, 0.1f, 0.14f});
  b.Paint(braces).Mirrored([&] {
    const float x = size.x * 0.5f - 0.08f, y = size.y - 0.08f;
    // Outline and two diagonals of one leaf, kept to the right of the middle; mirroring makes the
    // second leaf.
    const std::vector<Vec2> lines[] = {
        {{0.1f, 0.08f}, {x, 0.08f}, {x, y}, {0.1f, y}, {0.1f, 0.16f}}, {{0.1f, 0.1f}, {x, y}}, {{0.1f, y}, {x, 0.1f}}};
    for (const auto& line : lines) {
      for (size_t i = 1; i < line.size(); ++i) {
        b.Polygon(Section(Stroke({line[i - 1], line[i]}, 0.16f), Axis::kZ, 0.15f), kForward);
      }
    }
  });
}

void RollerDoor(Builder& b, float x, Vec2 size, Colour colour) {
  b.Paint(kChalk).Box({x, size.y * 0.5f + 0.05f, 0.04f}, {size.x + 0.4f, size.y + 0.3f, 0.14f});
  Patch(b.Paint(colour), {x, size.y * 0.5f}, size, 0.14f);
  b.Paint(colour.Shaded(0.72f));
  for (float y = 0.45f; y < size.y; y += 0.45f) Patch(b, {x, y}, {size.x, 0.04f}, 0.155f);
  // The row starts one step left of the middle, so the three panes are centred. Their height is
  // fixed, so the door has to be taller than about 2.17 to hold them.
  b.Paint(kWindow).Row(3, {size.x * 0.3f, 0, 0}, [&] {
    Patch(b, {x - size.x * 0.3f, 2.02f}, {size.x * 0.22f, 0.3f}, 0.16f);
  });
  b.Paint(kConcrete).Box({x, -0.06f, 0.9f}, {size.x + 0.6f, 0.2f, 1.8f});
}

void Porch(Builder& b, float x, Vec2 size, Colour roof, Colour posts) {
  const auto at = b.At({x, 0, 0});
  const float side = size.x * 0.5f - 0.12f, front = size.y - 0.12f;
  b.Paint(kPlank).Box({0, 0.03f, size.y * 0.5f}, {size.x, 0.5f, size.y}).Solid();
  b.Box({0, 0, size.y + 0.18f}, {1.5f, 0.28f, 0.36f}).Solid();
  b.Paint(roof).Box({0, 2.78f, size.y * 0.5f + 0.1f}, {size.x + 0.5f, 0.12f, size.y + 0.5f}).Turn({14, 0, 0});
  b.Paint(posts).Box({0, 2.45f, front}, {size.x, 0.16f, 0.14f});
  b.Mirrored([&] {
    b.Box({side, 1.35f, front}, {0.15f, 2.2f, 0.15f}).Solid();
    // The railing stands on the deck, whose top is at 0.28, and turns in along the front to x =
    // 0.8. Mirrored, that leaves an opening of 1.6 for the step of 1.5; the porch must be wider
    // than about 1.84 for the front piece to run inwards.
    Railing(b, {{side, 0.28f, 0.1f}, {side, 0.28f, front}, {0.8f, 0.28f, front}}, 0.85f, 0.08f);
  });
}

void Awning(Builder& b, Vec3 top, Vec2 size, Colour stripes) {
  // Setting the lowest bit makes the count odd and at least 1, so both outer stripes have the same
  // colour: a width of 2.6 gives 6, which becomes 7.
  const int count = int(size.x / 0.42f) | 1;
  const float width = size.x / float(count), drop = size.y * 0.45f;
  for (int i = 0; i < count; ++i) {
    const float x = top.x - size.x * 0.5f + width * float(i);
    const Outline side =
        Stroke({{top.z, top.y}, {top.z + size.y, top.y - drop}, {top.z + size.y, top.y - drop - 0.2f}}, 0.02f);
    // The side faces are cut away, since neighbouring stripes hide them.
    b.Paint(i % 2 ? kChalk : stripes).Extrude(side, Axis::kX, x, x + width).Cut([](Vec3, Vec3 n) {
      return std::abs(n.x) > 0.9f;
    });
  }
}

void Chimney(Builder& b, Vec3 top, float height) {
  // The stack hangs down from `top`, so `height` has to be long enough to reach into the roof.
  b.Paint(kBrick).Box(top - kUp * height * 0.5f, {0.7f, height, 0.7f});
  b.Paint(kConcrete).Box(top, {0.88f, 0.14f, 0.88f});
  b.Paint(kRoofTile).Cone(top, top + kUp * 0.4f, 0.17f, 0.13f, 6).PaintFacing(kUp, kSoot, 10);
}

void Railing(Builder& b, const Path& path, float height, float thickness, float postSpacing) {
  const auto post = [&](Vec3 foot) {
    b.TaperedBox(foot, Vec2{thickness * 1.3f}, Vec2{thickness * 1.3f}, height + thickness);
  };
  // The path needs at least one point. Each stretch then adds posts from its second one on, so
  // shared corners get a single post.
  post(path.front());
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3 from = path[i - 1], to = path[i];
    // Rounds to whole gaps: a stretch of 5 with a spacing of 1.5 gets 3 gaps of about 1.67. Even a
    // very short stretch keeps its end post.
    const int posts = std::max(RoundToInt(glm::distance(from, to) / postSpacing), 1);
    for (int p = 1; p <= posts; ++p) post(Lerp(from, to, float(p) / float(posts)));
    for (const float y : {height, height * 0.5f}) b.Beam(from + kUp * y, to + kUp * y, {thickness * 0.8f, thickness});
  }
}

void Trestle(Builder& b, float foot, float head, float height, float thickness, int storeys) {
  // A point on the edge of one side at fraction t of the height. With foot 4 and head 2, halfway
  // up it lies 1.5 from the middle.
  const auto corner = [&](float t, float side) {
    const float half = Lerp(foot, head, t) * 0.5f;
    return Vec3{half * side, height * t, half};
  };
  b.Around(Axis::kY, 4, [&] {
    // One leg per side, as the four turns supply the rest; it starts 0.4 below the ground.
    b.Beam(corner(0, 1) - kUp * 0.4f, corner(1, 1), Vec2{thickness}).Solid();
    for (int i = 0; i < storeys; ++i) {
      const float low = float(i) / float(storeys), high = float(i + 1) / float(storeys);
      b.Beam(corner(high, -1), corner(high, 1), Vec2{thickness * 0.6f});
      // Mirroring the diagonal makes the cross of each storey.
      b.Mirrored([&] { b.Beam(corner(low, -1), corner(high, 1), Vec2{thickness * 0.4f}); });
    }
  });
}

void Ladder(Builder& b, Vec3 foot, Vec3 top) {
  // The rails are always set apart along x, so the ladder should lean along z and not sideways.
  const Vec3 side = kRight * 0.24f;
  const int rungs = int(glm::distance(foot, top) / 0.45f);
  b.Beam(foot - side, top - side, Vec2{0.06f});
  b.Beam(foot + side, top + side, Vec2{0.06f});
  // Leaves out both ends: a ladder of 3 makes 6 gaps and 5 rungs, 0.5 apart.
  for (int i = 1; i < rungs; ++i) {
    const Vec3 middle = Lerp(foot, top, float(i) / float(rungs));
    b.Cone(middle - side, middle + side, 0.03f, 0.03f, 3, Ends::kOpen);
  }
}

}  // namespace content::props
