/*
 * Builds the collision shapes behind a collider's geometry, each pairing a Bullet shape with
 * bounds, facets and ray answers in the engine's own terms. Shape::Make visits the geometry with
 * ShapeMaker, which returns null for empty points, meshes or fields before a constructor would
 * read them. Convex shapes derive their facets from a skin that is wrapped once around their
 * outline, while meshes and terrain feed their triangles through FacetMaker and NearestTriangle.
 * Hulls and terrain are moved to their centre, and offset_ keeps the shift.
 */
#include "engine/physics/collision/shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/physics/height_field.h"
#include "engine/physics/simulation/bullet.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Corners = std::array<Vec3, 3>;

// A floor for a box's full sides, a capsule's radius and the proportions that Outermost divides
// by, so that a zero scale leaves neither an empty shape nor a division by zero.
constexpr float kSmallestSize = 0.002f;
/// Metres of rounding that keep Bullet on its quick path for shallow contacts.
constexpr float kMargin = 0.01f;
// Equals the 6 axis and 42 spiral directions of Outermost, which keeps at most one point for each.
constexpr size_t kMostHullPoints = 48;

Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds;
  for (Vec3 point : points) bounds.Include(point);
  return bounds;
}

/// Turns local triangles into facets.
class FacetMaker : public btTriangleCallback {
 public:
  FacetMaker(const Pose& pose, Facet::Solid solid, std::vector<Facet>& facets)
      : origin_(pose.position), axes_(glm::mat3_cast(glm::dquat(pose.rotation))), solid_(solid), facets_(facets) {}

  void Add(const Corners& local) {
    const std::array<Exact3, 3> corners{Place(local[0]), Place(local[1]), Place(local[2])};
    // The order of the local corners decides which side is the front. The length of this product
    // is twice the triangle's area, and a sliver is dropped because its normal would come from
    // dividing by almost nothing.
    const Exact3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const double area = glm::length(cross);
    if (area > 1e-10) facets_.push_back({corners, cross / area, solid_});
  }
  void processTriangle(btVector3* corners, int, int) override {
    Add({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

 private:
  Exact3 Place(Vec3 local) const { return origin_ + axes_ * Exact3(local); }

  Exact3 origin_;
  glm::dmat3 axes_;
  Facet::Solid solid_;
  std::vector<Facet>& facets_;
};

/// Keeps the nearest triangle along a ray through a mesh or terrain.
class NearestTriangle : public btTriangleRaycastCallback {
 public:
  /// Only the stretch within `bounds` is searched, which keeps a very long ray exact.
  NearestTriangle(const Pose& pose, const Ray& ray, float distance, const Bounds& bounds)
      : btTriangleRaycastCallback({}, {}), rotation_(pose.rotation) {
    const Quat back = glm::conjugate(pose.rotation);
    const Ray local{back * (ray.origin - pose.position), back * ray.direction};
    const Bounds box = Grown(bounds, 0.1f);
    // Cuts the ray down to the part inside the box, axis by axis. With a box from -1.1 to 1.1, an
    // origin at -10 and a direction of 1, the stretch runs from 8.9 to 11.1. If the box is missed,
    // lies behind or is too far off, start_ does not stay below end_ and CanHit refuses the
    // search.
    end_ = distance;
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to these two faces would divide by zero. The axis is left out, and a ray
      // that passes beside the box then merely finds no triangle.
      if (local.direction[i] == 0.f) continue;
      const float a = (box.min[i] - local.origin[i]) / local.direction[i];
      const float b = (box.max[i] - local.origin[i]) / local.direction[i];
      start_ = std::max(start_, std::min(a, b));
      end_ = std::min(end_, std::max(a, b));
    }
    m_from = ToBullet(local.At(start_));
    m_to = ToBullet(local.At(end_));
  }

  bool CanHit() const { return start_ < end_; }
  // In the shape's own space, and meaningful only after a hit, since the fraction starts at the
  // far end.
  Vec3 LocalPoint() const { return FromBullet(m_from.lerp(m_to, m_hitFraction)); }
  // Bullet takes the returned fraction as its new limit, so later triangles must be nearer;
  // returning the old one ignores this triangle. The normal comes on the ray's side, so one that
  // points down means a hit from beneath. Fractions count along the shortened stretch: 0.5 between
  // 8.9 and 11.1 is a distance of 10.
  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int index) override {
    if (onlyFromAbove && normal.y() < 0.f) return m_hitFraction;
    hit = Shape::RayHit{glm::mix(start_, end_, fraction), rotation_ * FromBullet(normal)};
    triangle = size_t(index);
    return fraction;
  }

  bool onlyFromAbove = false;
  std::optional<Shape::RayHit> hit;
  size_t triangle = 0;

 private:
  Quat rotation_;
  float start_ = 0.f, end_ = 0.f;
};

/// Its facets are worked out when first asked for: most trunks and rocks never meet a tyre or a ray.
class ConvexShape : public Shape {
 public:
  void CollectFacets(const Pose& pose, const Bounds& region, std::vector<Facet>& facets) const override {
    // The box around the turned region is larger than the region itself, so some facets collected
    // here may lie outside it, but none that reaches in is lost.
    const Bounds local = Placed(region, Inverse(pose));
    FacetMaker maker(pose, Facet::Solid::kBehind, facets);
    for (const Corners& corners : Skin()) {
      if (Overlap(BoundsOf(corners), local)) maker.Add(corners);
    }
  }

  std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const override {
    // Keeps its memory between calls. All convex shapes share it, so their raycasts must run one
    // at a time.
    static std::vector<Facet> facets;
    facets.clear();
    CollectFacets(pose, Grown(BoundsOf(std::array{ray.origin, ray.At(distance)}), kMargin), facets);
    // A ray enters a convex skin by the front only once, so the first entry found is also the
    // nearest. A ray that starts inside meets no front and hits nothing.
    for (const Facet& facet : facets) {
      const std::optional<float> entry = facet.Intersect(ray);
      if (entry && *entry <= distance) return RayHit{*entry, facet.normal};
    }
    return {};
  }

 private:
  virtual std::vector<Vec3> Outline() const = 0;

  const std::vector<Corners>& Skin() const {
    // Must wait until the derived constructor has finished, because Outline is virtual and reads
    // that shape's fields.
    if (!skin_) skin_ = Wrap(Outline());
    return *skin_;
  }

  // Needs at least one point. Each face of the hull may have many corners and is cut into a fan
  // from its first: a face 0, 1, 2, 3 gives the triangles 0, 1, 2 and 0, 2, 3.
  static std::vector<Corners> Wrap(const std::vector<Vec3>& points) {
    btConvexHullComputer hull;
    hull.compute(glm::value_ptr(points[0]), sizeof(Vec3), int(points.size()), 0.f, 0.f);
    // Goes back to the given point instead of the hull's computed copy, so the skin's corners
    // match the outline exactly.
    const auto point = [&](int vertex) { return points[size_t(hull.original_vertex_index[vertex])]; };
    std::vector<Corners> skin;
    for (int face = 0; face < hull.faces.size(); ++face) {
      const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
      const int apex = first->getSourceVertex();
      for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace()) {
        skin.push_back({point(apex), point(edge->getSourceVertex()), point(edge->getTargetVertex())});
      }
    }
    return skin;
  }

  mutable std::optional<std::vector<Corners>> skin_;
};

class BoxShape : public ConvexShape {
 public:
  explicit BoxShape(Vec3 size) {
    bounds_ = Bounds::Around({}, glm::max(glm::abs(size), kSmallestSize));
    // The box is centred on the origin, so its upper corner is also the half extents that Bullet
    // expects.
    bullet_ = std::make_unique<btBoxShape>(ToBullet(bounds_.max));
    // Only ever lowers the margin: one that is already smaller, as for a thin box, stays.
    bullet_->setMargin(std::min(bullet_->getMargin(), kMargin));
  }

 private:
  std::vector<Vec3> Outline() const override {
    std::vector<Vec3> corners;
    // Each bit of i picks the low or high side of one axis: 5 gives high x, low y, high z.
    for (int i = 0; i < 8; ++i) corners.push_back(glm::mix(bounds_.min, bounds_.max, glm::bvec3(i & 1, i & 2, i & 4)));
    return corners;
  }
};

class CapsuleShape : public ConvexShape {
 public:
  CapsuleShape(const Collider::Capsule& capsule, Vec3 scale) : axis_(int(capsule.axis)) {
    scale = glm::abs(scale);
    // A capsule must stay round, so the larger of the two scales across its axis counts for both.
    // With no height it is a sphere, and the scale along the axis joins in.
    float girth = std::max(scale[(axis_ + 1) % 3], scale[(axis_ + 2) % 3]);
    if (capsule.height == 0.f) girth = std::max(girth, scale[axis_]);
    radius_ = std::max(std::abs(capsule.radius) * girth, kSmallestSize);
    // The height includes both caps. A height of 2 with a radius of 0.5 puts the tip at 0.5 and
    // leaves a straight part of 1, which is the length that Bullet's capsules take. Too short a
    // height gives a tip of 0, hence a sphere.
    tip_[axis_] = std::max(capsule.height * scale[axis_] * 0.5f - radius_, 0.f);
    bounds_ = Grown({-tip_, tip_}, radius_);
    bullet_ = MakeBullet(2.f * tip_[axis_]);
  }

  // Meets the round capsule itself, not the 16-sided skin that CollectFacets hands out. The normal
  // points from the nearest place on the axis to the hit.
  std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const override {
    const Exact3 from = pose.position - pose.rotation * tip_, to = pose.position + pose.rotation * tip_;
    const std::optional<float> entry = IntersectCapsule(ray, from, to, radius_);
    if (!entry || *entry > distance) return {};
    const Exact3 point = ray.At(*entry);
    return RayHit{*entry, Normalized(Vec3(point - glm::mix(from, to, NearestShare(from, to, point))))};
  }

 private:
  std::unique_ptr<btCollisionShape> MakeBullet(float straight) const {
    if (straight == 0.f) return std::make_unique<btSphereShape>(radius_);
    if (axis_ == 0) return std::make_unique<btCapsuleShapeX>(radius_, straight);
    if (axis_ == 1) return std::make_unique<btCapsuleShape>(radius_, straight);
    return std::make_unique<btCapsuleShapeZ>(radius_, straight);
  }

  // Rings at 0, 30, 60 and 90 degrees of latitude, the last a single pole, make 49 points on one
  // cap. Their opposites form the other cap, 98 in all.
  std::vector<Vec3> Outline() const override {
    constexpr int kSides = 16, kRings = 3;
    std::vector<Vec3> points;
    for (int ring = 0; ring <= kRings; ++ring) {
      const float latitude = 0.5f * kPi * float(ring) / kRings;
      for (int side = 0; side < (ring == kRings ? 1 : kSides); ++side) {
        const float longitude = 2.f * kPi * float(side) / kSides;
        Vec3 direction;
        direction[axis_] = std::sin(latitude);
        direction[(axis_ + 1) % 3] = std::cos(latitude) * std::cos(longitude);
        direction[(axis_ + 2) % 3] = std::cos(latitude) * std::sin(longitude);
        points.push_back(tip_ + direction * radius_);
        points.push_back(-points.back());
      }
    }
    return points;
  }

  int axis_;
  float radius_;
  Vec3 tip_;  ///< The centre of one cap; the other is opposite.
};

class HullShape : public ConvexShape {
 public:
  HullShape(std::span<const Vec3> points, Vec3 scale) : points_(Distinct(points)) {
    // Points from 0 to 4 along an axis become -2 to 2 with an offset of 2. The span must not be
    // empty, since the first point's address is taken below.
    for (Vec3& point : points_) point *= scale;
    offset_ = BoundsOf(points_).Centre();
    for (Vec3& point : points_) point -= offset_;
    // Bullet lays a hull's margin around its points, so the bounds grow by as much.
    bounds_ = Grown(BoundsOf(points_), kMargin);
    auto hull = std::make_unique<btConvexHullShape>(glm::value_ptr(points_[0]), int(points_.size()), int(sizeof(Vec3)));
    hull->setMargin(kMargin);
    // Bullet cached the hull's box with the margin it had at construction, so the box has to be
    // computed again after the change.
    hull->recalcLocalAabb();
    bullet_ = std::move(hull);
  }

 private:
  static void AddOnce(std::vector<Vec3>& points, Vec3 point) {
    if (std::ranges::find(points, point) == points.end()) points.push_back(point);
  }

  static std::vector<Vec3> Distinct(std::span<const Vec3> points) {
    std::vector<Vec3> distinct;
    for (Vec3 point : points) {
      AddOnce(distinct, point);
      // The choice starts afresh from all the points, because those gathered so far are just the
      // first in the list and not the outer ones.
      if (distinct.size() > kMostHullPoints) return Outermost(points);
    }
    return distinct;
  }

  /// The farthest points in directions that are spread evenly over the shape's own proportions.
  static std::vector<Vec3> Outermost(std::span<const Vec3> points) {
    constexpr int kSpiral = 42;
    constexpr float kGoldenAngle = 2.39996f;
    const Vec3 size = glm::max(BoundsOf(points).Size(), kSmallestSize);
    std::vector<Vec3> kept;
    const auto keepFarthest = [&](Vec3 direction) {
      AddOnce(kept, std::ranges::max(points, {}, [&](Vec3 point) { return glm::dot(point, direction); }));
    };
    // With the extremes of every axis kept, the reduced hull has the same bounding box as all the
    // points.
    for (Vec3 axis : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) keepFarthest(axis);
    for (int i = 0; i < kSpiral; ++i) {
      // Even steps in y cut the sphere into bands of equal area, from 0.976 for the first point to
      // -0.976 for the last.
      const float y = 1.f - (2.f * float(i) + 1.f) / kSpiral, ring = std::sqrt(1.f - y * y);
      // Dividing the direction by the size ranks the points as if the shape were first squeezed
      // into a cube, so a long plank does not spend nearly all its points on its two ends.
      keepFarthest(Vec3(ring * std::cos(kGoldenAngle * float(i)), y, ring * std::sin(kGoldenAngle * float(i))) / size);
    }
    return kept;
  }

  std::vector<Vec3> Outline() const override { return points_; }

  std::vector<Vec3> points_;
};

class MeshShape : public Shape {
 public:
  MeshShape(const Mesh& mesh, Vec3 scale)
      : positions_(mesh.positions), uvs_(mesh.uvs), indices_(mesh.indices.begin(), mesh.indices.end()) {
    for (Vec3& position : positions_) position *= scale;
    bounds_ = Grown(BoundsOf(positions_), kMargin);
    // Bullet keeps pointers into indices_ and positions_ and copies neither, so both vectors must
    // stay as they are from here on. The positions are scaled before this, because the tree below
    // is built from them at once.
    triangles_.emplace(mesh.TriangleCount(), indices_.data(), int(3 * sizeof(int)), mesh.VertexCount(),
                       glm::value_ptr(positions_[0]), int(sizeof(Vec3)));
    bullet_ = std::make_unique<btBvhTriangleMeshShape>(&*triangles_, true);
  }

  void CollectFacets(const Pose& pose, const Bounds& region, std::vector<Facet>& facets) const override {
    const Bounds local = Placed(region, Inverse(pose));
    FacetMaker maker(pose, Facet::Solid::kNeither, facets);
    Tree().processAllTriangles(&maker, ToBullet(local.min), ToBullet(local.max));
  }

  std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const override {
    NearestTriangle nearest(pose, ray, distance, bounds_);
    if (nearest.CanHit()) Tree().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    // A mesh without texture coordinates leaves the hit's uv at its default.
    if (nearest.hit && !uvs_.empty()) nearest.hit->uv = UvAt(nearest.triangle, nearest.LocalPoint());
    return nearest.hit;
  }

 private:
  btBvhTriangleMeshShape& Tree() const { return static_cast<btBvhTriangleMeshShape&>(*bullet_); }

  Vec2 UvAt(size_t triangle, Vec3 point) const {
    const auto vertex = [&](size_t corner) { return size_t(indices_[3 * triangle + corner % 3]); };
    Vec2 sum;
    float total = 0.f;
    for (size_t i = 0; i < 3; ++i) {
      // Each corner weighs as much as the small triangle opposite it. At corner 0 the other two
      // areas vanish, which leaves exactly its own uv; a triangle without area gives zero.
      const float area = glm::length(glm::cross(positions_[vertex(i + 1)] - point, positions_[vertex(i + 2)] - point));
      sum += uvs_[vertex(i)] * area;
      total += area;
    }
    return total > 0.f ? sum / total : Vec2{};
  }

  std::vector<Vec3> positions_;
  std::vector<Vec2> uvs_;
  std::vector<int> indices_;
  std::optional<btTriangleIndexVertexArray> triangles_;
};

class GroundShape : public Shape {
 public:
  explicit GroundShape(std::shared_ptr<const HeightField> field) : field_(std::move(field)) {
    constexpr int kUpAxis = 1;
    // Has to match the diagonal in HeightField::kCellTriangles, or Bullet's contacts would
    // disagree with the facets collected here.
    constexpr bool kOurDiagonal = true;
    const Bounds& extent = field_->LocalBounds();
    // The field counts from its corner, whereas Bullet centres terrain on its grid and on the
    // middle of the height range it is given. This offset makes up the difference.
    offset_ = extent.Centre();
    bounds_ = Grown(Bounds::Around({}, extent.Size()), kMargin);
    bounds_.min.y -= kDepth;
    // Bullet reads the heights in place, and field_ keeps them alive.
    bullet_ = std::make_unique<btHeightfieldTerrainShape>(field_->Columns(), field_->Rows(), field_->Heights().data(),
                                                          extent.min.y, extent.max.y, kUpAxis, kOurDiagonal);
    bullet_->setLocalScaling({field_->Spacing(), 1.f, field_->Spacing()});
  }

  const HeightField* Field() const override { return field_.get(); }

  void CollectFacets(const Pose& pose, const Bounds& region, std::vector<Facet>& facets) const override {
    // The world position of sample (0, 0). Only the pose's position enters, so the ground is taken
    // to be unturned.
    const Vec3 origin = pose.position - offset_, low = region.min - origin, high = region.max - origin;
    const Int2 first = field_->CellAt(low.x, low.z), last = field_->CellAt(high.x, high.z);
    FacetMaker maker({origin}, Facet::Solid::kBeneath, facets);
    for (int row = first.y; row <= last.y; ++row) {
      for (int column = first.x; column <= last.x; ++column) {
        for (int half : {0, 1}) {
          // Skips only what lies wholly below the region. Triangles above it stay, since something
          // that has sunk under the ground must still find the surface that pushes it out.
          const Corners corners = field_->Triangle({column, row}, half);
          if (std::max({corners[0].y, corners[1].y, corners[2].y}) >= low.y) maker.Add(corners);
        }
      }
    }
  }

  std::optional<RayHit> Raycast(const Pose& pose, const Ray& ray, float distance) const override {
    NearestTriangle nearest(pose, ray, distance, bounds_);
    nearest.onlyFromAbove = true;
    if (!nearest.CanHit()) return {};
    static_cast<btHeightfieldTerrainShape&>(*bullet_).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.hit) {
      // Back from the centre to the field's corner: on a field 100 m wide, a local x of -25
      // becomes 25, and u is 0.25.
      const Vec3 point = nearest.LocalPoint() + offset_, size = field_->LocalBounds().Size();
      nearest.hit->uv = {point.x / size.x, point.z / size.z};
    }
    return nearest.hit;
  }

 private:
  /// Metres below its lowest point down to which it still finds what has sunk in.
  static constexpr float kDepth = 2.f;

  std::shared_ptr<const HeightField> field_;
};

struct ShapeMaker {
  using Made = std::unique_ptr<Shape>;

  Vec3 scale;
  bool mustBeConvex;

  Made operator()(const Collider::Box& box) const { return std::make_unique<BoxShape>(box.size * scale); }
  Made operator()(const Collider::Capsule& capsule) const { return std::make_unique<CapsuleShape>(capsule, scale); }
  Made operator()(const Collider::Hull& hull) const {
    return hull.points.empty() ? nullptr : std::make_unique<HullShape>(hull.points, scale);
  }
  Made operator()(const Collider::Triangles& triangles) const {
    if (!triangles.mesh || triangles.mesh->TriangleCount() == 0) return nullptr;
    // As a hull the mesh loses its hollows and its texture coordinates.
    if (triangles.convex || mustBeConvex) return std::make_unique<HullShape>(triangles.mesh->positions, scale);
    return std::make_unique<MeshShape>(*triangles.mesh, scale);
  }
  Made operator()(const Collider::Ground& ground) const {
    return ground.field ? std::make_unique<GroundShape>(ground.field) : nullptr;
  }
};

}  // namespace

Shape::Shape() = default;
// Defined here, where Bullet's shape is a complete type; the header only declares it, and deleting
// it through the unique_ptr needs the whole.
Shape::~Shape() = default;

std::unique_ptr<Shape> Shape::Make(const Collider::Geometry& geometry, Vec3 scale, bool mustBeConvex) {
  return std::visit(ShapeMaker{scale, mustBeConvex}, geometry);
}

const btConvexShape* Shape::Convex() const {
  return bullet_->isConvex() ? static_cast<const btConvexShape*>(bullet_.get()) : nullptr;
}

}  // namespace engine
