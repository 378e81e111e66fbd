/*
 * Turns numbers into text and back and cuts text up; both parsers share one template that trims
 * first and then insists that every character is used.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops at the p, short of the end, and is refused; empty text is already an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// The comparison also catches negative zero, which would print as "-0".
std::string ToText(float value) { return value == 0.f ? "0" : fmt::format("{:.7g}", value); }

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = ParseWhole<float>(text);
  // from_chars reads "inf" and "nan" as well, so they are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

// The result is a view into the same characters and must not outlive them.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace engine
