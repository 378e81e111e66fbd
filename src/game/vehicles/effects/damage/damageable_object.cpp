/*
 * Keeps the health of parts and the place of those that can be pushed. Damage and killing both go
 * through LoseHealth, which reports the change before any death; restoring brings back the values
 * noted at creation.
 */
#include "game/vehicles/effects/damage/damageable_object.h"

#include <numeric>

#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Qz {

void DamageableObject::OnCreate() { InitDamageObject(); }

void DamageableObject::InitDamageObject() {
  // A second call would otherwise take a damaged Health for the full one.
  if (std::exchange(IsInited, true)) return;
  InitHealth = Health;
}

Vec3 DamageableObject::LocalCenterPoint() {
  if (!localCenterPoint_) {
    // Set to the origin first, so a part without a mesh is not searched again.
    localCenterPoint_.emplace();
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    if (renderer && renderer->mesh && renderer->mesh->VertexCount() > 0) {
      const std::vector<Vec3>& points = renderer->mesh->positions;
      localCenterPoint_ = std::accumulate(points.begin(), points.end(), Vec3{}) / float(points.size());
    }
  }
  return *localCenterPoint_;
}

void DamageableObject::SetDamage(float damage) { LoseHealth(GetClampedDamage(damage)); }

void DamageableObject::Kill() { LoseHealth(Health); }

void DamageableObject::LoseHealth(float amount) {
  if (!IsInited) InitDamageObject();
  if (IsDead()) return;
  // May fall below zero: from 100, a loss of 130 leaves -30 and a percentage of 0, and a restore
  // then reports 130.
  Health -= amount;
  healthPercent_ = Clamp01(Health / InitHealth);
  OnChangeHealthAction.Raise(-amount);
  // Asked again, since a listener may have restored the part.
  if (!IsDead()) return;
  OnDeathAction.Raise();
  DoDeath();
}

void DamageableObject::RestoreObject() {
  if (!IsInited || Health == InitHealth) return;
  const float restored = InitHealth - std::exchange(Health, InitHealth);
  healthPercent_ = 1.f;
  OnChangeHealthAction.Raise(restored);
}

void MoveableDO::OnCreate() {
  DamageableObject::OnCreate();
  InitialPos = Owner().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 displacement) {
  // One that has never been active has no place to be put back to.
  if (!IsInited) return;
  // Only the push's length counts here: with _damageDir (0, 0, -1), a push of (3, 4, 0) moves the
  // part 5 along -z.
  if (_damageDir != Vec3{}) displacement = _damageDir * glm::length(displacement);
  Owner().SetLocalPosition(Owner().LocalPosition() + displacement);
}

void MoveableDO::RestoreObject() {
  DamageableObject::RestoreObject();
  if (IsInited) Owner().SetLocalPosition(InitialPos);
}

}  // namespace Qz
