/*
 * Builds outlines as lists of points, and paints as functions from a point to a colour. Curves
 * become short straight steps here, so the painter only ever meets polygons. `Box` is put together
 * from `Arc`, and `Rounded` softens the corners of any path, which is also how `Smoothed` works.
 * The gradients capture their values by copy and can outlive the call that made them.
 */
#include "content/kit/noise.h"
#include "content/kit/ui/painter.h"

using namespace engine;

namespace content::ui {
namespace {

constexpr float kDegreesPerStep = 5.f;
constexpr int kStepsPerCurve = 10;

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

}  // namespace

Path Path::Box(Vec2 min, Vec2 max, float radius) {
  if (radius <= 0.f) return Polygon({min, {max.x, min.y}, max, {min.x, max.y}});
  // No more than half the shorter side, or the corner arcs would overlap.
  radius = std::min({radius, (max.x - min.x) / 2, (max.y - min.y) / 2});
  const Vec2 low = min + radius, high = max - radius;
  Path box = Polygon({});
  float from = 0.f;
  // Anticlockwise from the top right, in step with `from`: 0 to 90 degrees there, then 90 to 180
  // at the top left, and so on. The straight sides come from joining one arc's end to the next
  // one's start.
  for (const Vec2& centre : {high, Vec2{low.x, high.y}, low, Vec2{high.x, low.y}}) {
    std::ranges::copy(Arc(centre, radius, from, from + 90.f).points, std::back_inserter(box.points));
    from += 90.f;
  }
  return box;
}

Path Path::Ellipse(Vec2 centre, Vec2 radii) {
  Path ellipse = Polygon({});
  for (float angle = 0.f; angle < 360.f; angle += kDegreesPerStep)
    ellipse.points.push_back(centre + Heading(angle) * radii);
  return ellipse;
}

Path Path::Arc(Vec2 centre, float radius, float from, float to) {
  // At least one step, so that a very short arc does not divide by zero. A quarter turn takes 18
  // steps and 19 points.
  const int steps = std::max(1, int(std::abs(to - from) / kDegreesPerStep));
  Path arc;
  for (int i = 0; i <= steps; ++i)
    arc.points.push_back(centre + Heading(Lerp(from, to, float(i) / float(steps))) * radius);
  return arc;
}

Path Path::Star(Vec2 centre, float outer, float inner, int tips) {
  Path star = Polygon({});
  for (int i = 0; i < 2 * tips; ++i) {
    // Starts straight up and alternates the radii; five tips give a point every 36 degrees. With
    // equal radii the result is a regular polygon with 2 * `tips` corners.
    star.points.push_back(centre + Heading(90.f + 180.f * float(i) / float(tips)) * (i % 2 ? inner : outer));
  }
  return star;
}

Path Path::Cog(Vec2 centre, float outer, float inner, int teeth) {
  Path cog = Polygon({});
  const float pitch = 360.f / float(teeth);
  for (int i = 0; i < teeth; ++i) {
    // Offsets are fractions of the pitch. With 8 teeth the pitch is 45 degrees, and a tooth's top
    // reaches 8.55 degrees to either side of its middle.
    for (const auto& [part, radius] : {std::pair{-0.3f, inner}, {-0.19f, outer}, {0.19f, outer}, {0.3f, inner}}) {
      cog.points.push_back(centre + Heading(90.f + pitch * (float(i) + part)) * radius);
    }
  }
  return cog;
}

Path Path::Rounded(float radius) const {
  Path rounded{{}, closed};
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = points[i];
    if (!closed && (i == 0 || i == count - 1)) {
      rounded.points.push_back(corner);
      continue;
    }
    // A curve never starts beyond the middle of a side, so neighbours cannot overlap. With a huge
    // radius they meet exactly at the middles, and the whole outline flows.
    const Vec2 in = corner + ClampLength((points[(i + count - 1) % count] - corner) * 0.5f, radius);
    const Vec2 out = corner + ClampLength((points[(i + 1) % count] - corner) * 0.5f, radius);
    for (int step = 0; step <= kStepsPerCurve; ++step) {
      const float t = float(step) / kStepsPerCurve;
      // A quadratic Bezier curve from `in` to `out`, with the corner as its control point.
      rounded.points.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
    }
  }
  return rounded;
}

Path Path::Moved(Vec2 offset) const {
  Path moved = *this;
  for (Vec2& point : moved.points) point += offset;
  return moved;
}

Paint Linear(Vec2 from, Colour first, Vec2 to, Colour last) {
  // Dividing by the squared length makes the dot product 0 at `from` and 1 at `to`, so the two
  // must differ.
  const Vec2 slope = (to - from) / glm::dot(to - from, to - from);
  return Paint([=](Vec2 at) { return Lerp(first, last, glm::dot(at - from, slope)); });
}

Paint Vertical(float from, float to, std::vector<Colour> colours) {
  return Paint([=, colours = std::move(colours)](Vec2 at) {
    const float place = InverseLerp(from, to, at.y) * float(colours.size() - 1);
    // Stops one short of the last colour, so that `below + 1` exists. With three colours the top
    // gives place 2, below 1 and a mix of 1: the last colour. There must be at least two colours.
    const size_t below = std::min(size_t(place), colours.size() - 2);
    return Lerp(colours[below], colours[below + 1], place - float(below));
  });
}

Paint Radial(Vec2 centre, float radius, Colour inner, Colour outer) {
  return Paint([=](Vec2 at) { return Lerp(inner, outer, glm::distance(at, centre) / radius); });
}

Paint Mottled(const Paint& base, Vec2 lump, float strength) {
  // `base` is captured as a copy, so a temporary may be passed.
  return Paint(
      [=](Vec2 at) { return (base.shade ? base.shade(at) : base.colour).Shaded(1.f + strength * Noise(at / lump)); });
}

}  // namespace content::ui
