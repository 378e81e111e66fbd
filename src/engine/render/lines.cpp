/*
 * Builds ropes and fading trails as triangle meshes, anew at each Submit that draws them. A rope
 * gets a ring of vertices around each point; a trail gathers its points in OnLateFrame and gets a
 * pair of vertices for each. Both push one complete row a point and then let JoinRows stitch it to
 * the row before.
 */
#include "engine/render/lines.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kTubeSides = 5;
// Thinner than this, a far rope falls between the pixels' centres and is drawn in dashes.
constexpr float kLeastPixels = 1.6f;
constexpr float kTrailLift = 0.02f;  // Metres above the path.

/// Joins the last `count` vertices to the `count` before them.
void JoinRows(Mesh& mesh, std::uint32_t count) {
  // With rows of 2 and 4 vertices in the mesh, behind is 0 and ahead 2, giving triangles 0, 2, 3
  // and 0, 3, 1.
  const std::uint32_t ahead = mesh.positions.size() - count;
  const std::uint32_t behind = ahead - count;
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    mesh.indices.insert(mesh.indices.end(),
                        {behind + i, ahead + i, ahead + i + 1, behind + i, ahead + i + 1, behind + i + 1});
  }
}

Bounds Padded(const Bounds& bounds, float margin) {
  return bounds.IsEmpty() ? bounds : Bounds{bounds.min - margin, bounds.max + margin};
}

}  // namespace

// Clamping lets Submit ask for the neighbours of the end points, which are then the end points
// themselves. There must be at least one point.
Vec3 LineRenderer::WorldPoint(int index) const {
  const Vec3 point = points[Clamp(index, 0, int(points.size()) - 1)];
  return inWorldSpace ? point : Owner().PointToWorld(point);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (int i = 0; i < int(points.size()); ++i) bounds.Include(WorldPoint(i));
  return Padded(bounds, width);
}

void LineRenderer::Submit(DrawList& list) {
  const View& view = list.CurrentView();
  // Clear also raises the revision, which covers the vertices pushed below.
  tube_.Clear();
  Quat frame;
  float length = 0.f;
  for (int i = 0; i < int(points.size()); ++i) {
    const Vec3 centre = WorldPoint(i);
    const Vec3 along = Normalized(WorldPoint(i + 1) - WorldPoint(i - 1));
    // Turns the previous ring's frame by the least rotation that fits the new direction, so the
    // tube doesn't twist between rings. Where the neighbours coincide there is no direction, and
    // the old frame stays.
    if (along != Vec3{}) frame = RotationBetween(frame * kForward, along) * frame;
    length += glm::distance(centre, WorldPoint(i - 1));
    // If a pixel covers 0.05 m at this distance, the rope is at least 0.08 m wide, a radius of
    // 0.04.
    const float radius = std::max(width, kLeastPixels * view.PixelSizeAt(glm::distance(centre, view.eye))) / 2.f;
    // Six vertices for five sides: the last lies on the first but has v = 1, so the texture
    // doesn't run backwards across the closing side.
    for (int side = 0; side <= kTubeSides; ++side) {
      const float turn = float(side) / kTubeSides;
      const Vec3 normal = frame * Vec3{std::sin(turn * 2.f * kPi), std::cos(turn * 2.f * kPi), 0.f};
      tube_.positions.push_back(centre + normal * radius);
      tube_.normals.push_back(normal);
      tube_.uvs.emplace_back(length, turn);
    }
    if (i > 0) JoinRows(tube_, kTubeSides + 1);
  }
  list.Add(tube_, OrPlain(material), colour);
}

void TrailRenderer::OnDisabled() {
  Renderer::OnDisabled();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  while (!points_.empty() && Time::Now() - points_.front().time > life) points_.pop_front();
  if (emitting) {
    const size_t count = points_.size();
    const Point head{Owner().Position(), Owner().Up(), Time::Now(), wasEmitting_ && count > 0};
    // The newest point follows the object until it is a whole spacing from the one before.
    const bool follows = head.joined && count > 1 && points_.back().joined &&
                         glm::distance(points_.back().position, points_[count - 2].position) < spacing;
    if (follows) points_.pop_back();
    points_.push_back(head);
  }
  wasEmitting_ = emitting;
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Point& point : points_) bounds.Include(point.position);
  return Padded(bounds, width);
}

void TrailRenderer::Submit(DrawList& list) {
  static const Material kDefault{.blend = Blend::kTransparent, .twoSided = true, .decal = true};
  if (list.CurrentView().isShadow) return;
  ribbon_.Clear();
  for (size_t i = 0; i < points_.size(); ++i) {
    const Point& point = points_[i];
    // The front point may still be marked as joined to one that has expired.
    const bool joined = i > 0 && point.joined;
    const Point& before = joined ? points_[i - 1] : point;
    const Point& after = i + 1 < points_.size() && points_[i + 1].joined ? points_[i + 1] : point;
    // At the end of a stretch the point stands in for its missing neighbour, so the direction
    // comes from one side only.
    const Vec3 right = Normalized(glm::cross(point.up, after.position - before.position)) * width;
    const float age = InverseLerp(0.f, life, Time::Now() - point.time);
    for (const float side : {0.f, 1.f}) {
      ribbon_.positions.push_back(point.position + point.up * kTrailLift + right * (side - 0.5f));
      ribbon_.normals.push_back(point.up);
      ribbon_.uvs.emplace_back(age, side);
      ribbon_.colours.push_back(kWhite.WithAlpha(1.f - age));
    }
    if (joined) JoinRows(ribbon_, 2);
  }
  list.Add(ribbon_, material ? *material : kDefault, colour);
}

}  // namespace engine
