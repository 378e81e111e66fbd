// What the machines have in common: ropes that are drawn, the sounds of motors and hooks, and their tuning.
#pragma once

#include <string>

#include "engine/audio/sound.h"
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

namespace sounds {

engine::SharedSound WinchMotor();  ///< A loop: an electric motor under load, and the ratchet of the drum.
engine::SharedSound Whoosh();      ///< A hook thrown.
engine::SharedSound Clank();       ///< A hook that bites, a bed that lands.
engine::SharedSound Hydraulics();  ///< A loop: a pump and the hiss of oil.
engine::SharedSound SandPour();    ///< A loop: sand sliding off a bed.

}  // namespace sounds
}  // namespace content::vehicles
