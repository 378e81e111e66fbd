/*
 * Tracks dirt as one number that falls from kClean to kCaked as the car gets dirtier. ProbeGround
 * sets the mud and water flags every few seconds, OnFrame moves the number according to them, and
 * Apply passes it to the meshes and the paint. Load and Save keep it in the preferences under the
 * car's name, so OnStart has to find the car before Load runs.
 */
#include "game/vehicles/effects/ground/mud_effector.h"

#include "engine/physics/queries.h"
#include "engine/storage/preferences.h"
#include "game/vehicles/effects/ground/ground_type_at.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kClean = PaintableBody::kClean;
constexpr float kCaked = PaintableBody::kCaked;
constexpr float kNearlyClean = 3.45f;
constexpr float kNearlyCaked = 0.11f;
constexpr float kRate = 0.1f;  ///< Per frame, times the physics step.
constexpr float kProbeInterval = 4.f;
constexpr float kProbeLift = 1.f;
constexpr float kProbeLength = 5.f;

}  // namespace

void mud_effector::OnStart() {
  if (!cwModel) return;
  // Calls rather than a routine, since the hub may hide the car at any time.
  CallAfter("DropUnusedMeshes", 1.f, &mud_effector::DropUnusedMeshes);
  CallAfter("Load", 2.f, &mud_effector::Load);
  CallEvery("ProbeGround", 3.f, kProbeInterval, &mud_effector::ProbeGround);
  if (const auto car = Owner().GetAbove<Qz::CarController>()) carTransform = car->Owner();
}

void mud_effector::DropUnusedMeshes() {
  // While this object is itself inactive, an inactive renderer proves nothing about its use, so
  // only empty references are dropped then.
  std::erase_if(effectorMeshes, [this](const MeshRenderer* renderer) {
    return !renderer || (Owner().IsActive() && !renderer->Owner().IsActive());
  });
}

// Needs carTransform, which both callers check first. Cars of the same name share one entry.
std::string mud_effector::Key() const { return carTransform->Name() + "_mudAmount"; }

void mud_effector::Load() {
  if (!carTransform) return;
  loaded_ = true;
  const float saved = Preferences::GetFloat(Key(), kClean);
  if (saved < kClean) Apply(std::max(saved, kCaked));
}

void mud_effector::Save() const {
  if (carTransform) Preferences::SetFloat(Key(), value_);
}

void mud_effector::OnDestroyed() {
  // Before Load has run, value_ is still the default, and saving it would overwrite the stored
  // dirt with a clean car.
  if (loaded_) Save();
}

void mud_effector::WashCar() {
  if (!cwModel) return;
  if (const auto car = Owner().GetAbove<Qz::CarController>()) carTransform = car->Owner();
  loaded_ = true;
  Apply(kClean);
  Save();
}

void mud_effector::ProbeGround() {
  // Cleared first, so that a miss or a stopped component ends the effect.
  camurda = suda = false;
  if (!IsRunning()) return;
  // Starts 1 m up and is 5 m long, so it reaches 4 m below this object.
  const auto hit = Raycast({Owner().Position() + kUp * kProbeLift, -kUp}, kProbeLength, mask);
  if (!hit) return;
  const Qz::GroundType ground = GroundTypeAt(*hit->collider, hit->point);
  camurda = hit->collider->HasTag("mud") || ground == Qz::GroundType::Mud;
  suda = !camurda && (hit->collider->HasTag("water") || ground == Qz::GroundType::Water);
}

void mud_effector::OnFrame() {
  const float step = Time::PhysicsStep() * kRate;
  if (camurda && value_ != kCaked) Apply(value_ > kNearlyCaked ? MoveTowards(value_, kCaked, step) : kCaked);
  // Rinsing creeps to 3.45 and the next frame jumps to kClean; in mud the jump to kCaked comes at
  // 0.11.
  if (suda && value_ != kClean) Apply(value_ < kNearlyClean ? MoveTowards(value_, kNearlyClean, step) : kClean);
}

void mud_effector::Apply(float value) {
  value_ = value;
  for (const Ref<MeshRenderer>& renderer : effectorMeshes) {
    if (renderer) PaintableBody::ShowMud(*renderer, value);
  }
  if (cwModel) cwModel->SetMudAmount(value);
  PaintManager::ResetTimer();
}
