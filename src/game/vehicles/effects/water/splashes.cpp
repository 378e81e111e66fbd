/*
 * Moves splash and ripple objects to where a car meets the water. The splash is placed anew each
 * frame by a ray cast downwards, while the ripple changes its parent only when a car is entered or
 * left.
 */
#include "game/vehicles/effects/water/splashes.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/water.h"
#include "game/foundation/common.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kProbeLength = 5.f;
constexpr float kAboveTheWater = 0.2f;
constexpr float kSlowestSplash = 0.5f;  ///< m/s

}  // namespace

void WaterPhysicsController::OnCreate() {
  home_ = Owner().LocalPosition();
  const auto car = Owner().GetAbove<VHX_CarControllerV3>();
  if (!rigid && car) rigid = car->rigid();
}

void WaterPhysicsController::OnFrame() {
  if (!rigid) return;
  // Goes back to its home first, since the ray starts here and last frame's splash height would
  // shift it.
  Owner().SetLocalPosition(home_);
  std::optional<Hit> hit;
  if (rigid->Speed() >= kSlowestSplash) hit = Raycast({Owner().Position(), -kUp}, kProbeLength, mask);
  // A hit on another layer in the mask counts as no water, so the splash is hidden.
  if (hit && hit->collider->Layer() != layer::kWater) hit.reset();
  if (hit) Owner().SetPosition(hit->point + kUp * kAboveTheWater);
  Owner().Child(0).SetActive(hit.has_value());
}

void RippleObjectSetter::OnCreate() {
  for (const Ref<Water>& water : rippleManager) water->rippleObjects = RippleObjects;
  Common::OnArabaEnterExit.Bind(this, &RippleObjectSetter::SetRippleObjes);
}

void RippleObjectSetter::SetRippleObjes(Qz::CarController* car) {
  if (RippleObjects.empty() || !RippleObjects[0]) return;
  Object& ripple = *RippleObjects[0];
  ripple.SetParent(car ? &car->Owner() : &Owner());
  ripple.SetLocalPose(car ? car->Bounds().Centre() : Vec3{}, {});
  // Scales evenly by the bounds' x size: 2 m gives 2 on all axes.
  ripple.SetLocalScale(Vec3{car ? car->Bounds().Size().x : 1.f});
  ripple.SetActive(car != nullptr);
}
