// The sounds of menus, rewards and the HUD's services.
#pragma once

#include "engine/audio/sound.h"

namespace content::sound {

enum class Cue {
  kSelect,
  kOpen,
  kBack,
  kPurchase,
  kRemove,
  kUpgrade,
  kUnlock,
  kBadge,
  kFanfare,
  kRefused,
  kFuel,
  kRepair,
  kPickup,
  kTyping,
  kRing,  ///< Loops.
  kCount
};

engine::SharedSound InterfaceSound(Cue cue);

}  // namespace content::sound
