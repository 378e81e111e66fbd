#pragma once

#include <string>

#include "engine/audio/sound_source.h"

namespace VHX_Core {

/// A positional source on an object of its own, below the child "All Audio Sources" of `parent`.
engine::SoundSource& NewAudioSource(engine::Object& parent, std::string name, float minDistance, float maxDistance,
                                    float volume, engine::SharedSound clip, bool loop, bool playNow,
                                    bool destroyAfterFinished);

}  // namespace VHX_Core

namespace VHX_GetBounds {

/// The largest half-extent of the box around the meshes on and below the object; 0 without any.
float MaxBoundsExtent(const engine::Object& model);

}  // namespace VHX_GetBounds
