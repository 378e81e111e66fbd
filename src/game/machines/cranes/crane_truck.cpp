/*
 * Moves a crane truck's cabin, main arm, segments and rope from buttons and sticks. The input
 * methods only write directions into motion_; a routine reads them each frame and moves the parts
 * until pressed turns false. truck_ follows the car that the player enters or leaves, and is empty
 * for a car without a crane, in which case the routine moves nothing. KOV_SceneVehicles passes
 * attach points from the scene to these controls.
 */
#include "game/machines/cranes/crane_truck.h"

#include "engine/physics/rope.h"
#include "game/foundation/common.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 6.f;
constexpr float kSegmentSpeed = 0.45f;
constexpr float kRopeSpeed = 0.6f;
constexpr float kShortestRope = 0.1f, kLongestRope = 2.f;
constexpr float kRunOnSeconds = 0.5f;

// Turns a deflection into -1, 0 or 1 with a wide dead zone: 0.5 still gives 0, 0.6 gives 1 and
// -0.8 gives -1.
int StickDirection(float deflection) { return std::abs(deflection) > 0.5f ? int(Sign(deflection)) : 0; }

Ref<CraneTruckController> CraneOf(const Qz::CarController* car) {
  return car ? car->Owner().Get<CraneTruckController>() : Ref<CraneTruckController>{};
}

}  // namespace

// Asks for the current car, since it may have been entered before the controls came on.
void CraneTruckInput::OnEnabled() { TakeTruck(machine::DrivenCar()); }

void CraneTruckInput::OnStart() { Common::OnArabaEnterExit.Bind(this, &CraneTruckInput::TakeTruck); }

void CraneTruckInput::OnDisabled() {
  StopRoutines();
  truck_ = nullptr;
  motion_ = {};
  // The stopped routine can no longer clear motorIsOn_ itself, and a flag left true would keep
  // FollowStick from starting a new one.
  motorIsOn_ = enableReceive_ = false;
}

void CraneTruckInput::TakeTruck(Qz::CarController* car) { truck_ = CraneOf(car); }

// The axis is a field of motion_. The other axes keep their directions, so several parts can move
// together.
void CraneTruckInput::Press(int& axis, int direction) {
  axis = direction;
  motion_.pressed = true;
  StartRoutine(CraneMainArmMotor());
}

void CraneTruckInput::ButtonUp() {
  if (IsRunning()) StartRoutine(RunOn());
}

Routine CraneTruckInput::RunOn() {
  co_await RealSeconds(kRunOnSeconds);
  // Clears all axes, and with pressed false the motor's loop ends at its next check.
  motion_ = {};
}

void CraneTruckInput::CraneMotorL(float x, float y) {
  motion_.cabin = StickDirection(x);
  // The sign is turned because a smaller angle raises the arm: a positive y gives -1.
  motion_.mainArm = -StickDirection(y);
  FollowStick(x, y);
}

void CraneTruckInput::CraneMotorR(float x, float y) {
  motion_.segments = -StickDirection(x);
  motion_.rope = -StickDirection(y);
  FollowStick(x, y);
}

void CraneTruckInput::FollowStick(float x, float y) {
  // A centred stick has already zeroed its own two axes, so those parts stand still; pressed is
  // left to ButtonUp.
  if (x == 0.f && y == 0.f) return;
  motion_.pressed = true;
  if (!motorIsOn_) StartRoutine(CraneMainArmMotor());
}

Routine CraneTruckInput::CraneMainArmMotor() {
  // The assignment is meant: motorIsOn_ copies pressed on each pass and so turns false as the loop
  // ends.
  while ((motorIsOn_ = motion_.pressed)) {
    if (truck_) Move(*truck_);
    co_await NextFrame();
  }
}

void CraneTruckInput::Move(const CraneTruckController& truck) const {
  const float seconds = Time::RealDelta();
  if (motion_.mainArm != 0) {
    Vec3 angles = truck.MainArmTransform->LocalAngles();
    angles.x = Clamp(angles.x + seconds * kDegreesPerSecond * float(motion_.mainArm), truck.mainArmMinAngle,
                     truck.mainArmMaxAngle);
    truck.MainArmTransform->SetLocalAngles(angles);
  }
  if (motion_.segments != 0)
    machine::Slide(truck.craneArm, machine::kY, seconds * kSegmentSpeed * float(motion_.segments));
  // Dividing by the time scale needs it above zero. While time is stopped the cabin stands still,
  // but the other parts go on with real time.
  if (motion_.cabin != 0 && Time::Scale() > 0.f) {
    const float realStep = Time::PhysicsStep() / Time::Scale();
    truck.CabinTransform->Turn({0.f, 0.f, realStep * kDegreesPerSecond * float(motion_.cabin)});
  }
  if (motion_.rope != 0) {
    float& multiplier = truck.rope->lengthMultiplier;
    // At 0.6 a second, the whole range from 0.1 to 2 takes a little over three seconds.
    multiplier = Clamp(multiplier + seconds * kRopeSpeed * float(motion_.rope), kShortestRope, kLongestRope);
  }
}

void CraneTruckInput::ActiveHookReceiver() {
  enableReceive_ = !enableReceive_;
  RigidAttachManager::OnActiveSearch.Raise(enableReceive_);
}

void CraneTruckInput::AttachCraneToPoint(Object* point) {
  if (!truck_) return;
  // The search includes inactive objects, so a sphere that is switched off is found too.
  OverlapSphereForCraneAttach* sphere = truck_->Owner().GetBelow<OverlapSphereForCraneAttach>(Include::kInactiveToo);
  if (!sphere) return;
  truck_->CraneAttached(point != nullptr);
  // Hooked first, so that the load keeps the button that lets it go.
  sphere->Attach(point);
  sphere->SetActiveOverlapEvents(false);
}

void KOV_SceneVehicles::OnCreate() {
  instance = this;
  Common::OnArabaEnterExit.Bind(this, [this](const Qz::CarController* car) { craneTruckController = CraneOf(car); });
}
