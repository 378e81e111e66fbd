/*
 * Splits a line of a play script into words and hands them out in order, reporting what was
 * expected and what was found when they don't fit. The whole line is split first, so an unclosed
 * quote is reported before any word is taken.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace playtest {

Words::Words(std::string_view line) {
  bool inQuotes = false, inWord = false;
  for (const char letter : line) {
    if (!inQuotes && letter == '#') break;
    if (!inQuotes && (letter == ' ' || letter == '\t' || letter == '\r')) {
      inWord = false;
      continue;
    }
    if (!inWord) words_.emplace_back();
    inWord = true;
    // Quotes neither start nor end a word by themselves: a"b c"d is the single word ab cd, marked
    // as quoted, and "" is an empty word rather than none.
    if (letter == '"') {
      inQuotes = !inQuotes;
      words_.back().quoted = true;
    } else {
      words_.back().text += letter;
    }
  }
  if (inQuotes) throw SyntaxError("expected a closing quote, found the end of the line");
}

Word Words::Next(std::string_view what) {
  if (AtEnd()) throw SyntaxError(fmt::format("expected {}, found the end of the line", what));
  return words_[next_++];
}

float Words::Number(std::string_view what) {
  const std::string text = Text(what);
  if (const auto number = engine::ParseFloat(text)) return *number;
  throw SyntaxError(fmt::format("expected {}, found \"{}\"", what, text));
}

bool Words::Accept(std::string_view keyword) {
  if (AtEnd() || words_[next_].text != keyword) return false;
  ++next_;
  return true;
}

int Words::OneOf(std::initializer_list<std::string_view> keywords) {
  const std::string what = fmt::format("{}", fmt::join(keywords, " or "));
  const std::string text = Text(what);
  const auto* found = std::ranges::find(keywords, text);
  if (found == keywords.end()) throw SyntaxError(fmt::format("expected {}, found \"{}\"", what, text));
  // With the keywords on and off, the word off gives 1.
  return int(found - keywords.begin());
}

}  // namespace playtest
