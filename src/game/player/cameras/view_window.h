// A camera framed for the part of the screen that the menus leave free.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

/// Keeps what a camera looks at inside a widget's rectangle of the screen, whichever way the phone is held: the
/// camera's frame follows the rectangle of the first of its windows that is shown, and with none shown the camera is
/// framed for the whole screen. Each screen that leaves the subject a room of its own has a window there.
class ViewWindow : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<engine::Widget>> windows;  ///< Where the subject is to stand.
  /// Where the subject stands in the camera's view framed for the whole screen, in shares of it: the part of the
  /// view that the window shows. A window placed over that same part leaves the view as it is.
  engine::Rect subject{{0, 0}, {1, 1}};

 private:
  void OnLateFrame() override;
  void OnDisabled() override;
};
