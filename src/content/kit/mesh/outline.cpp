/*
 * Makes and reshapes flat polygons, and cuts them into triangles. An outline's last corner joins
 * its first without being repeated, which is why the loops wrap their indices. Inset and Stroke
 * both move corners by Mitre, while the sign of SignedArea tells Inset and Triangulate which way
 * round the corners run, so that callers may pass either.
 */
#include "content/kit/mesh/outline.h"

#include <numeric>

namespace content::mesh {

using namespace engine;

namespace {

// Positive when b points to the left of a, negative when to its right, and 0 when they are
// parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftOf(Vec2 direction) { return Normalized(Vec2{-direction.y, direction.x}); }

/// Where a corner goes when both of its sides move one unit to their left.
Vec2 Mitre(Vec2 in, Vec2 out) {
  // Limits how far a hairpin's corner can shoot out, and keeps the divisor from 0 when the line
  // doubles back. A right turn of the axes shows the plain case: from {1, 0} to {0, 1} the sum is
  // {-1, 1}, the divisor 1, and the corner lands one unit left of both sides.
  constexpr float kSharpest = 0.25f;
  const Vec2 a = LeftOf(in), b = LeftOf(out);
  return (a + b) / std::max(1.f + glm::dot(a, b), kSharpest);
}

bool IsEar(const Outline& outline, const std::vector<int>& left, std::array<int, 3> ear, float turn) {
  const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
  // A corner that is straight or bends inward cannot be clipped.
  if (Cross(b - a, c - b) * turn <= 0.f) return false;
  return std::ranges::none_of(left, [&](int other) {
    constexpr float kOnEdge = -1e-7f;
    const Vec2 p = outline[other];
    // Skips the ear's own corners, and others at the same place, which would count as lying on its
    // edge and rule it out.
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) * turn >= kOnEdge && Cross(c - b, p - b) * turn >= kOnEdge &&
           Cross(a - c, p - c) * turn >= kOnEdge;
  });
}

}  // namespace

Outline Rectangle(Vec2 size, Vec2 centre) {
  const Vec2 half = size * 0.5f;
  return {centre - half, centre + Vec2{half.x, -half.y}, centre + half, centre + Vec2{-half.x, half.y}};
}

Outline Circle(float radius, int sides, Vec2 centre) {
  const float step = 360.f / float(sides);
  // Starting half a step past the bottom lays a side flat there. Four sides give -45, 45, 135 and
  // 225 degrees; the last side is the one that closes the outline.
  return Arc(centre, radius, step * 0.5f - 90.f, 270.f - step * 0.5f, sides - 1);
}

Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
  Outline arc;
  for (int i = 0; i <= segments; ++i) {
    const float angle = Lerp(fromDegrees, toDegrees, float(i) / float(segments)) * kDegToRad;
    arc.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return arc;
}

Outline Join(std::initializer_list<Outline> pieces) {
  constexpr float kSamePoint = 1e-4f;
  Outline joined;
  for (const Outline& piece : pieces) {
    for (Vec2 point : piece) {
      // Drops a point that repeats the one before it, as where an arc starts on the end of a line.
      // The last point is not compared with the first.
      if (joined.empty() || glm::distance(point, joined.back()) > kSamePoint) joined.push_back(point);
    }
  }
  return joined;
}

Outline Symmetric(const Outline& rightHalf) {
  Outline whole = rightHalf;
  for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
    // Points on the axis are their own mirror image and would come twice. Going backwards keeps
    // the whole running one way round.
    if (point->x != 0.f) whole.push_back({-point->x, point->y});
  }
  return whole;
}

Outline Rounded(const Outline& outline, float radius, int segments) {
  // Less than half, so the cuts from both ends of a side cannot meet: at least a tenth of it is
  // left.
  constexpr float kMostOfASide = 0.45f;
  const size_t count = outline.size();
  Outline rounded;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    const Vec2 from = corner + ClampLength((outline[(i + count - 1) % count] - corner) * kMostOfASide, radius);
    const Vec2 to = corner + ClampLength((outline[(i + 1) % count] - corner) * kMostOfASide, radius);
    for (int step = 0; step <= segments; ++step) {
      const float t = float(step) / float(segments);
      // A quadratic curve with the corner as its control point. One segment yields just its two
      // ends, the chamfer.
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

Outline Inset(const Outline& outline, float distance) {
  const size_t count = outline.size();
  const float leftward = distance * Sign(SignedArea(outline));
  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    // Gives one point for each corner, in the same order, so that an outline and its inset can be
    // lofted together.
    inset.push_back(corner +
                    Mitre(corner - outline[(i + count - 1) % count], outline[(i + 1) % count] - corner) * leftward);
  }
  return inset;
}

Outline Stroke(const std::vector<Vec2>& line, float width) {
  const size_t count = line.size();
  Outline stroke(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // At either end both indices name the same segment, which cuts the stroke off square. The line
    // needs two points or more.
    const size_t in = std::max<size_t>(i, 1), out = std::min(i + 1, count - 1);
    const Vec2 side = Mitre(line[in] - line[in - 1], line[out] - line[out - 1]) * width * 0.5f;
    // The right side runs forward and the left side back, so the figure closes on itself.
    stroke[i] = line[i] - side;
    stroke[count * 2 - 1 - i] = line[i] + side;
  }
  return stroke;
}

float SignedArea(const Outline& outline) {
  float twice = 0.f;
  // Adds up the triangles that each side makes with the origin; what lies outside the figure
  // cancels.
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice * 0.5f;
}

// Clips the ear with the shortest base first, which keeps slivers out of panels that are subdivided later.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  const float turn = Sign(SignedArea(outline));
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    const size_t count = left.size();
    const auto earAt = [&](size_t i) {
      return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    };
    // Stays in use when no corner passes as an ear, so each round still removes a corner and the
    // loop ends. An outline of n corners gives n - 2 triangles.
    size_t best = 0;
    float shortest = 1e30f;
    for (size_t i = 0; i < count; ++i) {
      const auto ear = earAt(i);
      // The margin makes a rectangle's equal diagonals fall the same way whatever the rounding.
      const float base = glm::distance(outline[ear[0]], outline[ear[2]]);
      if (base < shortest * 0.999f && IsEar(outline, left, ear, turn)) {
        best = i;
        shortest = base;
      }
    }
    triangles.push_back(earAt(best));
    left.erase(left.begin() + long(best));
  }
  return triangles;
}

}  // namespace content::mesh
