#include "game/foundation/ui/fades.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"

using namespace engine;

Ref<WidgetGroup> CanvasAlphaSetter::canvasGroup() {
  if (!Canvas_Group) Canvas_Group = Owner().Get<WidgetGroup>();
  return Canvas_Group;
}

void CanvasAlphaSetter::SetAlpha(float TragetAlpha) {
  if (!canvasGroup()) return;
  Owner().SetActive(true);
  StartRoutine(Fade(TragetAlpha));
}

Routine CanvasAlphaSetter::Fade(float target) {
  float alpha = target == 0.f ? 1.f : 0.f;
  while (!NearlyEqual(alpha, target)) {
    alpha = MoveTowards(alpha, target, Time::RealDelta() * duration);
    Canvas_Group->alpha = alpha;
    co_await NextFrame();
  }
  Completed();
}

void TutorialFadeControl::SetFade(int fadeDurum) {
  constexpr int kOpen = 0, kVeiled = 2, kClearButBlocking = 3;
  constexpr float kBlendSeconds = 0.05f;
  if (fadeDurum != kOpen && fadeDurum != kVeiled && fadeDurum != kClearButBlocking) return;
  Owner().Get<Image>()->catches = fadeDurum == kOpen ? Graphic::Catch::kNothing : Graphic::Catch::kPointer;
  Owner().Get<ClipPlayer>()->CrossFade(fadeDurum == kVeiled ? "TutorialFadeIn" : "TutorialFadeOut", kBlendSeconds);
}
