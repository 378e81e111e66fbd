#pragma once

#include "engine/ui/layout.h"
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
  /// When above 0, the widget's layout, if it has one, lines its children up in a grid of this many columns while
  /// upright, and goes back to its own flow when the screen turns wide: for a row too long for an upright screen.
  int columns = 0;
  /// Leaves its parent's layout while upright, to stand at the place above, and rejoins it when the screen turns wide:
  /// for a widget that lines up with others along a wide screen but has a place of its own on an upright one.
  bool leavesLayout = false;

  /// Places the widget by the fields again: for fields set after it was enabled, as on a widget made during play.
  void Apply();

 private:
  void OnEnabled() override;
  void OnFrame() override;
  void Follow();
  void Reflow(bool upright);

  bool known_ = false;
  bool upright_ = false;
  Anchor wideAnchor_;
  Vec2 widePosition_, wideSize_;
  Layout::Flow wideFlow_ = Layout::Flow::kRow;
  int wideColumns_ = 0;
};

}  // namespace engine
