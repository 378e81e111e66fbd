// Small pictures in colour of what a player earns and spends. All are square.
#pragma once

#include "engine/ui/sprite.h"

enum class ERewardType;

namespace content::ui::picture {

engine::SpritePtr Coin();
engine::SpritePtr Token();
engine::SpritePtr Gear();
engine::SpritePtr RepairKit();
engine::SpritePtr FuelCan();
engine::SpritePtr GiftBox();
engine::SpritePtr MysteryBox();
engine::SpritePtr Chest();
/// Experience, and marks won.
engine::SpritePtr Star();
/// The shield behind a level's number.
engine::SpritePtr Badge();

engine::SpritePtr Of(ERewardType reward);

}  // namespace content::ui::picture
