/*
 * Turns names that begin with @ into objects of the running game, and reads or sets the motion of
 * objects. The trailer is reached through the car's present connection, so its name finds nothing
 * while none is coupled. Lookups keep nothing between calls, so the same name can give another
 * object later.
 */
#include "playtest/player.h"

#include "engine/physics/body.h"
#include "engine/physics/character_mover.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

namespace playtest {
namespace {

Ref<Object> OwnerOf(const Component* component) { return component ? &component->Owner() : nullptr; }

void SetDown(Object& object, Vec3 position, Quat rotation) {
  object.SetPose(position, rotation);
  // A body left with its old velocity would carry the object off again from the new pose.
  for (const Ref<Body>& body : object.GetAllBelow<Body>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

}  // namespace

Ref<Object> PlayerObject(std::string_view name) {
  if (name == "@character") return OwnerOf(LocalCharacter());
  if (name == "@aim") return MissionHelper_Arrow::instance ? MissionHelper_Arrow::instance->target() : nullptr;
  const Ref<Qz::CarController> car = Qz::GameController::Instance ? Qz::GameController::Instance->PlayerCar1 : nullptr;
  if (name == "@car") return OwnerOf(car);
  return name == "@trailer" && car ? OwnerOf(car->ConnectedTrailer()) : nullptr;
}

float SpeedOf(const Object& object) {
  // The mover is asked only when no body is found.
  if (const Ref<Body> body = object.GetAbove<Body>()) return body->Speed();
  const Ref<CharacterMover> mover = object.GetAbove<CharacterMover>();
  return mover ? glm::length(Flattened(mover->Velocity())) : 0.f;
}

void Place(Object& object, Vec3 position, Quat rotation) {
  const Ref<Qz::CarController> car = object.Get<Qz::CarController>();
  if (const Ref<Object> trailer = car ? OwnerOf(car->ConnectedTrailer()) : nullptr) {
    // The turn from the old rotation to the new one. Applied to the trailer's offset and rotation,
    // it swings both as one rigid piece. It reads the object's old pose, so the object itself must
    // be set down last.
    const Quat turn = rotation * glm::conjugate(object.Rotation());
    SetDown(*trailer, position + turn * (trailer->Position() - object.Position()), turn * trailer->Rotation());
  }
  SetDown(object, position, rotation);
}

}  // namespace playtest
