// Turns marked-up text into placed glyphs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/system/typeface.h"
#include "engine/ui/text.h"

namespace engine {

struct TextBlock {
  struct Letter {
    char32_t character;
    Glyph glyph;
    float size;                    ///< The em.
    std::optional<Colour> colour;  ///< From a tag.
    Vec2 pen;                      ///< On the baseline, from the bottom left of the room.
  };

  std::vector<Letter> letters;
  Vec2 size;

  /// Reads the text; bytes that are no UTF-8 show as the replacement character.
  void Parse(std::string_view text, const TextStyle& style);
  /// Breaks, shrinks and aligns what was just parsed.
  void Arrange(const TextStyle& style, Vec2 room);
  std::string Plain() const;
};

}  // namespace engine
