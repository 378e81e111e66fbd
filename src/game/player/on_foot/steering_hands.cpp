/*
 * Moves a driver's head and hand targets with the steering wheel. Offline the targets come from
 * the local character, in an online scene from the character of the car's owner. SetControl
 * switches the Follow routine on, which calls Place at short intervals and ends by itself once
 * control is switched off, the left hand target is gone or the player has no car.
 */
#include "game/player/on_foot/steering_hands.h"

#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

namespace {

constexpr float kUpdateInterval = 0.01f;
constexpr float kGlanceFactor = 5.f;

Ref<Qz::ICarControl> PlayersControl() {
  const Ref<Qz::GameController> game = Qz::GameController::Instance;
  return game && game->PlayerCar1 ? game->PlayerCar1->CarControl : nullptr;
}

}  // namespace

void SteeringHands::OnStart() {
  if (KOV_SceneManager::IsOnlineScene()) {
    TakeOwnersTargets();
  } else if (KOV_SceneManager::instance()) {
    StartRoutine(TakeLocalTargets());
  }
}

Routine SteeringHands::TakeLocalTargets() {
  co_await UntilLocalCharacter();
  IkTargets = LocalCharacter()->IkTargets;
  // A SetControl call made before the targets were known could set the flag but not start Follow,
  // so it is repeated here.
  SetControl(controllable);
}

void SteeringHands::TakeOwnersTargets() {
  if (const Ref<CharCont> driver = CharacterOfOwner(Owner())) IkTargets = driver->IkTargets;
}

void SteeringHands::SetControl(bool on) {
  const bool hasTargets = IkTargets.HeadTarget || IkTargets.LeftHandTarget || IkTargets.RightHandTarget;
  // The owner's character may not have been there at the start, so an online wheel without targets
  // looks again.
  if (!hasTargets && KOV_SceneManager::IsOnlineScene()) TakeOwnersTargets();
  controllable = on;
  // A repeated call must not start a second routine beside the one that runs.
  if (on && IkTargets.LeftHandTarget && Owner().IsActive() && !following_.IsRunning()) {
    following_ = StartRoutine(Follow());
  }
}

Routine SteeringHands::Follow() {
  const Ref<Qz::CarController> car = Owner().GetAbove<Qz::CarController>();
  while (controllable && IkTargets.LeftHandTarget && PlayersControl()) {
    // Every wheel in the scene is switched on by an entry, but only the driver's own may have their hands.
    if (IkTargets.LeftHandTarget->IsWithin(car->Owner())) Place(Clamp(PlayersControl()->Horizontal(), -1.f, 1.f));
    co_await Seconds(kUpdateInterval);
  }
}

void SteeringHands::Place(float steering) {
  // The steering is within -1..1, so with a physics step of 0.02 full lock moves the head sideways
  // by 0.1.
  TransformExtensions::SetLocalX(*IkTargets.HeadTarget, steering * kGlanceFactor * Time::PhysicsStep());
  const Vec3 wheel = Owner().LocalAngles();
  SteerIkTarget->SetLocalAngles({wheel.x, wheel.y, ClampAngle(wheel.z, -maxAngle, maxAngle)});
  IkTargets.LeftHandTarget->SetPose(LeftTarget->Position(), LeftTarget->Rotation());
  IkTargets.RightHandTarget->SetPose(RightTarget->Position(), RightTarget->Rotation());
}

float SteeringHands::ClampAngle(float angle, float from, float to) {
  if (angle < 0.f) angle += 360.f;
  // Angles above 180 stand for negative ones. With limits of -30 and 30, 350 stays, 200 becomes
  // 330 and 90 becomes 30.
  return angle > 180.f ? std::max(angle, from + 360.f) : std::min(angle, to);
}
