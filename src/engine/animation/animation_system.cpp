#include "engine/animation/animation_system.h"

#include "engine/animation/clip_blender.h"

namespace engine {

void TweenRun::Advance() {
  // Frame times are rounded, so a tween of a whole number of frames could otherwise take one more.
  constexpr double kSlack = 1e-5;
  elapsed += realTime ? Time::RealDelta() : Time::Delta();
  if (elapsed + kSlack < length) return step(Eased(ease, float(elapsed / length)));
  Stop();
  step(1.f);
  completed.Raise();
}

void AnimationSystem::StopTweens(Lifeline target) {
  for (const auto& tween : tweens_) {
    if (tween->target == target) tween->Stop();
  }
}

void AnimationSystem::Add(ClipBlender& blender) { blenders_.push_back(&blender); }

void AnimationSystem::Remove(ClipBlender& blender) {
  std::replace(blenders_.begin(), blenders_.end(), &blender, static_cast<ClipBlender*>(nullptr));
}

void AnimationSystem::RunFrame() {
  RunClips();
  RunTweens();
}

void AnimationSystem::RunTweens() {
  // Tweens started from here take their first step in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenRun& tween = *tweens_[i];
    try {
      if (tween.IsRunning()) tween.Advance();
    } catch (const std::exception& failure) {
      tween.Stop();
      ReportFault(fmt::format("A tween: {}", failure.what()));
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunning(); });
}

void AnimationSystem::RunClips() {
  for (std::size_t i = 0, count = blenders_.size(); i < count; ++i) {
    if (ClipBlender* blender = blenders_[i]) blender->Guarded([blender] { blender->Animate(); });
  }
  std::erase(blenders_, nullptr);
}

}  // namespace engine
