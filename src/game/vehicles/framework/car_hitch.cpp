// The car's side of a trailer hitch.
#include <algorithm>
#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace Qz {
using namespace engine;

namespace {
/// Backing at a brisk walk or slower, the ball rolled into the coupling couples it.
constexpr float kSlowRollSpeed = 2.5f;  ///< m/s
constexpr float kLeastRollSpeed = 0.02f;
/// Near a free coupling the reverse is held to this speed at the ball's reach, and to more further out, so that a
/// pedal held down rolls the ball in slowly enough to couple.
constexpr float kEasedRollSpeed = 1.2f;         ///< m/s, within kEasedFrom of the coupling.
constexpr float kEasedFrom = 2.f;               ///< Metres from the ball to the coupling.
constexpr float kEasedSpeedPerMetre = 0.6f;     ///< m/s allowed for each metre further out.
constexpr float kEasingBrakeBand = 1.f;         ///< m/s over the allowed speed at which the brake is full.
constexpr float kCouplingNoteLifetime = 0.25f;  ///< Seconds that a note of a coupling nearby holds.
}  // namespace

bool CarController::IsHitchCollider(const Collider& collider) const {
  return HasLayer(TrailerConnectorMask, collider.Layer());
}

void CarController::OnTriggerBegin(Collider& other) {
  if (!IsHitchCollider(other) || !other.AttachedBody()) return;
  for (Ref<Collider>& slot : couplingsInReach_) {
    if (slot && slot.Get() != &other) continue;
    slot = other;
    break;
  }
  canConnectTrailer_ = true;
  nearestTrailer_ = other.AttachedBody()->Owner().Get<TrailerController>();
  Common::OnTrailerDetectedNotify.Raise(true);
}

void CarController::OnTriggerEnd(Collider& other) {
  if (!IsHitchCollider(other)) return;
  for (Ref<Collider>& slot : couplingsInReach_) {
    if (slot.Get() == &other) slot = nullptr;
  }
  if (connectedTrailer_) {
    nearestTrailer_ = connectedTrailer_;  // One that was only brushed is out of reach again.
    return;
  }
  if (std::ranges::any_of(couplingsInReach_, [](const Ref<Collider>& slot) { return bool(slot); })) {
    nearestTrailer_ = CouplingStillInReach();  // Another coupling is still at the ball.
    return;
  }
  canConnectTrailer_ = false;
  nearestTrailer_ = nullptr;
  justUnhitched_ = false;
  Common::OnTrailerDetectedNotify.Raise(false);
}

Ref<TrailerController> CarController::CouplingStillInReach() const {
  for (auto slot = couplingsInReach_.rbegin(); slot != couplingsInReach_.rend(); ++slot) {
    if (!*slot || !(*slot)->AttachedBody()) continue;
    if (TrailerController* trailer = (*slot)->AttachedBody()->Owner().Get<TrailerController>()) return trailer;
  }
  return nullptr;
}

void CarController::StepSlowRollHitch() {
  if (!CarControl || connectedTrailer_ || !nearestTrailer_ || justUnhitched_) return;
  const float speed = glm::dot(RB()->Velocity(), Owner().Forward());
  if (speed < -kLeastRollSpeed && speed >= -kSlowRollSpeed) TryConnectDisconnectTrailer();
}

void CarController::NoteCouplingNear(float metres) {
  if (couplingNoteAge_ > kCouplingNoteLifetime || metres < couplingNear_) couplingNear_ = metres;
  couplingNoteAge_ = 0.f;
}

float CarController::ReverseSpeedAllowed() const {
  if (connectedTrailer_ || couplingNoteAge_ > kCouplingNoteLifetime) return std::numeric_limits<float>::infinity();
  return kEasedRollSpeed + kEasedSpeedPerMetre * std::max(0.f, couplingNear_ - kEasedFrom);
}

void CarController::EaseReverseNearCoupling() {
  couplingNoteAge_ += Time::Delta();
  if (gear_ != kReverseGear) return;
  const float backing = -glm::dot(RB()->Velocity(), Owner().Forward());
  const float allowed = ReverseSpeedAllowed();
  if (backing <= allowed) return;
  acceleration_ = 0.f;
  brake_ = std::max(brake_, Clamp01((backing - allowed) / kEasingBrakeBand));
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
