#pragma once

#include "engine/scene/component.h"

class CharCont;

/// The local player's character; none without a scene manager.
engine::Ref<CharCont> LocalCharacter();
/// Ends once there is one.
engine::Routine UntilLocalCharacter();
/// The character of the player who owns the networked object on or above `object`, or none.
engine::Ref<CharCont> CharacterOfOwner(const engine::Object& object);
