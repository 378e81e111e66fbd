/*
 * Changes opacity over time: for widget groups by a routine or by camera distance, for the
 * tutorial's veil by clips, and for a mesh by tweens. SetAlpha finds the group, activates the
 * object and starts Fade, which reports its arrival through the virtual Completed.
 */
#include "game/foundation/ui/fades.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

using namespace engine;

Ref<WidgetGroup> CanvasAlphaSetter::canvasGroup() {
  if (!Canvas_Group) Canvas_Group = Owner().Get<WidgetGroup>();
  return Canvas_Group;
}

void CanvasAlphaSetter::SetAlpha(float TragetAlpha) {
  // This call also stores the group that Fade later uses unchecked.
  if (!canvasGroup()) return;
  Owner().SetActive(true);
  StartRoutine(Fade(TragetAlpha));
}

void FadeNearCamera::OnStart() {
  if (!group) group = Owner().Get<WidgetGroup>();
}

void FadeNearCamera::OnLateFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !group) return;
  const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
  // At 6 metres or less the group is invisible and at 11 or more it is opaque; halfway, at 8.5,
  // its alpha is 0.5.
  group->alpha = SmoothStep(hiddenWithin, shownFrom, distance);
}

Routine CanvasAlphaSetter::Fade(float target) {
  // The group's present alpha is not read, so a half-faded group jumps to the starting end first.
  float alpha = target == 0.f ? 1.f : 0.f;
  while (!NearlyEqual(alpha, target)) {
    // The step is opacity a second times real seconds, so a `duration` of 2 completes a full fade
    // in half a second, even while game time is paused.
    alpha = MoveTowards(alpha, target, Time::RealDelta() * duration);
    Canvas_Group->alpha = alpha;
    co_await NextFrame();
  }
  Completed();
}

void TutorialFadeControl::SetFade(int fadeDurum) {
  constexpr int kOpen = 0, kVeiled = 2, kClearButBlocking = 3;
  constexpr float kBlendSeconds = 0.05f;
  // Other states, 1 among them, leave both the veil and its blocking as they were.
  if (fadeDurum != kOpen && fadeDurum != kVeiled && fadeDurum != kClearButBlocking) return;
  Owner().Get<Image>()->catches = fadeDurum == kOpen ? Graphic::Catch::kNothing : Graphic::Catch::kPointer;
  Owner().Get<ClipPlayer>()->CrossFade(fadeDurum == kVeiled ? "TutorialFadeIn" : "TutorialFadeOut", kBlendSeconds);
}

void OnEnableMaterialFader::OnEnabled() {
  constexpr float kFlashSeconds = 0.01f, kSettleSeconds = 1.f;
  // Through the tint, since the material may be shared.
  const auto opacity = [](MeshRenderer& marker) { return marker.properties.tint.a; };
  const auto setOpacity = [](MeshRenderer& marker, float alpha) { marker.properties.tint.a = alpha; };
  MeshRenderer& marker = *Owner().Get<MeshRenderer>();
  TweenValue(marker, opacity, setOpacity, 0.f, kFlashSeconds);
  TweenValue(marker, opacity, setOpacity, _endValue, kSettleSeconds);
}
