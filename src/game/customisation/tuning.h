// The garage's tuning panel: fourteen sliders that set the springs and wheels of the car on show, each within the
// stage of tuning that the car has bought.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace Qz {
class KOV_CarController;
}

enum class SliderType {
  None,
  AxlesWidth,
  WheelsWidh,
  WheelsRadius,
  RimRadius,
  SpringLength,
  SpringDamp,
  SpringStiffness,
  CamberAngles
};

/// The bounds of every slider, per stage of tuning: (min, max) in the sliders' units.
struct MySliderLevelConfig {
  using Stages = std::vector<engine::Vec2>;
  Stages SuspensionDistance, SuspensionDamping, SuspensionStiffness, WheelsWidh, WheelsRadius, AxlesWidth, CamberAngles,
      RimSizes;

  /// (0, 0) for None and for a stage the table lacks.
  engine::Vec2 GetLevel(SliderType type, int stage) const;
};

/// Each slider shows what the car has and writes the record only when the player moves it. Values reach the car at
/// once, and every later map through the store.
class CustomSlidersManager : public engine::Component {
 public:
  /// The sliders.
  enum Knob {
    kWheelWidthF,
    kWheelWidthR,
    kWheelRadiusF,
    kWheelRadiusR,
    kSpringLengthF,
    kSpringLengthR,
    kSpringDampF,
    kSpringDampR,
    kSpringStiffnessF,
    kSpringStiffnessR,
    kCamberF,
    kCamberR,
    kRimRadiusF,
    kRimRadiusR,
    kKnobCount
  };
  /// The objects' names.
  static constexpr std::array<const char*, kKnobCount> kNames{
      "_wheelWidth_F",   "_wheelWidth_R", "_wheelRadius_F", "_wheelRadius_R",     "_SpringLength_F",
      "_SpringLength_R", "_SpringDamp_F", "_SpringDamp_R",  "_SpringStiffness_F", "_SpringStiffness_R",
      "_Camber_F",       "_Camber_R",     "_RimRadius_F",   "_RimRadius_R"};

  engine::Ref<Qz::KOV_CarController> carController;
  MySliderLevelConfig _sliderLevels;
  int _wheelLevel = 0, _suspensionLevel = 0;  ///< The car's "WheelTunning" and "Suspensions" stages.
  std::array<engine::Ref<engine::Slider>, kKnobCount> _sliders;
  std::array<engine::Ref<engine::Text>, kKnobCount> _texts;  ///< Each slider's value.

  /// The upgrade menu calls them after a purchase; they reach the panel made last.
  static inline std::function<void()> OnUpdateWheelTuning, OnUpdateSpringTuning;

  void UpdateSpringSliders();
  void UpdateWheelSliders();
  void CarManager_OnCarChanged(engine::Object& car);
  /// What a moved slider does: clamps it to its stage, applies it and saves it.
  void SetKnob(Knob knob, float value);
  /// The value the car has, in the slider's units.
  float ValueOnCar(Knob knob) const;

 private:
  void OnCreate() override;
  void OnDestroyed() override;
  /// Puts the stage's bounds and the car's values on the sliders without writing anything.
  void ShowCar();
  engine::Vec2 Bounds(Knob knob) const;
  bool showing_ = false;
  bool Tunable(Knob knob) const;
};
