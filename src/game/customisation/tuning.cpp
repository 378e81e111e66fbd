/*
 * Turns slider movements into settings on the current car and saved records, and turns the car's
 * state back into slider positions. A table with one row per slider drives both directions, so
 * SetKnob and ValueOnCar agree on units, axle and key. A change of car or a purchase reloads a
 * stage number, then ShowCar redraws the whole panel. While the code itself moves a slider,
 * showing_ is set, which keeps that movement from being applied and saved as if the player had
 * made it.
 */
#include "game/customisation/tuning.h"

#include <cmath>

#include "engine/physics/wheel.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/customization_store.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;
using KOV_Customisation::CustomiserModuleManager;
using KOV_Customisation::CustomiserModules;
using Knob = CustomSlidersManager::Knob;

namespace {

enum class Setting { kTravel, kDamper, kStiffness, kWidth, kRadius, kCamber, kRim };

// Rows are looked up by Knob, so they must stand in the order of that enum; a row out of place
// would make a slider drive and save another setting. The key is the car's name followed by the
// suffix, so changing a suffix orphans the values already saved under it.
struct KnobSpec {
  SliderType type;
  Setting setting;
  WheelLocation location;
  float scale;         ///< The car's value is the slider's times this.
  const char* suffix;  ///< Of the record's key.
};

// clang-format off
constexpr KnobSpec kKnobs[CustomSlidersManager::kKnobCount] = {
    {SliderType::WheelsWidh, Setting::kWidth, WheelLocation::front, 0.01f, "_FrontWheelWidth"},
    {SliderType::WheelsWidh, Setting::kWidth, WheelLocation::rear, 0.01f, "_RearWheelWidth"},
    {SliderType::WheelsRadius, Setting::kRadius, WheelLocation::front, 0.01f, "_FrontWheelRadius"},
    {SliderType::WheelsRadius, Setting::kRadius, WheelLocation::rear, 0.01f, "_RearWheelRadius"},
    {SliderType::SpringLength, Setting::kTravel, WheelLocation::front, 0.01f, "_FrontSuspensionsDistance"},
    {SliderType::SpringLength, Setting::kTravel, WheelLocation::rear, 0.01f, "_RearSuspensionsDistance"},
    {SliderType::SpringDamp, Setting::kDamper, WheelLocation::front, 100.f, "_FrontSuspensionsDamper"},
    {SliderType::SpringDamp, Setting::kDamper, WheelLocation::rear, 100.f, "_RearSuspensionsDamper"},
    {SliderType::SpringStiffness, Setting::kStiffness, WheelLocation::front, 100.f, "_FrontSpringStiffness"},
    {SliderType::SpringStiffness, Setting::kStiffness, WheelLocation::rear, 100.f, "_RearSpringStiffness"},
    {SliderType::CamberAngles, Setting::kCamber, WheelLocation::front, 1.f, "_FrontWheelCamber"},
    {SliderType::CamberAngles, Setting::kCamber, WheelLocation::rear, 1.f, "_RearWheelCamber"},
    {SliderType::RimRadius, Setting::kRim, WheelLocation::front, 0.01f, "_FrontRimRadius"},
    {SliderType::RimRadius, Setting::kRim, WheelLocation::rear, 0.01f, "_RearRimRadius"},
};
// clang-format on

constexpr float kStockRimSize = 0.5f;  ///< What the store applies to a car that never saved one.

// Picks both the stage that bounds a slider and the module the car must have for it: suspension
// for these three settings, wheels for the others.
bool IsSpring(const KnobSpec& spec) {
  return spec.setting == Setting::kTravel || spec.setting == Setting::kDamper || spec.setting == Setting::kStiffness;
}

// Takes the value in the car's units, already multiplied by the row's scale. ValueOnCar is the way
// back, so a new setting needs a case in both.
void Apply(Qz::KOV_CarController& car, const KnobSpec& spec, float value) {
  const int direction = int(spec.location);
  switch (spec.setting) {
    case Setting::kTravel:
      car.SetSuspensionDistance(direction, value);
      break;
    case Setting::kDamper:
      car.SetSuspensionsSpringDamper(direction, value);
      break;
    case Setting::kStiffness:
      car.SetSuspensionsSpringStiffness(direction, value);
      break;
    case Setting::kWidth:
      VHX_Customization::SetWheelSize(car, WheelSizeType::width, spec.location, value);
      break;
    case Setting::kRadius:
      VHX_Customization::SetWheelSize(car, WheelSizeType::radius, spec.location, value);
      break;
    case Setting::kCamber:
      VHX_Customization::SetWheelCamber(car, spec.location, value);
      break;
    case Setting::kRim:
      VHX_Customization::SetRimSize(car, spec.location, value);
      break;
  }
}

/// A saved value, or the fallback when the save holds none or a value that is no number.
float SavedOr(const std::string& key, float fallback) {
  const float saved = Preferences::GetFloat(key, fallback);
  return std::isfinite(saved) ? saved : fallback;
}

constexpr float kLongestShown = 99999.f;  ///< A value spoilt in the save is shown cut to this.

std::string Shown(float value) {
  // Clamping comes before the cast so that a huge saved number still fits an int. 12.6 is shown as
  // "13.mm".
  return fmt::format("{}.mm", int(std::lround(Clamp(value, -kLongestShown, kLongestShown))));
}

}  // namespace

Vec2 MySliderLevelConfig::GetLevel(SliderType type, int stage) const {
  const Stages* stages = nullptr;
  switch (type) {
    case SliderType::AxlesWidth:
      stages = &AxlesWidth;
      break;
    case SliderType::WheelsWidh:
      stages = &WheelsWidh;
      break;
    case SliderType::WheelsRadius:
      stages = &WheelsRadius;
      break;
    case SliderType::RimRadius:
      stages = &RimSizes;
      break;
    case SliderType::SpringLength:
      stages = &SuspensionDistance;
      break;
    case SliderType::SpringDamp:
      stages = &SuspensionDamping;
      break;
    case SliderType::SpringStiffness:
      stages = &SuspensionStiffness;
      break;
    case SliderType::CamberAngles:
      stages = &CamberAngles;
      break;
    case SliderType::None:
      break;
  }
  // Both None and a stage outside the table end here, before the table is indexed; the bounds are
  // then (0, 0).
  if (!stages || stage < 0 || stage >= int(stages->size())) return {};
  return (*stages)[stage];
}

void CustomSlidersManager::OnCreate() {
  CarManager::OnCarChanged.Bind(this, &CustomSlidersManager::CarManager_OnCarChanged);
  // These hooks are static and capture this panel, so OnDestroyed has to clear them before the
  // panel is gone.
  OnUpdateWheelTuning = [this] { UpdateWheelSliders(); };
  OnUpdateSpringTuning = [this] { UpdateSpringSliders(); };
  for (int knob = 0; knob < kKnobCount; ++knob) {
    // The knob is captured by value, since the loop variable is gone by the time a slider moves.
    _sliders[knob]->changed.Bind(this, [this, knob](float value) {
      if (!showing_) SetKnob(Knob(knob), value);
    });
  }
}

void CustomSlidersManager::OnDestroyed() {
  OnUpdateWheelTuning = nullptr;
  OnUpdateSpringTuning = nullptr;
}

void CustomSlidersManager::UpdateSpringSliders() {
  // Without a car the stage keeps its last number, but the panel is still redrawn, with zeros and
  // locked sliders.
  if (carController) _suspensionLevel = Preferences::GetInt(carController->CarName() + "Suspensions", 0);
  ShowCar();
}

void CustomSlidersManager::UpdateWheelSliders() {
  if (carController) _wheelLevel = Preferences::GetInt(carController->CarName() + "WheelTunning", 0);
  ShowCar();
}

void CustomSlidersManager::CarManager_OnCarChanged(Object& car) {
  // The car must be set before the two updates, which read their stages under its name. The first
  // redraw may still use the former car's wheel stage; the second puts that right.
  carController = car.GetBelow<Qz::KOV_CarController>();
  UpdateSpringSliders();
  UpdateWheelSliders();
}

Vec2 CustomSlidersManager::Bounds(Knob knob) const {
  const KnobSpec& spec = kKnobs[knob];
  return _sliderLevels.GetLevel(spec.type, IsSpring(spec) ? _suspensionLevel : _wheelLevel);
}

bool CustomSlidersManager::Tunable(Knob knob) const {
  if (!carController) return false;
  const auto module = CustomiserModuleManager::GetModule(carController->Owner());
  // Springs only where the store puts them back on every map.
  return module && module->ContainsModule(IsSpring(kKnobs[knob]) ? CustomiserModules::ChangableSuspensions
                                                                 : CustomiserModules::ChangableWheels);
}

float CustomSlidersManager::ValueOnCar(Knob knob) const {
  const KnobSpec& spec = kKnobs[knob];
  if (!carController) return 0.f;
  const Qz::KOV_CarController& car = *carController;
  const std::string key = car.CarName() + spec.suffix;
  const int direction = int(spec.location);
  // Springs are read from one wheel, which stands for its axle. Dividing by the scale undoes
  // SetKnob: a springLength of 0.25 with scale 0.01 shows as 25.
  const Ref<WheelModel> wheel = car.GetWheelCollider(direction);
  switch (spec.setting) {
    case Setting::kTravel:
      return wheel ? wheel->springLength / spec.scale : 0.f;
    case Setting::kDamper:
      return wheel ? wheel->damping / spec.scale : 0.f;
    case Setting::kStiffness:
      return wheel ? wheel->springForce / spec.scale : 0.f;
    case Setting::kWidth:
      return car.GetWheelSize(direction, WheelSizeType::width) / spec.scale;
    case Setting::kRadius:
      return car.GetWheelSize(direction, WheelSizeType::radius) / spec.scale;
    case Setting::kCamber:
      // Camber and rim come from the save rather than from the car. Camber needs no division, as
      // its scale is 1.
      return SavedOr(key, 0.f);
    case Setting::kRim: {
      const float rim = SavedOr(key, kStockRimSize) / spec.scale;
      // A finite saved number can still overflow when divided by 0.01, for example 1e38. The stock
      // rim then stands in, 0.5 / 0.01 = 50.
      return std::isfinite(rim) ? rim : kStockRimSize / spec.scale;
    }
  }
  return 0.f;
}

void CustomSlidersManager::ShowCar() {
  showing_ = true;
  for (int index = 0; index < kKnobCount; ++index) {
    const auto knob = Knob(index);
    Slider& slider = *_sliders[knob];
    const Vec2 bounds = Bounds(knob);
    const float value = ValueOnCar(knob);
    // The range is widened to take in the car's value before that value is set, then narrowed to
    // the stage's bounds. With bounds of 10 to 30 and a value of 35, the slider is given 10 to 35
    // first. The text is written from the value itself, so it reads 35 whatever the slider does.
    slider.SetRange(std::min(bounds.x, value), std::max(bounds.y, value));
    slider.SetValueSilently(value);
    slider.SetRange(bounds.x, bounds.y);
    slider.interactable = Tunable(knob);
    if (_texts[knob]) _texts[knob]->SetValue(Shown(value));
  }
  showing_ = false;
}

void CustomSlidersManager::SetKnob(Knob knob, float value) {
  // Tunable is checked here as well as in ShowCar, so a direct call cannot change or save a
  // setting whose module the car lacks.
  if (!carController || !Tunable(knob)) return;
  const KnobSpec& spec = kKnobs[knob];
  const Vec2 bounds = Bounds(knob);
  // With bounds of 10 to 30, a request for 40 becomes 30. At scale 0.01 the car gets 0.3, and 0.3
  // is also what is saved, while the slider and text show 30.
  const float v = Clamp(value, bounds.x, bounds.y);
  const float applied = v * spec.scale;
  Apply(*carController, spec, applied);
  showing_ = true;
  _sliders[knob]->SetValueSilently(v);
  showing_ = false;
  if (_texts[knob]) _texts[knob]->SetValue(Shown(v));
  Preferences::SetFloat(carController->CarName() + spec.suffix, applied);
}
