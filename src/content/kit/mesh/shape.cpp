/*
 * Edits a list of points and a list of triangles that index into it. Nearly all changes of pose
 * and form go through Deform, which moves points and leaves the triangles alone, while painting
 * changes triangles and ShadeDown changes points. Normals are worked out from the order of a
 * triangle's corners when asked for, so nothing has to be kept up to date after a move. Calls act
 * at once and in order, so one that reads positions or normals sees what the earlier ones left.
 */
#include "content/kit/mesh/shape.h"

#include <map>

#include "content/kit/mesh/outline.h"
#include "content/kit/noise.h"

namespace content::mesh {

using namespace engine;

Shape& Shape::Move(Vec3 offset) {
  return Deform([&](Vec3 p) { return p + offset; });
}

Shape& Shape::Turn(Vec3 degrees) { return TurnAbout(Bounds().Centre(), degrees); }

Shape& Shape::TurnAbout(Vec3 pivot, Vec3 degrees) {
  const Quat turn = Euler(degrees);
  return Deform([&](Vec3 p) { return pivot + turn * (p - pivot); });
}

Shape& Shape::Scale(Vec3 factors) {
  // Taken once, before any point moves, since the bounds change as the points do.
  const Vec3 centre = Bounds().Centre();
  return Deform([&](Vec3 p) { return centre + (p - centre) * factors; });
}

Shape& Shape::Subdivide(float longestEdge) {
  // A pass that splits something is followed by another, until one finds nothing to do. A limit of
  // 0 or less leaves the shape as it is.
  while (longestEdge > 0.f && SplitLongEdges(longestEdge)) {
  }
  return *this;
}

// Whether an edge is split depends on the edge alone, so the triangles on its two sides agree in the end.
bool Shape::SplitLongEdges(float longestEdge) {
  // Keyed by the two ends in rising order, so both triangles at an edge get the same middle point
  // whichever way they run along it.
  std::map<std::pair<int, int>, int> middles;
  const auto middleOf = [&](int a, int b) {
    const auto [found, isNew] = middles.try_emplace(std::minmax(a, b), int(points_.size()));
    if (isNew) {
      // The tint is averaged as well, so shading done before a split carries on across it.
      points_.push_back(
          {(points_[a].position + points_[b].position) * 0.5f, (points_[a].tint + points_[b].tint) * 0.5f});
    }
    return found->second;
  };
  for (size_t i = 0; i < triangles_.size();) {
    auto corners = triangles_[i].corners;
    const auto length = [&](int edge) {
      return glm::distance(points_[corners[edge]].position, points_[corners[(edge + 1) % 3]].position);
    };
    const int longest = std::max({0, 1, 2}, [&](int a, int b) { return length(a) < length(b); });
    // Moves on only when this triangle is done: a split one is tested again in place, and its
    // other half waits at the end of the list. With a limit of 0.3, an edge of 1 is halved twice,
    // to 0.25.
    if (length(longest) <= longestEdge) {
      ++i;
      continue;
    }
    // Brings the longest edge to the front without changing which way round the triangle runs.
    std::rotate(corners.begin(), corners.begin() + longest, corners.end());
    const int middle = middleOf(corners[0], corners[1]);
    triangles_[i].corners = {corners[0], middle, corners[2]};
    triangles_.push_back({{middle, corners[1], corners[2]}, triangles_[i].colour});
  }
  return !middles.empty();
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& moved) {
  // The corners keep their order, so a function that mirrors the shape turns it inside out and
  // needs Invert after it.
  for (Point& point : points_) point.position = moved(point.position);
  return *this;
}

Shape& Shape::Roughen(float metres, float lumpSize, int seed) {
  return Deform([&](Vec3 p) {
    const Vec3 at = p / lumpSize;
    // Three noise seeds make the axes move independently, and neighbouring values of `seed` share
    // none: 0 uses 0 to 2, and 1 uses 3 to 5. Points at one place move alike, so seams stay shut.
    return p + Vec3{Noise(at, seed * 3), Noise(at, seed * 3 + 1), Noise(at, seed * 3 + 2)} * metres;
  });
}

Shape& Shape::Invert() {
  for (Triangle& triangle : triangles_) std::swap(triangle.corners[1], triangle.corners[2]);
  return *this;
}

Shape& Shape::TwoSided() {
  Shape back = *this;
  back.Invert();
  for (Triangle triangle : back.triangles_) {
    // The back's points go in after the front's, so its indices shift by their count: with 8
    // points, corner 3 becomes 11.
    for (int& corner : triangle.corners) corner += int(back.points_.size());
    triangles_.push_back(triangle);
  }
  points_.insert(points_.end(), back.points_.begin(), back.points_.end());
  return *this;
}

Shape& Shape::Cut(const std::function<bool(Vec3, Vec3)>& hidden) {
  // Only triangles go. Their points stay, and still count for Bounds and so for what Turn and
  // Scale take as the middle.
  std::erase_if(triangles_, [&](const Triangle& t) { return hidden(CentreOf(t), glm::normalize(AreaOf(t))); });
  return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
  crease_ = creaseDegrees;
  return *this;
}

Shape& Shape::Paint(Colour colour) {
  // Replaces what Mottle did to the colours, so mottle after painting. ShadeDown works on the
  // points' tint and outlasts this.
  for (Triangle& triangle : triangles_) triangle.colour = colour;
  return *this;
}

Shape& Shape::Paint(const std::function<Colour(Vec3, Vec3)>& colourOf) {
  for (Triangle& t : triangles_) t.colour = colourOf(CentreOf(t), glm::normalize(AreaOf(t)));
  return *this;
}

Shape& Shape::PaintFacing(Vec3 direction, Colour colour, float degrees) {
  for (Triangle& triangle : triangles_) {
    if (Angle(glm::normalize(AreaOf(triangle)), direction) <= degrees) triangle.colour = colour;
  }
  return *this;
}

Shape& Shape::ShadeDown(float factor) {
  // The type needs its namespace here, as the method of the same name hides it.
  const engine::Bounds bounds = Bounds();
  for (Point& point : points_) {
    // Runs from 0 at the top to 1 at the bottom: with a factor of 0.7, a point halfway down is
    // multiplied by 0.85. Long triangles get the shade only at their corners, and a second call
    // multiplies again.
    point.tint = point.tint.Shaded(Lerp(1.f, factor, InverseLerp(bounds.max.y, bounds.min.y, point.position.y)));
  }
  return *this;
}

// Keyed by the plane, so that the triangles of one flat face stay alike.
Shape& Shape::Mottle(float amount, int seed) {
  for (Triangle& triangle : triangles_) {
    const Vec3 normal = glm::normalize(AreaOf(triangle));
    // The dot product is the plane's distance from the origin, so parallel faces at 0 and 1 get
    // keys 7.3 and 10.4 along their normal. Without the constant, all planes through the origin
    // would share one key.
    const Vec3 key = normal * (7.3f + glm::dot(normal, CentreOf(triangle)) * 3.1f);
    triangle.colour = triangle.colour.Shaded(1.f + amount * Noise(key, seed));
  }
  return *this;
}

Shape& Shape::Solid() {
  solid_ = true;
  return *this;
}

Shape& Shape::Unseen() {
  // The points stay, as the hull and Bounds still need them.
  triangles_.clear();
  return Solid();
}

int Shape::AddPoint(Vec3 position) {
  points_.push_back({position, kWhite});
  return int(points_.size()) - 1;
}

void Shape::AddFace(std::span<const int> corners, Colour colour) {
  if (corners.size() < 3) return;
  if (corners.size() == 3) return AddTriangle(corners[0], corners[1], corners[2], colour);

  const Vec3 origin = points_[corners[0]].position;
  Vec3 normal;
  for (size_t i = 2; i < corners.size(); ++i) {
    // A fan from the first corner. Parts that turn backwards at a concave corner subtract, so the
    // sum still points the polygon's way.
    normal += glm::cross(points_[corners[i - 1]].position - origin, points_[corners[i]].position - origin);
  }
  if (corners.size() == 4 && AddConvexQuad(corners, normal, colour)) return;

  const Vec3 size = glm::abs(normal);
  // Drops the axis that the face looks along most, so the flattened figure has the largest area
  // and cannot shrink to a line. It may come out running either way round, which Triangulate
  // allows.
  const int axis = size.x > size.y && size.x > size.z ? 0 : (size.y > size.z ? 1 : 2);
  Outline flat;
  flat.reserve(corners.size());
  for (int corner : corners) {
    const Vec3 p = points_[corner].position - origin;
    flat.push_back({p[(axis + 1) % 3], p[(axis + 2) % 3]});
  }
  for (const auto& [a, b, c] : Triangulate(flat)) AddTriangle(corners[a], corners[b], corners[c], colour);
}

// Most faces are such, and spared the general method.
bool Shape::AddConvexQuad(std::span<const int> corners, Vec3 normal, Colour colour) {
  const auto at = [&](int i) { return points_[corners[i % 4]].position; };
  for (int i = 0; i < 4; ++i) {
    // A corner that is straight or bends inward sends the face to the general method.
    if (glm::dot(glm::cross(at(i + 1) - at(i), at(i + 2) - at(i + 1)), normal) <= 0.f) return false;
  }
  // Cuts along the shorter diagonal. When they are equal, as in a rectangle, it takes the one from
  // 1 to 3, as Triangulate does.
  const int first = glm::distance(at(0), at(2)) < glm::distance(at(1), at(3)) * 0.999f ? 0 : 1;
  AddTriangle(corners[first], corners[first + 1], corners[first + 2], colour);
  AddTriangle(corners[first], corners[first + 2], corners[(first + 3) % 4], colour);
  return true;
}

void Shape::AddTriangle(int a, int b, int c, Colour colour) {
  constexpr float kNoArea = 1e-16f;
  const Triangle triangle{{a, b, c}, colour};
  // Drops slivers and collapsed faces, which have no normal to speak of. The limit is on the
  // square of twice the area, so it stands for an area of 5e-9.
  if (LengthSquared(AreaOf(triangle)) > kNoArea) triangles_.push_back(triangle);
}

Bounds Shape::Bounds() const {
  engine::Bounds bounds;
  for (const Point& point : points_) bounds.Include(point.position);
  return bounds;
}

Vec3 Shape::CentreOf(const Triangle& triangle) const {
  const auto [a, b, c] = triangle.corners;
  return (points_[a].position + points_[b].position + points_[c].position) / 3.f;
}

Vec3 Shape::AreaOf(const Triangle& triangle) const {
  const auto [a, b, c] = triangle.corners;
  return glm::cross(points_[b].position - points_[a].position, points_[c].position - points_[a].position);
}

float Shape::Volume() const {
  const Vec3 origin = Bounds().Centre();
  float volume = 0.f;
  for (const Triangle& triangle : triangles_) volume += glm::dot(CentreOf(triangle) - origin, AreaOf(triangle));
  // Each triangle makes a pyramid with the origin, a third of base times height, and AreaOf is
  // twice the base; hence 6. For a cube of side 2 the sum is 48 and the volume 8.
  return volume / 6.f;
}

}  // namespace content::mesh
