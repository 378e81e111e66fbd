#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace content::mesh {

using engine::Colour;
using engine::Vec2;
using engine::Vec3;

/// One piece of a model, as a Builder's methods return it. Its own methods chain, and work in the space in which it
/// was made:
///
///     b.Box({0, 1, 2}, {1.6f, 0.1f, 1.2f}, 0.03f).Turn({8, 0, 0}).Paint(palette::kRed).Subdivide(0.25f);
class Shape {
 public:
  struct Triangle {
    std::array<int, 3> corners;  ///< Clockwise seen from outside.
    Colour colour;
  };
  struct Point {
    Vec3 position;
    Colour tint;  ///< Multiplies the colour of the triangles that meet here.
  };

  // Pose

  Shape& Move(Vec3 offset);
  /// About the middle of its bounds.
  Shape& Turn(Vec3 degrees);
  Shape& TurnAbout(Vec3 pivot, Vec3 degrees);
  /// About the middle of its bounds. Factors are positive; to mirror, see Builder::Mirrored.
  Shape& Scale(Vec3 factors);

  // Form

  /// Splits triangles until no edge is longer, which lets a panel dent or bend. Leaves no cracks.
  Shape& Subdivide(float longestEdge);
  Shape& Deform(const std::function<Vec3(Vec3)>& moved);
  /// Moves points by up to `metres`, in lumps about `lumpSize` across.
  Shape& Roughen(float metres, float lumpSize = 1.f, int seed = 0);
  /// Turns the faces to the other side: the inside of a tub.
  Shape& Invert();
  /// Adds the other side of every face: flags, leaves, sheet metal.
  Shape& TwoSided();
  /// Drops the faces for which `hidden(centre, normal)` holds: openings, and undersides that nobody sees.
  Shape& Cut(const std::function<bool(Vec3, Vec3)>& hidden);

  // Shading

  /// Faces that meet at less than this angle are shaded as one curved surface.
  Shape& Smooth(float creaseDegrees = 50.f);
  Shape& Flat() { return Smooth(0.f); }
  Shape& Paint(Colour colour);
  /// Face by face: `colourOf(centre, normal)`.
  Shape& Paint(const std::function<Colour(Vec3, Vec3)>& colourOf);
  /// Paints the faces that look within `degrees` of `direction`: a log's ends, moss on a rock.
  Shape& PaintFacing(Vec3 direction, Colour colour, float degrees = 45.f);
  /// Darkens towards the bottom, where the colour is multiplied by `factor`, as if less light got there.
  Shape& ShadeDown(float factor = 0.7f);
  /// Makes each face up to this fraction lighter or darker.
  Shape& Mottle(float amount = 0.06f, int seed = 0);

  // Collision

  /// Its convex hull is one of the Builder's Hulls.
  Shape& Solid();
  /// Solid, and not drawn: one plain volume for a heap of details.
  Shape& Unseen();
  bool IsSolid() const { return solid_; }

  // Making one by hand

  int AddPoint(Vec3 position);
  /// A flat or nearly flat polygon, clockwise seen from outside. It may be concave.
  void AddFace(std::span<const int> corners, Colour colour);

  const std::vector<Point>& Points() const { return points_; }
  const std::vector<Triangle>& Triangles() const { return triangles_; }
  float Crease() const { return crease_; }
  engine::Bounds Bounds() const;
  Vec3 CentreOf(const Triangle& triangle) const;
  /// Points outward; as long as twice the triangle's area.
  Vec3 AreaOf(const Triangle& triangle) const;
  /// Of a closed shape; negative when it is inside out.
  float Volume() const;

 private:
  void AddTriangle(int a, int b, int c, Colour colour);
  bool AddConvexQuad(std::span<const int> corners, Vec3 normal, Colour colour);
  bool SplitLongEdges(float longestEdge);

  std::vector<Point> points_;
  std::vector<Triangle> triangles_;
  float crease_ = 0.f;
  bool solid_ = false;
};

}  // namespace content::mesh
