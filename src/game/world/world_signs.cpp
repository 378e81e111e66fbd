#include "game/world/world_signs.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

/// Below this a sign is too faint to be read, and nothing need give way to it.
constexpr float kLeastReadableAlpha = 0.3f;
/// Pixels of height below which a sign is too far to be read: a bay's board seen from down the track, which would
/// otherwise fade the job's line for the whole drive towards it.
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

void WorldSign::OnDisabled() { std::erase(Signs(), this); }

std::optional<Rect> WorldSign::OnScreen() const {
  if (!plate || !plate->Owner().IsActive() || (group && group->alpha < kLeastReadableAlpha)) return std::nullopt;
  const Rect rect = plate->ScreenRect();
  // An empty rectangle is what a widget behind the camera has; a small one is too far away to be read.
  if (!(rect.Size().x > 0.f) || !(rect.Size().y >= kLeastReadableHeight)) return std::nullopt;
  return rect;
}

void GivesWayToSigns::OnStart() {
  widget_ = Owner().Get<Widget>();
  group_ = Owner().Get<WidgetGroup>();
}

void GivesWayToSigns::OnDisabled() {
  covers_ = false;
  if (group_) group_->alpha = 1.f;
}

bool GivesWayToSigns::Covers() const {
  const Rect own = widget_->ScreenRect();
  return std::ranges::any_of(WorldSign::All(), [&](const WorldSign* sign) {
    const std::optional<Rect> shown = sign->OnScreen();
    return shown && Overlap(*shown, own);
  });
}

void GivesWayToSigns::OnLateFrame() {
  if (!widget_ || !group_) return;
  if (Time::Frame() % kFramesPerLook == 0) covers_ = Covers();
  group_->alpha = MoveTowards(group_->alpha, covers_ ? fadedAlpha : 1.f, fadeRate * Time::RealDelta());
}
