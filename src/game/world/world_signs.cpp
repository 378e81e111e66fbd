#include "game/world/world_signs.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

/// Below this a sign is too faint to be read, and nothing need keep off it.
constexpr float kLeastReadableAlpha = 0.3f;
/// Pixels of height below which a sign is too far to be read: a bay's board seen from down the track.
constexpr float kLeastReadableHeight = 12.f;
/// Signs move slowly across the screen: a look every few frames is enough.
constexpr int kFramesPerLook = 3;

std::vector<WorldSign*>& Signs() {
  static std::vector<WorldSign*> signs;
  return signs;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

const std::vector<WorldSign*>& WorldSign::All() { return Signs(); }

void WorldSign::OnEnabled() { Signs().push_back(this); }

void WorldSign::OnDisabled() {
  std::erase(Signs(), this);
  underHud_ = false;
}

std::optional<Rect> WorldSign::OnScreen() const {
  if (!plate || !plate->Owner().IsActive() || underHud_ || (group && group->alpha < kLeastReadableAlpha)) {
    return std::nullopt;
  }
  const Rect rect = plate->ScreenRect();
  // An empty rectangle is what a widget behind the camera has; a small one is too far away to be read.
  if (!(rect.Size().x > 0.f) || !(rect.Size().y >= kLeastReadableHeight)) return std::nullopt;
  return rect;
}

void WorldSign::OnLateFrame() {
  if (!plate) return;
  if (!ownFade_) {
    Object& shown = plate->Owner();
    ownFade_ = shown.Get<WidgetGroup>() ? Ref<WidgetGroup>(shown.Get<WidgetGroup>())
                                        : Ref<WidgetGroup>(shown.Add<WidgetGroup>());
  }
  if (Time::Frame() % kFramesPerLook == 0) underHud_ = LiesUnderHud();
  ownFade_->alpha = MoveTowards(ownFade_->alpha, underHud_ ? 0.f : 1.f, fadeRate * Time::RealDelta());
}

bool WorldSign::LiesUnderHud() const {
  const Rect own = plate->ScreenRect();
  if (!(own.Size().x > 0.f) || !(own.Size().y > 0.f)) return false;
  // One look at the HUD a frame serves every sign.
  static std::vector<Rect> boxes;
  static int boxesFrame = -1;
  static int boxesOrder = 0;
  if (boxesFrame != Time::Frame() || boxesOrder != underOrder) {
    boxes.clear();
    ShownBoxes(underOrder, boxes);
    boxesFrame = Time::Frame();
    boxesOrder = underOrder;
  }
  return std::ranges::any_of(boxes, [&](const Rect& box) { return Overlap(box, own); });
}
