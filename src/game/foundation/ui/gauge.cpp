/*
 * Converts between an amount and an image's fill: with a maxValue of 200, an amount of 50 fills
 * 0.25.
 */
#include "game/foundation/ui/gauge.h"

#include "engine/ui/image.h"

void KOV_Slider::ChangeFillAmount(float value) {
  fillPercent = maxValue > 0.f ? 1.f / maxValue : 0.f;
  Bar().SetFill(value * fillPercent);
}

// Divides by the scale of the last change, so a new maximum does not alter the answer until the
// next one.
float KOV_Slider::GetFillAmount() { return fillPercent > 0.f ? Bar().Fill() / fillPercent : 0.f; }

engine::Image& KOV_Slider::Bar() {
  if (!image) image = Owner().Get<engine::Image>();
  return *image;
}
