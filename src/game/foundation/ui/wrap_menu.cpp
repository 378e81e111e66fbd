/*
 * Folds and unfolds the tabs of a menu: a header click starts a routine that walks through all
 * tabs and shows only the items of the chosen one.
 */
#include "game/foundation/ui/wrap_menu.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "game/foundation/object_helpers.h"

using namespace engine;

void WrapMenu::OnStart() {
  for (int i = 0; i < std::ssize(Tabs); ++i) {
    const Ref<Button> header = Tabs[i]->Child(0).Get<Button>();
    // A tab without a header button ends the set-up, so the tabs after it stay unbound.
    if (!header) return LogError("The header of {} has no button", Tabs[i]->Path());
    header->clicked.Bind(this, &WrapMenu::OpenTab, i);
  }
}

Routine WrapMenu::Toggle(int index) {
  constexpr float kArrowSeconds = 0.1f, kItemSeconds = 0.01f;
  // Clicking the open tab makes this false, which folds every tab.
  const bool opening = index != ActiveTabIndex;
  for (int i = 0; i < std::ssize(Tabs); ++i) {
    const bool unfolded = opening && i == index;
    TweenLocalRotation(Tabs[i]->Child(0).Child(1), Euler(0.f, 0.f, unfolded ? 180.f : 0.f), kArrowSeconds);
    for (int item = 1; item < Tabs[i]->ChildCount(); ++item) {
      Tabs[i]->Child(item).SetActive(unfolded);
      // Items of the tab that was open take one frame each, the others a short timed pause.
      const Wait pause = i == ActiveTabIndex ? NextFrame() : Seconds(kItemSeconds);
      co_await pause;
    }
  }
  // Set last, because the loop compares against the old value.
  ActiveTabIndex = ActiveTabIndex == index ? -1 : index;
}

void WrapperMenuInteraction::OpenSlider(int index) { OtherExtentions::ShowOnly(Sliders, index); }
