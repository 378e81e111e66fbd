/*
 * Reads a machine's numbers from the shared table, and builds a rope as one child object that
 * carries the Rope, its LineRenderer and the RopeLine side by side.
 */
#include "content/vehicles/machines/machine_parts.h"

#include "engine/physics/rope.h"
#include "engine/render/lines.h"
#include "engine/scene/object.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/rope_line.h"

namespace content::vehicles {
using namespace engine;

Table Tuning(std::string_view machine) { return Table::Load("machines.json")[machine]; }

Rope& AddRope(Object& parent, std::string name, const RopeLook& look) {
  Object& object = parent.AddChild(std::move(name));
  Rope& rope = object.Add<Rope>();
  // Tied to its own object, so whoever moves that object moves this end, as FitWinch does. End 1
  // is left to the caller.
  rope.ends[0].anchor = object;
  rope.length = look.length;
  rope.thickness = look.width;
  rope.groundLayers = MaskOf(layer::kGround, layer::kDefault);
  LineRenderer& line = object.Add<LineRenderer>();
  line.width = look.width;
  line.colour = look.colour;
  object.Add<RopeLine>();
  return rope;
}

}  // namespace content::vehicles
