#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The save: ints, floats and strings by key. Reads and writes act on memory at once; the writes of one frame reach
/// the disk together or not at all. A key that is absent, or holds another type, reads as the fallback.
class Preferences {
 public:
  Preferences() = delete;

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  static void RemoveAll();
};

}  // namespace engine
