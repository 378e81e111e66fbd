#pragma once

namespace Qz {

/// What a wheel stands on.
enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert, Mud, Water };

inline constexpr int kGroundTypeCount = 9;

}  // namespace Qz
