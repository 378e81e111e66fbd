#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace engine {
class Text;
}

/// Appends `words` to the label a character at a time.
engine::Routine TypeOut(engine::Ref<engine::Text> label, std::string words);

/// The characters, not the bytes, of UTF-8 text.
int CharacterCount(std::string_view text);
