#pragma once

#include "engine/ui/pointer.h"

namespace engine {

class Slider;
class Widget;

/// Lets a finger, or the mouse wheel, move `content` inside its parent, which usually has a Mask. A flung list glides
/// on, and one pulled past its end springs back.
class ScrollView : public Component, public DragHandler, public MouseWheelHandler {
 public:
  Ref<Widget> content;
  bool horizontal = false;
  bool vertical = true;
  Ref<Slider> bar;  ///< Optional, 0..1: shows and sets the position along its own direction.

  /// 0..1 on each axis: x 0 shows the left end and y 1 the top, as does content that is too small to scroll.
  Vec2 ScrollPosition() const;
  /// Both clamp, and stop a glide.
  void SetHorizontalPosition(float position) { SetPosition(0, position); }
  void SetVerticalPosition(float position) { SetPosition(1, position); }

 protected:
  /// Every move of the content goes through here, so that a view that zooms may hold it still while it does.
  virtual void SetContentAnchoredPosition(Vec2 position);

 private:
  void OnCreate() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnDragBegin(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnDragEnd(const PointerEvent& pointer) override;
  void OnMouseWheel(float notches) override;

  /// The anchored positions between which the content covers the view.
  Rect Travel() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  void SetPosition(int axis, float position);
  void Glide(float seconds);

  bool dragging_ = false;
  Vec2 grip_;  ///< From the finger to the content.
  Vec2 lastPosition_;
  Vec2 velocity_;
};

}  // namespace engine
