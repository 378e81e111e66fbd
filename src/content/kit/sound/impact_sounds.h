// What the world sounds like when a car runs into it: wood that cracks, iron that rings, and the chime of a pickup.
#pragma once

#include "engine/audio/sound.h"

namespace content::sound {

inline constexpr int kWoodCrackCount = 3;

/// A plank giving way, in one of kWoodCrackCount takes, so that a row of them does not repeat.
engine::SharedSound WoodCrack(int take);

enum class Iron {
  kWire,     ///< A wire fence shaken on its posts.
  kRailing,  ///< An iron railing struck.
  kPost,     ///< A hollow lamp post hitting the road.
  kCount
};
engine::SharedSound IronClang(Iron kind);

enum class Pickup { kGold, kItem, kCount };
engine::SharedSound PickupChime(Pickup kind);

}  // namespace content::sound
