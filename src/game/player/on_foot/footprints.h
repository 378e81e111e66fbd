#pragma once

#include "engine/scene/component.h"

namespace engine {
class Terrain;
}

/// While enabled, leaves the character's steps in the terrain.
class Footprints : public engine::Component {
 public:
  /// Marks the ground under the foot, unless the character stands on something else.
  void Imprint(const engine::Object& foot);

 private:
  void OnStart() override;

  engine::Ref<engine::Terrain> terrain_;
};
