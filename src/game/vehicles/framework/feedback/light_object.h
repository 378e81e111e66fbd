#pragma once

#include "engine/core/colour.h"
#include "game/vehicles/effects/damage/glass.h"
#include "game/vehicles/framework/feedback/car_lighting.h"

namespace engine {
class Animator;
}

namespace Qz {

/// One lamp of a vehicle. Broken, it stays dark.
class LightObject : public GlassDO {
 public:
  static constexpr const char* kAnimatorFlag = "LightIsOn";

  Qz::CarLightType CarLightType = Qz::CarLightType::Main;
  engine::Ref<engine::Object> LightGO;  ///< The light it casts.
  engine::Ref<engine::Object> LighOBJ;  ///< Anything else that shows while it is lit.
  std::shared_ptr<engine::Material> OnLightMaterial;
  bool IsSoftSwitch = false;  ///< Glows up and down, like a bulb, to the emission of OnLightMaterial.
  float OnSwitchSpeed = 10.f;
  float OffSwitchSpeed = 5.f;
  float Intensity = 1.f;
  bool EnableOnStart = false;
  engine::Ref<engine::Animator> LightsAnimator;

  /// `force` skips a soft lamp's fade.
  void Switch(bool on, bool force = false);
  bool LightIsOn() const { return on_; }

 private:
  void OnStart() override;
  void DoDeath() override;
  engine::Routine Fade();
  void SetGlow(float glow);
  void ShowLight(bool shown);

  engine::RoutineHandle fading_;
  float glow_ = 0.f;
  bool on_ = false;
};

}  // namespace Qz
