#include "engine/physics/simulation/rolling_resistance.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/collision/collider_state.h"

namespace engine {
namespace {

/// Metres ahead of the contact at which the ground is taken to bear. A log of 0.3 m radius lies still on 1 in 8.
constexpr float kLever = 0.04f;

}  // namespace

void RollingResistance::Add(const btPersistentManifold& manifold, const ColliderState& a, const ColliderState& b) {
  float pressure = 0.f;
  for (int i = 0; i < manifold.getNumContacts(); ++i) pressure += manifold.getContactPoint(i).getAppliedImpulse();
  const float most = pressure * kLever;
  if (!(most > 0.f)) return;
  const Mat3 axes = glm::mat3_cast((a.Carrier() ? a : b).WorldPose().rotation);
  for (int i = 0; i < 3; ++i) rows_.push_back({Freedom::About(axes[i], a.Carrier(), b.Carrier()), 0.f, -most, most});
}

}  // namespace engine
