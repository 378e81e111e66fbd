// What the machines have in common: ropes that are drawn, and their tuning. Their sounds are in machine_sounds.h.
#pragma once

#include <string>

#include "engine/storage/table.h"

namespace engine {
class Object;
class Rope;
}  // namespace engine

namespace content::vehicles {

/// The machine's table in assets/machines.json.
engine::Table Tuning(std::string_view machine);

struct RopeLook {
  float length;         ///< Metres, as made.
  float width = 0.03f;  ///< Metres.
  engine::Colour colour = engine::kWhite;
};
/// A new child with a Rope that is drawn as a line. End 0 is tied at the child.
engine::Rope& AddRope(engine::Object& parent, std::string name, const RopeLook& look);

}  // namespace content::vehicles
