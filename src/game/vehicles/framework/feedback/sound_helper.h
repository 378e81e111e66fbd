#pragma once

#include "engine/scene/object.h"

namespace Qz::SoundHelper {

/// Lets the player hear from that object.
void TryAddAudioListiner(engine::Object& object);

}  // namespace Qz::SoundHelper
