// The car's side of a trailer hitch.
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace Qz {
using namespace engine;

namespace {
/// Backing at walking pace or slower, the ball rolled into the coupling couples it.
constexpr float kSlowRollSpeed = 1.5f;  ///< m/s
constexpr float kLeastRollSpeed = 0.02f;
}  // namespace

bool CarController::IsHitchCollider(const Collider& collider) const {
  return HasLayer(TrailerConnectorMask, collider.Layer());
}

void CarController::OnTriggerBegin(Collider& other) {
  if (!IsHitchCollider(other) || !other.AttachedBody()) return;
  canConnectTrailer_ = true;
  nearestTrailer_ = other.AttachedBody()->Owner().Get<TrailerController>();
  Common::OnTrailerDetectedNotify.Raise(true);
}

void CarController::OnTriggerEnd(Collider& other) {
  if (!IsHitchCollider(other)) return;
  if (connectedTrailer_) {
    nearestTrailer_ = connectedTrailer_;  // One that was only brushed is out of reach again.
    return;
  }
  canConnectTrailer_ = false;
  nearestTrailer_ = nullptr;
  justUnhitched_ = false;
  Common::OnTrailerDetectedNotify.Raise(false);
}

void CarController::StepSlowRollHitch() {
  if (!CarControl || connectedTrailer_ || !nearestTrailer_ || justUnhitched_) return;
  const float speed = glm::dot(RB()->Velocity(), Owner().Forward());
  if (speed < -kLeastRollSpeed && speed >= -kSlowRollSpeed) TryConnectDisconnectTrailer();
}

void CarController::TryConnectDisconnectTrailer() {
  if (connectedTrailer_) {
    connectedTrailer_->ConnectVehicle(nullptr);
    connectedTrailer_ = nullptr;
    justUnhitched_ = true;  // Not coupled again by rolling until the ball has left the coupling.
  } else if (nearestTrailer_) {
    connectedTrailer_ = nearestTrailer_;
    connectedTrailer_->ConnectVehicle(this);
  } else {
    return;
  }
  OnConnectTrailer.Raise();
}

}  // namespace Qz
