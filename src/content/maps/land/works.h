// What people have built on a map.
#pragma once

#include <functional>
#include <vector>

#include "content/kit/mesh/builder.h"

namespace engine {
class Object;
}

namespace content::land {

struct Landscape;

/// Something to be drawn, in world space, with whatever else is near `place`.
struct Work {
  engine::Vec2 place;
  std::function<void(mesh::Builder&)> draw;
  /// Off for wires and the like, which the sun's shadow map can only draw as broken lines.
  bool castsShadow = true;
};

/// The child "Works": every building, prop, fence, rail and pole, merged into one mesh for each neighbourhood.
void AddWorks(engine::Object& map, const Landscape& land);
/// The child "RoadMarks": paint on the asphalt and ruts in the tracks.
void AddRoadMarks(engine::Object& map, const Landscape& land);

/// The child "Breakables": fences that give way to a car, and the props that fall or tumble when it hits them.
void AddBreakables(engine::Object& map, const Landscape& land);

// The parts of AddWorks and AddBreakables that follow lines.
void AddGivingFences(engine::Object& parent, const Landscape& land);
void PlanFences(const Landscape& land, std::vector<Work>& works);
void PlanRoadsides(const Landscape& land, std::vector<Work>& works);
/// Rails along each timber bridge's approaches, and posts along the river's banks either side of it.
void PlanRiverGuards(const Landscape& land, std::vector<Work>& works);

}  // namespace content::land
