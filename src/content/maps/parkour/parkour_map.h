#pragma once

#include "engine/scene/scenes.h"

namespace content::parkour {

/// The parkour arena: a levelled dirt bowl walled by tyres and containers between woods and hills, with the paddock
/// to its north. Each of its eight levels is a template of its own, loaded by the map for the chosen level.
engine::SceneBuild Build(engine::Scene& scene);

/// The levels' templates, "Parkour_Tr1_0" to "Parkour_Tr1_7".
void RegisterResources();

inline constexpr char kPlan[] = "maps/parkour.json";
inline constexpr int kLevels = 8;

}  // namespace content::parkour
