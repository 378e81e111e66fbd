#include "content/maps/land/tree_colliders.h"

#include "engine/physics/collider.h"
#include "game/foundation/layers.h"

namespace content::land {

using namespace engine;

namespace {

/// The corners of the points' convex hull: the farthest point in each of very many directions, spread evenly round.
/// A corner that none of them finds stands out of the others' hull by a hair at most.
mesh::Path Outermost(const mesh::Path& points) {
  constexpr int kDirections = 4000;
  constexpr float kGoldenAngle = 2.39996f;
  mesh::Path corners;
  for (int i = 0; i < kDirections; ++i) {
    const float y = 1.f - (2.f * float(i) + 1.f) / kDirections, ring = std::sqrt(1.f - y * y);
    const Vec3 direction{ring * std::cos(kGoldenAngle * float(i)), y, ring * std::sin(kGoldenAngle * float(i))};
    const Vec3 farthest = std::ranges::max(points, {}, [&](Vec3 point) { return glm::dot(point, direction); });
    if (std::ranges::find(corners, farthest) == corners.end()) corners.push_back(farthest);
  }
  return corners;
}

}  // namespace

TreeColliders::TreeColliders(Model model, float trunkRadius) : trunkRadius_(trunkRadius) {
  mesh::Builder builder;
  model(builder, props::Range::kNear);
  mesh::Path leaves;
  for (const mesh::Path& part : builder.Hulls()) leaves.insert(leaves.end(), part.begin(), part.end());
  if (!leaves.empty()) crown_ = Outermost(leaves);
}

void TreeColliders::AddTo(Object& trunks, Object& crowns, Vec3 position, Quat rotation, Vec3 scale) const {
  constexpr float kTrunkHeight = 7.f, kBelowGround = 1.f;  // Metres.
  if (trunkRadius_ > 0.f) {
    trunks.Add<CapsuleCollider>(trunkRadius_ * scale.x, kTrunkHeight,
                                position + kUp * (kTrunkHeight * 0.5f - kBelowGround));
  }
  if (crown_.empty()) return;
  std::vector<Vec3> hull;
  hull.reserve(crown_.size());
  for (Vec3 point : crown_) hull.push_back(position + rotation * (point * scale));
  crowns.Add<ConvexCollider>(std::move(hull)).SetLayer(layer::kFoliage);
}

}  // namespace content::land
