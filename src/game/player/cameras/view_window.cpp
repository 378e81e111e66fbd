#include "game/player/cameras/view_window.h"

#include "engine/render/camera.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

const Rect kWholeScreen{{0, 0}, {1, 1}};

}  // namespace

void ViewWindow::OnLateFrame() {
  if (!camera) return;
  if (!window || !window->Owner().IsActive()) {
    camera->frame = kWholeScreen;
    return;
  }
  const Rect rect = window->ScreenRect();
  const Vec2 screen = camera->ScreenSize();
  const Rect shown{rect.min / screen, rect.max / screen};
  // The frame is to the window what the whole view is to the subject.
  const Vec2 scale = shown.Size() / glm::max(subject.Size(), 1e-3f);
  const Vec2 origin = shown.min - subject.min * scale;
  camera->frame = {origin, origin + scale};
}

void ViewWindow::OnDisabled() {
  if (camera) camera->frame = kWholeScreen;
}
