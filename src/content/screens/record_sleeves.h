#pragma once

#include "engine/ui/sprite.h"

namespace content {

/// The square cover of a radio track; `index` is from 0.
engine::SpritePtr RecordSleeve(int index);

}  // namespace content
