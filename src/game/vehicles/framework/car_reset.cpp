// Standing the car back on its wheels, and the trail of where it drove freely that a reset can go back along.
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kTrailInterval = 0.5f;   ///< Seconds between two notes of the trail.
constexpr float kFreeSpeed = 1.f;        ///< m/s: slower, the car may be pushing against something.
constexpr float kUprightCosine = 0.94f;  ///< Within about 20 degrees of upright.
constexpr int kLeastWheelsDown = 3;
/// A reset pressed again this soon, with the car still this near where the last one left it, goes back along the trail.
constexpr float kAgainSeconds = 8.f;
constexpr float kAgainMetres = 2.f;
/// How far back along the trail a reset pressed again goes, from where the car stands.
constexpr float kStepBackMetres = 5.f;
/// Metres between two notes beyond which the car was set down elsewhere, by a rescue say: the trail starts again.
constexpr float kLongestStride = 25.f;

}  // namespace

void CarController::StepTrail() {
  trailTimer_ -= Time::Delta();
  if (trailTimer_ > 0.f) return;
  trailTimer_ = kTrailInterval;
  if (CurrentSpeed() < kFreeSpeed || glm::dot(Owner().Up(), kUp) < kUprightCosine) return;
  const auto down = std::ranges::count_if(_wheels, [](const WheelEntry& entry) { return entry.wheel->IsGrounded(); });
  if (down < kLeastWheelsDown) return;
  const Pose& last = trail_[size_t((trailEnd_ + kTrailLength - 1) % kTrailLength)];
  if (trailCount_ > 0 && glm::distance(last.position, Owner().Position()) > kLongestStride) trailCount_ = 0;
  trail_[size_t(trailEnd_)] = {Owner().Position(), Owner().Rotation()};
  trailEnd_ = (trailEnd_ + 1) % kTrailLength;
  trailCount_ = std::min(trailCount_ + 1, kTrailLength);
}

std::optional<Pose> CarController::StepBackAlongTrail() {
  const bool again = Time::Now() - lastResetAt_ < kAgainSeconds &&
                     glm::distance(Flattened(Owner().Position()), Flattened(lastResetSpot_)) < kAgainMetres;
  if (!again) return std::nullopt;
  // The notes nearer than that are dropped, so that the next press goes further back.
  while (trailCount_ > 0) {
    trailEnd_ = (trailEnd_ + kTrailLength - 1) % kTrailLength;
    --trailCount_;
    const Pose& note = trail_[size_t(trailEnd_)];
    if (glm::distance(Flattened(note.position), Flattened(Owner().Position())) >= kStepBackMetres) return note;
  }
  return std::nullopt;
}

void CarController::ResetVehicle() {
  const std::optional<Pose> back = StepBackAlongTrail();
  if (back) {
    ResetAt(back->position, ToEuler(back->rotation).y);
  } else {
    VehicleController::ResetVehicle();
  }
  StandTrailerBehind();
  lastResetAt_ = Time::Now();
  lastResetSpot_ = Owner().Position();
  rpm_ = MinRPM();
  SetCurrentGear(0);
}

// A trailer left lying on its side or folded round would pull the car straight back over, or hold it where it was.
void CarController::StandTrailerBehind() {
  if (!connectedTrailer_ || !TrailerConnectorPosition || !connectedTrailer_->TrailerConnectorPosition) return;
  Object& trailer = connectedTrailer_->Owner();
  const Quat rotation = Owner().Rotation();
  const Vec3 coupling = rotation * connectedTrailer_->TrailerConnectorPosition->LocalPosition();
  trailer.SetPose(TrailerConnectorPosition->Position() - coupling, rotation);
  if (const Ref<Body> body = connectedTrailer_->RB()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

}  // namespace Qz
