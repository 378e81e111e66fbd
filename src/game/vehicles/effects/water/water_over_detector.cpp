/*
 * Makes a car crawl in deep water and drowns its engine after long enough there. Contact with a
 * zone raises a wetness value from 0; once it has reached 1 the engine stalls, and leaving a zone
 * schedules the reset that dries and restarts it. The drowned flag stops further soaking and lets
 * a start attempt bring the warning back for a moment.
 */
#include "game/vehicles/effects/water/water_over_detector.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/foundation/object_helpers.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/indicators.h"

using namespace engine;

namespace {

constexpr int kFramesPerSoak = 10;
constexpr float kSoakRate = 1.5f;  ///< Times the physics step.
constexpr float kWarnsUntil = 0.6f;
constexpr float kDryingSeconds = 0.8f;
constexpr float kReminderSeconds = 2.f;
constexpr float kFastestRise = 1.f;  ///< m/s

/// None unless the player is driving that car.
KOV_InteractManager* PanelOf(const Qz::CarController* car) {
  KOV_InteractManager* panel = KOV_InteractManager::Instance;
  return panel && panel->Car() == car ? panel : nullptr;
}

}  // namespace

void CarStalledIndicator::SetFillAmount(float value) { stalledImage->SetFill(value); }

void WaterOverDetector::OnStart() {
  Car = Owner().GetAbove<Qz::CarController>();
  IndicatorObject = Owner().Get<IndicatorManagement::ObjectIndicator>();
  Car->OnStartEngineAction.Bind(this, &WaterOverDetector::EngineStarted);
  if (IndicatorObject) IndicatorObject->EnableIndicator(true);
}

void WaterOverDetector::OnTriggerStay(Collider& other) {
  if (!Car || !other.HasTag(kZoneTag)) return;
  // Soaking runs only in frames whose number divides by 10, but slowing runs on every contact,
  // also once drowned.
  if (!drowned_ && Time::Frame() % kFramesPerSoak == 0) Soak();
  Slow();
}

void WaterOverDetector::OnTriggerEnd(Collider& other) {
  if (!other.HasTag(kZoneTag)) return;
  OtherExtentions::RetriggerableDelay(this, "CheckReTriggerZones", kDryingSeconds,
                                      &WaterOverDetector::CheckReTriggerZones);
}

void WaterOverDetector::Soak() {
  if (waterTime >= 1.f) return Drown();
  // With a step of 0.02 s a soak adds 0.03, so 34 soaks pass 1 and the next one drowns the engine.
  waterTime += Time::PhysicsStep() * kSoakRate;
  Warn(waterTime < kWarnsUntil);
}

void WaterOverDetector::Drown() {
  drowned_ = true;
  Car->SetEngineStalled(true);
  // The panel answers its button with the offer of a rescue.
  if (KOV_InteractManager* panel = PanelOf(Car)) panel->StartStopEngine();
  Car->StopEngine();
}

void WaterOverDetector::Slow() const {
  Body& body = *Car->RB();
  const Vec3 velocity = body.Velocity();
  // Only the components beyond the limits are pulled back, a little per call: 10 m/s with a
  // damping of 0.1 and a step of 0.02 s becomes 10 - 9.9 * 0.02 = 9.802.
  const Vec3 crawl = glm::clamp(velocity, Vec3{-WaterDamping}, {WaterDamping, kFastestRise, WaterDamping});
  if (crawl != velocity) body.SetVelocity(Lerp(velocity, crawl, Time::PhysicsStep()));
}

void WaterOverDetector::CheckReTriggerZones() {
  if (!Car) return;
  waterTime = 0.f;
  // Cleared before the engine starts, as EngineStarted would show the warning while this is set.
  drowned_ = false;
  Car->SetEngineStalled(false);
  KOV_InteractManager* panel = PanelOf(Car);
  panel ? panel->EngineStalled() : Car->StartEngine();
  Warn(false);
}

void WaterOverDetector::EngineStarted() {
  if (!drowned_) return;
  Warn(true);
  CallAfter("SetStalledIndiFalse", kReminderSeconds, [this] { Warn(false); });
}

void WaterOverDetector::Warn(bool shown) {
  const Ref<Object> warning = IndicatorObject ? IndicatorObject->GetIndicatorTransform() : nullptr;
  if (!warning) return;
  IndicatorObject->SetManualAlpha(shown);
  if (!stalledIndi) stalledIndi = warning->GetBelow<CarStalledIndicator>();
  if (stalledIndi) stalledIndi->SetFillAmount(1.f);
}
