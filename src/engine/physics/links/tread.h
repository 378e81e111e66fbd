#pragma once

#include <span>

#include "engine/physics/collision/geometry.h"
#include "engine/scene/layer_mask.h"

namespace engine {

class BodyState;
class ColliderState;

/// A tyre's place in the world.
struct Disc {
  Vec3 hub;
  Vec3 axle;
  float radius;
  float width;
};

/// Where a tread touches, or is about to.
struct TreadContact {
  const ColliderState* collider;
  Vec3 point;   ///< On the ground.
  Vec3 normal;  ///< Of the ground, towards the wheel.
  Vec3 spoke;   ///< The direction from the hub to the tread there.
  float gap;    ///< Along the normal; negative when the tread is sunk in.
};

inline constexpr size_t kMostTreadContacts = 3;

/// The separate places where the tread is within `reach` of something solid on `layers`, nearest first. The result is
/// good until the next call. The tyre is cut as a few thin discs, for which the answer is exact and changes smoothly.
std::span<TreadContact> FindTreadContacts(const Disc& disc, float reach, LayerMask layers, const BodyState& vehicle);

}  // namespace engine
