#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/colour.h"
#include "engine/scene/template.h"
#include "game/vehicles/framework/rig/initialize_player.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class KOV_GearBoxModule;

namespace Qz {

class DamageableObject;

/// The dashboard of the driving HUD. Needle angles are degrees anticlockwise. The turbo and boost gauges are optional.
class CarStateUI : public InitializePlayer {
 public:
  float UpdateSpeedTime = 0.1f;  ///< Seconds between read-outs.
  engine::Ref<engine::Text> CurrentSpeedText, MeasurementUnits;

  // The rev counter. These three take the colour of the band that the revs are in.
  engine::Ref<engine::Text> CurrentGearText;
  engine::Ref<engine::Image> GearCircleImage, ArrowImage;
  engine::Colour LowRpmColor, MediumRpmColor, HighRpmColor;
  float ChangeColorSpeed = 10.f;
  engine::Ref<engine::Object> ArrowRotateTransform;
  float ZeroRpmArrowAngle = 0.f, MaxRpmArrowAnle = 0.f;
  engine::Ref<engine::Image> FillTachometrImage;
  float ZeroRpmFill = 0.f, MaxRpmFill = 1.f;

  engine::Ref<engine::Object> TurboStateGO, TurboArrowTransform;
  float ZeroTurboAngle = 0.f, MaxTurboAngle = -90.f;
  engine::Ref<engine::Object> BoostStateGO;
  engine::Ref<engine::Image> BoostFillImage;
  float ZeroBoostFillAmount = 0.f, MaxBoostFillAmount = 1.f;

  engine::Ref<engine::Image> ABSIcon, TCSIcon, HandbrakeIcon;  ///< Lamps, lit by their alpha.

  // The damage diagram
  engine::Template WheelImageRef;            ///< A wheel's marker; an Image on its root.
  engine::Ref<engine::Object> WheelDiagram;  ///< The markers' parent, with the car's middle at its origin.
  float MaxLocalDistanceBetweenWheels = 20.f;
  engine::Ref<engine::Image> EngineImage;
  engine::Colour FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;

  bool Initialize(VehicleController* vehicle) override;
  void Uninitialize() override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void BuildDiagram();
  void ShowHealth(DamageableObject& part, engine::Image& marker);
  engine::Colour HealthColour(float health) const;
  void ShowSpeed();
  void ShowGear();
  void ShowRevs(const CarController& car);
  void BlendBandTo(engine::Colour colour);
  void ShowTurboAndBoost(const CarController& car);
  void ShowLamps(const CarController& car);

  engine::Ref<KOV_GearBoxModule> gearbox_;
  std::vector<engine::Ref<engine::Object>> wheelMarkers_;
  std::vector<engine::Ref<DamageableObject>> watchedParts_;
  float speedTimer_ = 0.f;
  float rpmPercent_ = 0.f;
  const engine::Colour* band_ = nullptr;  ///< One of the three.
  engine::Tween bandBlend_;
};

}  // namespace Qz
