#pragma once

#include "content/maps/land/ground_cover.h"

namespace content::land {

/// Everything that follows from a map's table. It is the same in every run.
struct Landscape {
  explicit Landscape(Plan from) : plan(std::move(from)), relief(plan), cover(plan, relief) {}

  engine::Vec3 OnGround(engine::Vec2 place) const { return AtHeight(place, relief.HeightAt(place)); }
  engine::Pose PoseOf(const Placement& placement) const {
    return {AtHeight(placement.place, placement.height.value_or(relief.HeightAt(placement.place))),
            engine::Euler(0, placement.yaw, 0)};
  }

  Plan plan;
  Relief relief;
  GroundCover cover;
};

}  // namespace content::land
