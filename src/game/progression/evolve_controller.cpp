/*
 * Animates a level slider: SetXp adds to the XP and starts Fill, which runs the slider up, empties
 * it and counts a level. The size of the grant does not change how far it runs.
 */
#include "game/progression/evolve_controller.h"

#include "engine/ui/slider.h"

using namespace engine;

void EvolveController::OnCreate() {
  instance = this;
  currentLevel = 0;
  slider->SetRange(0.f, maxSliderValues.at(0));
}

void EvolveController::SetXp(float xp) {
  currentXp += xp;
  StartRoutine(Fill());
}

Routine EvolveController::Fill() {
  constexpr float kStepPerFrame = 5.f;
  if (currentLevel >= std::ssize(maxSliderValues)) co_return;
  slider->SetRange(0.f, maxSliderValues[currentLevel]);
  while (slider->Value() < slider->Max()) {
    // From 0 to a maximum of 100 this takes 20 frames.
    slider->SetValue(slider->Value() + kStepPerFrame);
    co_await NextFrame();
  }
  slider->SetValue(0.f);
  if (++currentLevel < std::ssize(nextLevelXp)) currentXp = nextLevelXp[currentLevel];
}
