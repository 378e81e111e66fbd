/*
 * Types text onto a label as a routine and counts characters, both by finding the bytes that start
 * a UTF-8 character.
 */
#include "game/foundation/ui/typewriter.h"

#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float kSecondsPerCharacter = 0.01f;

// UTF-8 continuation bytes look like 10xxxxxx, so of the two bytes C3 A9 only the first counts,
// and the pair is typed as one character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

Routine TypeOut(Ref<Text> label, std::string words) {
  for (auto next = words.begin(); next != words.end();) {
    const auto end = std::find_if(next + 1, words.end(), BeginsCharacter);
    label->SetValue(label->Value() + std::string(next, end));
    next = end;
    co_await Seconds(kSecondsPerCharacter);
  }
}

int CharacterCount(std::string_view text) { return int(std::count_if(text.begin(), text.end(), BeginsCharacter)); }
