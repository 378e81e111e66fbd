/*
 * Carries a prop from its tray icon into the yard, lets it be moved and turned there, and walks
 * the carrier of the edit camera. An icon follows the finger; on release a ray through the
 * finger's screen point finds a surface, and the hit point goes to the shown TuneYardManager to
 * spawn the prop. The prop's controller then changes its position and yaw and reports no-build
 * contacts to that same manager. The walker takes no part in this and reads its joystick each
 * frame.
 */
#include "game/garage/tune_yard_tools.h"

#include <cmath>

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget.h"
#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

// The tray's icons

void DragUIItem::OnCreate() {
  Common::OnActiveDragItems.Bind(this, &DragUIItem::ActiveDragItems);
  const Vec3 home = Owner().LocalPosition();
  mOriginalPosition = {home.x, home.y};
}

// The answer is worked out at the moment of the call and kept in activeDrag, so a purchase or an
// edit that starts later counts from the next call on.
void DragUIItem::ActiveDragItems(bool active) {
  const Ref<TuneYardManager> manager = TuneYardManager::instance;
  if (!manager) return;
  const bool bought = boughtKey.empty() || Preferences::GetInt(boughtKey) == 1;
  activeDrag = active && bought && !manager->IsEditing;
}

void DragUIItem::ShowZones(bool shown) {
  // The zones keep refusing while hidden: what is shown or hidden is their paint, child 0 of each.
  for (const Ref<Object>& zones : FindAllTagged(tune_yard::kNoBuildTag)) {
    for (Object* zone : zones->Children()) {
      if (zone->ChildCount() > 0) zone->Child(0).SetActive(shown);
    }
  }
}

void DragUIItem::OnDragBegin(const PointerEvent& pointer) {
  if (!activeDrag || !UIDragElement || !Canvas) return;
  // A drag may begin while the icon still glides home; the glide would go on writing the position
  // that the finger now sets.
  return_.Stop();
  ShowZones(true);
  mOriginalPanelLocalPosition = UIDragElement->Owner().LocalPosition();
  mOriginalLocalPointerPosition = Canvas->ScreenToLocal(pointer.position);
}

void DragUIItem::OnDrag(const PointerEvent& pointer) {
  if (!activeDrag || !UIDragElement || !Canvas) return;
  // Measured from the start of the drag, not from the last event, so rounding can't build up.
  // Pressed at (10, 5) and now at (40, 25), the icon stands (30, 20) from where it started.
  const Vec2 offset = Canvas->ScreenToLocal(pointer.position) - mOriginalLocalPointerPosition;
  UIDragElement->Owner().SetLocalPosition(mOriginalPanelLocalPosition + Vec3{offset.x, offset.y, 0});
}

void DragUIItem::OnDragEnd(const PointerEvent& pointer) {
  if (!activeDrag) return;
  // Started before the checks below, so the icon goes home whether the drop lands, misses or is
  // refused. The target was stored in OnCreate, so a drag begun in mid-glide still ends at home.
  return_ = StartRoutine(ReturnHome(mOriginalPosition));
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const auto hit = Raycast(camera->ScreenRay(pointer.position), kReach, {kAllLayers, Triggers::kIgnore});
  if (!hit) return;
  if (hit->collider->Owner().Name() == tune_yard::kRefusingSurface) {
    ShowZones(false);
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  CreateObject(hit->point);
}

void DragUIItem::CreateObject(Vec3 position) {
  const Ref<TuneYardSelector> selector = TuneYardSelector::instance;
  if (!selector || Index < 0 || Index >= int(selector->PropTemplates.size())) {
    Printer::PrintWithDebugMode(fmt::format("{} has no prop to place", Owner().Name()));
    return;
  }
  if (TuneYardManager::instance) TuneYardManager::instance->SpawnProps(Index, position);
}

Routine DragUIItem::ReturnHome(Vec2 target) {
  if (!UIDragElement) co_return;
  Object& icon = UIDragElement->Owner();
  const Vec3 start = icon.LocalPosition();
  const Vec3 end{target.x, target.y, 0};
  for (float elapsed = 0.f; elapsed < kReturnSeconds; elapsed += Time::Delta()) {
    const float t = std::clamp(elapsed / kReturnSeconds, 0.f, 1.f);
    icon.SetLocalPosition(Vec3{start.x, start.y, 0} + (end - Vec3{start.x, start.y, 0}) * t);
    co_await EndOfFrame();
  }
  // The loop stops before t reaches 1, so this sets the exact end.
  icon.SetLocalPosition(end);
}

// The props

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kShortest = 0.00001f;
constexpr float kProbeHeight = 50.f;  // Metres above the prop that the ground is looked for from.
constexpr float kProbeReach = 100.f;

// Radians from -π to π, or 0 when the points nearly coincide and have no direction between them.
float AngleTo(Vec2 from, Vec2 to) {
  const Vec2 direction = to - from;
  if (glm::length(direction) < kShortest) return 0.f;
  return std::atan2(direction.y, direction.x);
}

}  // namespace

void OBJController::OnCreate() { myCam = Camera::Main(); }

void OBJController::RotateObj(const PointerEvent& pointer, Grip grip) {
  if (!myCam) myCam = Camera::Main();
  if (!myCam) return;
  const Vec2 finger = pointer.position;
  if (grip == Grip::kPressed) {
    initialMousePos = Vec3{finger, 0};
    screenPos = myCam->WorldToScreen(Owner().Position());
    return;
  }
  if (grip == Grip::kReleased) return;
  const Vec2 centre{screenPos.x, screenPos.y};
  // The turn since the last call, about the centre fixed at the press. Crossing from 179 to -179
  // degrees gives -358, which leaves the prop facing as a turn of 2 would.
  const float turn = AngleTo(centre, finger) - AngleTo(centre, Vec2{initialMousePos});
  // Screen angles run anticlockwise and yaw clockwise seen from above.
  Owner().Turn({0, -turn * kDegreesPerRadian, 0});
  initialMousePos = Vec3{finger, 0};
}

void OBJController::MoveObj(const PointerEvent& pointer) {
  if (!myCam) myCam = Camera::Main();
  if (!myCam) return;
  // Only the depth is used: it puts the finger's world point as far into the view as the prop is
  // now.
  const Vec3 depth = myCam->WorldToScreen(Owner().Position());
  const Vec3 point = myCam->ScreenToWorld(Vec3{pointer.position, depth.z});
  const Vec3 above{point.x, point.y + kProbeHeight, point.z};
  float height = Owner().Position().y;
  // With the point at height 2 the ray runs from 52 down to -48. The prop itself is left out, or
  // it would land on its own collider and climb; without a hit it keeps its height.
  if (const auto ground = Raycast({above, -kUp}, kProbeReach, {mask, Triggers::kIgnore, &Owner()}))
    height = ground->point.y;
  Owner().SetPosition({point.x, height, point.z - handleReach});
}

void OBJController::OpenApplyUI() {
  if (TuneYardManager::instance) TuneYardManager::instance->OpenApplyUI(Owner());
}

void OBJController::CountZone(Collider& other, int change) {
  const Ref<Object> parent = other.Owner().Parent();
  if (!parent || !parent->HasTag(tune_yard::kNoBuildTag)) return;
  zoneContacts_ = std::max(0, zoneContacts_ + change);
  if (TuneYardManager::instance) TuneYardManager::instance->SetZoneContact(Owner(), IsInNoBuildZone());
}

void OBJController::OnTriggerBegin(Collider& other) { CountZone(other, 1); }

void OBJController::OnTriggerEnd(Collider& other) { CountZone(other, -1); }

// The walker

void character_mov::OnFrame() {
  if (!_joystick) return;
  const Vec2 stick = _joystick->Value();
  if (stick.x == 0.f && stick.y == 0.f) return;
  _moveVector = Vec3{stick.x, 0, stick.y} * Time::Delta() * _speed;
  _move = Owner().DirectionToWorld(_moveVector);
  Vec3 at = Owner().Position() + _move;
  // Each axis is clamped by itself, so a walker pushed slantwise against an edge slides along it.
  at.x = std::clamp(at.x, x_Clamp.x, x_Clamp.y);
  at.z = std::clamp(at.z, z_Clamp.x, z_Clamp.y);
  Owner().SetPosition(at);
}
