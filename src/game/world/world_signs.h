// Signs in the world that the driver must read, such as LOAD HERE over a bay, and the HUD that gives way to them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
class WidgetGroup;
}  // namespace engine

/// A sign on a world canvas that matters to the driver. The markers keep off it, and the HUD's pieces that give way
/// fade while it lies behind them.
class WorldSign : public engine::Component {
 public:
  engine::Ref<engine::Widget> plate;       ///< What shows of it.
  engine::Ref<engine::WidgetGroup> group;  ///< Its fade, when it has one.

  /// Every sign that is enabled, in the order enabled.
  static const std::vector<WorldSign*>& All();
  /// Its rectangle on the screen, in pixels; none while it is faded out, behind the camera or too small to be read.
  std::optional<engine::Rect> OnScreen() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A piece of the HUD that fades while a world sign lies behind it, so that the sign reads through it, and comes back
/// once the sign has moved on. Its fade is the widget group on its object.
class GivesWayToSigns : public engine::Component {
 public:
  float fadedAlpha = 0.2f;  ///< Still to be read, with the sign read through it.
  float fadeRate = 4.f;     ///< Alpha a second.

 private:
  void OnStart() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  /// Whether a sign shows behind it now.
  bool Covers() const;

  engine::Ref<engine::Widget> widget_;
  engine::Ref<engine::WidgetGroup> group_;
  bool covers_ = false;
};
