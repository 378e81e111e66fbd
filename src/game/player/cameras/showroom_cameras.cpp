/*
 * Turns a view around a standing car by drag. A drag event reaches Orbit, which picks the limits,
 * and Turn moves the wanted angles; each frame Ease brings the object toward them and, if asked,
 * leads them home after an idle spell. The start angles are saved in OnStart, so a derived OnStart
 * has to call the base one. The customisation view also swaps its centre, limits and distance for
 * a close-up found on the player's car.
 */
#include "game/player/cameras/showroom_cameras.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/settings.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;
using FloatExtentions::ClampV2;
using Framing = CustomCameraPresets::CustomCameraPreset;

namespace {

// The result points into the component's own list, so copy it before the list can change or the
// car can go.
const Framing* FindOnPlayerCar(std::string_view name) {
  const Qz::GameController* game = Qz::GameController::Instance;
  if (name.empty() || !game || !game->PlayerCar1) return nullptr;
  const Ref<CustomCameraPresets> presets = game->PlayerCar1->Owner().GetBelow<CustomCameraPresets>();
  return presets ? presets->GetCameraPreset(name) : nullptr;
}

}  // namespace

const Framing* CustomCameraPresets::GetCameraPreset(std::string_view name) const {
  // Of several with the same name, the first is used.
  const auto found = std::ranges::find(CameraPresets, name, &Framing::Name);
  return found == CameraPresets.end() ? nullptr : &*found;
}

void ShowroomCamera::OnStart() { initialRotation = orbitSmoothed = Vec2(rotation); }

void ShowroomCamera::Listen() { Common::OnCameraDrag.Bind(this, &ShowroomCamera::Orbit); }

void ShowroomCamera::OnDisabled() { Common::OnCameraDrag.UnbindAll(this); }

void ShowroomCamera::Turn(Vec2 pixels, Vec2 pitchLimits, Vec2 yawLimits) {
  constexpr float kDegreesPerPixel = 0.05f;
  // At a drag factor of 1, 100 pixels make 5 degrees. Sideways pixels change the yaw and vertical
  // ones the pitch, hence the crossed axes below.
  const Vec2 degrees = pixels * kDegreesPerPixel * Settings::dragDeltaFactor;
  orbitSmoothed = {ClampV2(orbitSmoothed.x - degrees.y, pitchLimits), ClampV2(orbitSmoothed.y + degrees.x, yawLimits)};
  autoResetTime = 0.f;
}

void ShowroomCamera::Ease(float idleStep, float idleLimit) {
  constexpr float kHomeDegrees = 0.1f;
  rotation = {Lerp(Vec2(rotation), orbitSmoothed, Time::Delta() * smoothFactor), 0.f};
  Owner().SetAngles(rotation);
  if (!useAutoReset) return;
  if (autoResetTime < idleLimit) {
    autoResetTime += idleStep;
  } else if (glm::distance(orbitSmoothed, initialRotation) < kHomeDegrees) {
    autoResetTime = 0.f;
  } else {
    // The wanted angles are led home, not the shown ones, so the return is smoothed as well. The
    // timer stays at its limit until they are within 0.1 degrees, or until a drag clears it.
    orbitSmoothed = Lerp(orbitSmoothed, initialRotation, Time::Delta() * resetFactor);
  }
}

void CarCustomCamera::OnStart() {
  ShowroomCamera::OnStart();
  Listen();
  // The preset lists yaw limits before pitch limits, while Turn takes pitch first.
  CurrentPreset = InitialPreset = {"", nullptr, OrbitYLimits, OrbitXLimits, cameraDistance};
  camera = Owner().GetBelow<Camera>()->Owner();
}

void CarCustomCamera::Orbit(const PointerEvent& pointer) {
  Turn(pointer.delta, CurrentPreset.OrbitXLimits, CurrentPreset.OrbitYLimits);
}

void CarCustomCamera::SetComponentCamera(const std::string& name) {
  if (!camera) return;  // Before the start there is no framing to come back to.
  const Framing* named = FindOnPlayerCar(name);
  // A copy, so the framing doesn't depend on the car's list afterwards. The angles are kept; the
  // new limits apply from the next drag.
  CurrentPreset = named ? *named : InitialPreset;
  Owner().SetPosition(CurrentPreset.TargetPoint ? CurrentPreset.TargetPoint->Position() : Vec3{});
  cameraDistance = CurrentPreset.CameraDistance;
}

// In frames, not physics steps: those don't divide evenly into frames, and the view would judder.
void CarCustomCamera::OnFrame() {
  constexpr float kIdleSeconds = 2.f;
  camera->SetLocalPosition({Vec2(camera->LocalPosition()), cameraDistance});
  Ease(Time::Delta(), kIdleSeconds);
}

void CarBuyCamera::Orbit(const PointerEvent& pointer) {
  // Infinite limits leave the yaw free to grow past a full turn.
  constexpr float kAny = std::numeric_limits<float>::infinity();
  Turn(pointer.delta * rotationMultiplayer, OrbitXLimits, clampYOrbit ? OrbitYLimits : Vec2{-kAny, kAny});
}

// The wait is counted in frames: with a physics step of 0.02 each adds 0.01, so a resetTime of 10
// takes 1000 frames.
void CarBuyCamera::OnFrame() { Ease(Time::PhysicsStep() / 2.f, resetTime); }
