/*
 * Turns contacts into queued damage points and applies them to the meshes and parts that Initalize
 * gathered. TakeCollision filters a contact and queues its points; DrainQueue takes a few of them,
 * lets DoSetDamage turn each into a Blow, and ends with FinalizeDamage. Dents and damage to
 * damageable objects are first only noted, in the Damaged flag and the Damage value, so that
 * FinalizeDamage shows a mesh or hurts an object once for the whole batch. Movable and detachable
 * parts react to a blow straight away.
 */
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"

#include <glm/gtc/noise.hpp>

#include "engine/physics/contact.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/effects/damage/damageable_object.h"
#include "game/vehicles/effects/damage/detachable_object.h"

using namespace engine;

namespace Qz {
namespace {

// Brings impulses to a size that TakeCollision can compare with speeds.
constexpr float kImpulseScale = 0.001f;
constexpr float kWeakestHit = 1.f;
constexpr float kStrongHit = 4.f;
constexpr float kLightBodyRatio = 0.1f;
constexpr float kWeightScale = 0.3f;
constexpr float kLeastWeight = 0.02f;
constexpr float kPushScale = 0.01f;

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const T* item) {
  return std::ranges::any_of(list, [item](const T* each) { return each == item; });
}

}  // namespace

/// A damage record, worked out.
struct VehicleDamageController::Blow {
  Vec3 point;
  Vec3 push;  ///< Metres at the point itself, in world space.
  float damage;
  float radius;
  // A reference to the controller's own curve, so a Blow must not outlive the call that makes it.
  const Curve& falloff;

  /// How much of it arrives that far away; none beyond its reach.
  std::optional<float> ShareAt(Vec3 offset) const {
    const float squared = LengthSquared(offset);
    // The curve is read at the squared ratio: half the radius away means 0.25, not 0.5. A radius
    // of 0 reaches nothing, which also keeps the division from running.
    return squared < radius * radius ? std::optional(falloff.At(squared / (radius * radius))) : std::nullopt;
  }
  std::optional<float> ShareFor(DamageableObject* object) const {
    if (!object || object->IsDead()) return std::nullopt;
    return ShareAt(object->Owner().PointToWorld(object->LocalCenterPoint()) - point);
  }
};

void VehicleDamageController::OnStart() {
  RB = Owner().Get<Body>();
  // Parts subtract their mass from this body as they come loose, so the full mass is noted here
  // for the repair.
  InitialMass = RB->Mass();
  if (!isPostInitalize) Initalize();
}

void VehicleDamageController::Initalize() {
  RB = Owner().Get<Body>();
  FindMeshes();
  DetachableObjects = Owner().GetAllBelow<DetachableObject>();
  MoveObjects = Owner().GetAllBelow<MoveableDO>(Include::kInactiveToo);
  DamageableObjects.clear();
  for (const Ref<DamageableObject>& object : Owner().GetAllBelow<DamageableObject>()) {
    DamageableObjects.push_back({object});
  }

  Vec3 sum;
  int count = 0;
  for (const DamageMeshData& mesh : DamageableMeshes) {
    for (Vec3 point : mesh.Initial->positions) sum += point + mesh.Offset;
    count += mesh.Initial->VertexCount();
  }
  // The centre is the mean of all vertices, so finely modelled areas weigh more. Without vertices
  // the body's centre of mass stands in, which avoids a division by zero.
  LocalCenterPoint = count > 0 ? sum / float(count) : RB->CentreOfMass();
  isInitalized = true;
}

void VehicleDamageController::FindMeshes() {
  DamageableMeshes.clear();
  const auto add = [this](Object& object, MeshRenderer* renderer, MeshCollider* collider, const auto& mesh) {
    DamageableMeshes.push_back({object, Owner().PointToLocal(object.Position()), renderer, collider, mesh});
  };
  for (const Ref<MeshRenderer>& renderer : Owner().GetAllBelow<MeshRenderer>()) {
    if (!renderer->mesh || Lists(IgnoreDeformMeshes, renderer.Get()) || IsInIgnoredTree(renderer->Owner())) continue;
    MeshCollider* collider = renderer->Owner().Get<MeshCollider>();
    // An ignored collider keeps its shape while the mesh drawn on the same object still dents.
    if (Lists(IgnoreDeformColliders, collider)) collider = nullptr;
    // Both must start from the same mesh, since Show later gives the renderer and the collider one
    // dented copy.
    if (collider && collider->SharedMesh() != renderer->mesh) collider->SetMesh(renderer->mesh);
    add(renderer->Owner(), renderer, collider, renderer->mesh);
  }
  if (DamageableMeshes.empty()) {
    LogError("{} DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)", Owner().Name());
  }
  // The second pass adds colliders that have no drawn mesh of their own in the list; those paired
  // above are skipped, or they would dent twice.
  for (MeshCollider* collider : Owner().GetAllBelow<MeshCollider>()) {
    const auto isTaken = [collider](const DamageMeshData& mesh) { return mesh.MeshCollider == collider; };
    if (!collider->SharedMesh() || Lists(IgnoreDeformColliders, collider) || IsInIgnoredTree(collider->Owner()) ||
        std::ranges::any_of(DamageableMeshes, isTaken)) {
      continue;
    }
    add(collider->Owner(), nullptr, collider, collider->SharedMesh());
  }
}

bool VehicleDamageController::IsInIgnoredTree(const Object& object) const {
  if (DeformRoot && !object.IsWithin(*DeformRoot)) return true;
  return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders,
                             [&object](const Object* tree) { return tree && object.IsWithin(*tree); });
}

float VehicleDamageController::MassFactorOf(const Collider& other) const {
  const Ref<Body> body = other.AttachedBody();
  if (!body || body->IsKinematic()) return 1.f;
  // Something light does less: 15 kg against 1500 kg is a ratio of 0.01 and gives a factor of 0.1.
  // Above a ratio of 0.1 the hit counts in full, as does anything without a body or with a
  // kinematic one.
  const float ratio = Clamp01(body->Mass() / RB->Mass());
  return ratio <= kLightBodyRatio ? std::sqrt(ratio) : 1.f;
}

void VehicleDamageController::TakeCollision(const Contact& contact, bool lasting) {
  if (!isInitalized || !HasLayer(DamageMask, contact.other.Layer())) return;
  // Checked before a collision adds its points, so the queue can end a few entries over the limit.
  if (int(DamageQueue.size()) > MaxDamageQueueCount) return;
  const Vec3 squeeze = ClampLength(contact.impulse * kImpulseScale, MaxImpulseMagnitude);
  const float impulse = lasting ? glm::length(squeeze) : 0.f;
  const float speed = glm::length(contact.relativeVelocity);
  // The impulse counts just for lasting contacts, where speed says little: 6000 N s at 2 m/s
  // becomes 6 against 2, so at DamageFactor 1 the strength is 6.
  const float strength = std::max(speed, impulse) * DamageFactor;
  if (strength <= kWeakestHit) return;

  const int count = std::min(int(contact.points.size()), MaxContactPoints);
  const float massFactor = MassFactorOf(contact.other);
  const bool crushed = impulse >= speed;
  for (int i = 0; i < count; ++i) {
    const Vec3 point = contact.points[i].point;
    const Vec3 force = crushed ? squeeze : contact.relativeVelocity;
    const Vec3 normal = crushed ? Normalized(squeeze) : contact.points[i].normal;
    // A lasting force that points away from the vehicle's centre is turned round, so that it
    // presses inward. The normal turns with it, which leaves the angle between the two unchanged.
    const float inward = lasting && glm::dot(force, point - CenterPoint()) > 0.f ? -1.f : 1.f;
    DamageQueue.push_back({point, force * inward, normal * inward, massFactor, 1.f / float(count)});
  }
  if (EnableLogAndGizmo && crushed) LogInfo("impuls {}", impulse);
  // A new contact takes effect at once; lasting ones wait for the next physics step. Older points
  // still in the queue go first.
  if (!lasting) DrainQueue();
  if (strength > kStrongHit) CarDamageEvent.Raise();
}

void VehicleDamageController::OnPhysicsStep() {
  if (isInitalized && !DamageQueue.empty()) DrainQueue();
}

void VehicleDamageController::DrainQueue() {
  for (int i = 0; i < MaxContactPoints && !DamageQueue.empty(); ++i) {
    const DamageData damage = DamageQueue.front();
    DamageQueue.pop_front();
    DoSetDamage(damage);
  }
  FinalizeDamage();
}

void VehicleDamageController::DoSetDamage(const DamageData& damage) {
  const Vec3 force = ClampLength(damage.DamageForce, MaxCollisionMagnitude);
  const Vec3 direction = Normalized(force);
  // Is 1 for a hit straight along the normal and 0 for one that grazes the surface or runs against
  // the normal.
  const float squareOn = Clamp01(glm::dot(damage.SurfaceNormal, direction));
  // Runs from 0 for a push directly away from the centre to 2 for one straight at it.
  const float aimed = glm::dot(direction, Normalized(CenterPoint() - damage.DamagePoint)) + 1.f;
  const float weight = squareOn * aimed * kWeightScale;
  if (weight <= kLeastWeight) return;

  const float power = glm::length(force) * DamageFactor * damage.MassFactor;
  // For a square hit of 10 m/s aimed at the centre, with the default tuning and MassFactor 1,
  // weight is 0.6 and power 10. That gives damage 6, a radius of 0.6 m and a push of 0.018 m.
  const Blow blow{.point = damage.DamagePoint,
                  .push = force * (DamageFactor * weight * kPushScale * DeformMultiplier),
                  .damage = power * weight,
                  .radius = MaxDeformRadiusInMaxMag * power / MaxCollisionMagnitude,
                  .falloff = DamageDistanceCurve};
  for (DamageMeshData& mesh : DamageableMeshes) {
    if (mesh.Transform) Dent(mesh, blow);
  }
  HurtParts(blow, damage.DamageMultiplier);
  OnDamageAction.Raise(damage);
}

void VehicleDamageController::Dent(DamageMeshData& mesh, const Blow& blow) const {
  const Vec3 point = mesh.Transform->PointToLocal(blow.point);
  const Bounds& bounds = (mesh.Mesh ? *mesh.Mesh : *mesh.Initial).LocalBounds();
  // Tested before the copy below is made, so that a mesh out of reach goes on sharing its initial
  // shape.
  if (!Bounds{bounds.min - blow.radius * 0.5f, bounds.max + blow.radius * 0.5f}.Contains(point)) return;

  if (!mesh.Mesh) mesh.Mesh = std::make_shared<Mesh>(*mesh.Initial);
  const Vec3 push = mesh.Transform->DirectionToLocal(blow.push);
  for (Vec3& vertex : mesh.Mesh->positions) {
    const std::optional<float> share = blow.ShareAt(vertex - point);
    if (!share) continue;
    // The noise lies roughly between -1 and 1, so a vertex moves between half and one and a half
    // times its share.
    const float crumple = UseNoise ? 1.f + 0.5f * glm::perlin(Vec2(vertex) * float(NoiseSize)) : 1.f;
    vertex += push * (*share * crumple);
    mesh.Damaged = true;
  }
}

void VehicleDamageController::HurtParts(const Blow& blow, float multiplier) {
  for (DamageableObjectData& object : DamageableObjects) {
    if (const auto share = blow.ShareFor(object.DamageableObject)) {
      // The points of one batch don't add up here: 2, 2 and 1 hurt the object by 2.
      object.Damage = std::max(object.Damage, blow.damage * *share * multiplier);
    }
  }
  for (const Ref<MoveableDO>& object : MoveObjects) {
    if (const auto share = blow.ShareFor(object)) {
      object->MoveObject(object->Owner().DirectionToLocal(blow.push) * *share);
    }
  }
  for (const Ref<DetachableObject>& part : DetachableObjects) {
    if (!part) continue;
    const Vec3 point = part->Owner().PointToLocal(blow.point);
    for (Vec3 checkPoint : part->DamageCheckPoints) {
      // Each check point within reach passes on its own hit, so a part with several of them can
      // lose health more than once from one blow.
      if (const auto share = blow.ShareAt(checkPoint - point)) part->SetDamageForce(blow.damage * *share);
    }
  }
}

void VehicleDamageController::FinalizeDamage() {
  for (DamageMeshData& mesh : DamageableMeshes) {
    if (!std::exchange(mesh.Damaged, false)) continue;
    if (CalculateNormals && mesh.Renderer) mesh.Mesh->RecalculateNormals();
    Show(mesh);
  }
  for (DamageableObjectData& object : DamageableObjects) {
    // Cleared as it is read, so the next batch starts from zero.
    const float damage = std::exchange(object.Damage, 0.f);
    if (damage > 0.f && object.DamageableObject) object.DamageableObject->SetDamage(damage);
  }
}

void VehicleDamageController::Show(const DamageMeshData& mesh) {
  mesh.Mesh->MarkChanged();
  if (mesh.Renderer) mesh.Renderer->mesh = mesh.Mesh;
  if (mesh.MeshCollider) mesh.MeshCollider->SetMesh(mesh.Mesh);
}

}  // namespace Qz
