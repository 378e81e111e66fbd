/*
 * Makes Escape click the topmost button marked for it. Marked buttons are listed while enabled, in
 * the order they were enabled, and Topmost picks among the usable ones by canvas order. BackKey
 * turns to its own fallback button only when that finds none.
 */
#include "game/foundation/ui/back_key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {

int CanvasOrder(const Object& object) {
  const Canvas* canvas = object.GetAbove<Canvas>();
  return canvas ? canvas->order : 0;
}

bool IsOnShow(const Button* button) { return button && button->Owner().IsActive() && button->IsUsable(); }

}  // namespace

void BackButton::OnEnabled() { shown_.push_back(this); }

void BackButton::OnDisabled() { std::erase(shown_, this); }

Button* BackButton::Topmost() {
  Button* topmost = nullptr;
  int highest = 0;
  for (const BackButton* marked : shown_) {
    Button* button = marked->Owner().Get<Button>();
    if (!IsOnShow(button)) continue;
    const int order = CanvasOrder(marked->Owner());
    // The first usable button is taken even if its order is negative. Among equals the one enabled
    // last wins: orders 1, 3 and 3 give the third.
    if (!topmost || order >= highest) {
      topmost = button;
      highest = order;
    }
  }
  return topmost;
}

void BackKey::OnFrame() {
  if (!Input::WentDown(Key::kEscape)) return;
  Button* target = BackButton::Topmost();
  if (!target && IsOnShow(otherwise)) target = otherwise;
  if (target) target->clicked.Raise();
}
