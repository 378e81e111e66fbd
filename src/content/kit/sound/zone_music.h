// The music of places and of jobs. Each track is a seamless loop of two or three verses, quiet enough to sit under the
// engine; it is made only when it is first heard, and on another thread.
#pragma once

#include "engine/audio/sound.h"

namespace content::sound {

enum class Place { kVillage, kBeach, kHarbour, kSawmill };
inline constexpr int kPlaceCount = 4;

/// The sound's name is the track's title.
engine::SharedSound PlaceMusic(Place place);

inline constexpr int kJobMusicCount = 3;

/// The music that plays while job `index` runs, from 0.
engine::SharedSound JobMusic(int index);

}  // namespace content::sound
