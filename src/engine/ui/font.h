#pragma once

#include "engine/ui/sprite.h"

namespace engine {

enum class Font { kMedium, kBold, kBlack, kBlackItalic, kIcons };

bool HasGlyph(Font font, char32_t character);
/// One character in white, filling a square as its font's em does: how an icon becomes a sprite. Made once for each.
SpritePtr GlyphSprite(Font font, char32_t character);

}  // namespace engine
