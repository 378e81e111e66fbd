/*
 * Turns the frame's touches and mouse moves into handler calls on objects, with one track of state
 * for each finger. Follow updates the track's event and its hover, then goes on to Press, Drag or
 * Release. Press picks two targets that may differ, one for the press and one for a drag, and Drag
 * decides when the second takes over from the first. FollowMouse serves the wheel, and the hover
 * of a mouse while there are no pointers.
 */
#include "engine/ui/system/pointer_router.h"

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system/interface.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8.f;  ///< Canvas units.

// A null object is ignored, so callers need not check their targets. The count is taken once, so
// components added by a handler do not receive this call.
template <class Handler, class Parameter, class Argument>
void Send(const Object* object, void (Handler::*method)(Parameter), const Argument& argument) {
  if (!object) return;
  // By index: a handler may add components.
  for (size_t i = 0, count = object->Components().size(); i < count; ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    // Asked just before each call, since an earlier handler may have stopped this component.
    if (handler && component.IsRunning()) component.Guarded([&] { (handler->*method)(argument); });
  }
}

bool ReachesPad(const Object& graphic) {
  const Ref<Canvas> canvas = graphic.GetAbove<Canvas>();
  return canvas && canvas->dragsReachPad;
}

}  // namespace

void PointerRouter::Run() {
  for (const Touch& touch : Input::Pointers()) Follow(touch);
  FollowMouse();
}

PointerRouter::Track& PointerRouter::TrackOf(int finger) {
  for (Track& track : tracks_) {
    if (track.event.finger == finger) return track;
  }
  return tracks_.emplace_back(Track{.event = {.finger = finger}});
}

void PointerRouter::FollowMouse() {
  if (Input::MouseWheel() != 0.f) {
    Send(NearestWith<MouseWheelHandler>(HitTest(Input::MousePosition())), &MouseWheelHandler::OnMouseWheel,
         Input::MouseWheel());
  }
  // When there are pointers, Follow has already dealt with hovering in this frame.
  if (ThisDevice().isPhone || !Input::Pointers().empty() || Input::MouseDelta() == Vec2{}) return;
  Track& track = TrackOf(Input::kMouseFinger);
  track.event.position = Input::MousePosition();
  track.event.delta = Input::MouseDelta();
  Hover(track, HitTest(track.event.position));
}

void PointerRouter::Follow(const Touch& touch) {
  if (touch.phase == Touch::Phase::kStill) return;
  Track& track = TrackOf(touch.finger);
  track.event.position = touch.position;
  track.event.delta = touch.delta;
  if (touch.phase == Touch::Phase::kBegan) track.event.pressPosition = touch.position;
  // Must come before Press and Release, which read the hit that it stores.
  Hover(track, HitTest(touch.position));
  if (touch.phase == Touch::Phase::kBegan) return Press(track);
  // Before the release, so that a last move made while lifting still counts.
  if (touch.delta != Vec2{}) Drag(track);
  if (touch.phase == Touch::Phase::kEnded) Release(track);
}

void PointerRouter::Hover(Track& track, Object* hit) {
  // A null hit is not cut short, so whatever is still in `entered` gets its exit.
  if (hit && hit == track.event.hit) return;
  track.event.hit = hit;
  std::vector<Ref<Object>> chain;
  for (Object* object = hit; object; object = object->Parent()) chain.emplace_back(object);
  // Going from a button to its sibling, only the two buttons are told: the parents are in both
  // chains and get neither exit nor enter. Exits are sent before enters.
  const std::vector<Ref<Object>> before = std::exchange(track.entered, chain);
  for (const Ref<Object>& object : before) {
    if (std::ranges::count(chain, object) == 0) Send(object, &PointerExitHandler::OnPointerExit, track.event);
  }
  for (const Ref<Object>& object : chain) {
    if (std::ranges::count(before, object) == 0) Send(object, &PointerEnterHandler::OnPointerEnter, track.event);
  }
}

void PointerRouter::Press(Track& track) {
  // For a button in a ScrollView, the button is pressed while the view is what a drag would move.
  track.pressed = PressTarget(track.event.hit);
  track.dragged = NearestWith<DragHandler>(track.event.hit);
  // A swipe that happens to start on something in the world, or on a piece of a display that is no control, still
  // belongs to the pad.
  if (!track.dragged) {
    const Interface::Layers layers = Interface::Get().Probe(track.event.position);
    if (!layers.graphic || (!track.pressed && ReachesPad(*layers.graphic))) {
      track.dragged = NearestWith<DragHandler>(layers.pad);
    }
  }
  track.dragging = false;
  Send(track.pressed, &PointerDownHandler::OnPointerDown, track.event);
}

void PointerRouter::Drag(Track& track) {
  if (!track.dragged) return;
  if (!track.dragging) {
    // What was pressed itself, like a slider or a stick, follows the smallest move.
    const bool takesOver = track.dragged != track.pressed;
    const float moved = glm::distance(track.event.position, track.event.pressPosition);
    // The event is in screen units, so the threshold is scaled: at a canvas scale of 2, the finger
    // must move 16 before a drag takes over.
    if (takesOver && moved < kDragThreshold * Canvas::ScreenScale()) return;
    track.dragging = true;
    // The pressed object gets its up call, and clearing it here means that Release sends it no
    // click.
    if (takesOver) Send(std::exchange(track.pressed, nullptr), &PointerUpHandler::OnPointerUp, track.event);
    Send(track.dragged, &DragHandler::OnDragBegin, track.event);
  }
  Send(track.dragged, &DragHandler::OnDrag, track.event);
}

void PointerRouter::Release(Track& track) {
  const Object* pressed = std::exchange(track.pressed, nullptr);
  // Worked out before any handler runs, as OnPointerUp may change the objects. Lifting over
  // another target gives an up call without a click.
  const bool liftedOnIt = pressed == PressTarget(track.event.hit);
  Send(pressed, &PointerUpHandler::OnPointerUp, track.event);
  if (liftedOnIt) Send(pressed, &PointerClickHandler::OnPointerClick, track.event);
  // The end is sent only if OnDragBegin was, so a press that stayed below the threshold sends
  // neither.
  if (std::exchange(track.dragging, false)) Send(track.dragged, &DragHandler::OnDragEnd, track.event);
  track.dragged = nullptr;
  // A lifted finger is over nothing, so everything it entered gets an exit. The mouse stays where
  // it is and goes on hovering.
  if (track.event.finger != Input::kMouseFinger) Hover(track, nullptr);
}

}  // namespace engine
