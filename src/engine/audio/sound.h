#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A mono clip. Its length is known from the start, but its samples are made only when it is first heard, so a silent
/// run pays nothing for it.
class Sound {
 public:
  static constexpr int kSampleRate = 32000;
  /// Fills zeroed samples with values in -1..1. It may run on another thread, so it touches nothing else.
  using Synthesis = std::function<void(std::span<float> samples)>;

  Sound(std::string name, float seconds, Synthesis synthesis);

  const std::string& Name() const { return name_; }
  /// Seconds.
  float Length() const { return length_; }
  /// Runs the synthesis, anew each time.
  std::vector<float> Render() const;

 private:
  std::string name_;
  float length_;
  Synthesis synthesis_;
};

using SharedSound = std::shared_ptr<const Sound>;

}  // namespace engine
