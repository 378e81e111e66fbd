// Counters in the save. Their sums stop at the limits of int instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Brings the result of 64-bit arithmetic back to an int.
constexpr int Saturated(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace SaveExtentions {

/// Adds to the counter under that key. A negative amount takes away.
void Save(std::string_view key, std::int64_t add);
/// Whether a flag is set: it holds anything but the whole number 0. A value of another type was written by something,
/// so a damaged save doesn't repeat a one-time step, such as the first start, which would reset the gold.
bool IsSet(std::string_view key);
/// Sets a flag that is not set to 1; false when it was set before.
bool ClaimOnce(std::string_view key);

}  // namespace SaveExtentions

/// Lets an event of the scene add to a counter.
class KOV_ManualSaver : public engine::Component {
 public:
  std::string SaveSlot;
  std::string SaveCondition;  ///< When given, the flag that lets it add only once in a save.

  void SlotAddSave(int value);
};
