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
  void OnDragEnd(const engine::PointerEvent&) override { Rest(); }
  void OnPointerClick(const engine::PointerEvent& pointer) override { OnDrag(pointer); }

 private:
  void OnFrame() override;
  void OnDisabled() override { Rest(); }
  void Rest();

  engine::Vec2 lastPosition_;
  int draggedInFrame_ = -1;  ///< -1 at rest.
};
