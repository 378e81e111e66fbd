#include "game/machines/cranes/gantry.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/machines/tags.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/player/on_foot/walk_input.h"

using namespace engine;

namespace {

constexpr float kSlideSpeed = 2.f;
constexpr Key kControlsKey = Key::kF;  ///< Takes and leaves the controls, as it leaves a car.

float StepBy(Key more, Key less) {
  return float(Input::IsHeld(more) - Input::IsHeld(less)) * kSlideSpeed * Time::Delta();
}

}  // namespace

void HarbCraneTrigger::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tag::kContainer)) return;
  contacted_ = true;
  if (!armed_ || coolingDown_ || container_) return;
  Owner().Get<Collider>()->SetEnabled(false);
  container_ = other.Owner();
  machine::HangOn(*container_, *attach_point);
}

void HarbCraneTrigger::AttachContainer() {
  if (coolingDown_) return;
  Owner().Get<Collider>()->SetEnabled(true);
  armed_ = true;
}

void HarbCraneTrigger::DetachContainer() {
  armed_ = false;
  Object* container = std::exchange(container_, nullptr);
  if (!container) return;
  container->SetParent(nullptr);
  if (Body* body = container->Get<Body>()) body->SetKinematic(false);
  coolingDown_ = true;
  CallAfter("CoolDownForAttachment", 1.f, &HarbCraneTrigger::CoolDownForAttachment);
}

void HarbCraneTrigger::CoolDownForAttachment() {
  Owner().Get<Collider>()->SetEnabled(true);
  coolingDown_ = false;
}

void KOV_CraneHarbour::SetWithinReach(bool within) {
  withinReach_ = within;
  if (!within) LeaveControls();
  offered.Raise(withinReach_ && !worked_);
}

void KOV_CraneHarbour::OnEnabled() { Common::OnEnterInCar.Bind(this, &KOV_CraneHarbour::CharacterInCar); }

void KOV_CraneHarbour::OnDisabled() {
  Common::OnEnterInCar.UnbindAll(this);
  LeaveControls();
}

void KOV_CraneHarbour::CharacterInCar(bool inCar) {
  if (inCar && withinReach_) SetWithinReach(false);
}

void KOV_CraneHarbour::TakeControls() {
  const Ref<CharCont> character = LocalCharacter();
  if (worked_ || !withinReach_ || (character && character->inCar)) return;
  if (character && character->Input) character->Input->SetEnabled(false);
  worked_ = true;
  offered.Raise(false);
  worked.Raise(true);
}

void KOV_CraneHarbour::LeaveControls() {
  if (!std::exchange(worked_, false)) return;
  if (const Ref<CharCont> character = LocalCharacter(); character && character->Input) {
    character->Input->SetEnabled(true);
  }
  worked.Raise(false);
  offered.Raise(withinReach_);
}

void KOV_CraneHarbour::OnLateFrame() {
  if (Input::WentDown(kControlsKey)) {
    worked_ ? LeaveControls() : TakeControls();
  }
  if (worked_) Work();
}

void KOV_CraneHarbour::Work() {
  machine::Slide(*Cabine, machine::kX, StepBy(Key::kD, Key::kA), cabine_min, cabine_max);
  machine::Slide(*Arm, machine::kY, StepBy(Key::kW, Key::kS), arm_min, arm_max);
  if (Input::WentDown(Key::kX) && trigger->IsAttachable()) {
    grabbing_ = !grabbing_;
    grabbing_ ? trigger->AttachContainer() : trigger->DetachContainer();
  }
  Travel();
  DrawCables();
}

void KOV_CraneHarbour::Travel() {
  float z = Owner().LocalPosition().z;
  if (Input::IsHeld(Key::kUp)) {
    z += Owner().Forward().z * Time::Delta() * moveSpeed;
    if (z < maxZ) WheelRots(1.f);
  }
  if (Input::IsHeld(Key::kDown)) {
    z -= Time::Delta() * moveSpeed;
    if (z > minZ) WheelRots(-1.f);
  }
  Owner().SetLocalPosition({0.f, 0.f, Clamp(z, minZ, maxZ)});
}

void KOV_CraneHarbour::DrawCables() const {
  for (const Cable& cable : cables) {
    cable.line->points = {Cabine->PointToWorld(cable.onCabin), Arm->PointToWorld(cable.onArm)};
  }
}

void KOV_CraneHarbour::WheelRots(float dir) {
  wheel_rot.x = Wrap(wheel_rot.x + Time::Delta() * wheelSpeed * dir, 360.f);
  for (const Ref<Object>& wheel : Wheels) wheel->SetLocalAngles(wheel_rot);
}
