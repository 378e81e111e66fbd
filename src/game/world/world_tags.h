// The tags by which the world's triggers know the player.
#pragma once

#include <string_view>

namespace world_tag {

/// The hull of the player's car, which props and fences react to.
inline constexpr std::string_view kPlayer = "body";
/// The upper hull of a car: what knocks over the props that only a car, not a bump of the ground, should move.
inline constexpr std::string_view kCar = "car";

}  // namespace world_tag
