// Asking the world what is where. Queries see what scripts have just moved, and bodies at their true poses.
//
//     if (auto hit = Raycast({eye, -kUp}, 5.f, {mask, Triggers::kIgnore})) Land(hit->point);
//
// A cast does not report a collider that it starts inside. Directions need not be of unit length.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class ColliderState;

enum class Triggers { kHit, kIgnore };

struct QueryFilter {
  QueryFilter(LayerMask layers = kAllLayers, Triggers triggers = Triggers::kHit, const Object* except = nullptr)
      : layers(layers), triggers(triggers), except(except) {}

  LayerMask layers;
  Triggers triggers;
  const Object* except;  ///< Colliders on or below this object are passed over.
};

struct Hit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0.f;  ///< How far the ray, or the sphere's centre, travelled.
  Vec2 uv;               ///< For a ray: 0..1 across a height field, or the texture coordinate of a mesh that has them.
};

/// Farther than any map reaches.
inline constexpr float kUnlimited = 10000.f;

std::optional<Hit> Raycast(Ray ray, float distance = kUnlimited, const QueryFilter& filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
std::optional<Hit> SphereCast(Ray ray, float radius, float distance, const QueryFilter& filter = {});

/// Fill `hits` with the nearest that fit, one for each collider, ordered far to near, and return their number.
int RaycastAll(Ray ray, float distance, std::span<Hit> hits, const QueryFilter& filter = {});
int SphereCastAll(Ray ray, float radius, float distance, std::span<Hit> hits, const QueryFilter& filter = {});

/// Whether anything reaches into the sphere.
bool CheckSphere(Vec3 centre, float radius, const QueryFilter& filter = {});
/// All that do, in the order they were switched on.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, const QueryFilter& filter = {});

/// The colliders near a place, found once for many short casts that stay there, such as a fan of probes around a
/// wheel: each cast then looks at these alone instead of searching the world. They hold only until something moves,
/// changes or goes, so gather them anew for each use.
class Surroundings {
 public:
  /// Those whose bounds meet the region and that pass the filter.
  void Gather(const Bounds& region, const QueryFilter& filter);
  /// As Raycast, for a ray that stays inside the region. Of two colliders at the same distance, either may be hit.
  std::optional<Hit> Raycast(Ray ray, float distance) const;

 private:
  std::vector<const ColliderState*> colliders_;
};

}  // namespace engine
