// Where a rescue leaves the player's car: back on the way to the job, out of the water and clear of what stands about.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Qz {
class CarController;
}

/// The place on the way to `goal` nearest the car, along the roads as the guidance arrow leads: where the way from the
/// car joins the road, or further on towards the goal where that lies under deep water or is too tight for the car
/// and what it tows. The pose stands upright on the ground and faces on along the way. None where the map has no
/// roads, or nothing fits within reach.
std::optional<engine::Pose> RescuePoseTowards(const Qz::CarController& car, engine::Vec3 goal);
