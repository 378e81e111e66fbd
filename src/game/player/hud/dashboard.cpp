/*
 * Drives the gauges, lamps and damage diagram for the car that Initialize is given. Initialize
 * sets up the optional gauges and builds the diagram, whose colours then change only when a part
 * reports new health. The rest is polled: OnFrame hands the car's state to one method for each
 * group of gauges. Uninitialize takes down the diagram's bindings and markers, so it must run
 * before another Initialize.
 */
#include "game/player/hud/dashboard.h"

#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/settings.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

void PointNeedle(Object& needle, float from, float to, float share) {
  needle.SetLocalRotation(AngleAxis(Lerp(from, to, share), kForward));
}

// A lamp lights at once but takes a tenth of a second to fade out from full.
void Light(Image& lamp, bool lit) {
  constexpr float kFadePerSecond = 10.f;
  lamp.alpha = lit ? 1.f : MoveTowards(lamp.alpha, 0.f, kFadePerSecond * Time::Delta());
}

}  // namespace

void CarStateUI::OnCreate() {
  MeasurementUnits->SetValue(B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? "kmh" : "mph");
}

bool CarStateUI::Initialize(VehicleController* vehicle) {
  if (!InitializePlayer::Initialize(vehicle)) return false;
  OtherExtentions::SetActive(TurboStateGO, Car()->Engine.EnableTurbo);
  OtherExtentions::SetActive(BoostStateGO, Car()->Engine.EnableBoost);
  BuildDiagram();
  ABSIcon->alpha = TCSIcon->alpha = HandbrakeIcon->alpha = 0.f;
  gearbox_ = vehicle->Owner().GetBelow<KOV_GearBoxModule>();
  return true;
}

void CarStateUI::Uninitialize() {
  // The bindings go before the markers, since each bound callback colours an image of the diagram.
  // Exchanging the lists for empty ones leaves a second call nothing to undo.
  for (DamageableObject* part : std::exchange(watchedParts_, {})) {
    if (part) part->OnChangeHealthAction.UnbindAll(this);
  }
  for (const Ref<Object>& marker : std::exchange(wheelMarkers_, {})) marker->Destroy();
  InitializePlayer::Uninitialize();
}

void CarStateUI::BuildDiagram() {
  // The small floor avoids a division by zero when the wheels sit at the origin.
  float farthest = 1e-3f;
  for (const Ref<Wheel>& wheel : Car()->Wheels)
    farthest = std::max(farthest, glm::length(wheel->LocalPositionOnAwake()));
  for (const Ref<Wheel>& wheel : Car()->Wheels) {
    Object& marker = Instantiate(WheelImageRef, WheelDiagram);
    marker.SetName(fmt::format("{}_{}", WheelImageRef.name, wheelMarkers_.size()));
    // With a limit of 20 and the farthest wheel 2 away, the scale is 10, so x = 1 goes to 10.
    // Height counts in the distance but is not drawn; the car's z becomes the diagram's y.
    const Vec3 place = wheel->LocalPositionOnAwake() * (MaxLocalDistanceBetweenWheels / farthest);
    marker.SetLocalPosition({place.x, place.z, 0.f});
    ShowHealth(*wheel, *marker.Get<Image>());
    wheelMarkers_.emplace_back(marker);
  }
  DamageableObject* engine = Car()->EngineDamageableObject;
  EngineImage->Owner().SetActive(engine);
  if (engine) ShowHealth(*engine, *EngineImage);
}

void CarStateUI::ShowHealth(DamageableObject& part, Image& marker) {
  const auto recolour = [this, &part, image = Ref<Image>(marker)] {
    image->colour = HealthColour(part.HealthPercent());
  };
  recolour();
  // The callback holds the part by reference; the entry in watchedParts_ is how Uninitialize finds
  // it to unbind.
  part.OnChangeHealthAction.Bind(this, recolour);
  watchedParts_.emplace_back(part);
}

Colour CarStateUI::HealthColour(float health) const {
  if (health >= 1.f) return FullHPPartColor;
  return health <= 0.f ? DeadPartColor : Lerp(LowHPPartColor, HightHPPartColor, health);
}

void CarStateUI::OnFrame() {
  const CarController* car = Car();
  if (!car) return;
  ShowSpeed();
  ShowGear();
  ShowRevs(*car);
  ShowTurboAndBoost(*car);
  ShowLamps(*car);
}

void CarStateUI::ShowSpeed() {
  if (speedTimer_ > 0.f) {
    speedTimer_ -= Time::Delta();
    return;
  }
  speedTimer_ = UpdateSpeedTime;
  const int speed = RoundToInt(Car()->SpeedInHour());
  CurrentSpeedText->SetValue(std::to_string(speed));
  if (Car()->CarControl && Car()->CarControl->Acceleration() != 0.f) Common::OnSpeedChallenge.Raise(speed);
}

void CarStateUI::ShowGear() {
  constexpr std::string_view kBySlot[] = {"R", "L", "1", "2", "3"};
  if (!gearbox_ || gearbox_->ChangingGear()) return CurrentGearText->SetValue("N");
  // A negative gear becomes a huge size_t and fails the bound too, which leaves the old text.
  if (const auto slot = size_t(gearbox_->CurrentGear()); slot < std::size(kBySlot))
    CurrentGearText->SetValue(kBySlot[slot]);
}

void CarStateUI::ShowRevs(const CarController& car) {
  constexpr float kNeedleRate = 15.f, kHighBand = 300.f, kMediumBand = 1500.f;
  // Each frame closes a share of the remaining gap, a quarter at 60 frames a second, so the needle
  // trails the revs smoothly.
  rpmPercent_ = Lerp(rpmPercent_, InverseLerp(0.f, car.MaxRPM(), car.EngineRPM()), Time::Delta() * kNeedleRate);
  PointNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, rpmPercent_);
  FillTachometrImage->SetFill(Lerp(ZeroRpmFill, MaxRpmFill, rpmPercent_));

  const float spare = car.Engine.CutOffRPM - car.EngineRPM();
  // With a cut-off of 6000, 5800 leaves 200 and is high, 5000 leaves 1000 and is medium, and 4000
  // is low.
  const Colour* band = spare < kHighBand ? &HighRpmColor : spare < kMediumBand ? &MediumRpmColor : &LowRpmColor;
  // The colour's address stands for the band, so a blend starts only when the band changes or on
  // the first frame, when band_ is null.
  if (std::exchange(band_, band) != band) BlendBandTo(*band);
}

void CarStateUI::BlendBandTo(Colour colour) {
  // Two blends must not write the same colours. The new one starts from the mix now on screen, so
  // an interrupted blend does not jump.
  bandBlend_.Stop();
  bandBlend_ = Tween(*this, 1.f / ChangeColorSpeed, [this, from = CurrentGearText->colour, colour](float share) {
                 CurrentGearText->colour = GearCircleImage->colour = ArrowImage->colour = Lerp(from, colour, share);
               }).Eased(Ease::kLinear);
}

void CarStateUI::ShowTurboAndBoost(const CarController& car) {
  if (car.Engine.EnableTurbo && TurboArrowTransform) {
    PointNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
  }
  if (car.Engine.EnableBoost && BoostFillImage) {
    const float left = InverseLerp(0.f, car.Engine.BoostAmount, car.BoostAmount());
    BoostFillImage->SetFill(Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, left));
  }
}

void CarStateUI::ShowLamps(const CarController& car) {
  Light(*HandbrakeIcon, car.InHandBrake());
  Light(*ABSIcon, car.ABSIsActive());
  Light(*TCSIcon, car.Steer.TCS > 0.f && car.TCSMultiplayer() < 1.f);
}

}  // namespace Qz
