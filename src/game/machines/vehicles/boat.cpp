#include "game/machines/vehicles/boat.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"

using namespace engine;

namespace {

constexpr float kHighest = 20.f;

}  // namespace

void Boat_Controller::OnCreate() {
  Owner().GetOrAdd<Body>();
  VehicleController::OnCreate();  // NOLINT(bugprone-parent-virtual-call): it is measured, but is no car
}

void Boat_Controller::OnStart() {
  if (COM) RB()->SetCentreOfMass(COM->LocalPosition());
}

void Boat_Controller::OnFrame() {
  if (CarControl) {
    horizontalInput_ = CarControl->Horizontal();
    verticalInput_ = CarControl->Acceleration() >= 1.f ? 1.f : CarControl->BrakeReverse() >= 1.f ? -1.f : 0.f;
  }
  if (_anim) {
    _anim->SetFloat("X", -horizontalInput_);
    _anim->SetFloat("Y", verticalInput_);
  }
  SoundMotor();
}

void Boat_Controller::SoundMotor() {
  if (!motorSound) return;
  if (!CarControl) {
    if (motorSound->IsPlaying()) motorSound->Stop();
    return;
  }
  constexpr float kSpinUp = 1.5f;  ///< Of the revs, per second.
  revs_ = MoveTowards(revs_, std::abs(verticalInput_), kSpinUp * Time::Delta());
  motorSound->pitch = 0.6f + 0.55f * revs_;
  motorSound->volume = 0.35f + 0.65f * revs_;
  if (!motorSound->IsPlaying()) motorSound->Play();
}

void Boat_Controller::OnPhysicsStep() {
  KeepAfloat();
  RB()->AddForce(Flattened(Owner().Forward()) * (verticalInput_ * moveSpeed), ForceMode::kAcceleration);
  RB()->AddTorque(kUp * (horizontalInput_ * turnSpeed), ForceMode::kAcceleration);
}

// In the step, where the object has its true pose: moving it in a frame would undo the smoothing between steps.
void Boat_Controller::KeepAfloat() {
  const Vec3 position = Owner().Position();
  const float height = Clamp(position.y, _upY, kHighest);
  if (height == position.y) return;
  Owner().SetPosition({position.x, height, position.z});
  RB()->SetVelocity(Flattened(RB()->Velocity()));
}
