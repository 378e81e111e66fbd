#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip_blender.h"

namespace engine {

/// Plays clips by name, one at a time but for cross-fades, in scaled time. Disabling it freezes the pose; deactivating
/// its object also stops the clip. An unknown name is a fault.
class ClipPlayer : public ClipBlender {
 public:
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  bool playOnEnable = true;  ///< Starts the first clip when enabled with nothing playing.
  float speed = 1.f;

  ClipPlayer() : ClipBlender(Unused::kLeftAlone) {}

  /// Plays the first clip.
  void Play();
  /// From its start, unless it is the clip that is playing.
  void Play(std::string_view name) { CrossFade(name, 0.f); }
  void CrossFade(std::string_view name, float seconds);
  /// Leaves the pose as it is.
  void Stop() { layers_.clear(); }
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

 private:
  struct Layer {
    std::shared_ptr<const AnimationClip> clip;
    double played = 0;  ///< In lengths of the clip.
    float weight = 0.f;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Advance(float seconds) override;

  std::vector<Layer> layers_;  ///< The last is fading in, the others out.
  float fadeSeconds_ = 0.f;
};

}  // namespace engine
