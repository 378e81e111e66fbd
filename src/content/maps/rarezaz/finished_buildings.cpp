/*
 * Goes through the missions in missions.json and, for each whose "<slot>Site" object stands at the
 * top of the scene, adds a finished building in the same pose. Two switches on one shared object,
 * keyed by the same slot, then choose between site and building.
 */
#include "content/maps/rarezaz/finished_buildings.h"

#include "content/kit/mesh/library.h"
#include "content/props/finished_buildings.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "game/progression/slot_objects.h"

namespace content::rarezaz {

using namespace engine;

namespace {

using Draw = void (*)(mesh::Builder&, std::string_view);

/// By the mission's script, which says what it raises.
Draw DrawingFor(const Table& script) {
  // A mission that has a site needs its script listed here, or loading it ends in the rejection
  // below.
  if (script.String() == "TasMadeniOlusturma") return props::StoneMineBuilt;
  if (script.String() == "DemirMadeniOlusturma") return props::IronMineBuilt;
  if (script.String() == "HarvesterOlusturma") return props::HarvesterShedBuilt;
  script.Reject("raises no building");
}

Object& AddBuilt(Scene& scene, const Object& site, const Table& mission) {
  const std::string slot = mission["saveSlot"].String();
  Object& built = scene.Add(slot + "Built", site.Position(), site.Angles());
  mesh::Builder b;
  DrawingFor(mission["script"])(b, mission["title"].String());
  Object& model = built.AddChild("Building " + slot);
  mesh::Show(model, b.Build());
  // The hulls are moved out of the builder, so this comes last.
  for (mesh::Path& hull : b.Hulls()) model.AddChild("Solid").Add<ConvexCollider>(std::move(hull));
  return built;
}

}  // namespace

void AddFinishedBuildings(Scene& scene) {
  Object& switches = scene.Add("FinishedBuildings");
  for (const Table& contact : Table::Load("missions.json")["contacts"].Items()) {
    for (const Table& mission : contact["missions"].Items()) {
      const std::string slot = mission["saveSlot"].String();
      const auto found = std::ranges::find(scene.Roots(), slot + "Site", &Object::Name);
      if (found == scene.Roots().end()) continue;  // A job that raises no building has no plot.
      // Taken before AddBuilt adds another root, which may invalidate the iterator.
      Object& site = **found;
      Object& built = AddBuilt(scene, site, mission);
      auto& siteSwitch = switches.Add<LockedObjesDynamicRefresh>();
      siteSwitch.TargetSlot = slot;
      siteSwitch.TargetObject = site;
      auto& builtSwitch = switches.Add<LockedObjesDynamicRefresh>();
      // The site names the slot as its target, the building as a requirement: opposite conditions
      // on one slot.
      builtSwitch.RequiredSlots = {slot};
      builtSwitch.TargetObject = built;
      // Hidden from the start, so that site and building don't overlap before the switches act.
      built.SetActive(false);
    }
  }
}

}  // namespace content::rarezaz
