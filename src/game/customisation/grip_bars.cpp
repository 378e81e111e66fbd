/*
 * Shows a tyre's grip as one bar for each ground. A change of car refreshes the buttons' grip
 * figures and then picks the saved tyre, and that choice starts an animation which runs only while
 * the panel does. The figures must be read before the choice, since the bars take their targets
 * from them.
 */
#include "game/customisation/grip_bars.h"

#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;

void WheelCustomItem::ReadFrom(const KOV_WheelController& tyres, const std::vector<Qz::GroundType>& grounds) {
  // Emptied first, so reading another car does not leave two entries for one ground.
  frictionPreset.clear();
  for (const Qz::GroundType ground : grounds) {
    const TyreFriction friction = tyres.FrictionOn(ground, tread);
    frictionPreset.push_back({ground, friction.forward.peakGrip * friction.forward.stiffness,
                              friction.sideways.peakGrip * friction.sideways.stiffness});
  }
}

void WheelCustomUI::OnCreate() {
  CarManager::OnCarChanged.Bind(this, &WheelCustomUI::CarManager_OnCarChanged);
  if (!carBrowser) return;
  // Catches up with a car that was shown before this was bound to the event.
  if (const Ref<Object> car = carBrowser->CurrentVehicle()) CarManager_OnCarChanged(*car);
}

void WheelCustomUI::OnEnabled() { StartRoutine(Animate()); }

void WheelCustomUI::CarManager_OnCarChanged(Object& car) {
  const Ref<KOV_WheelController> tyres = car.GetBelow<KOV_WheelController>();
  const Ref<Qz::KOV_CarController> facade = car.GetBelow<Qz::KOV_CarController>();
  if (!tyres || !facade) return;
  std::vector<Qz::GroundType> grounds;
  for (const WheelCustomPreset& bar : CustomPreset) grounds.push_back(bar.groundType);
  for (const Ref<WheelCustomItem>& item : items) item->ReadFrom(*tyres, grounds);
  const int saved = Preferences::GetInt(facade->CarName() + "Tire", 0);
  // A saved index without a button leaves the present choice as it is.
  if (saved >= 0 && saved < int(items.size())) WheelChanged(*items[saved]);
}

void WheelCustomUI::WheelChanged(WheelCustomItem& wheel) {
  WheelSpecItem = wheel;
  fillAmount = 1.f;
  // A choice made while the panel is hidden is only stored; OnEnabled animates it later.
  if (IsRunning()) StartRoutine(Animate());
}

float WheelCustomUI::Target(const FrictionPreset& preset) const { return preset.AverageFriction() / fullGrip; }

Colour WheelCustomUI::Goodness(float fill) const { return TireGoodness.At(Clamp01(fill)); }

void WheelCustomUI::Snap() {
  for (const WheelCustomPreset& bar : CustomPreset) {
    for (const FrictionPreset& preset : WheelSpecItem->frictionPreset) {
      if (preset.groundType == bar.groundType) bar.FillImage->SetFill(Target(preset));
    }
  }
}

Routine WheelCustomUI::Animate() {
  fillAmount = 0.f;
  while (fillAmount < 1.f && WheelSpecItem) {
    // A fixed step per frame: with a physics step of 0.02 s it is 0.004, so fillAmount takes 250
    // frames to reach 1.
    const float step = kBarSpeed * Time::PhysicsStep();
    for (const WheelCustomPreset& bar : CustomPreset) {
      Image& image = *bar.FillImage;
      // Read afresh each frame, so a tyre chosen midway redirects the bars.
      for (const FrictionPreset& preset : WheelSpecItem->frictionPreset) {
        if (preset.groundType != bar.groundType) continue;
        image.SetFill(MoveTowards(image.Fill(), Target(preset), step));
        image.colour = Goodness(image.Fill());
      }
    }
    fillAmount = MoveTowards(fillAmount, 1.f, step);
    co_await NextFrame();
  }
  // Settles bars that have not reached their target when the run ends, as after a late change of
  // tyre.
  if (WheelSpecItem) Snap();
  fillAmount = 0.f;
}
