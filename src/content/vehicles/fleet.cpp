/*
 * Supplies what the vehicles need before a scene runs and within it. RegisterResources sets the
 * collision table, then registers fittings, trailers, the settings and one template per roster
 * entry. AddGameController equips a single scene with grounds, fitting services and the
 * controller. Both sides call BuildGroundRegister under one shared name.
 */
#include "content/vehicles/fleet.h"

#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/grounds.h"
#include "content/vehicles/machines/machines.h"
#include "content/vehicles/player_rig.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/foundation/layers.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/settings.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr const char* kGroundRegister = "GroundDetection";

Qz::Settings MakeSettings() {
  // The vehicles are pushed in roster order, so a position in AvailableVehicles is also a position
  // in kRoster.
  Qz::Settings settings;
  for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster)
    settings.GameSettings.AvailableVehicles.push_back(Car(entry.key));
  Qz::ResourcesSettings& resources = settings.ResourcesSettings;
  resources.PlayerControllerPrefab = PlayerRig(RigKind::kDesktop);
  resources.PlayerControllerPrefab_ForMobile = PlayerRig(RigKind::kPhone);
  resources.PlayerControllerPrefab_ForCustom = PlayerRig(RigKind::kCustomisation);
  resources.ZQCMainCamera = {"Main Camera",
                             [](Object& root) { root.Add<Camera>().layers &= ~MaskOf(layer::kMapIcons); }};
  resources.DefaultGroundDetection = {kGroundRegister, BuildGroundRegister};
  return settings;
}

// Each loop writes a layer's whole row, so a layer added later starts out not touching these until
// it is named here.
void SetUpLayers() {
  for (int other = 0; other < kLayerCount; ++other)
    Physics::SetLayersCollide(layer::kHitch, other, other == layer::kHitch);
  for (int other = 0; other < kLayerCount; ++other)
    Physics::SetLayersCollide(layer::kDebris, other, other == layer::kGround || other == layer::kDefault);
  for (int other = 0; other < kLayerCount; ++other) Physics::SetLayersCollide(layer::kFoliage, other, false);
  // One pair alone is switched off; the wheel's other pairs keep what they had.
  Physics::SetLayersCollide(layer::kWheel, layer::kCharacter, false);
  // The mask holds kSplinters itself, so splinters also collide with one another.
  constexpr LayerMask kSplintersTouch = MaskOf(layer::kGround, layer::kDefault, layer::kVehicle, layer::kSplinters);
  for (int other = 0; other < kLayerCount; ++other) {
    Physics::SetLayersCollide(layer::kSplinters, other, HasLayer(kSplintersTouch, other));
    Physics::SetLayersCollide(layer::kFootGuard, other, other == layer::kCharacter);
    Physics::SetLayersCollide(layer::kCarReach, other, other == layer::kVehicle);
    Physics::SetLayersCollide(layer::kCrops, other, other == layer::kTrigger);
    Physics::SetLayersCollide(layer::kPlayerZone, other, other == layer::kCharacter || other == layer::kVehicle);
  }
}

}  // namespace

void RegisterResources() {
  SetUpLayers();
  RegisterFittings();
  RegisterTrailers();
  Resources::Register<Qz::Settings>(Qz::Settings::kResource, MakeSettings);
  for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster) {
    // The lambda refers to the roster's own element, not to a copy made by the loop, so the roster
    // must outlive the registration.
    Resources::Register<Template>(std::string(KOV_Vehicles::kResourceFolder) + entry.key,
                                  [&entry] { return Car(entry.key); });
  }
}

Qz::GameController& AddGameController(Scene& scene, Object& start) {
  BuildGroundRegister(scene.Add(kGroundRegister));
  AddFittingServices(scene);
  auto& game = scene.Add("GameController").Add<Qz::GameController>();
  game.isGamingMap = true;
  // Replaces the whole list, leaving `start` as the one place to appear.
  game.StartPositions = {start};
  return game;
}

}  // namespace content::vehicles
