/*
 * Sets a slider's range from the car's limits for the current level, waiting for a car if none
 * exists yet.
 */
#include "game/vehicles/facade/upgrade_slider.h"

#include "engine/scene/search.h"
#include "engine/ui/slider.h"
#include "game/foundation/indexing.h"

using namespace engine;

void KOV_CustomSlider::OnStart() {
  if (!UpgreadeSliderName.empty()) StartRoutine(SetBounds());
}

void KOV_CustomSlider::UpgreadeSlider(int level) {
  // Stored first, because SetBounds reads Level after its wait and so uses the latest one.
  Level = level;
  if (!slider) return LogError("{} Slider Not Found !", Owner().Name());
  if (Owner().IsActive() && !UpgreadeSliderName.empty()) StartRoutine(SetBounds());
}

Routine KOV_CustomSlider::SetBounds() {
  if (SldrCust) {
    car = nullptr;
  } else {
    while (!car && !(car = FindFirst<Qz::KOV_CarController>())) co_await NextFrame();
    const SliderCustom* config = car->GetSliderConfig(UpgreadeSliderName);
    // SldrCust stays empty here, so a later call looks for the configuration again.
    if (!config) co_return;
    SldrCust = *config;
  }
  if (slider && HasIndex(SldrCust->minVals, Level) && HasIndex(SldrCust->maxVals, Level)) {
    slider->SetRange(SldrCust->minVals[Level], SldrCust->maxVals[Level]);
  }
}
