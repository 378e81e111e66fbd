// The store's setters for VHX cars.
#include "engine/physics/wheel.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"
#include "game/customisation/customization_store.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/effects/vhx/package_helpers.h"

using namespace engine;
using Store = VHX_Customization;
using Vhx = VHX_CarControllerV3;

namespace {

// A null car is logged here, and the false result makes the caller return before it touches the
// car.
bool Exists(Store::VhxCar car) {
  if (!car) LogError("Vehicle is missing!");
  return car != nullptr;
}

// T is deduced from both the field and the value, so the two types must match exactly: an int
// passed for a float field does not compile.
template <class T>
void Set(Store::VhxCar car, T Vhx::*field, T value) {
  if (Exists(car)) (*car).*field = value;
}

void SetCambers(Store::VhxCar car, bool front, float degrees) {
  if (!Exists(car)) return;
  for (const Ref<VHX_WheelCollider>& wheel : car->allWheelColliders()) {
    // Front means being one of the two front colliders themselves; every other wheel counts as
    // rear, so on a car with three axles the middle one takes the rear camber.
    const bool isFront = wheel == car->FrontLeftWheelCollider || wheel == car->FrontRightWheelCollider;
    if (isFront == front) wheel->camber = degrees;
  }
}

}  // namespace

void Store::SetCustomizationMode(VhxCar car, bool on) {
  if (!car) {
    return LogError(
        "Player vehicle is not selected for customization! Use VHX_Customization.SetCustomizationMode(playerVehicle, "
        "true/false); for enabling / disabling customization mode for player vehicle.");
  }
  // Leaving the mode ends both previews, so smoke and flames do not go on once the player drives
  // again.
  if (!on) {
    SetSmokeParticle(car, false);
    SetExhaustFlame(car, false);
  }
  car->canControl = !on;
  // Without a scene manager the car still gains or loses control, and only the camera and display
  // stay as they were.
  if (const auto scene = VHX_SceneManager::Instance()) {
    scene->displayType = on ? VHX_SceneManager::Display::kCustomization : VHX_SceneManager::Display::kFull;
    scene->thirdPersonViewWanted.Raise();
  }
}

void Store::ChangeWheels(VhxCar car, const Template& wheel, bool applyRadius) {
  if (!Exists(car)) return;
  for (const Ref<VHX_WheelCollider>& corner : car->allWheelColliders()) {
    Object& model = *corner->wheelModel;
    if (const auto renderer = model.Get<MeshRenderer>()) renderer->SetEnabled(false);
    // The old model is hidden, not destroyed, and a wheel fitted by an earlier call is among these
    // children. This must come before Instantiate, or the new wheel would be switched off too.
    for (Object* child : model.Children()) child->SetActive(false);
    // Measured while it is square to the world, however far the wheel has rolled.
    Object& fitted = Instantiate(wheel, model.Position(), {}, &model);
    if (applyRadius) corner->wheelCollider()->radius = VHX_GetBounds::MaxBoundsExtent(fitted);
    // Only now does the wheel take the model's own orientation; doing so before the measurement
    // would let the rolled angle change the bounds and so the radius.
    fitted.SetLocalRotation({});
    // Wheels at positive local x are mirrored, so one template serves both sides: a scale of (1,
    // 1, 1) becomes (-1, 1, 1).
    if (model.LocalPosition().x > 0.f) fitted.SetLocalScale(fitted.LocalScale() * Vec3{-1, 1, 1});
  }
}

void Store::SetFrontCambers(VhxCar car, float degrees) { SetCambers(car, true, degrees); }
void Store::SetRearCambers(VhxCar car, float degrees) { SetCambers(car, false, degrees); }

void Store::SetSmokeParticle(VhxCar car, bool on) {
  if (Exists(car)) car->PreviewSmokeParticle(on);
}

void Store::SetExhaustFlame(VhxCar car, bool on) {
  if (!Exists(car)) return;
  for (const Ref<VHX_Exhaust>& exhaust : car->Owner().GetAllBelow<VHX_Exhaust>()) exhaust->previewFlames = on;
}

void Store::SetSmokeColor(VhxCar car, Colour colour) {
  if (!Exists(car)) return;
  for (const Ref<VHX_WheelCollider>& wheel : car->allWheelColliders()) {
    // Inactive particle systems are included, so smoke that is off now has the new colour when it
    // starts.
    for (const Ref<ParticleSystem>& smoke : wheel->Owner().GetAllBelow<ParticleSystem>(Include::kInactiveToo)) {
      // The smoke keeps its own opacity: an opaque red given to smoke with alpha 0.3 yields red at
      // 0.3.
      smoke->settings.colour = colour.WithAlpha(smoke->settings.colour.a);
    }
  }
}

void Store::SetHeadlightsColor(VhxCar car, Colour colour) {
  if (!Exists(car)) return;
  for (const Ref<VHX_Light>& lamp : car->Owner().GetAllBelow<VHX_Light>()) {
    using enum VHX_Light::Type;
    // Lamps of other types keep their colour. The Light is expected on the same object as the
    // VHX_Light.
    if (lamp->lightType == HeadLight || lamp->lightType == ParkLight || lamp->lightType == HighBeamHeadLight) {
      lamp->Owner().Get<Light>()->colour = colour;
    }
  }
}

void Store::SetGearShiftingThreshold(VhxCar car, float value) { Set(car, &Vhx::gearShiftingThreshold, value); }
// The value goes into the car's clutchInertia, the field to look for when tracing this setting.
void Store::SetClutchThreshold(VhxCar car, float value) { Set(car, &Vhx::clutchInertia, value); }
void Store::SetCounterSteering(VhxCar car, bool on) { Set(car, &Vhx::useCounterSteering, on); }
void Store::SetSteeringLimit(VhxCar car, bool on) { Set(car, &Vhx::useSteeringLimiter, on); }
void Store::SetNOS(VhxCar car, bool on) { Set(car, &Vhx::useNOS, on); }
void Store::SetTurbo(VhxCar car, bool on) { Set(car, &Vhx::useTurbo, on); }
void Store::SetUseExhaustFlame(VhxCar car, bool on) { Set(car, &Vhx::useExhaustFlame, on); }
void Store::SetRevLimiter(VhxCar car, bool on) { Set(car, &Vhx::useRevLimiter, on); }
void Store::Repair(VhxCar car) {
  if (Exists(car)) car->Repair();
}
