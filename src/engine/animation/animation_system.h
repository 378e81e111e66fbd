#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/service.h"

namespace engine {

class ClipBlender;

struct TweenRun : Tracked {
  Lifeline target;
  float length = 0.f;
  std::function<void(float)> step;
  double elapsed = 0;
  Ease ease = Ease::kOutQuad;
  bool realTime = false;
  Event<> completed;

  bool IsRunning() const { return Life().IsAlive() && target.IsAlive(); }
  void Stop() { EndLife(); }
  void Advance();
};

/// Runs the tweens and the clips.
class AnimationSystem : public Service<AnimationSystem> {
 public:
  TweenRun& AddTween() { return *tweens_.emplace_back(std::make_unique<TweenRun>()); }
  void StopTweens(Lifeline target);
  void Add(ClipBlender& blender);
  void Remove(ClipBlender& blender);

  /// Between the frame and the late frame.
  void RunFrame();

 private:
  void RunTweens();
  void RunClips();

  std::vector<std::unique_ptr<TweenRun>> tweens_;
  std::vector<ClipBlender*> blenders_;  ///< Null where one was removed since the last frame.
};

}  // namespace engine
