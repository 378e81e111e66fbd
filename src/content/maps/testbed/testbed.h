#pragma once

#include "engine/scene/scenes.h"

namespace content::testbed {

/// A small map to try things on: a yard, a pad, a loop of dirt road through mud and woods, and a strip of beach.
engine::SceneBuild Build(engine::Scene& scene);

inline constexpr char kPlan[] = "maps/testbed.json";

}  // namespace content::testbed
