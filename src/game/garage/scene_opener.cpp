#include "game/garage/scene_opener.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/garage/garage.h"
#include "game/machines/tags.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace {

constexpr std::string_view kMenuMark = "Menu";
constexpr std::string_view kCustomMark = "Custom";

/// The car the player sits in; none on foot.
Ref<Qz::CarController> DrivenCar() {
  const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
  return rig && rig->CanExitFromCar() ? rig->Car() : nullptr;
}

}  // namespace

void RememberWayBack() { CustomEnter::customBackMenu = Scenes::Active().Name(); }

void CustomEnter::OnTriggerBegin(Collider& other) {
  if (!other.Owner().HasTag(tag::kCarBody)) return;
  const Ref<Qz::CarController> driven = DrivenCar();
  if (!driven || other.Owner().GetAbove<Qz::CarController>() != driven) return;
  RememberWayBack();
  Garage::garageType = Garage::kBays;
  if (inCustom) return;
  Loading::Open(targetSceneName);
}

void VHX_CarSelectionExample::OpenScene(std::string name) {
  if (Scenes::Active().Name().find(kMenuMark) != std::string::npos || name.find(kCustomMark) != std::string::npos) {
    RememberWayBack();
    LogWarning("CustomEnter.customBackMenu = {}", CustomEnter::customBackMenu);
  }
  if (name == scene_name::kGarage) Garage::garageType = Garage::kBays;
  if (name == scene_name::kCarBuy) {
    Garage::garageType = Garage::kCarBuy;
    name = scene_name::kGarage;
  }
  Loading::Open(std::move(name));
}

void VHX_CarSelectionExample::OpenScene() {
  if (CustomEnter::customBackMenu.empty()) return;
  Common::OnSceneChange.Raise();
  Scenes::Load(CustomEnter::customBackMenu);
}

void VHX_CarSelectionExample::OpenSceneDelayed(float seconds) {
  CallAfter("OpenScene", seconds, [] { OpenScene(); });
}
