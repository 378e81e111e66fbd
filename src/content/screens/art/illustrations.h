// The full-page pictures. Each call makes a new sprite, so that its pixels go with the scene that shows it.
#pragma once

#include "engine/ui/sprite.h"

namespace content::art {

inline constexpr int kStoryPages = 4;
inline constexpr int kPostcards = 4;

/// The valley as it was, the storm, the workshop, the first climb.
engine::SpritePtr StoryPage(int page);
/// The forest, the coast, the quarry, the fields.
engine::SpritePtr Postcard(int index);
inline constexpr int kFunMapCards = 3;
/// The fun maps: the coast, the wood and the railway.
engine::SpritePtr FunMapCard(int map);

}  // namespace content::art
