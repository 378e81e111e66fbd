// What fingers, and the mouse, do to widgets and to things in the world.
//
// A component hears of it by also deriving from the handlers below. A finger hits the topmost graphic that catches it
// or, where there is none, the nearest collider (triggers too) with a handler on its object or above. The event goes
// to the running handlers of the nearest object, from there upwards, that has any.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
  int finger = 0;      ///< As in Touch.
  Vec2 position;       ///< Screen pixels from the bottom left.
  Vec2 delta;          ///< Since the last frame.
  Vec2 pressPosition;  ///< Where the finger went down.
  Ref<Object> hit;     ///< What is under it now.
};

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& pointer) = 0;

 protected:
  ~PointerDownHandler() = default;
};

/// Goes to what was pressed, wherever the finger lifts; also when something else takes the finger over for a drag.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& pointer) = 0;

 protected:
  ~PointerUpHandler() = default;
};

/// The finger lifted on what it had pressed. Comes after the up.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& pointer) = 0;

 protected:
  ~PointerClickHandler() = default;
};

/// Enter and exit go to what is under the pointer and to every object above that. A finger enters before its down and
/// exits after its up; the mouse also enters by hovering.
class PointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& pointer) = 0;

 protected:
  ~PointerEnterHandler() = default;
};

class PointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& pointer) = 0;

 protected:
  ~PointerExitHandler() = default;
};

/// A drag begins once the finger has moved a few pixels; OnDrag then comes in every frame in which it moves.
class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& pointer) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class MouseWheelHandler {
 public:
  virtual void OnMouseWheel(float notches) = 0;

 protected:
  ~MouseWheelHandler() = default;
};

/// The pointer's doings as events, for content to bind.
class PointerRelay : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
 public:
  Event<const PointerEvent&> down, up, clicked, entered, exited;

 private:
  void OnPointerDown(const PointerEvent& pointer) override { down.Raise(pointer); }
  void OnPointerUp(const PointerEvent& pointer) override { up.Raise(pointer); }
  void OnPointerClick(const PointerEvent& pointer) override { clicked.Raise(pointer); }
  void OnPointerEnter(const PointerEvent& pointer) override { entered.Raise(pointer); }
  void OnPointerExit(const PointerEvent& pointer) override { exited.Raise(pointer); }
};

class DragRelay : public Component, public DragHandler {
 public:
  Event<const PointerEvent&> began, dragged, ended;

 private:
  void OnDragBegin(const PointerEvent& pointer) override { began.Raise(pointer); }
  void OnDrag(const PointerEvent& pointer) override { dragged.Raise(pointer); }
  void OnDragEnd(const PointerEvent& pointer) override { ended.Raise(pointer); }
};

/// Whether a graphic would catch a finger at that screen point.
bool IsOverInterface(Vec2 screenPoint);
/// The same for the mouse, which on a phone is the first finger.
bool IsPointerOverInterface();
/// What a finger at that screen point would hit: the object of a graphic or of a touchable collider, or none.
Ref<Object> HitTest(Vec2 screenPoint);
/// Appends the boxes, in screen pixels, of the graphics that show on the screen canvases drawn over those of that
/// order: what would hide a marker or a hint there.
void ShownBoxes(int aboveOrder, std::vector<Rect>& boxes);

}  // namespace engine
