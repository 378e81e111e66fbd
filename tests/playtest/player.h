// What the driver knows of the player's car and character.
#pragma once

#include "engine/scene/object.h"
#include "playtest/script.h"

namespace playtest {

/// "@car", "@trailer" or "@character"; none when the player has no such thing.
engine::Ref<engine::Object> PlayerObject(std::string_view name);
/// In metres a second: that of the body or character that the object is a part of, else 0.
float SpeedOf(const engine::Object& object);
/// Moves an object, and a car's trailer with it, and leaves it at rest.
void Place(engine::Object& object, engine::Vec3 position, engine::Quat rotation);

}  // namespace playtest
