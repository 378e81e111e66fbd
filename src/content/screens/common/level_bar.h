#pragma once

#include "engine/scene/object.h"

class LevelSystem;

namespace content::screens {

/// The game's XP curve: see LevelSystem.
inline constexpr float kXpAddition = 150, kXpPower = 2, kXpDivision = 14;

/// The level badge and XP bar in the parent's top left corner, and the level-up show in its middle.
LevelSystem& AddLevelBar(engine::Object& parent);

}  // namespace content::screens
