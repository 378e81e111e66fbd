/*
 * Turns drags, wheel notches and the bar's value into anchored positions of `content`, measured
 * against the range that Travel works out on demand. During a drag, OnDrag places the content and
 * OnLateFrame only measures its speed. Once OnDragEnd clears the flag, Glide spends that speed and
 * draws the content back into range. OnLateFrame then copies the resulting position to the bar.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/slider.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kOverpull = 0.35f;  ///< How much of a pull past the end the content follows.
constexpr float kFriction = 3.f;    ///< Per second, as are the next two.
constexpr float kSpring = 14.f;
constexpr float kSpeedSmoothing = 15.f;
constexpr float kRestSpeed = 4.f;
constexpr float kUnitsPerNotch = 70.f;

}  // namespace

// Content 300 tall in a view 100 tall hides 200: y runs from where the top edges meet up to 200
// more, which shows the bottom. x runs leftwards from where the left edges meet. On an axis where
// nothing is hidden, both ends are equal.
Rect ScrollView::Travel() const {
  const Rect view = content->ParentWidget()->LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 anchorPoint = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
  const Vec2 hidden = glm::max(own.Size() - view.Size(), 0.f);
  const Vec2 atTopLeft = Vec2{view.min.x - own.min.x, view.max.y - own.max.y} - anchorPoint;
  return {atTopLeft - Vec2{hidden.x, 0}, atTopLeft + Vec2{0, hidden.y}};
}

Vec2 ScrollView::ScrollPosition() const {
  const Rect travel = Travel();
  const Vec2 at = content->AnchoredPosition();
  return {InverseLerp(travel.max.x, travel.min.x, at.x), 1.f - InverseLerp(travel.min.y, travel.max.y, at.y)};
}

void ScrollView::SetPosition(int axis, float position) {
  if (std::isnan(position) || Axes()[axis] == 0.f) return;
  const Rect travel = Travel();
  Vec2 at = content->AnchoredPosition();
  // From max to min, since 0 is the left or bottom end, where the content lies furthest right or
  // up.
  at[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  SetContentAnchoredPosition(at);
  velocity_[axis] = 0.f;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) { content->SetAnchoredPosition(position); }

void ScrollView::OnCreate() {
  if (bar) bar->changed.Bind(this, [this](float position) { SetPosition(bar->vertical, position); });
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0.f) return;
  if (dragging_) {
    // At 60 frames a second this takes in a quarter of the newest speed, so a single uneven frame
    // does not decide the fling.
    velocity_ = Lerp(velocity_, (content->AnchoredPosition() - lastPosition_) / seconds, seconds * kSpeedSmoothing);
  } else {
    Glide(seconds);
  }
  lastPosition_ = content->AnchoredPosition();
  // Silently, or `changed` would come back through SetPosition and end the glide.
  if (bar && bar->Value() != ScrollPosition()[bar->vertical]) bar->SetValueSilently(ScrollPosition()[bar->vertical]);
}

void ScrollView::Glide(float seconds) {
  const Rect travel = Travel();
  Vec2 at = content->AnchoredPosition() + velocity_ * seconds;
  const Vec2 excess = (at - glm::clamp(at, travel.min, travel.max)) * Axes();
  const bool outside = excess != Vec2{};
  // The exponential keeps the spring's pace the same at any frame rate: at 60 a second it takes
  // back about 21% of the excess each frame. It would never quite arrive, so the last half unit
  // goes at once.
  at -= glm::length(excess) < 0.5f ? excess : excess * (1.f - std::exp(-kSpring * seconds));
  velocity_ *= std::exp(-(outside ? 2.f * kSpring : kFriction) * seconds);
  if (glm::length(velocity_) < kRestSpeed) velocity_ = {};
  if (at != content->AnchoredPosition()) SetContentAnchoredPosition(at);
}

void ScrollView::OnDragBegin(const PointerEvent& pointer) {
  dragging_ = true;
  velocity_ = {};
  // Measured from the press, not from where the drag was recognised, so the content makes up the
  // threshold distance and stays under the finger.
  grip_ = content->AnchoredPosition() - content->ParentWidget()->ScreenToLocal(pointer.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const Rect travel = Travel();
  const Vec2 pulled = content->ParentWidget()->ScreenToLocal(pointer.position) + grip_;
  // Within the range both ends of the mix are equal. A pull 100 past the end moves the content 35
  // past it.
  const Vec2 followed = glm::mix(glm::clamp(pulled, travel.min, travel.max), pulled, kOverpull);
  SetContentAnchoredPosition(glm::mix(content->AnchoredPosition(), followed, Axes()));
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnMouseWheel(float notches) {
  const Rect travel = Travel();
  const Vec2 moved = content->AnchoredPosition() + (vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * kUnitsPerNotch;
  // An axis that does not scroll keeps its place, even outside the range. The others stop dead at
  // the end, with no overpull.
  SetContentAnchoredPosition(glm::mix(moved, glm::clamp(moved, travel.min, travel.max), Axes()));
  velocity_ = {};
}

}  // namespace engine
