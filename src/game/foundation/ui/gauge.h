#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// Shows an amount as the fill of an image.
class KOV_Slider : public engine::Component {
 public:
  engine::Ref<engine::Image> image;  ///< When none, the one on this object.
  float maxValue = 0.f;              ///< The amount that fills it. At 0 it stays empty.
  float fillAmount = 0.f;            ///< The share, 0..1, that ValueChanged shows.

  void ChangeFillAmount(float value);
  void SetMaxValue(float value) { maxValue = value; }
  /// The amount that is shown.
  float GetFillAmount();
  void ValueChanged() { ChangeFillAmount(maxValue * fillAmount); }

 private:
  engine::Image& Bar();

  float fillPercent = 0.f;  ///< The fill for each unit of the amount.
};
