/*
 * Keeps each shape with the transform that was current when it was added, and later bakes them all
 * into one mesh. Scopes change that transform for a block and put it back, so they must end in the
 * reverse order of their making. Baking works on a placed copy of each piece, and Baker appends
 * its vertices to whatever the mesh already holds. The pieces themselves stay as they were, so one
 * builder can give a full mesh, a coarse one and hulls.
 */
#include "content/kit/mesh/builder.h"

#include "engine/render/mesh.h"

namespace content::mesh {

using namespace engine;

namespace {

Vec3 Along(Axis axis) {
  Vec3 direction;
  direction[int(axis)] = 1.f;
  return direction;
}

/// Turns one shape, already in the mesh's space, into vertices. Corners that look alike share one.
class Baker {
 public:
  // Holds references to all three arguments, so a Baker must not outlive them. With no crease the
  // shape stays flat: facesAt_ is left empty, and NormalAt takes that as its sign.
  Baker(const Shape& shape, const Unwrap& unwrap, Mesh& mesh)
      : shape_(shape), unwrap_(unwrap), mesh_(mesh), latestVertex_(shape.Points().size(), kNone) {
    if (shape.Crease() > 0.f) FindFacesAtPoints();
  }

  void Bake() {
    for (const Shape::Triangle& triangle : shape_.Triangles()) {
      const Vec3 area = shape_.AreaOf(triangle);
      // A triangle without area has no direction, and normalising it would divide by zero.
      // FindFacesAtPoints skips the same ones.
      if (LengthSquared(area) == 0.f) continue;
      for (int point : triangle.corners)
        mesh_.indices.push_back(VertexFor(point, glm::normalize(area), triangle.colour));
    }
  }

 private:
  static constexpr int kNone = -1;
  struct Face {
    Vec3 normal;
    float weight;
  };

  // Weighing by area keeps broad panels flat and leaves the curve to their bevels.
  void FindFacesAtPoints() {
    facesAt_.resize(shape_.Points().size());
    for (const Shape::Triangle& triangle : shape_.Triangles()) {
      const Vec3 area = shape_.AreaOf(triangle);
      if (LengthSquared(area) == 0.f) continue;
      const auto at = [&](int corner) { return shape_.Points()[triangle.corners[corner % 3]].position; };
      for (int i = 0; i < 3; ++i) {
        // The angle at the corner evens out how a panel is split. A square's corner in one
        // triangle counts 90 degrees; cut by the diagonal, it counts 45 twice with the same areas,
        // so the sum is unchanged.
        const float opening = Angle(glm::normalize(at(i + 1) - at(i)), glm::normalize(at(i + 2) - at(i)));
        facesAt_[triangle.corners[i]].push_back({glm::normalize(area), glm::length(area) * opening});
      }
    }
  }

  Vec3 NormalAt(int point, Vec3 faceNormal) const {
    if (facesAt_.empty()) return faceNormal;
    // Compares cosines, where larger means closer: with a crease of 60 degrees, faces whose dot
    // product is 0.5 or more blend, and sharper edges stay hard. If the sum cancels out, the
    // face's own normal stands in.
    const float crease = std::cos(shape_.Crease() * kDegToRad);
    Vec3 sum;
    for (const Face& face : facesAt_[point]) {
      if (glm::dot(face.normal, faceNormal) >= crease) sum += face.normal * face.weight;
    }
    return LengthSquared(sum) > 0.f ? glm::normalize(sum) : faceNormal;
  }

  int VertexFor(int point, Vec3 faceNormal, Colour paint) {
    // About 0.8 degrees. Normals closer than this share a vertex, while colours and texture
    // coordinates must match exactly.
    constexpr float kSameDirection = 0.9999f;
    const auto [position, tint] = shape_.Points()[point];
    const Vec3 normal = NormalAt(point, faceNormal);
    const Colour colour = paint * tint;
    // Uses the face's normal, not the smoothed one, so that all three corners of a triangle get
    // the same side of a box atlas.
    const Vec2 uv = unwrap_ ? unwrap_(position, faceNormal) : Vec2{};
    // Vertices are numbered across the whole mesh, the chain within this shape. If 100 were there
    // before, vertex 103 has its link at entry 3.
    for (int v = latestVertex_[point]; v != kNone; v = earlierVertex_[v - firstVertex_]) {
      const bool sameUv = !unwrap_ || mesh_.uvs[v] == uv;
      if (sameUv && mesh_.colours[v] == colour && glm::dot(mesh_.normals[v], normal) > kSameDirection) return v;
    }
    // The link must be stored before the head is replaced, and the new number read before the
    // position is added.
    earlierVertex_.push_back(latestVertex_[point]);
    latestVertex_[point] = mesh_.VertexCount();
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.colours.push_back(colour);
    if (unwrap_) mesh_.uvs.push_back(uv);
    return latestVertex_[point];
  }

  const Shape& shape_;
  const Unwrap& unwrap_;
  Mesh& mesh_;
  // Initialised from mesh_, so it has to be declared after it. Taken before this shape adds
  // anything.
  int firstVertex_ = mesh_.VertexCount();
  std::vector<int> latestVertex_;   ///< By point: the head of the chain of its vertices.
  std::vector<int> earlierVertex_;  ///< By vertex: the next in that chain.
  std::vector<std::vector<Face>> facesAt_;
};

/// Gives back the room that the lists grew into while they were baked.
void Fit(Mesh& mesh) {
  mesh.positions.shrink_to_fit();
  mesh.normals.shrink_to_fit();
  mesh.uvs.shrink_to_fit();
  mesh.colours.shrink_to_fit();
  mesh.indices.shrink_to_fit();
}

}  // namespace

Unwrap BoxAtlas(const Bounds& box) {
  // Copies the box, because the function outlives the argument. The box needs some size on each
  // axis, as the position is divided by it.
  return [box](Vec3 position, Vec3 normal) {
    constexpr float kGutter = 0.02f;
    const Vec3 p = glm::clamp((position - box.min) / box.Size(), 0.f, 1.f);
    const Vec3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
    const Vec2 views[] = {{p.z, p.y}, {p.z, p.x}, {p.x, p.y}};
    const Vec2 cell{axis, normal[axis] > 0.f ? 1 : 0};
    // The gutter keeps each view 2% clear of its neighbours. The middle of the +z side is in cell
    // (2, 1) and gives (2.5 / 3, 1.5 / 2), about (0.83, 0.75).
    return (cell + kGutter + views[axis] * (1.f - 2.f * kGutter)) / Vec2{3, 2};
  };
}

Builder::Scope::Scope(Builder& builder, const Mat4& transform) : builder_(builder), outer_(builder.frame_) {
  // The new transform goes on the right, so it acts within the outer one: a move inside a turned
  // scope follows the turned axes.
  builder.frame_ = outer_ * transform;
}

Builder& Builder::Paint(Colour colour) {
  colour_ = colour;
  return *this;
}

Builder::Scope Builder::At(Vec3 position, Vec3 degrees, Vec3 scale) {
  // Built straight into the caller's variable, since a Scope can't be copied. If the result is
  // dropped, the frame goes back at once and the shapes that follow don't move.
  return {*this, Compose(position, Euler(degrees), scale)};
}

Builder::Scope Builder::At(const Pose& pose) { return {*this, Compose(pose.position, pose.rotation)}; }

// In these three every round starts with the same pen, whatever the last one left in it.

void Builder::Mirrored(const std::function<void()>& draw, Axis axis) {
  const Colour pen = colour_;
  draw();
  // Along kX the scale is (-1, 1, 1). That turns triangles inside out, which BakeInto puts right.
  const Scope mirror = Paint(pen).At({}, {}, Vec3{1} - Along(axis) * 2.f);
  draw();
}

void Builder::Around(Axis axis, int count, const std::function<void()>& draw) {
  const Colour pen = colour_;
  for (int i = 0; i < count; ++i) {
    // Divides by the count, not one less, so the last round doesn't fall on the first: 4 gives 0,
    // 90, 180 and 270 degrees.
    const Scope turned = Paint(pen).At({}, Along(axis) * (360.f * float(i) / float(count)));
    draw();
  }
}

void Builder::Row(int count, Vec3 step, const std::function<void()>& draw) {
  const Colour pen = colour_;
  for (int i = 0; i < count; ++i) {
    // Each scope ends with its round, so moves don't pile up: the first is unmoved and the fourth
    // is at three steps.
    const Scope moved = Paint(pen).At(step * float(i));
    draw();
  }
}

// The reference stays good while more shapes are added, because a deque doesn't move its elements
// when it grows at the end. The frame is copied now, so later scopes don't affect this piece.
Shape& Builder::Add(Shape shape) { return pieces_.emplace_back(Piece{std::move(shape), frame_}).shape; }

void Builder::Piece::BakeInto(Mesh& mesh, const Unwrap& unwrap) const {
  Shape placed = shape;
  placed.Deform([&](Vec3 p) { return Vec3(frame * Vec4(p, 1.f)); });
  // A negative determinant means an odd number of mirrorings, which reverses the winding; two
  // mirrorings cancel out and need nothing.
  if (glm::determinant(Mat3(frame)) < 0.f) placed.Invert();
  Baker(placed, unwrap, mesh).Bake();
}

std::shared_ptr<Mesh> Builder::Build(const Unwrap& unwrap) const {
  auto mesh = std::make_shared<Mesh>();
  for (const Piece& piece : pieces_) piece.BakeInto(*mesh, unwrap);
  Fit(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> Builder::BuildCoarse(float width) const {
  constexpr float kLong = 5.f;
  auto mesh = std::make_shared<Mesh>();
  for (const Piece& piece : pieces_) {
    const Vec3 size = piece.shape.Bounds().Size();
    std::array sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    // The middle side counts as the width. For a width of 0.1, a bar 0.05 by 0.05 stays at 0.6
    // long, since that reaches 0.5, but goes at 0.4. A flat shape has a smallest side of 0, so
    // length alone doesn't save it. Sizes are taken before the frame is applied.
    if (sides[1] >= width || (sides[2] >= width * kLong && sides[0] > 0.f)) piece.BakeInto(*mesh, {});
  }
  Fit(*mesh);
  return mesh;
}

std::vector<Path> Builder::Hulls() const {
  std::vector<Path> hulls;
  for (const Piece& piece : pieces_) {
    if (!piece.shape.IsSolid()) continue;
    Path& hull = hulls.emplace_back();
    // Placed by the same frame as the mesh, so colliders line up with it. Winding plays no part in
    // a bare set of points, so a mirrored piece needs no inverting.
    for (const Shape::Point& point : piece.shape.Points()) hull.emplace_back(piece.frame * Vec4(point.position, 1.f));
  }
  return hulls;
}

}  // namespace content::mesh
