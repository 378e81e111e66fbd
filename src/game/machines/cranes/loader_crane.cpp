/*
 * Moves a trailer's crane and carries loads on its hook. Each control call shifts one part by a
 * single step and sees to the motor sound, which runs until the button is released. The hook works
 * from trigger contacts alone: empty, it picks a load up and strips what would let it be picked
 * again; carrying, it waits for the trailer's bed and keeps the load until the trailer accepts it.
 */
#include "game/machines/cranes/loader_crane.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/trailer_load.h"

using namespace engine;

namespace {

constexpr float kStrainingPitch = 0.5f;
constexpr float kRopeEndPitch = 0.7f;
constexpr float kCarriedScale = 0.6f;

Vec3 CarriedScale(const Object& load) {
  const Vec3 scale = load.LocalScale();
  // A crop takes one scale on all axes, from its x: (2, 1, 1) becomes 1.2 throughout, where
  // another load without a `LoadInfo` becomes (1.2, 0.6, 0.6).
  if (tag::IsCrop(load.Tag())) return Vec3{scale.x * kCarriedScale};
  const LoadInfo* info = load.HasTag(tag::kLoad) ? load.Get<LoadInfo>().Get() : nullptr;
  return scale * (info ? info->ScaleFactor : kCarriedScale);
}

}  // namespace

void KOV_CraneController::SetCraneArmLength(int dir) {
  machine::Slide(craneArm, machine::kZ, armSpeed * float(dir) * Time::PhysicsStep());
  for (const CraneArmConfig& segment : craneArm) {
    const float z = segment.GetLoacation().z;
    // Exact comparison works because `Slide` clamps a segment onto the very value of its stop. A
    // running motor keeps the strained pitch, as `PlayCraneSound` leaves a playing sound alone.
    if (z == craneArm.back().min || z == craneArm.back().max) craneAudio->pitch = kStrainingPitch;
  }
  PlayCraneSound(0.9f, 0.1f);
}

void KOV_CraneController::SetRopeLength(int dir) {
  float& multiplier = rope->lengthMultiplier;
  // At an end only the way back is open, and the motor is not started, only repitched if it runs.
  if (dir < 0 ? multiplier <= minRopeLen : multiplier >= maxRopeLen) {
    craneAudio->pitch = kRopeEndPitch;
    return;
  }
  multiplier += Time::PhysicsStep() * float(dir);
  PlayCraneSound(1.5f, 0.15f);
}

void KOV_CraneController::SetBaseRotation(int dir) {
  Owner().Turn({0.f, Time::Delta() * baseSpeed * float(dir), 0.f});
  PlayCraneSound(1.f, 0.1f);
}

void KOV_CraneController::SetCraneArmUpLen(int dir) {
  // Kept so that a turn into the forbidden arc can be undone. With an arc of 60 to 300, a step
  // from 59 to 61 is taken back, while one from 1 down to 359 stands.
  const Quat before = armRoot->LocalRotation();
  armRoot->Turn({Time::Delta() * baseSpeed * float(dir), 0.f, 0.f});
  if (const float pitch = armRoot->LocalAngles().x; pitch >= minArmUp && pitch <= maxArmUp) {
    armRoot->SetLocalRotation(before);
    craneAudio->pitch = kStrainingPitch;
  }
  PlayCraneSound(1.3f, 0.1f);
}

void KOV_CraneController::CraneButtonUp() { craneAudio->Stop(); }

void KOV_CraneController::PlayCraneSound(float value, float pitchExtrude) {
  if (craneAudio->IsPlaying()) return;
  // Drawn once for each start: 0.9 and 0.1 give a pitch between 0.8 and 1.
  craneAudio->pitch = Dice().Range(value - pitchExtrude, value + pitchExtrude);
  craneAudio->Play();
}

void KOV_CraneHook::OnTriggerBegin(Collider& other) {
  // While a crop hangs here the layer is not checked, and the bed's tag alone decides.
  if (!isLoadAttached() && !HasLayer(mask, other.Layer())) return;
  if (carried_) {
    if (other.HasTag(tag::kTrailerBed)) HandOver();
  } else if (tag::IsCrop(other.Owner().Tag()) || other.HasTag(tag::kBoatParts) || other.HasTag(tag::kLoad)) {
    PickUp(other);
  }
}

void KOV_CraneHook::PickUp(Collider& load) {
  Object& object = load.Owner();
  carried_ = object;
  // This and the scale below depend on the tag, so both must come before it is cleared. `HandOver`
  // goes by this flag later.
  carriesCrop_ = tag::IsCrop(object.Tag());
  machine::HangOn(object, Owner().Child(0));
  object.SetLocalScale(CarriedScale(object));
  object.SetTag(kUntagged);
  if (carriesCrop_) {
    if (Body* body = object.Get<Body>()) body->Destroy();
    load.SetTrigger(true);
  } else {
    load.SetEnabled(false);
  }
  attachSound->Play();
}

void KOV_CraneHook::HandOver() {
  if (carriesCrop_) {
    const CustomLoad* marker = carried_->Get<CustomLoad>();
    // On a refusal `carried_` stays set, so the next contact with the bed tries again. A crop
    // without a `CustomLoad` cannot be handed over.
    if (!marker || !loaderTrailer->StackEnviroLoads(marker->myQuestType, carried_)) return;
    attachSound->Play();
  } else if (!loaderTrailer->AttachToPoint(*carried_)) {
    return;
  }
  carried_ = nullptr;
}

void Crane_Arm::OnFrame() {
  // S wins when both keys are held.
  const float direction = Input::IsHeld(Key::kS) ? -1.f : Input::IsHeld(Key::kW) ? 1.f : 0.f;
  if (direction != 0.f) machine::Slide(craneArm, machine::kZ, speed * direction * Time::Delta());
}
