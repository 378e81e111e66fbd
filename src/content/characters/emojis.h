#pragma once

#include <memory>

struct KOV_EmojiData;

namespace content::characters {

/// Their order is shared with other players: add new ones at the end.
const std::shared_ptr<const KOV_EmojiData>& Emojis();

}  // namespace content::characters
