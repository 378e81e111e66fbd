// The half of VehicleDamageController that undoes the damage.
#include "engine/physics/body.h"
#include "engine/render/mesh.h"
#include "game/vehicles/effects/damage/damageable_object.h"
#include "game/vehicles/effects/damage/detachable_object.h"
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"

using namespace engine;

namespace Qz {
namespace {

constexpr float kLiftHeight = 1.f;
constexpr float kPausePerFallenPart = 0.1f;

template <class Parts>
void RestoreEach(const Parts& parts) {
  for (const auto& part : parts) {
    if (part) part->RestoreObject();
  }
}

}  // namespace

void VehicleDamageController::RestoreCar() {
  if (!isInitalized) return;
  // A repair already under way is dropped and begun afresh. If it had the car in the air, held_
  // stays set, and the new repair's Release lets go of the body.
  StopRoutines();
  // Hits still waiting would otherwise dent the mended car.
  DamageQueue.clear();
  if (SmoothMeshRestore && Owner().IsActive()) {
    StartRoutine(SmoothRestore());
  } else {
    ForceRestoreCar();
  }
}

Pose VehicleDamageController::RestoredPose() const {
  // Just the heading survives: a car on its roof facing 90 degrees ends upright, still facing 90.
  return {RB->Position() + kUp * kLiftHeight, Euler(0, ToEuler(RB->Rotation()).y, 0)};
}

void VehicleDamageController::ForceRestoreCar() {
  if (!isInitalized) return;
  if (MoveCarWhileRestoring) {
    const Pose pose = RestoredPose();
    Owner().SetPose(pose.position, pose.rotation);
  }
  RestoreEach(DetachableObjects);
  RestoreEach(MoveObjects);
  FinishRestore();
  RB->SetMass(InitialMass);
}

Routine VehicleDamageController::SmoothRestore() {
  // Comes before the parts, because one with LooseForce 0 loosens again inside RestoreObject and
  // takes its mass off once more.
  RB->SetMass(InitialMass);
  if (MoveCarWhileRestoring) co_await Lift();
  // Walks a copy, since the list may be rebuilt during a pause. The part is tested again after the
  // wait because it may be gone by then.
  for (const Ref<DetachableObject>& part : std::vector(DetachableObjects)) {
    if (part && part->IsDetached()) co_await Seconds(kPausePerFallenPart);
    if (part) part->RestoreObject();
  }
  RestoreEach(MoveObjects);
  co_await BlendMeshes();
  FinishRestore();
}

Routine VehicleDamageController::Lift() {
  const Pose from{RB->Position(), RB->Rotation()};
  const Pose to = RestoredPose();
  RB->SetKinematic(true);
  held_ = true;
  for (float t = 0.f; t < 1.f;) {
    // Twice the speed of the mesh blend: at a step of 0.02 s and a speed of 2, t grows by 0.08, so
    // the lift takes 13 steps.
    t += Time::PhysicsStep() * SmoothRestoreSpeed * 2.f;
    RB->MovePosition(Lerp(from.position, to.position, t));
    RB->MoveRotation(Lerp(from.rotation, to.rotation, t));
    co_await NextPhysicsStep();
  }
}

Routine VehicleDamageController::BlendMeshes() {
  // A copy, since a change of parts may rebuild the list meanwhile.
  std::vector<std::pair<DamageMeshData, std::vector<Vec3>>> dented;
  for (const DamageMeshData& mesh : DamageableMeshes) {
    if (mesh.Mesh && mesh.FitsInitial()) dented.emplace_back(mesh, mesh.Mesh->positions);
  }
  for (float t = 0.f; t < 1.f;) {
    t += Time::Delta() * SmoothRestoreSpeed;
    const float blend = SmoothRestoreCurve.At(t);
    for (const auto& [mesh, from] : dented) {
      if (!mesh.FitsInitial()) continue;
      for (std::size_t i = 0; i < from.size(); ++i) {
        // The mix isn't clamped, so the curve can overshoot: a vertex dented from 0 to -0.1 stands
        // at 0.01 when the blend is 1.1. Starting from the saved positions also wipes out dents
        // made meanwhile.
        mesh.Mesh->positions[i] = glm::mix(from[i], mesh.Initial->positions[i], blend);
      }
      Show(mesh);
    }
    co_await NextFrame();
  }
}

void VehicleDamageController::FinishRestore() {
  for (const DamageMeshData& mesh : DamageableMeshes) {
    if (!mesh.Mesh || !mesh.Transform) continue;
    if (!mesh.FitsInitial()) {
      LogError("Verticle sayisi Esit degil {}", mesh.Transform->Name());
      continue;
    }
    // Sets the exact shape whatever value the curve ended on, and brings back the normals, which
    // the blend leaves alone.
    mesh.Mesh->positions = mesh.Initial->positions;
    mesh.Mesh->normals = mesh.Initial->normals;
    Show(mesh);
  }
  for (const DamageableObjectData& object : DamageableObjects) {
    if (object.DamageableObject) object.DamageableObject->RestoreObject();
  }
  Release();
}

void VehicleDamageController::Release() {
  // Acts only on a body that Lift made kinematic. Being called from OnDisabled too, it also frees
  // a car whose repair is cut short.
  if (std::exchange(held_, false) && RB) RB->SetKinematic(false);
}

bool VehicleDamageController::DamageMeshData::FitsInitial() const {
  // Needs Mesh to be set, so callers test that first. Equal counts are what make copying vertex by
  // vertex possible.
  return Mesh->VertexCount() == Initial->VertexCount();
}

}  // namespace Qz
