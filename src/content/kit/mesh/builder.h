// The modelling kit. A model is a function that describes shapes to a Builder, in metres, x right, y up, z forward:
//
//     void Bench(mesh::Builder& b) {
//       b.Paint(palette::kPlank).Box({0, 0.45f, 0}, {1.6f, 0.06f, 0.4f}, 0.015f);
//       b.Paint(palette::kIron).Mirrored([&] { b.Beam({0.7f, 0, 0}, {0.6f, 0.42f, 0}, {0.05f, 0.35f}); });
//     }
//
//     mesh::Show(object, mesh::Cached("bench", Bench));  // see library.h
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "content/kit/mesh/outline.h"
#include "content/kit/mesh/shape.h"

namespace engine {
class Mesh;
}

namespace content::mesh {

/// Points in space: a tube's path, a loft's cross-section, a polygon.
using Path = std::vector<Vec3>;

/// The direction of an extrusion, or a lathe's axle. An outline's (x, y) stand for (z, y) along kX, the view from the
/// side; for (x, z) along kY, the plan; and for (x, y) along kZ, the view from behind.
enum class Axis { kX, kY, kZ };
enum class Ends { kCapped, kOpen };

/// Gives the texture coordinate of a point on a face with that normal, both in the finished mesh's space.
using Unwrap = std::function<Vec2(Vec3 position, Vec3 faceNormal)>;

/// An outline set up in space, at `along` on the axis: a cross-section for Loft.
Path Section(const Outline& outline, Axis axis, float along);
/// A path with its inner corners rounded, like a bent pipe.
Path Bent(const Path& path, float radius, int segments = 3);
/// A line that hangs `sag` metres low in its middle.
Path Hanging(Vec3 from, Vec3 to, float sag, int segments = 6);
/// A ring of `sides` points of the given radius round the origin in the xy plane, at `z`: a flat disc's outline.
Path Ring(float radius, int sides, float z = 0.f);
/// Six views of the box side by side, three across and two up, so that each side has its own part of a texture.
Unwrap BoxAtlas(const engine::Bounds& box);

/// Collects shapes and makes one vertex-coloured mesh of them. Shapes are flat shaded unless it says smooth here, and
/// closed ones face outward whichever way round their points were given.
class Builder {
 public:
  /// Holds a transform until the end of its block.
  class [[nodiscard]] Scope {
   public:
    Scope(Builder& builder, const engine::Mat4& transform);
    Scope(const Scope&) = delete;
    ~Scope() { builder_.frame_ = outer_; }

   private:
    Builder& builder_;
    engine::Mat4 outer_;
  };

  Builder() = default;
  /// A builder for a distant view, whose shapes may stray from the modelled ones by up to `tolerance` metres: round
  /// things get only the sides that this needs, lumps coarser facets, and narrower bevels are left off.
  explicit Builder(float tolerance) : tolerance_(tolerance) {}

  // The pen

  /// The colour of the shapes that follow.
  Builder& Paint(Colour colour);
  /// `auto cab = b.At({0, 1, 2});` moves, turns and scales the shapes that follow in this block. Scopes nest.
  Scope At(Vec3 position, Vec3 degrees = {}, Vec3 scale = Vec3{1});
  Scope At(const engine::Pose& pose);
  /// Draws once as written and once mirrored along the axis: left and right by default.
  void Mirrored(const std::function<void()>& draw, Axis axis = Axis::kX);
  /// Draws `count` times, turned evenly about the axis: spokes, wheel nuts, tread blocks.
  void Around(Axis axis, int count, const std::function<void()>& draw);
  /// Draws `count` times, each moved by one more `step`.
  void Row(int count, Vec3 step, const std::function<void()>& draw);

  // Boxes: 12 triangles, or 44 with a bevel

  Shape& Box(Vec3 centre, Vec3 size, float bevel = 0.f);
  /// Stands on `base`. Sizes are (x, z); the top is moved by `lean`. A top of no width makes a ridge or a point.
  Shape& TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, float bevel = 0.f, Vec2 lean = {});
  /// A bar between two points; `section` is its width and height.
  Shape& Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0.f);

  // From outlines

  /// A prism between two places on the axis, with the rims of both ends bevelled.
  Shape& Extrude(const Outline& outline, Axis axis, float from, float to, float bevel = 0.f);
  /// A skin over cross-sections that all have the same number of points.
  Shape& Loft(const std::vector<Path>& sections, Ends ends = Ends::kCapped);
  /// Turns a profile of (radius, place on the axis) about the axis. Start and end at radius 0 for a solid, or repeat
  /// the first point for a ring. Smooth.
  Shape& Lathe(const std::vector<Vec2>& profile, Axis axis = Axis::kY, int sides = 12);
  /// Draws an outline along a path, its y kept up: rails, bumpers, kerbs.
  Shape& Sweep(const Outline& outline, const Path& path, Ends ends = Ends::kCapped);

  // Round things, all smooth but the blob

  Shape& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10, float bevel = 0.f);
  Shape& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10, Ends ends = Ends::kCapped);
  Shape& Tube(const Path& path, float radius, int sides = 6, Ends ends = Ends::kCapped);
  Shape& Torus(Vec3 centre, Axis axis, float radius, float tubeRadius, int sides = 14, int tubeSides = 6);
  Shape& Sphere(Vec3 centre, float radius, int sides = 10) { return Ellipsoid(centre, Vec3{radius}, sides); }
  Shape& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10);
  /// A faceted lump, for rocks and foliage. `roughness` is a share of the radius; `detail` 0, 1 or 2 gives 20, 80 or
  /// 320 triangles.
  Shape& Blob(Vec3 centre, Vec3 radii, float roughness = 0.2f, int seed = 0, int detail = 1);

  // Surfaces

  /// One flat face that looks towards `facing`.
  Shape& Polygon(const Path& corners, Vec3 facing);
  /// A flat polygon in space, given a thickness about its plane: a windscreen, a roof slope.
  Shape& Plate(const Path& corners, float thickness);
  /// An empty shape to fill by hand, or a copy of another.
  Shape& Add(Shape shape = {});

  bool IsEmpty() const { return pieces_.empty(); }
  /// The mesh has texture coordinates only when it is given an unwrap.
  std::shared_ptr<engine::Mesh> Build(const Unwrap& unwrap = {}) const;
  /// A mesh for the distance, without the shapes that are both narrower than `width` and shorter than 5 times that.
  std::shared_ptr<engine::Mesh> BuildCoarse(float width) const;
  /// The points of each shape that was marked solid, for convex colliders.
  std::vector<Path> Hulls() const;

 private:
  struct Piece {
    Shape shape;
    engine::Mat4 frame;

    void BakeInto(engine::Mesh& mesh, const Unwrap& unwrap) const;
  };

  /// Lathe with exactly that many sides.
  Shape& Revolve(const std::vector<Vec2>& profile, Axis axis, int sides);
  /// As many of `sides` as a round thing of that radius needs to keep within that share of the tolerance.
  int SidesFor(float radius, int sides, float share = 1.f) const;
  float BevelFor(float bevel) const { return bevel < tolerance_ ? 0.f : bevel; }

  std::deque<Piece> pieces_;
  engine::Mat4 frame_{1};
  Colour colour_;
  float tolerance_ = 0.f;
};

}  // namespace content::mesh
