#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AnimationClip;

/// Base of the components that play clips. While running they pose their objects between the frame and the late frame.
class ClipBlender : public Component {
 public:
  ~ClipBlender() override;

 protected:
  /// What becomes of a property that the clips of this frame leave out, wholly or in part.
  enum class Unused { kLeftAlone, kAtRest };

  explicit ClipBlender(Unused unused);
  void OnEnabled() override;
  void OnDisabled() override;
  /// Adds a clip to this frame's pose. `from` and `to` count its lengths played; the cues between them are called once
  /// the pose is written.
  void Blend(const std::shared_ptr<const AnimationClip>& clip, double from, double to, float weight);

 private:
  friend class AnimationSystem;
  class Mix;

  /// Moves the clips on and hands each to Blend.
  virtual void Advance(float seconds) = 0;
  void Animate();

  std::unique_ptr<Mix> mix_;
};

}  // namespace engine
