// The garage's hall: four bays along its north wall, and the dealer's turntable in the south-west corner.
#pragma once

#include <array>

#include "engine/scene/scenes.h"

namespace content::screens {

struct GarageHall {
  static constexpr int kBayCount = 4;

  std::array<engine::Object*, kBayCount> bays;     ///< Where each bay's car stands, facing out of the bay.
  std::array<engine::Object*, kBayCount> cameras;  ///< Where the camera stands for each bay.
  engine::Object* dealerCamera;                    ///< Where it stands to look at the turntable.
  engine::Object* turntable;                       ///< What the dealer's car is put under.
};

/// The hall, its lights and its floor. `standAt` is where the dealer's car stands.
GarageHall AddGarageHall(engine::Scene& scene, engine::Vec3 standAt);

}  // namespace content::screens
