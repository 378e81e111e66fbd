/*
 * Makes sure an object has a sound listener, keeping one already there.
 */
#include "game/vehicles/framework/feedback/sound_helper.h"

#include "engine/audio/sound_source.h"

namespace Qz::SoundHelper {

void TryAddAudioListiner(engine::Object& object) { object.GetOrAdd<engine::SoundListener>(); }

}  // namespace Qz::SoundHelper
