#pragma once

#include <vector>

#include "engine/core/math.h"

namespace content::land {

/// World x and z of a point.
inline engine::Vec2 PlaceOf(engine::Vec3 point) { return {point.x, point.z}; }
inline engine::Vec3 AtHeight(engine::Vec2 place, float height) { return {place.x, height, place.y}; }
/// The yaw, in degrees, of something that looks along that direction on the map.
inline float YawOf(engine::Vec2 direction) { return std::atan2(direction.x, direction.y) * engine::kRadToDeg; }

/// A winding line on the map: a road, a river, a shore.
using Line = std::vector<engine::Vec2>;

/// Through the first and last corner and round the others, leaving each leg at most `reach` before its corner.
Line Curved(const Line& corners, float reach, int segments);
/// The same line with its points evenly spaced, about `spacing` apart.
Line Respaced(const Line& line, float spacing);
/// How far along from `a` to `b`, 0..1, the point nearest to `place` is.
float NearestAlong(engine::Vec2 a, engine::Vec2 b, engine::Vec2 place);
/// Positive to the left of the line, negative to its right.
float SideDistance(const Line& line, engine::Vec2 place);

}  // namespace content::land
