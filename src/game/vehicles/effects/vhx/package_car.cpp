/*
 * Registers VHX cars with the scene manager and passes crashes and repairs on to their detachable
 * parts. A car collects its parts at the start; contacts then weaken those close by, and a
 * requested repair goes to all of them in the next frame.
 */
#include "game/vehicles/effects/vhx/package_car.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "game/machines/ropes/winch.h"
#include "game/vehicles/effects/vhx/detachable_part.h"

using namespace engine;

namespace {

constexpr float kImpulseScale = 0.001f;
constexpr float kDamageReach = 1.5f;  ///< Metres from a contact to the parts that feel it.

}  // namespace

void VHX_SceneManager::RegisterPlayer(VHX_CarControllerV3& vehicle) {
  // Registering the same car again would make it its own predecessor and raise the event for no
  // change.
  if (activePlayerVehicle == &vehicle) return;
  lastActivePlayerVehicle = std::exchange(activePlayerVehicle, vehicle);
  OnVehicleChanged.Raise();
}

Ref<WheelCollider> VHX_WheelCollider::wheelCollider() {
  if (!wheelCollider_) wheelCollider_ = Owner().Get<WheelCollider>();
  return wheelCollider_;
}

void VHX_CarControllerV3::OnStart() {
  // Collected once and kept, since a part that has fallen off is no longer below the car and a
  // later search would miss it for repair.
  parts_ = Owner().GetAllBelow<VHX_DetachablePart>();
  if (const auto scene = VHX_SceneManager::Instance()) {
    scene->allVehicles.emplace_back(this);
    if (scene->registerFirstVehicleAsPlayer && !externalController && !scene->activePlayerVehicle) {
      scene->RegisterPlayer(*this);
    }
  }
  if (!externalController) OnVHXPlayerSpawned.Raise(*this);
}

Ref<Body> VHX_CarControllerV3::rigid() {
  if (!rigid_) rigid_ = Owner().Get<Body>();
  return rigid_;
}

std::vector<Ref<VHX_WheelCollider>> VHX_CarControllerV3::allWheelColliders() const {
  return Owner().GetAllBelow<VHX_WheelCollider>(Include::kInactiveToo);
}

void VHX_CarControllerV3::KillEngine() {
  if (!externalController) {
    // A start still waiting would otherwise follow the shutdown.
    CancelCalls("StartEngineDelay");
    if (engineStartSound) engineStartSound->Stop();
  }
  fuelInput = 0.f;
  carStopBool = true;
  engineRunning = false;
  if (!BodyAnim) return;
  BodyAnim->SetEnabled(false);
  BodyAnim->Owner().SetLocalAngles({-90, 0, 180});
}

bool VHX_CarControllerV3::EnableVinch(Ref<Object> /*button*/) const {
  return Owner().GetBelow<KOV_CarVinch>() != nullptr;
}

void VHX_CarControllerV3::PreviewSmokeParticle(bool on) {
  canControl = permanentGas = on;
  rigid()->SetKinematic(on);
}

void VHX_CarControllerV3::OnFrame() {
  // Several requests before one frame count as a single repair, so a fallen part needs requests in
  // two separate frames.
  if (!std::exchange(repairNow_, false)) return;
  for (const Ref<VHX_DetachablePart>& part : parts_) {
    if (part) part->OnRepair();
  }
}

void VHX_CarControllerV3::OnContactBegin(const Contact& contact) {
  if (contact.points.empty()) return;
  for (const Ref<VHX_DetachablePart>& part : parts_) {
    // Measured from the first contact point alone, to the part's origin rather than its surface.
    if (part && glm::distance(part->Owner().Position(), contact.points[0].point) < kDamageReach) {
      // An impulse of 8000 arrives as 8, which costs the part 40 strength.
      part->OnCollision(glm::length(contact.impulse) * kImpulseScale);
    }
  }
}
