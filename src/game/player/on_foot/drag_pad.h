#pragma once

#include "engine/ui/pointer.h"

/// The pad on which a finger turns the camera.
class VHX_MobileUIDrag : public engine::Component, public engine::DragHandler, public engine::PointerClickHandler {
 public:
  /// This frame's drag, right and down positive: pixels times the screen's size, over `magnitudeMultiplier`.
  static inline engine::Vec2 cameraInput;

  float magnitudeMultiplier = 1.f;
  engine::Event<> dragged;

  void OnDrag(const engine::PointerEvent& pointer) override;
  /// The value of a move in the frame where the finger lifts is kept for that frame, so that a quick flick turns too.
  void OnDragEnd(const engine::PointerEvent&) override;
  /// As a drag, unless the finger was dragged in this frame: the lift that ends a flick must not wipe out its move.
  void OnPointerClick(const engine::PointerEvent& pointer) override;

 private:
  void OnFrame() override;
  void OnDisabled() override { Rest(); }
  void Rest();

  engine::Vec2 lastPosition_;
  int draggedInFrame_ = -1;  ///< -1 at rest.
};
