#include "game/player/hud/engine_off_hint.h"

#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace {

constexpr float kPressed = 0.1f;  ///< Of a pedal's travel.

}  // namespace

void EngineOffHint::OnFrame() {
  const Qz::CarController* car = input->Car();
  const bool running = !car || car->EngineIsOn() || car->EngineIsStarting();
  const bool pressing = input->Acceleration() > kPressed || input->BrakeReverse() > kPressed;
  left_ = running ? 0.f : pressing ? showFor : std::max(0.f, left_ - Time::Delta());
  if (hint->IsActiveSelf() != Asking()) hint->SetActive(Asking());
}
