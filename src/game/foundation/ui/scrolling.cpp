/*
 * Moves scroll views and a carousel without the player's hand. FocusButton makes one jump,
 * AutoScroll steps each frame and turns at the ends, and Swipe_Menu reads its bar each frame, then
 * snaps and scales its items by that reading. Vertical positions run from 1 at the top to 0 at the
 * bottom.
 */
#include "game/foundation/ui/scrolling.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

using namespace engine;

void ScrollViewFocus::FocusButton(Object& object) {
  constexpr float kLeadShare = 0.25f;  // Of this widget's height, left below the button.
  buttonToFocus = object.Get<Button>();
  if (!buttonToFocus) return;
  const Rect button = object.Get<Widget>()->ScreenRect();
  const Rect view = scrollRect->Owner().Get<Widget>()->ScreenRect();
  const float contentHeight = scrollRect->content->ScreenRect().Size().y;
  if ((button.min.y >= view.min.y && button.max.y <= view.max.y) || contentHeight <= 0.f) return;
  const float lead = kLeadShare * Owner().Get<Widget>()->ScreenRect().Size().y;
  // For a button 300 below the view's lower edge, a lead of 100 and content 2000 high, the
  // position changes by -400 / 2000, or -0.2.
  scrollRect->SetVerticalPosition(scrollRect->ScrollPosition().y + (button.min.y - view.min.y - lead) / contentHeight);
}

void AutoScroll::OnEnabled() {
  scrollRect->SetVerticalPosition(1.f);
  scrollRect->SetHorizontalPosition(0.f);
}

void AutoScroll::OnFrame() {
  // A reference, so that the turn below is written back to the flag of the axis in use.
  bool& falling = scrollingMod ? scrollingDown : scrollingRight;
  const float step = scrollSpeed * Time::Delta();
  const float position = scrollRect->ScrollPosition()[scrollingMod ? 1 : 0] + (falling ? -step : step);
  scrollingMod ? scrollRect->SetVerticalPosition(position) : scrollRect->SetHorizontalPosition(position);
  // Enabling resets the position but not the flags; a flag that points out of the list is turned
  // here on the first step.
  if (falling ? position <= 0.f : position >= 1.f) falling = !falling;
}

void Swipe_Menu::SetChilds() {
  childs.assign(Owner().Children().begin(), Owner().Children().end());
  scroll_Pos = scrollBar->Value();
  // Five items lie 0.25 apart, at 1, 0.75, 0.5, 0.25 and 0. A single item gets 0, which keeps
  // scrollDelta false, so it is neither snapped to nor enlarged.
  distance = childs.size() > 1 ? 1.f / float(childs.size() - 1) : 0.f;
  scrollBar->SetValue(startValue);
}

bool Swipe_Menu::scrollDelta(int i, float delta) const {
  return std::abs(scroll_Pos - PositionOf(i)) < distance / delta;
}

void Swipe_Menu::OnFrame() {
  scroll_Pos = scrollBar->Value();
  const bool snapping = snap && !Input::IsHeld(Key::kMouseLeft);
  if (snapping) Snap();
  if (!snapping || Time::Frame() % 2 == 0) ScaleItems();
}

void Swipe_Menu::Snap() {
  constexpr float kSharePerFrame = 0.1f;
  for (int i = 0; i < std::ssize(childs); ++i) {
    // The test uses the reading from the frame's start, not the value just set, so one item at
    // most pulls the bar. Each frame closes a tenth of the gap that remains.
    if (scrollDelta(i, 2.f)) scrollBar->SetValue(Lerp(scrollBar->Value(), PositionOf(i), kSharePerFrame));
  }
}

void Swipe_Menu::ScaleItems() {
  constexpr float kRate = 8.f;
  for (int i = 0; i < std::ssize(childs); ++i) {
    // An item that is gone changes the spacing, so all are collected again, which also returns the
    // bar to startValue.
    if (!childs[i]) return SetChilds();
    const Vec3 size{scrollDelta(i, rowDelta) ? maxSize : MinSize};
    childs[i]->SetLocalScale(Lerp(childs[i]->LocalScale(), size, Time::Delta() * kRate));
  }
}
