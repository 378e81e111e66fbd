#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value that follows a few keys smoothly and never overshoots them. Beyond the ends it holds the end key's value.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  /// The keys rise in time. Two keys make a straight line.
  explicit Curve(std::vector<Key> keys);

  /// 0 for a curve without keys.
  float At(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
  std::vector<float> slopes_;
};

}  // namespace engine
