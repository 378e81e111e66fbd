#pragma once

#include <string_view>

/// A kind of cargo.
enum class QuestType { None, Log, Stone, Iron, Hay, SugarCane, Box, Chement, Brick, Container, BoatParts, Sand };

/// The name as it stands in save keys. Empty for a value that is none of the above, as a damaged save may hold.
constexpr std::string_view NameOf(QuestType type) {
  constexpr std::string_view kNames[] = {"None", "Log",     "Stone", "Iron",      "Hay",       "SugarCane",
                                         "Box",  "Chement", "Brick", "Container", "BoatParts", "Sand"};
  return type >= QuestType::None && type <= QuestType::Sand ? kNames[int(type)] : std::string_view{};
}
