// The sounds of vehicles. Each is made once and shared. A `size` is 0, 1 or 2, from light to heavy.
#pragma once

#include "engine/audio/sound.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace content::vehicles::sounds {

using engine::SharedSound;

/// What tells one engine from another.
struct Voice {
  int cylinders;
  float pitch;      ///< 1 for a small four.
  float roughness;  ///< 0 purrs, 1 clatters.

  auto operator<=>(const Voice&) const = default;
};

struct EngineSounds {
  SharedSound low, medium, high;  ///< Loops of one pitch, ever more strained.
  SharedSound start, stop;
};

const EngineSounds& EngineOf(const Voice& voice);
SharedSound Backfire(int size);
SharedSound TurboWhine();
SharedSound BlowOff();

SharedSound Rolling(Qz::GroundType ground);
SharedSound Skidding(Qz::GroundType ground);
SharedSound Knock(int size);
SharedSound Bump();
SharedSound Crash();
SharedSound Scrape();
SharedSound Shards(int size);

}  // namespace content::vehicles::sounds
