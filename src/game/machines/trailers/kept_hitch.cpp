/*
 * Carries a coupling from one visit to the next through one saved number. The trailer's two events
 * write and remove it; Restore reads it at the start, waits for the player's car, moves the
 * trailer behind it and couples through the car's own method. Both waits count physics steps and
 * give up after kPatience.
 */
#include "game/machines/trailers/kept_hitch.h"

#include "engine/physics/body.h"
#include "engine/storage/preferences.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

std::string KeptHitch::Key() const { return Owner().Name() + "/Hitched"; }

void KeptHitch::OnCreate() {
  trailer_ = Owner().Get<Qz::TrailerController>();
  if (!trailer_) return;
  trailer_->AttachedEvent.Bind(this, &KeptHitch::Coupled);
  trailer_->DetachededEvent.Bind(this, &KeptHitch::Uncoupled);
}

void KeptHitch::Coupled() {
  // Only the player's own car: a machine met on the map is not there again on the next visit.
  const Qz::CarController* car = Qz::GameController::PlayersOwnCar();
  if (car && trailer_->ConnectedToCar().Get() == car) Preferences::SetInt(Key(), 1);
}

void KeptHitch::Uncoupled() { Preferences::Remove(Key()); }

Routine KeptHitch::Restore() {
  if (!trailer_ || Preferences::GetInt(Key()) != 1) co_return;
  float waited = 0.f;
  const auto ownCar = [] { return Qz::GameController::Instance ? Qz::GameController::Instance->OwnCar : nullptr; };
  while (!ownCar() && waited < kPatience) {
    co_await NextPhysicsStep();
    waited += Time::PhysicsStep();
  }
  const Ref<Qz::CarController> car = ownCar();
  // A car that already tows something keeps it, and this trailer stays where it is.
  if (!car || car->ConnectedTrailer()) co_return;
  Align(*car);
  waited = 0.f;
  while (car && car->NearestTrailer() != trailer_ && waited < kPatience) {
    co_await NextPhysicsStep();
    waited += Time::PhysicsStep();
  }
  // The scene may have changed during the wait, and the call serves for uncoupling too, so it is
  // made only while the car tows nothing.
  if (car && trailer_ && car->NearestTrailer() == trailer_ && !car->ConnectedTrailer()) {
    car->TryConnectDisconnectTrailer();
  }
}

void KeptHitch::Align(const Qz::CarController& car) {
  if (!car.TrailerConnectorPosition || !trailer_->TrailerConnectorPosition) return;
  Object& trailer = trailer_->Owner();
  // Turning comes first because it swings the coupling about the trailer's origin; the gap
  // measured afterwards is a plain shift.
  trailer.SetRotation(car.Owner().Rotation());
  const Vec3 gap = car.TrailerConnectorPosition->Position() - trailer_->TrailerConnectorPosition->Position();
  trailer.SetPosition(trailer.Position() + gap);
  if (const Ref<Body> body = trailer.Get<Body>()) {
    // Speed left from before the move would carry the coupling off the ball again.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}
