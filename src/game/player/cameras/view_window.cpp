/*
 * Each late frame fits the camera's frame to the first active window, and gives the whole screen
 * back when no window is active or the component is disabled.
 */
#include "game/player/cameras/view_window.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

const Rect kWholeScreen{{0, 0}, {1, 1}};

}  // namespace

void ViewWindow::OnLateFrame() {
  if (!camera) return;
  const auto shown =
      std::ranges::find_if(windows, [](const Ref<Widget>& window) { return window && window->Owner().IsActive(); });
  if (shown == windows.end()) {
    camera->frame = kWholeScreen;
    return;
  }
  const Rect rect = (*shown)->ScreenRect();
  const Vec2 screen = camera->ScreenSize();
  const Rect share{rect.min / screen, rect.max / screen};
  // The frame is to the window what the whole view is to the subject.
  const Vec2 scale = share.Size() / glm::max(subject.Size(), 1e-3f);
  // With a subject from 0.25 to 0.75 across and a window from 0.5 to 1, the scale is 1 and the
  // origin 0.25. The frame then runs from 0.25 to 1.25, which puts the subject exactly in the
  // window.
  const Vec2 origin = share.min - subject.min * scale;
  camera->frame = {origin, origin + scale};
}

void ViewWindow::OnDisabled() {
  if (camera) camera->frame = kWholeScreen;
}
