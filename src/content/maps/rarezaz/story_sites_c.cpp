/*
 * Gives three crane jobs their scripts and then their sites: one moves boat parts from a deck, two
 * take a crop from a field. AddCraneScript picks the script by name, and AddCraneJobSites later
 * tells by its type which site to build. Both crop jobs share one setup, one harvester and one
 * farm trailer, so AddFarmLoaderTrailer has to run before their sites are added.
 */
#include "content/maps/rarezaz/story_sites_c.h"

#include "content/kit/mesh/library.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/cargo.h"
#include "content/vehicles/machines/loader_trailer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/machines/vehicles/harvester.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/steps/crane_missions.h"

namespace content::rarezaz {

using namespace engine;
using namespace mesh::palette;

namespace {

constexpr int kBoatParts = 3;
constexpr Vec3 kDeckSize{3.8f, 0.3f, 3.6f};
/// Between the parts, across the deck: the steps by which the crane's arm reaches out.
constexpr float kPartSpacing = 1.1f;
/// Around the deck, where a loader trailer stands to be loaded.
constexpr float kDeckApron = 9.f;

// The root must exist: the search result is used without a test.
Object& RootNamed(Scene& scene, std::string_view name) {
  return **std::ranges::find(scene.Roots(), name, &Object::Name);
}

/// A zone below the job's root that tells its script that a car has come to it.
void AddArrivalZone(Object& place, Vec2 size) {
  Object& zone = place.AddChild("Arrival").SetLayer(layer::kTrigger);
  zone.Add<BoxCollider>(Vec3{size.x, 6.f, size.y}, Vec3{0, 3.f, 0}).SetTrigger(true);
  zone.Add<SugarCaneTrigger>();
}

/// A low timber deck at the sawmill with the boat's parts laid across it, side by side.
void AddBoatPartsDeck(Object& root, KayikParcalari_1& script) {
  const Pose spot = Spot("BoatPartsDeck");
  Object& deck = root.AddChild("BoatPartsDeck", spot.position, ToEuler(spot.rotation));
  mesh::Show(deck, mesh::Cached("boat parts deck", [](mesh::Builder& b) {
               b.Paint(kTimber).Mirrored([&] { b.Box({1.7f, 0.1f, 0}, {0.2f, 0.2f, kDeckSize.z}); });
               // Nine planks, 0.42 apart and 0.38 wide, run from -1.68 to 1.68. They lie on
               // runners 0.2 high and are 0.1 thick, so their top meets the collider's at
               // kDeckSize.y, 0.3.
               b.Paint(kPlank).Row(9, {0.42f, 0, 0}, [&] { b.Box({-1.68f, 0.25f, 0}, {0.38f, 0.1f, kDeckSize.z}); });
             }));
  deck.Add<BoxCollider>(kDeckSize, Vec3{0, kDeckSize.y / 2, 0});
  for (int i = 0; i < kBoatParts; ++i) {
    // Subtracting 1 centres exactly three parts, at -1.1, 0 and 1.1; another kBoatParts needs
    // another offset.
    Object& part = deck.AddChild("BoatPart" + std::to_string(i), {kPartSpacing * float(i - 1), kDeckSize.y + 0.01f, 0});
    props::BoatPart(i).build(part);
    script.container.emplace_back(part);
  }
  const Vec2 area{kDeckSize.x + 2 * kDeckApron, kDeckSize.z + 2 * kDeckApron};
  AddArrivalZone(deck, area);
  // Half of the whole area with its apron, not of the deck: 21.8 by 21.6 gives 10.9 by 10.8.
  script.deckHalfSize = area / 2.f;
  script.etaplar.push_back({deck});
}

void SetUpBoatParts(Scene& scene, Object& root, KayikParcalari_1& script) {
  script.cargo = QuestType::BoatParts;
  AddBoatPartsDeck(root, script);
  // Follows the deck in the list. The script must already hold its first take controller.
  script.etaplar.push_back({&script._takeControllers.at(0)->Owner()});
  script.Trailers = {RootNamed(scene, "LoaderTrailer")};
  script.standAside = {RootNamed(scene, "BoatPartsDelivery")};
}

// The field's name serves both to find the yard and to name the place below the root. Unlike the
// boat job, this replaces the whole list of steps instead of adding to it.
void SetUpCrop(Scene& scene, Object& root, CropMission& script, QuestType crop, std::string_view field) {
  script.cargo = crop;
  Object& harvester = RootNamed(scene, "Harvester");
  script.harvester = harvester.GetBelow<KOV_Harvester>(Include::kInactiveToo);
  const Yard yard = Site(field);
  Object& place = root.AddChild(std::string(field), yard.centre);
  AddArrivalZone(place, yard.size);
  script.fieldHalfSize = yard.size / 2.f;
  Object& trailer = RootNamed(scene, "FarmLoaderTrailer");
  script.etaplar = {{harvester}, {place}, {trailer}, {&script._takeControllers.at(0)->Owner()}};
  script.Trailers = {trailer};
  script.standAside = {RootNamed(scene, "BaleDropOff")};
}

}  // namespace

void AddFarmLoaderTrailer(Scene& scene) {
  // SetUpCrop finds the trailer by this root name.
  vehicles::LoaderTrailer().build(AddAtSpot(scene, "FarmLoaderTrailer", "FarmLoaderTrailer"));
}

KOV_Gorev_Sistem::KOV_GorevSistem* AddCraneScript(Object& root, std::string_view name) {
  KOV_Gorev_Sistem::KOV_GorevSistem* script = nullptr;
  if (name == "KayikParcalari_1") script = &root.Add<KayikParcalari_1>();
  if (name == "SamanBalyasi") script = &root.Add<SamanBalyasi>();
  if (name == "SekerKamisi") script = &root.Add<SekerKamisi>();
  // Set for all three jobs, the boat's included; any other name leaves the pointer null.
  if (script) script->seker_kamisi_tarlasi = true;
  return script;
}

// A script of any other type matches none of the casts, and nothing is added.
void AddCraneJobSites(Scene& scene, Object& root, KOV_Gorev_Sistem::KOV_GorevSistem& script) {
  if (auto* boat = dynamic_cast<KayikParcalari_1*>(&script)) SetUpBoatParts(scene, root, *boat);
  if (auto* hay = dynamic_cast<SamanBalyasi*>(&script)) SetUpCrop(scene, root, *hay, QuestType::Hay, "HayField");
  if (auto* cane = dynamic_cast<SekerKamisi*>(&script))
    SetUpCrop(scene, root, *cane, QuestType::SugarCane, "CaneField");
}

}  // namespace content::rarezaz
