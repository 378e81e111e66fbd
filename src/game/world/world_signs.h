// Signs in the world that the driver must read, such as LOAD HERE over a bay, and the HUD that gives way to them.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
class WidgetGroup;
}  // namespace engine

/// A sign on a world canvas that matters to the driver. The markers keep off it, and it gives way to the interface:
/// where a piece of the HUD lies over it, the sign fades out, so that the HUD always reads on top and the sign never
/// shows through its glass; it comes back once the HUD is clear of it.
class WorldSign : public engine::Component {
 public:
  engine::Ref<engine::Widget> plate;       ///< What shows of it.
  engine::Ref<engine::WidgetGroup> group;  ///< Its fade, when it has one.
  /// Screen canvases of a higher order than this lie over the sign; all of them by default.
  int underOrder = std::numeric_limits<int>::min();
  float fadeRate = 6.f;  ///< Alpha a second.

  /// Every sign that is enabled, in the order enabled.
  static const std::vector<WorldSign*>& All();
  /// Its rectangle on the screen, in pixels; none while it is faded out, hidden under the HUD, behind the camera or
  /// too small to be read.
  std::optional<engine::Rect> OnScreen() const;
  /// Whether a piece of the HUD lies over it now.
  bool IsUnderHud() const { return underHud_; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  bool LiesUnderHud() const;

  engine::Ref<engine::WidgetGroup> ownFade_;  ///< On the plate, below its own fade.
  bool underHud_ = false;
};
