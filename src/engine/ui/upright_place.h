#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Gives its widget another place while the screen is taller than it is wide, as on a phone held upright, and puts it
/// back where it was laid out when the screen turns wide again. For a screen whose wide arrangement does not fit
/// upright; what merely has to follow the screen's width should be anchored so instead.
class UprightPlace : public Component {
 public:
  Anchor anchor;
  Vec2 position;  ///< From the anchor, in units.
  Vec2 size;      ///< The size offset, in units.

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void Follow();

  bool known_ = false;
  bool upright_ = false;
  Anchor wideAnchor_;
  Vec2 widePosition_, wideSize_;
};

}  // namespace engine
