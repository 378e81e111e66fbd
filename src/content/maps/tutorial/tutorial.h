#pragma once

#include "engine/scene/scenes.h"

namespace content::tutorial {

/// "Tutorial": a wide, flat training ground between woods, where a new player learns in eight steps to walk to the
/// car, get in, drive, brake and reverse, look around, hitch the trailer and tow it into the yard, and then goes on
/// to the hub.
engine::SceneBuild Build(engine::Scene& scene);

inline constexpr char kPlan[] = "maps/tutorial.json";

}  // namespace content::tutorial
