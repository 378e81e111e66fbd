// Esc on a keyboard, the back key on a phone.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Marks the button that puts away the panel it sits on. While it is on show, the back key presses it.
class BackButton : public engine::Component {
 public:
  /// The one the back key presses now: of those on show and usable, the one on the highest canvas, the last shown
  /// among equals. None when no panel is open.
  static engine::Button* Topmost();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  static inline std::vector<BackButton*> shown_;
};

/// One a scene. The back key closes the open panel (the pause panel, the phone, a menu) and, when none is open, presses
/// `otherwise`: on a map, the pause button.
class BackKey : public engine::Component {
 public:
  engine::Ref<engine::Button> otherwise;  ///< Optional.

 private:
  void OnFrame() override;
};
