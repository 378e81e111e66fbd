/*
 * Runs a timer while the local character's mouth is below the water level, marks the character
 * drowned when it runs out, then leaves the rescue to the control panel.
 */
#include "game/player/on_foot/water_detector.h"

#include "game/foundation/common.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/control_panel_access.h"

using namespace engine;

namespace {

constexpr char kRescueCall[] = "CharacterDead";
constexpr float kRescueDelay = 2.f;
constexpr float kWaterTimeRate = 2.f;
constexpr float kWaterTimeLimit = 2.f;

}  // namespace

void CharacterWaterDetector::OnCreate() {
  Common::OnArabaEnterExit.Bind(this, &CharacterWaterDetector::OnArabaEnterExit);
}

void CharacterWaterDetector::OnLateFrame() {
  const bool sinking = !IsDrowned && Owner().Position().y < _globalWaterLevel && character->IsLocal();
  // A dry frame and the drowned state both put the timer back to 0, so short dips do not add up
  // and one drowning asks for one rescue. Under water it gains 2 a second and must pass 2, which
  // takes just over a second.
  waterTime = sinking ? waterTime + kWaterTimeRate * Time::Delta() : 0.f;
  if (waterTime <= kWaterTimeLimit) return;
  IsDrowned = true;
  character->SetDrowned(true);
  CallAfter(kRescueCall, kRescueDelay, &CharacterWaterDetector::CharacterDead);
}

void CharacterWaterDetector::OnArabaEnterExit(Qz::CarController* car) {
  Owner().SetActive(!car);
  if (IsDrowned) ResetDead();
}

void CharacterWaterDetector::CharacterDead() {
  if (const auto panel = ControlPanel()) panel->ResqueCar();
}

void CharacterWaterDetector::ResetDead() {
  waterTime = 0.f;
  IsDrowned = false;
  character->SetDrowned(false);
}
