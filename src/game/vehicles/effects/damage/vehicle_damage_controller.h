#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
class Mesh;
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace Qz {

class DamageableObject;
class DetachableObject;
class MoveableDO;

/// One point of a collision, in world space.
struct DamageData {
  engine::Vec3 DamagePoint;
  engine::Vec3 DamageForce;  ///< The relative velocity, or a thousandth of the impulse.
  engine::Vec3 SurfaceNormal;
  float MassFactor = 1.f;        ///< Below 1 for a hit by something light.
  float DamageMultiplier = 1.f;  ///< This point's share of the collision.
};

/// How easily and how deeply a vehicle dents, and how it is repaired.
struct DamageTuning {
  float DamageFactor = 1.f;
  float MaxCollisionMagnitude = 50.f;   ///< m/s. Faster hits do no more.
  float MaxImpulseMagnitude = 35.f;     ///< kN s.
  float MaxDeformRadiusInMaxMag = 3.f;  ///< Metres reached by the hardest hit.
  float DeformMultiplier = 0.3f;
  engine::Curve DamageDistanceCurve{{0, 1}, {1, 0}};  ///< Over squared distance / squared radius.
  int MaxContactPoints = 3;                           ///< Taken from one collision, and applied in one step.
  int MaxDamageQueueCount = 200;
  bool UseNoise = true;  ///< Crumples the dent.
  int NoiseSize = 10;
  bool CalculateNormals = true;
  bool MoveCarWhileRestoring = true;  ///< Lifts the car a metre and sets it upright.
  bool SmoothMeshRestore = true;
  /// The panels pull in a little, then spring out past their shape and settle.
  engine::Curve SmoothRestoreCurve{{0, 0}, {0.2f, -0.12f}, {0.85f, 1.1f}, {1, 1}};
  float SmoothRestoreSpeed = 2.f;  ///< Of the whole blend, per second.
};

/// Turns a vehicle's collisions into dents, broken glass and loose parts, and repairs them. Sits beside the body.
class VehicleDamageController : public engine::Component, public DamageTuning {
 public:
  engine::Ref<engine::Object> DeformRoot;  ///< When set, only what is below it dents.
  std::vector<engine::Ref<engine::MeshRenderer>> IgnoreDeformMeshes;
  std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
  std::vector<engine::Ref<engine::Object>> IgnoreFindInChildsMeshesAndColliders;
  bool EnableLogAndGizmo = false;  ///< Logs the impulse of crushing contacts.
  bool isPostInitalize = false;    ///< Its owner calls Initalize.
  engine::LayerMask DamageMask = engine::kAllLayers;
  engine::Event<> CarDamageEvent;                   ///< A strong hit.
  engine::Event<const DamageData&> OnDamageAction;  ///< Each point that did damage.

  /// Learns the vehicle's meshes and parts. The shape it has now is the one a repair returns to.
  void Initalize();
  void RestoreCar();
  void ForceRestoreCar();
  /// `lasting` tells a contact that goes on from a new one.
  void TakeCollision(const engine::Contact& contact, bool lasting);
  engine::Vec3 CenterPoint() const { return Owner().PointToWorld(LocalCenterPoint); }

 private:
  /// A mesh that dents. The vehicle shares it with its kind until the first dent.
  struct DamageMeshData {
    engine::Ref<engine::Object> Transform;
    engine::Vec3 Offset;  ///< From the vehicle's origin.
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Ref<engine::MeshCollider> MeshCollider;
    std::shared_ptr<const engine::Mesh> Initial;
    std::shared_ptr<engine::Mesh> Mesh;  ///< The vehicle's own copy, from the first dent on.
    bool Damaged = false;

    bool FitsInitial() const;
  };
  struct DamageableObjectData {
    engine::Ref<Qz::DamageableObject> DamageableObject;
    float Damage = 0.f;  ///< The largest of this step.
  };
  struct Blow;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisabled() override { Release(); }
  void OnContactBegin(const engine::Contact& contact) override { TakeCollision(contact, false); }
  void OnContactStay(const engine::Contact& contact) override { TakeCollision(contact, true); }

  void FindMeshes();
  bool IsInIgnoredTree(const engine::Object& object) const;
  float MassFactorOf(const engine::Collider& other) const;
  void DrainQueue();
  void DoSetDamage(const DamageData& damage);
  void Dent(DamageMeshData& mesh, const Blow& blow) const;
  void HurtParts(const Blow& blow, float multiplier);
  void FinalizeDamage();
  static void Show(const DamageMeshData& mesh);
  void FinishRestore();
  void Release();
  engine::Pose RestoredPose() const;
  engine::Routine SmoothRestore();
  engine::Routine Lift();
  engine::Routine BlendMeshes();

  engine::Ref<engine::Body> RB;
  float InitialMass = 0.f;
  bool isInitalized = false;
  bool held_ = false;  ///< In the air, for a repair.
  engine::Vec3 LocalCenterPoint;
  std::vector<DamageMeshData> DamageableMeshes;
  std::vector<engine::Ref<DetachableObject>> DetachableObjects;
  std::vector<DamageableObjectData> DamageableObjects;
  std::vector<engine::Ref<MoveableDO>> MoveObjects;
  std::deque<DamageData> DamageQueue;
};

}  // namespace Qz
