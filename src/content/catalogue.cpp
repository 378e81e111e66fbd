/*
 * Lists the game's scenes for the engine and its planned maps for other code. RegisterAll hands
 * over names with build functions and runs none of those builders itself; a scene is built when it
 * is loaded by name. It has to run before the first load, as Play does it. The plan table names
 * the same maps again, so a new planned map needs an entry in both places.
 */
#include "content/catalogue.h"

#include "content/kit/ui/theme.h"
#include "content/maps/community/community.h"
#include "content/maps/fun/fun_maps.h"
#include "content/maps/mission_maps/mission_maps.h"
#include "content/maps/parkour/parkour_map.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/rarezaz.h"
#include "content/maps/testbed/testbed.h"
#include "content/maps/tutorial/tutorial.h"
#include "content/screens/developer/xp_curve_screen.h"
#include "content/screens/garage/customiser_scene.h"
#include "content/screens/garage/garage_scene.h"
#include "content/screens/garage/menu_scene.h"
#include "content/screens/garage/tune_yard_scene.h"
#include "content/screens/hub/hub.h"
#include "content/screens/paint/paint_scene.h"
#include "content/screens/stage.h"
#include "content/screens/waiting_screens.h"
#include "content/vehicles/fleet.h"
#include "engine/ui/canvas.h"
#include "game/foundation/flow/scene_names.h"

namespace content {

namespace {

/// A small map to try the builder and the game on; nothing in the hub leads there.
constexpr const char* kTestbed = "Testbed";

// Follows the order of registration below, though RegisterAll puts other scenes in between: the
// main menu, for one, comes after the testbed and before the community map. Only the community map
// sets the online flag; the rest keep its default of false.
constexpr PlannedMap kPlannedMaps[] = {{scene_name::kRarezaz, rarezaz::kPlan},
                                       {kTestbed, testbed::kPlan},
                                       {scene_name::kCommunityMap, community::kPlan, true},
                                       {scene_name::kFunCoast, fun::kCoastPlan},
                                       {scene_name::kFunWood, fun::kWoodPlan},
                                       {scene_name::kFunTrain, fun::kTrainPlan},
                                       {scene_name::kParkourMap, parkour::kPlan},
                                       {scene_name::kMissionMaps, mission_maps::kPlan},
                                       {scene_name::kTutorial, tutorial::kPlan}};

}  // namespace

// The span looks into a constant array with static lifetime, so callers may keep it.
std::span<const PlannedMap> PlannedMaps() { return kPlannedMaps; }

void RegisterAll() {
  // Set before a scene can be loaded, so canvases of the first screen already follow it.
  engine::Canvas::SetMinimumScale(ui::kLeastPixelsPerUnit);
  vehicles::RegisterResources();
  screens::RegisterStageResources();
  // The same constant that main passes to Load, so the starting scene is renamed in one place. The
  // intro, the hub and the loading screen lead the list; put new scenes after them, since build
  // indices follow this order.
  engine::Scenes::Register(kFirstScene, screens::BuildIntro);
  engine::Scenes::Register(scene_name::kHub, screens::BuildHub);
  engine::Scenes::Register(scene_name::kLoading, screens::BuildLoadingScreen);
  engine::Scenes::Register(scene_name::kRarezaz, rarezaz::Build);
  engine::Scenes::Register(kTestbed, testbed::Build);
  engine::Scenes::Register(scene_name::kMainMenu, screens::BuildMainMenu);
  engine::Scenes::Register(scene_name::kGarage, screens::BuildGarage);
  engine::Scenes::Register(scene_name::kCustomPaint, screens::BuildPaintScene);
  // A map's own resources are registered beside its scene. They only have to be there by the time
  // the scene is built, not before the scenes listed above.
  community::RegisterResources();
  engine::Scenes::Register(scene_name::kCommunityMap, community::Build);
  engine::Scenes::Register(scene_name::kXpCurve, screens::BuildXpCurve);
  engine::Scenes::Register(scene_name::kFunCoast, fun::BuildCoast);
  engine::Scenes::Register(scene_name::kFunWood, fun::BuildWood);
  engine::Scenes::Register(scene_name::kFunTrain, fun::BuildTrain);
  parkour::RegisterResources();
  engine::Scenes::Register(scene_name::kParkourMap, parkour::Build);
  engine::Scenes::Register(scene_name::kMissionMaps, mission_maps::Build);
  engine::Scenes::Register(scene_name::kCustomisation, screens::BuildCustomiser);
  engine::Scenes::Register(scene_name::kTuneYard, screens::BuildTuneYard);
  engine::Scenes::Register(scene_name::kTutorial, tutorial::Build);
}

}  // namespace content
