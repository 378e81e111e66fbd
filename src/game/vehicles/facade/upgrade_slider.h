#pragma once

#include <optional>
#include <string>

#include "game/vehicles/facade/car_facade.h"

namespace engine {
class Slider;
}

/// Bounds a slider by what the car allows at an upgrade level. It keeps the first configuration it finds.
class KOV_CustomSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  std::string UpgreadeSliderName;  ///< Of the car's SliderConfig.
  int Level = 0;
  engine::Ref<Qz::KOV_CarController> car;  ///< The scene's first unless set.

  void UpgreadeSlider(int level);

 private:
  void OnStart() override;
  engine::Routine SetBounds();

  std::optional<SliderCustom> SldrCust;
};
