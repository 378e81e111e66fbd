// The radio's music. Every track is a seamless loop, so it also serves as background music.
#pragma once

#include "engine/audio/sound.h"

namespace content::sound {

inline constexpr int kRadioTrackCount = 10;

/// `index` is from 0. The sound's name is the track's title.
engine::SharedSound RadioTrack(int index);

}  // namespace content::sound
