/*
 * Two hints share one timer scheme: a pressed pedal refills left_, letting go runs it down, and a
 * hint shows while it is above zero. Each frame works out the car's state first, then the timer,
 * then which objects are active.
 */
#include "game/player/hud/engine_off_hint.h"

#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace {

constexpr float kPressed = 0.1f;  ///< Of a pedal's travel.

}  // namespace

void EngineOffHint::OnFrame() {
  const Qz::CarController* car = input->Car();
  // No car counts as running, which clears the timer and keeps the hint hidden.
  const bool running = !car || car->EngineIsOn() || car->EngineIsStarting();
  const bool pressing = input->Acceleration() > kPressed || input->BrakeReverse() > kPressed;
  left_ = running ? 0.f : pressing ? showFor : std::max(0.f, left_ - Time::Delta());
  if (hint->IsActiveSelf() != Asking()) hint->SetActive(Asking());
}

// The tilt is tested first, so a car that is both overturned and damaged reports only the first.
DriveTroubleHint::Trouble DriveTroubleHint::Find() const {
  const Qz::CarController* car = input->Car();
  if (!car) return Trouble::kNone;
  if (Angle(car->Owner().Up(), kUp) > tippedFrom) return Trouble::kOverturned;
  return car->EngineHealth() < weakBelow ? Trouble::kDamaged : Trouble::kNone;
}

void DriveTroubleHint::OnFrame() {
  const Trouble now = Find();
  // The pedals as the car reads them, from the keys, the touch controls or a pad.
  const Qz::CarController* car = input->Car();
  const Qz::ICarControl* pedals = car ? car->CarControl.Get() : nullptr;
  const bool pressing = pedals && (pedals->Acceleration() > kPressed || pedals->BrakeReverse() > kPressed);
  // Time left over from one trouble must not show another: a car righted with 3 seconds left but a
  // weak engine stays quiet until a pedal is pressed.
  if (now != trouble_) left_ = 0.f;
  trouble_ = now;
  left_ = now == Trouble::kNone ? 0.f : pressing ? showFor : std::max(0.f, left_ - Time::Delta());
  const Trouble telling = Telling();
  if (overturned->IsActiveSelf() != (telling == Trouble::kOverturned))
    overturned->SetActive(telling == Trouble::kOverturned);
  if (damaged->IsActiveSelf() != (telling == Trouble::kDamaged)) damaged->SetActive(telling == Trouble::kDamaged);
  if (telling == Trouble::kDamaged && ping && !ping->IsActiveSelf()) ping->SetActive(true);
}
