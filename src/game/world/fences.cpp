/*
 * Reacts to colliders entering triggers by breaking, loosening or swapping roadside objects. For
 * wooden fences, a plank's Trigger component judges the blow and calls the function that fenceDest
 * set at the start; fenceDest puts the broken copy in place and ages all copies in one shared
 * routine. For loose boards, FenceTrigger first arms each board with a TriggerEnter, which later
 * reports back by the board's id. The props mostly wait as kinematic bodies and are made dynamic
 * when touched, while the set-up components at the end adjust bodies once.
 */
#include "game/world/fences.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/common.h"
#include "game/foundation/layers.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "game/world/impact_sounds.h"
#include "game/world/world_tags.h"

using namespace engine;

namespace {

bool IsPlayer(const Collider& other) { return other.HasTag(world_tag::kPlayer); }

/// The player's car, or a trailer's hull: a solid plank that the car broke through must not catch what it tows.
bool IsPlayerOrTowed(const Collider& other) {
  return IsPlayer(other) || (other.Layer() == layer::kVehicle && other.Owner().GetAbove<Qz::TrailerController>());
}

void SetCollidersEnabled(Object& object, bool enabled) {
  for (const Ref<Collider>& collider : object.GetAll<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

// Wooden fences

void fenceDest::OnStart() {
  TriggerEnter = [this](Object& plank, Vec3 direction) { Trigger(plank, direction); };
}

void fenceDest::Trigger(Object& plank, Vec3) {
  // Off at once, so that a second blow queued in the same step cannot break it again before it is gone.
  if (!plank.IsActive()) return;
  const Vec3 position = plank.Position(), scale = plank.LocalScale();
  const Quat rotation = plank.Rotation();
  plank.SetActive(false);
  plank.Destroy();

  Object& broken = Instantiate(spawnObje, position, rotation);
  broken.SetLocalScale(scale);
  // The two lists are parallel: entry i of one belongs to entry i of the other, so they must grow
  // and shrink together.
  Transes.emplace_back(broken);
  durations.push_back(kLyingTimer);
  if (ZarnSounds::Instance) ZarnSounds::Instance->PlayRandomFenceSound(position);
  // One routine ages every broken plank, so a second plank joins the running one. Two routines
  // would each count the timers down, and the pieces would vanish too early.
  if (!progressing) StartRoutine(Breakage());
  if (Common::OnBedgeTriggered.HasHandler()) Common::OnBedgeTriggered.Raise(0);
}

// The timer's sign tells the phases apart: above 0 the pieces lie under physics, from 0 down to -1
// they sink. Sinking lasts 1 / 0.3, about 3.3 s, and at 0.5 m/s takes them some 1.7 m down.
bool fenceDest::Age(Object& broken, float& timer, float delta) {
  if (timer > 0.f) {
    timer -= delta * kLyingRate;
    return true;
  }
  // Kinematic bodies are no longer driven by gravity or contacts, which would work against the
  // sinking below.
  for (const Ref<Body>& body : broken.GetAllBelow<Body>(Include::kInactiveToo)) body->SetKinematic(true);
  if (timer <= -1.f) {
    broken.Destroy();
    return false;
  }
  timer -= delta * kSinkingRate;
  const Vec3 at = broken.Position();
  broken.SetPosition({at.x, at.y - glm::clamp(kSinkingPull * delta, 0.f, 1.f), at.z});
  return true;
}

Routine fenceDest::Breakage() {
  progressing = true;
  while (!Transes.empty()) {
    const float delta = Time::Delta();
    for (size_t i = 0; i < Transes.size(); ++i) {
      if (Transes[i] && Age(*Transes[i], durations[i], delta)) continue;
      // Erasing shifts the later entries down, so the pass stops here. They age again on the next
      // frame, and at most one plank leaves the lists per frame.
      Transes.erase(Transes.begin() + std::ptrdiff_t(i));
      durations.erase(durations.begin() + std::ptrdiff_t(i));
      break;
    }
    co_await NextFrame();
  }
  progressing = false;
}

void Trigger::OnTriggerBegin(Collider& other) {
  if (!IsPlayerOrTowed(other) || !fenceSpawner) return;
  const Ref<Body> body = other.AttachedBody();
  // On entry the whole speed counts, whatever its direction; only OnTriggerStay asks whether the
  // body heads for the plank.
  if (body && body->Speed() > kBreakingSpeed) Break(other);
}

void Trigger::OnTriggerStay(Collider& other) {
  if (!IsPlayerOrTowed(other) || !fenceSpawner) return;
  const Ref<Body> body = other.AttachedBody();
  if (!body) return;
  // The plank's own x is across it: a body on either side heads for it when it moves against that side.
  const Vec3 across = Owner().Right();
  const float side = glm::dot(body->Position() - Owner().Position(), across);
  // A body at side +1 moving at -2 m/s along `across` gives 2 and breaks the plank; so does one at
  // side -1 moving at +2. Moving away gives a negative value, and sliding along the plank gives
  // about 0.
  const float towards = -glm::dot(body->Velocity(), across) * (side < 0.f ? -1.f : 1.f);
  if (towards > kBreakingSpeed) Break(other);
}

void Trigger::Break(Collider& other) {
  const Ref<fenceDest> fence = fenceSpawner->Get<fenceDest>();
  if (fence && fence->TriggerEnter) fence->TriggerEnter(Owner(), other.Owner().Forward());
}

// Loose boards

void FenceTrigger::OnCreate() {
  Bounds around;
  for (const Ref<MeshRenderer>& renderer : Owner().GetAllBelow<MeshRenderer>(Include::kInactiveToo)) {
    // The fence's own renderer is left out, so the box is fitted to the boards below it.
    if (&renderer->Owner() != &Owner()) around.Include(renderer->WorldBounds());
  }
  BoxCollider& box = Owner().GetOrAdd<BoxCollider>();
  box.SetTrigger(true).SetLayer(layer::kCarReach);
  if (around.IsEmpty()) return;
  box.SetCentre(Owner().PointToLocal(around.Centre()));
  // The margin is shared by both sides: bounds of 6 by 0.2 m become 8 by 2.2 m, reaching a metre
  // further each way.
  box.SetSize(around.Size() + Vec3{kMargin, 0.f, kMargin});
}

void FenceTrigger::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other)) return;
  // Arming happens once. Were the box left on, another entry would add a second TriggerEnter to
  // every board.
  Owner().Get<BoxCollider>()->SetEnabled(false);
  for (const Ref<Body>& body : Owner().GetAllBelow<Body>(Include::kInactiveToo)) {
    Object& plank = body->Owner();
    if (&plank == &Owner()) continue;
    plank.Add<TriggerEnter>().AddListener([this](PlankId id) { Trigger(id); });
    // The key is the board's address, the same id that its TriggerEnter passes back.
    _triggers[IdOf(plank)] = body;
  }
}

void FenceTrigger::Trigger(PlankId id) {
  const auto found = _triggers.find(id);
  if (found == _triggers.end() || !found->second) return;
  Body& body = *found->second;
  body.SetKinematic(false);
  if (ZarnSounds::Instance) ZarnSounds::Instance->PlayRandomFenceSound(body.Position());
}

void TriggerEnter::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other) || !_callback) return;
  SetCollidersEnabled(Owner(), false);
  // The callback is moved out and cleared before it runs, so a further touch finds none and
  // returns. A moved-from std::function has an unspecified value, hence the explicit nullptr.
  const auto callback = std::move(_callback);
  _callback = nullptr;
  callback(FenceTrigger::IdOf(Owner()));
}

// Props

void hydrant::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other)) return;
  if (const Ref<Body> body = Owner().GetBelow<Body>(Include::kInactiveToo)) {
    // This has to come before the force, since a kinematic body does not respond to forces.
    body->SetKinematic(false);
    body->AddForce(kUp * ziplatici);
  }
  if (const Ref<Collider> own = Owner().Get<Collider>()) own->SetEnabled(false);
}

void streetlamp::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other)) return;
  const Ref<Qz::CarController> car = other.Owner().GetAbove<Qz::CarController>();
  if (!car || !car->RB() || car->RB()->Speed() < kLeastSpeed) return;
  const Vec3 apart = forcePoint->Position() - other.Owner().Position();
  const float distance = glm::length(apart);
  // With the two points practically together there is no direction to normalise; the zero vector
  // avoids the division and the parts fall without a push.
  const Vec3 direction = distance < 0.00001f ? Vec3{} : apart / distance;
  for (const Ref<Body>& part : rigids) {
    SetCollidersEnabled(part->Owner(), true);
    part->SetKinematic(false);
    part->AddForce(direction * -kPush);
  }
  // With its own trigger off, the lamp is not set off again by the next touch.
  if (const Ref<Collider> own = Owner().Get<Collider>()) own->SetEnabled(false);
  if (soundIndex != -1 && ZarnSounds::Instance)
    ZarnSounds::Instance->PlayIronFenceSound(soundIndex, Owner().Position(), false);
}

void SimulateTrigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(world_tag::kCar)) return;
  Owner().Get<Body>()->SetKinematic(false);
}

void KOV_RigidbodyActiver::OnStart() { rb = Owner().Get<Body>(); }

void KOV_RigidbodyActiver::OnTriggerBegin(Collider& other) {
  if (!IsPlayer(other) || !rb) return;
  Owner().Get<Collider>()->SetEnabled(false);
  // A call that is already pending keeps its time and is not doubled.
  if (!IsCallPending("ResetAfterSeconds"))
    CallAfter("ResetAfterSeconds", kRestSeconds, &KOV_RigidbodyActiver::ResetAfterSeconds);
  rb->SetKinematic(false);
}

void KOV_RigidbodyActiver::OnTriggerEnd(Collider& other) {
  if (other.HasTag(world_tag::kCar) && rb) rb->SetKinematic(true);
}

void KOV_RigidbodyActiver::ResetAfterSeconds() { Owner().Get<Collider>()->SetEnabled(true); }

void GPIns::OnTriggerBegin(Collider& other) {
  LogInfo("{}", other.Owner().Name());
  const Vec3 from = other.Owner().Position();
  // List order decides, not distance: an object 1.9 m away that is listed first is swapped before
  // one at 0.5 m. Each entry into the trigger swaps one at most.
  for (const Ref<Object>& candidate : trs) {
    // One swapped earlier in this frame is still there until the frame ends, but no longer counts.
    if (!candidate || !candidate->IsActiveSelf() || glm::distance(candidate->Position(), from) >= kReach) continue;
    Instantiate(pref, candidate->Position(), candidate->Rotation());
    candidate->SetActive(false);
    candidate->Destroy();
    return;
  }
}

// Set-up

void PhysicsTree::OnStart() {
  RB->SetCentreOfMass(_comPosition).SetSleepThreshold(SleepThreesold);
  Destroy();
}

void ManyRigidProperties::OnStart() {
  // This runs only once, so inactive bodies are included; those switched on later would otherwise
  // keep their old settings.
  for (const Ref<Body>& body : Owner().GetAllBelow<Body>(Include::kInactiveToo))
    body->SetCentreOfMass(_com).SetSleepThreshold(_sleepThreesold);
}
