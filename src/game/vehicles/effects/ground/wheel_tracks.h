#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Terrain;
}

/// Presses the paths of some wheels into a terrain. Asphalt takes no tracks.
class WheelTracks : public engine::Component {
 public:
  engine::Ref<engine::Terrain> Terrain;  ///< The scene's unless set; without one it does nothing.
  std::vector<engine::Ref<engine::Object>> Wheels;
  float _brushSize = 0.15f;    ///< Metres to each side.
  float _brushStrangth = 1.f;  ///< 0..1

 private:
  struct Trail {
    engine::Vec3 probedFrom;
    std::optional<engine::Vec2> end;
  };

  void OnStart() override;
  void OnFrame() override;
  void Extend(Trail& trail) const;

  std::vector<Trail> trails_;
};
