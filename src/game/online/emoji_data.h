#pragma once

#include <memory>
#include <vector>

namespace engine {
struct Sprite;
}

/// The pictures that a character can show in its bubble. Their numbers are sent to other players.
struct KOV_EmojiData {
  std::vector<std::shared_ptr<const engine::Sprite>> emojis;

  /// None for a number outside the table.
  std::shared_ptr<const engine::Sprite> GetEmoji(int index) const {
    return index >= 0 && index < int(emojis.size()) ? emojis[index] : nullptr;
  }
};
