// The way the guidance arrow leads, on the map.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

/// Draws the way that the guidance arrow leads, from the player to the goal along the roads, as a line that only the
/// map's camera sees, with the goal's icon at its end. It is worked out again a few times a second, and hidden with
/// its icon while the arrow has no goal.
class RouteLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<engine::Object> goalIcon;
  float height = 0.f;          ///< World height of the line and the icon, flat under the map's camera.
  float everySeconds = 0.25f;  ///< Between two workings out.

 private:
  void OnLateFrame() override;
  void Show(bool shown);

  static constexpr int kMostPoints = 160;
  std::array<engine::Vec3, kMostPoints> points_;
  float wait_ = 0.f;
};
