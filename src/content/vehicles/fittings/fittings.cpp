/*
 * Sets up what fittings share and runs the fitting of one vehicle. RegisterFittings gives the
 * resource system makers for the colour, decal and wheel tables. AddFittingServices prepares a map
 * once, with skid marks, ripples and the marker canvas. FitOut then takes each vehicle through the
 * steps, choosing them by whether it is in the roster, has a car controller or is a trailer.
 */
#include "content/vehicles/fittings/fittings.h"

#include "content/vehicles/fittings/markers.h"
#include "content/vehicles/items/paint_items.h"
#include "content/vehicles/items/wheel_items.h"
#include "engine/render/material.h"
#include "engine/render/water.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/garage/decal.h"
#include "game/vehicles/effects/ground/skidmarks.h"
#include "game/vehicles/effects/water/splashes.h"
#include "game/vehicles/facade/colour_table.h"
#include "game/vehicles/facade/roster.h"

namespace content::vehicles {
using namespace engine;

namespace {

// Used as the alpha of the skid material, so the ground still shows through a print.
constexpr float kDarkestSkid = 0.5f;

KOV_CustomColor ReadColours() {
  KOV_CustomColor table;
  for (const Table& colour : Table::Load("bodywork.json")["colours"].Items())
    table.hexValues.push_back(colour.String());
  return table;
}

void AddRipples(Scene& scene) {
  Object& holder = scene.Add("Ripples");
  auto& ripples = holder.Add<RippleObjectSetter>();
  ripples.RippleObjects = {holder.AddChild("Ripple")};
  ripples.RippleObjects[0]->SetActive(false);
  // The scene is searched once, so water added after this call gets no ripples.
  for (const Object* root : scene.Roots()) {
    for (const Ref<Water>& water : root->GetAllBelow<Water>(Include::kInactiveToo))
      ripples.rippleManager.push_back(water);
  }
}

}  // namespace

void RegisterFittings() {
  Resources::Register<KOV_CustomColor>(KOV_CustomColor::kResource, ReadColours);
  Resources::Register<KOV_DecalTextures>(KOV_DecalTextures::kResource, [] { return KOV_DecalTextures{DecalImages()}; });
  Resources::Register<ChangableWheelData>(ChangableWheelData::kResource, MakeWheelCatalogue);
}

// The order matters: wheel looks make the visuals that later steps read, part groups come before
// the damage that hangs bumpers, and damage marks the glass that mud must skip.
void FitOut(Vehicle& vehicle) {
  const bool forSale = KOV_Vehicles::GetVehicleByName(vehicle.key).has_value();
  FitWheelLooks(vehicle);
  // The running gear pairs wheels 0 and 1, then 2 and 3, so it needs exactly four.
  if (vehicle.size.WheelCount() == 4) FitRunningGear(vehicle);
  FitPartGroups(vehicle);
  if (forSale) FitFlag(vehicle);
  if (vehicle.car) FitPaint(vehicle);
  if (forSale) FitCustomiser(vehicle);
  FitDamage(vehicle);
  FitGroundEffects(vehicle);
  if (vehicle.car) FitWaterEffects(vehicle);
  if (forSale || vehicle.trailer) FitMarker(vehicle);
}

void AddFittingServices(Scene& scene) {
  scene.Add("Skidmarks").Add<Skidmarks>().skidmarksMaterial = NewMaterial(
      {.colour = kWhite.WithAlpha(kDarkestSkid), .texture = SkidPrint(), .blend = Blend::kTransparent, .decal = true});
  AddRipples(scene);
  AddMarkerCanvas(scene);
}

}  // namespace content::vehicles
