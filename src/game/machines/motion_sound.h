#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Rope;
class SoundSource;
}  // namespace engine

/// Runs a machine's motor loop while any of its parts moves on its mount, or its rope is paid out or hauled in.
class MotionSound : public engine::Component {
 public:
  engine::Ref<engine::SoundSource> source;
  std::vector<engine::Ref<engine::Object>> parts;
  engine::Ref<engine::Rope> rope;  ///< Optional.
  int stillFrames = 6;             ///< Frames without motion before it falls silent.

 private:
  void OnLateFrame() override;

  std::vector<engine::Pose> last_;
  float lastLength_ = 0.f;
  int still_ = 0;
};
