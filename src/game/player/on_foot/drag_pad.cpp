#include "game/player/on_foot/drag_pad.h"

#include "engine/platform/device.h"
#include "game/foundation/common.h"

using namespace engine;

void VHX_MobileUIDrag::OnDrag(const PointerEvent& pointer) {
  constexpr float kLeastPixels = 2.f;
  Common::OnCameraDrag.Raise(pointer);
  dragged.Raise();
  const bool moved = glm::distance(pointer.position, lastPosition_) > kLeastPixels;
  const Vec2 drag{pointer.delta.x, -pointer.delta.y};
  cameraInput = moved ? drag * Vec2(ThisDevice().screen) / magnitudeMultiplier : Vec2{};
  lastPosition_ = pointer.position;
  draggedInFrame_ = Time::Frame();
}

void VHX_MobileUIDrag::OnPointerClick(const PointerEvent& pointer) {
  if (draggedInFrame_ != Time::Frame()) OnDrag(pointer);
}

void VHX_MobileUIDrag::OnDragEnd(const PointerEvent&) {
  if (draggedInFrame_ != Time::Frame()) Rest();  // Otherwise the next frame rests it.
}

void VHX_MobileUIDrag::OnFrame() {
  // A finger that stops dead sends nothing more, and must not leave the camera spinning.
  if (draggedInFrame_ != Time::Frame()) Rest();
}

void VHX_MobileUIDrag::Rest() {
  if (std::exchange(draggedInFrame_, -1) >= 0) cameraInput = {};
}
