// Bars beside the tyre list that show how well the chosen tread grips on each ground.
#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/vehicles/drivetrain/car_ground.h"

class CarManager;
namespace engine {
class Image;
}

/// On a tyre's button: its grip on each ground, read from the car that wears it.
class WheelCustomItem : public engine::Component {
 public:
  int tread = 0;  ///< The tyre's index in the shop's list.
  std::vector<FrictionPreset> frictionPreset;

  /// Takes the grip that the car's tyres have with this tread, so that a bar shows nothing the car lacks.
  void ReadFrom(const KOV_WheelController& tyres, const std::vector<Qz::GroundType>& grounds);
};

struct WheelCustomPreset {
  Qz::GroundType groundType = Qz::GroundType::Default;
  engine::Ref<engine::Image> FillImage;  ///< Filled from 0 to 1.
};

/// The bars. A tyre choice or showing the panel moves each bar towards the tyre's mean grip on its ground.
class WheelCustomUI : public engine::Component {
 public:
  static constexpr float kBarSpeed = 0.2f;  ///< Fill per frame, in units of the physics step's seconds.

  float fillAmount = 0.f;  ///< The running animation's progress, 0 to 1.
  engine::Ref<WheelCustomItem> WheelSpecItem;
  std::vector<WheelCustomPreset> CustomPreset;
  /// From poor to good over a bar's fill.
  engine::Gradient TireGoodness;
  float fullGrip = 1.4f;  ///< The mean grip that fills a bar.
  /// Every tyre's button: refreshed from the car on show.
  std::vector<engine::Ref<WheelCustomItem>> items;
  /// The garage's car browser. The bars are made when first shown, after the browser has shown its car, so they take
  /// that car from it then.
  engine::Ref<CarManager> carBrowser;

  void WheelChanged(WheelCustomItem& wheel);
  /// The tyres' button of the saved tread is the one chosen. From the garage's car browser.
  void CarManager_OnCarChanged(engine::Object& car);
  /// What a bar reaches for: the tyre's grip on that ground as a share of fullGrip.
  float Target(const FrictionPreset& preset) const;
  engine::Colour Goodness(float fill) const;

 private:
  void OnCreate() override;
  void OnEnabled() override;
  engine::Routine Animate();
  void Snap();
};
