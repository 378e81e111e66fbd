#pragma once

#include "engine/scene/scenes.h"

namespace content::fun {

/// "DenizKenarıMap1" (deniz kenarı: seaside): a beach camp between the dunes and the sea, with a lighthouse on the
/// point and a lane up to the pines.
engine::SceneBuild BuildCoast(engine::Scene& scene);
/// "ormanTasliAlan1" (ormanlı taşlı alan: wooded, stony ground): a loggers' clearing in a deep wood below a rocky hill
/// that the stages climb.
engine::SceneBuild BuildWood(engine::Scene& scene);
/// "RealTrenMap1" (tren: train): a country halt on a single line, with wagons standing in the siding, a shunter at the
/// buffers and level crossings along the way.
engine::SceneBuild BuildTrain(engine::Scene& scene);

inline constexpr char kCoastPlan[] = "maps/fun_coast.json";
inline constexpr char kWoodPlan[] = "maps/fun_wood.json";
inline constexpr char kTrainPlan[] = "maps/fun_train.json";

/// Five on every fun map.
inline constexpr int kStages = 5;

}  // namespace content::fun
