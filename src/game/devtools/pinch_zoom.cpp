/*
 * Zooms the camera by a two-finger pinch, from how the gap between the fingers changed in this
 * frame.
 */
#include "game/devtools/pinch_zoom.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"

using namespace engine;

void ScrollAndPinch::OnFrame() {
  const auto touches = Input::Touches();
  if (touches.size() != 2 || !Camera) return;
  const Touch &a = touches[0], &b = touches[1];
  const float before = glm::distance(a.position - a.delta, b.position - b.delta);
  const float now = glm::distance(a.position, b.position);
  // A gap growing from 200 to 250 gives -50, which narrows the view.
  Camera->fieldOfView = std::clamp(Camera->fieldOfView + (before - now) * kDegreesPerPixel, kNarrowest, kWidest);
  ThisDevice().wantsToQuit = true;
}
