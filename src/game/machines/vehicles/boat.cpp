#include "game/machines/vehicles/boat.h"

#include "engine/animation/animator.h"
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
