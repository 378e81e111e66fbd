/*
 * Geometry for lines on the map: rounding corners, spacing points evenly, and measuring how far
 * and on which side of a line a place lies.
 */
#include "content/maps/land/line.h"

#include "content/kit/mesh/builder.h"

namespace content::land {

using namespace engine;

Line Curved(const Line& corners, float reach, int segments) {
  Line curved;
  for (Vec3 point : mesh::Bent(mesh::Section(corners, mesh::Axis::kY, 0.f), reach, segments)) {
    curved.push_back(PlaceOf(point));
  }
  return curved;
}

Line Respaced(const Line& line, float spacing) {
  float length = 0.f;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  // The spacing is adjusted to fit a whole number of steps: a length of 10 at a spacing of 3 gives
  // 3 steps of 3.33, so 4 points.
  const int steps = std::max(RoundToInt(length / spacing), 1);

  Line even;
  size_t leg = 1;
  float legStart = 0.f;
  const auto legLength = [&] { return glm::distance(line[leg - 1], line[leg]); };
  for (int step = 0; step <= steps; ++step) {
    const float along = length * float(step) / float(steps);
    // `leg` only moves forward, since `along` grows. Stopping at the last leg keeps the index in
    // range if rounding carries `along` past the end.
    for (; leg + 1 < line.size() && legStart + legLength() < along; ++leg) legStart += legLength();
    even.push_back(Lerp(line[leg - 1], line[leg], InverseLerp(legStart, legStart + legLength(), along)));
  }
  return even;
}

// `a` and `b` have to differ, since their squared distance is the divisor.
float NearestAlong(Vec2 a, Vec2 b, Vec2 place) { return Clamp01(glm::dot(place - a, b - a) / glm::dot(b - a, b - a)); }

float SideDistance(const Line& line, Vec2 place) {
  float nearestSquared = 1e30f, side = 0.f;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec2 leg = line[i] - line[i - 1];
    const Vec2 away = place - line[i - 1] - leg * NearestAlong(line[i - 1], line[i], place);
    if (glm::dot(away, away) < nearestSquared) {
      nearestSquared = glm::dot(away, away);
      // Only the sign of this cross product is used: a leg towards +x with the place at +y gives a
      // positive side, the left.
      side = leg.x * away.y - leg.y * away.x;
    }
  }
  return std::sqrt(nearestSquared) * Sign(side);
}

}  // namespace content::land
