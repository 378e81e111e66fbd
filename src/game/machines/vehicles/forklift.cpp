/*
 * Takes a pallet onto the forks and moves the forks up and down. Driving into a pallet hangs it on
 * the attach point and switches off the solid forks and the sensing collider, until
 * DetachContainer and its cooldown bring them back. The control panel and the keys share one
 * method for a frame's lift.
 */
#include "game/machines/vehicles/forklift.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/machines/tags.h"

using namespace engine;

void Forklift_Trigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kPallet) || coolingDown_) return;
  lift_collider->SetActive(false);
  Owner().Get<Collider>()->SetEnabled(false);
  pallet_ = other.Owner();
  machine::HangOn(*pallet_, *attach_point);
  if (const PaletteObjes* cargo = pallet_->Get<PaletteObjes>()) Common::OnKargoYuklendi.Raise(cargo->type, true);
}

void Forklift_Trigger::DetachContainer() {
  lift_collider->SetActive(true);
  // The solid forks return at once, but sensing waits a second, so that a pallet just released is
  // not taken straight back.
  coolingDown_ = true;
  CallAfter("CoolDownForAttachment", 1.f, &Forklift_Trigger::CoolDownForAttachment);
}

void Forklift_Trigger::CoolDownForAttachment() {
  Owner().Get<Collider>()->SetEnabled(true);
  coolingDown_ = false;
}

void KOV_Forklift::OnStart() { Common::OnForkliftToggle.Assign(this, &KOV_Forklift::ForkliftToggle); }

void KOV_Forklift::OnFrame() {
  // Not W and S: they drive the truck, which must not lift its forks as it goes.
  if (Input::IsHeld(Key::kPageUp)) ForkliftToggle(1);
  if (Input::IsHeld(Key::kPageDown)) ForkliftToggle(-1);
}

void KOV_Forklift::ForkliftToggle(int dir) {
  // At 0.5 m/s a frame of 0.02 s moves the carriage 1 cm.
  machine::Slide(*Arm, machine::kY, Time::Delta() * liftSpeed * float(dir), LiftMin, LiftMax);
}
