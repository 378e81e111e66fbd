// The settings that VHX cars share. Each Instance is none while its resource is missing.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace engine {
// A declaration is enough, as a shared_ptr may point to a type that is incomplete here.
struct Surface;
}

// Each row ties a surface to its sounds and their volume. Nothing here stops two rows from naming
// the same surface.
struct VHX_GroundMaterials {
  struct GroundMaterialFrictions {
    std::shared_ptr<const engine::Surface> groundMaterial;
    float volume = 1.f;
    engine::SharedSound groundSound;  ///< Rolling.
    engine::SharedSound sound;        ///< Skidding.
  };

  std::vector<GroundMaterialFrictions> frictions;

  // Keeps no pointer of its own: each call asks Resources for this fixed path, so renaming the
  // resource makes the result none.
  static std::shared_ptr<VHX_GroundMaterials> Instance() {
    return engine::Resources::Load<VHX_GroundMaterials>("VHX Assets/VHX_GroundMaterials");
  }
};

struct VHX_Settings {
  bool useAutomaticGear = true;

  static std::shared_ptr<VHX_Settings> Instance() {
    // The settings aren't const, so a change made through this pointer reaches whoever shares the
    // object.
    return engine::Resources::Load<VHX_Settings>("VHX Assets/VHX_Settings");
  }
};

struct VHX_ChangableWheels {
  std::vector<engine::Template> wheels;

  static std::shared_ptr<VHX_ChangableWheels> Instance() {
    return engine::Resources::Load<VHX_ChangableWheels>("VHX Assets/VHX_ChangableWheels");
  }
};
