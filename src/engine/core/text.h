// Numbers as text and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// As a player should read it: at most 7 digits, no trailing zeros.
std::string ToText(float value);
/// None unless the whole text, blanks around it aside, is a number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

}  // namespace engine
