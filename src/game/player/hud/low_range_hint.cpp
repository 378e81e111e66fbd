#include "game/player/hud/low_range_hint.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace {

constexpr float kPressed = 0.1f;  ///< Of the accelerator's travel.

}  // namespace

bool LowRangeHint::HeldByLowRange() {
  Qz::CarController* car = input->Car();
  if (car != car_) gearbox_ = car ? car->Owner().Get<KOV_GearBoxModule>() : nullptr;
  car_ = car;
  if (!car || !gearbox_ || !car->LowGearToggle() || !car->EngineIsOn()) return false;
  // The pedals as the car reads them, from the keys, the touch controls or a pad.
  const Qz::ICarControl* pedals = car->CarControl;
  if (!pedals || pedals->Acceleration() <= kPressed) return false;
  const float top = gearbox_->_maxVelocitiesForGears.at(KOV_GearBoxModule::kLowGear);
  return glm::dot(car->RB()->Velocity(), car->Owner().Forward()) >= nearTop * top;
}

void LowRangeHint::OnFrame() {
  held_ = HeldByLowRange() ? held_ + Time::Delta() : 0.f;
  const bool low = car_ && car_->LowGearToggle();
  left_ = !low ? 0.f : held_ >= heldFor ? showFor : std::max(0.f, left_ - Time::Delta());
  Show(Telling());
}

void LowRangeHint::Show(bool telling) {
  if (words->IsActiveSelf() != telling) words->SetActive(telling);
  if (!ping || ping->IsEnabled() == telling) return;
  ping->SetEnabled(telling);
  if (telling) return ping->Play();
  ping->Stop();  // A stopped swell would freeze the switch at its size.
  ping->Owner().SetLocalScale(Vec3{1.f});
}
