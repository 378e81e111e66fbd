/*
 * Holds the physics and material helpers for loads. The followers ease a body towards a target by
 * a fraction in each physics step, while the two clampers share `Prepare`, run at the start, and
 * `Limit`, run on the frames that `IsTurn` lets through.
 */
#include "game/machines/cranes/load_helpers.h"

#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/relays/tag_relays.h"

using namespace engine;

namespace {

constexpr float kFollowRate = 2.f;

// The first test also keeps the remainder from dividing by zero. With 5, frames 0, 5, 10 and so on
// pass.
bool IsTurn(int everyFrames) { return everyFrames < 1 || Time::Frame() % everyFrames == 0; }

}  // namespace

void PulleyRB::OnPhysicsStep() {
  // The target is the pulley's place one step ago, so `lastPos_` is renewed only after the move. A
  // step of 0.02 s closes 2 * 0.02 = 4% of the gap.
  rb->MovePosition(Lerp(rb->Position(), lastPos_, kFollowRate * Time::Delta()));
  lastPos_ = Owner().Position();
}

void VelocityCopier::OnPhysicsStep() {
  fromTo->SetVelocity(Lerp(fromTo->Velocity(), from->Velocity() * copiedWeight, kFollowRate * Time::Delta()));
}

void VelocityLimits::Prepare(Body& body) const {
  // Without a threshold the body keeps its own settings, solver iterations included.
  if (sleepThreesold == 0.f) return;
  body.SetSleepThreshold(sleepThreesold);
  if (Iteration > 0) body.SetSolverIterations(Iteration);
}

void VelocityLimits::Limit(Body& body) const {
  if (body.Speed() <= sleepThreesold) return body.Sleep();
  const Vec3 fastest = clampeLinearFactor > 0.f ? Vec3{clampeLinearFactor} : clampLinear;
  // Both limits work per axis: a linear limit of 3 still lets a diagonal speed reach about 5.2. An
  // angular factor of 0 stops all spin.
  body.SetAngularVelocity(glm::clamp(body.AngularVelocity(), -clampeAngularFactor, clampeAngularFactor));
  body.SetVelocity(glm::clamp(body.Velocity(), -fastest, fastest));
}

void VelocityClamper::OnStart() {
  if (!rb) rb = Owner().Get<Body>();
  if (!rb) return Destroy();
  Prepare(*rb);
  if (ChangeManual) {
    // A `lifeSpan` of 5 sets the damping after 4 s, one of 0.5 at once, and one of 20 after 10 s,
    // the longest wait.
    CallAfter("SetManualDrags", Clamp(lifeSpan - 1.f, 0.f, 10.f),
              [this] { rb->SetLinearDamping(clampeLinearFactor).SetAngularDamping(clampeAngularFactor); });
  }
  if (DestroyAfterStart) CallAfter("Destroy", lifeSpan, [this] { Destroy(); });
}

void VelocityClamper::OnPhysicsStep() {
  if (rb && !DestroyAfterStart && IsTurn(frameCounter) && !rb->IsSleeping()) Limit(*rb);
}

void VelocityClamperManyObject::OnStart() {
  for (Body* body : rigids) {
    if (rb && body) Prepare(*body);
  }
}

void VelocityClamperManyObject::OnPhysicsStep() {
  constexpr int kWhileAwake = 10, kWhileAsleep = 60;
  // Only the values 10 and 60 switch; another `FrameCounter` stays as set. `awake_` is what the
  // last look found, so a heap that wakes may go unnoticed for up to 60 frames.
  if (FrameCounter == kWhileAwake || FrameCounter == kWhileAsleep) FrameCounter = awake_ ? kWhileAwake : kWhileAsleep;
  if (!IsTurn(FrameCounter)) return;
  awake_ = false;
  for (Body* body : rigids) {
    if (!body || body->IsSleeping()) continue;
    awake_ = true;
    Limit(*body);
  }
}

void MaterialChanger::ChanegeMaterial(bool first) {
  if (!renderer) renderer = Owner().Get<MeshRenderer>();
  renderer->material = first ? FirstMaterial : SecondMaterial;
}

void MaterialChangeManager::ChangeMaterials(bool first) {
  for (const Ref<MaterialChanger>& changer : changers) changer->ChanegeMaterial(first);
}

void MaterialChangeManager::ChangeMaterial(Ref<ObjectSender> sender) {
  if (MaterialChanger* changer = sender->other->Get<MaterialChanger>()) changer->ChanegeMaterial(true);
}
