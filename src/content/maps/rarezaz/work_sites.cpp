/*
 * Furnishes the places where cargo and machine jobs are done: the harbour, the farm, the sawmill
 * and the beach. Machines and loads are built from templates at the layout's named spots, and
 * trigger zones with painted marks show where the loads belong. The amounts that a drop-off asks
 * for are set here beside the loads or crops meant for it, so the two have to be changed together.
 * Objects get names as they are placed, and other code may look them up by these once everything
 * is built.
 */
#include "content/maps/rarezaz/work_sites.h"

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/cargo.h"
#include "content/vehicles/machines/boat.h"
#include "content/vehicles/machines/forklift.h"
#include "content/vehicles/machines/gantry.h"
#include "content/vehicles/machines/harvester.h"
#include "content/vehicles/machines/loader_trailer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/cargo/drop_off_point.h"

namespace content::rarezaz {

using namespace engine;
using namespace mesh::palette;

namespace {

/// Builds a template at a spot, or at an offset in the spot's own space.
Object& Place(Scene& scene, const Template& thing, std::string name, std::string_view spot, Vec3 offset = {},
              float yaw = 0.f) {
  // The extra turn is multiplied on the right, so it is about the object's own upright axis after
  // the spot's rotation. It comes before the build, so that the template is built on an object
  // already in its final pose.
  Object& object = AddAtSpot(scene, std::move(name), spot, offset);
  if (yaw != 0.f) object.SetRotation(object.Rotation() * Euler(0, yaw, 0));
  thing.build(object);
  return object;
}

/// A painted square on the ground where something is to be set down.
void MarkGround(Object& place, Vec2 size) {
  // The name is the key of the mesh cache, so it has to hold everything the drawing depends on.
  // Marks of one size share a mesh, such as "ground mark 3.400000 3.400000"; without the size, a
  // later mark would be given the first one's shape.
  const std::string name = "ground mark " + std::to_string(size.x) + " " + std::to_string(size.y);
  mesh::Show(
      place.AddChild("Mark"),
      mesh::Cached(
          name,
          [size](mesh::Builder& b) {
            const Vec2 half = size / 2.f;
            b.Paint(kYellow).Mirrored([&] { b.Box({half.x, 0.02f, 0}, {0.18f, 0.04f, size.y}); });
            b.Paint(kYellow).Mirrored([&] { b.Box({0, 0.02f, half.y}, {size.x, 0.04f, 0.18f}); }, mesh::Axis::kZ);
            // The cross is measured from the width alone. On the 8 by 6 m mark its strips are 6.4
            // m long and reach about 2.26 m from the centre along each axis, inside the 3 m half
            // depth; a mark much shallower than it is wide would let them stick out.
            b.Paint(kYellow).Box({0, 0.02f, 0}, {size.x * 0.8f, 0.04f, 0.14f}).Turn({0, 45, 0});
            b.Paint(kYellow).Box({0, 0.02f, 0}, {size.x * 0.8f, 0.04f, 0.14f}).Turn({0, -45, 0});
          }))
      .castsShadow = false;
}

TakeController& AddDropOff(Scene& scene, std::string name, std::string_view spot, Vec2 size, KOV_QuestInfo info) {
  Object& place = AddAtSpot(scene, std::move(name), spot).SetLayer(layer::kTrigger);
  place.Add<BoxCollider>(Vec3{size.x, 3.f, size.y}, Vec3{0, 1.5f, 0}).SetTrigger(true);
  MarkGround(place, size);
  auto& point = place.Add<TakeController>();
  // The save slot in this info names the drop-off's stored progress, so each drop-off needs one of
  // its own, and renaming it loses touch with what was saved under the old name.
  point.info = std::move(info);
  return point;
}

/// A zone that tells the missions a car has reached it.
void AddFieldTrigger(Scene& scene, std::string_view site) {
  // The zone is added without a rotation, so the field's size is taken along the world's x and z,
  // as PlantRows does with its rows.
  const Yard field = Site(site);
  Object& zone = scene.Add(std::string(site) + "Trigger", field.centre).SetLayer(layer::kCarReach);
  zone.Add<BoxCollider>(Vec3{field.size.x, 6.f, field.size.y}, Vec3{0, 3.f, 0}).SetTrigger(true);
  zone.Add<SugarCaneTrigger>();
}

/// Rows of crops that run north and south across a field, each `width` clumps across.
void PlantRows(Scene& scene, std::string_view field, std::string_view crop, std::initializer_list<float> rows,
               Vec2 along, int width, float spacing) {
  // Rows are x offsets from the field's centre, and `along` holds the first and last z offset. The
  // hay's -17 to 20 in steps of 1.1 gives 34 steps, which at 3 clumps across and 5 rows makes 510
  // clumps. The spacing must be above zero, or the loop over z would not end.
  Object& crops = scene.Add(std::string(field) + "Crops");
  const Vec3 centre = Site(field).centre;
  int planted = 0;
  for (const float x : rows) {
    for (float z = along.x; z <= along.y; z += spacing) {
      for (int i = 0; i < width; ++i) {
        // Centres the clumps on the row: three at 1.1 m stand at -1.1, 0 and 1.1, and two at 1.2 m
        // at -0.6 and 0.6.
        const float across = (float(i) - float(width - 1) / 2.f) * spacing;
        const Vec3 place = OnGround(centre + Vec3{x + across + (CellValue(planted, 1) - 0.5f) * 0.2f, 0, z});
        // The running count picks the sideways shift, the turn and the variant, so neighbours
        // differ. Adding a row or widening one changes the count, and with it the look of the
        // clumps planted afterwards.
        props::AddCrop(crops, crop, place, CellValue(planted, 2) * 360.f, planted % 3);
        ++planted;
      }
    }
  }
}

void AddHarbour(Scene& scene) {
  Place(scene, vehicles::Forklift(), "Forklift", "Forklift");
  constexpr QuestType kLoads[] = {QuestType::Box, QuestType::Brick, QuestType::Chement};
  // The three kinds repeat, so six pallets make two of each, just what the drop-off below
  // requires. They stand 1.7 m apart, from -5.1 to 3.4 along the spot's x.
  for (int i = 0; i < 6; ++i) {
    Place(scene, props::Pallet(kLoads[i % 3]), "Pallet" + std::to_string(i), "Pallets", {float(i) * 1.7f - 5.1f, 0, 0});
  }
  AddDropOff(scene, "PalletDropOff", "PalletDropOff", {3.4f, 3.4f},
             {.saveSlot = "LimanPaletleri",
              .Requirements = {{.type = QuestType::Box, .required = 2},
                               {.type = QuestType::Brick, .required = 2},
                               {.type = QuestType::Chement, .required = 2}}});

  const Pose gantry = Spot("Gantry");
  vehicles::AddGantry(scene.Add("GantryRails", gantry.position));
  const Colour colours[] = {Rgb(0x3A6C9E), Rgb(0xB8402E), Rgb(0x47804B), Rgb(0xD6A455), Rgb(0x35868A)};
  // In one row under the gantry, two stacked on others: the other half of its reach is the container trailer's bay.
  constexpr float kStacked = 2.6f;
  // The y of each place is its level, not a ground height. A stacked container repeats the x and z
  // of the one beneath it, so both are measured from the same point of the ground.
  const Vec3 places[] = {
      {-3.4f, 0, -7.5f}, {-3.4f, 0, 1.5f}, {-3.4f, kStacked, 1.5f}, {-3.4f, kStacked, 8.5f}, {-3.4f, 0, 8.5f}};
  const Vec3 centre = Spot("Containers").position;
  for (int i = 0; i < 5; ++i) {
    // The level is added after the fit to the ground, which sets the height itself. One on the
    // upper level ends 2.61 m above the ground, the last centimetre keeping it clear of what it
    // rests on.
    const Vec3 at = OnGround(centre + places[i]) + kUp * (places[i].y + 0.01f);
    props::ShippingContainer(colours[i]).build(scene.Add("Container", at));
  }
}

void AddFarm(Scene& scene) {
  Place(scene, vehicles::Harvester(), "Harvester", "Harvester");
  PlantRows(scene, "HayField", tag::kHay, {-24.f, -12.f, 0.f, 12.f, 24.f}, {-17.f, 20.f}, 3, 1.1f);
  PlantRows(scene, "CaneField", tag::kSugarCane, {-22.f, -10.f, 2.f, 14.f}, {-19.f, 15.f}, 2, 1.2f);
  AddFieldTrigger(scene, "HayField");
  AddFieldTrigger(scene, "CaneField");
  // A single drop-off takes the harvest of both fields, and each crop is counted against its own
  // requirement.
  AddDropOff(
      scene, "BaleDropOff", "BaleDropOff", {5.f, 7.f},
      {.saveSlot = "CiftlikBalyalari",
       .Requirements = {{.type = QuestType::Hay, .required = 6}, {.type = QuestType::SugarCane, .required = 6}}});
}

void AddSawmill(Scene& scene) {
  Place(scene, vehicles::LoaderTrailer(), "LoaderTrailer", "LoaderTrailer");
  for (int i = 0; i < 5; ++i) {
    // The radius runs from 0.19 to 0.22 m and is also the height of the log's offset, so a thicker
    // log starts higher by as much. At 0.9 m apart the logs leave room for the widest, 0.44 m
    // across.
    const float radius = 0.19f + 0.03f * CellValue(i, 9);
    Place(scene, props::LooseLog(3.4f, radius), "Log" + std::to_string(i), "LooseLogs",
          {1.f + float(i) * 0.9f, radius, 2.75f});
  }
  Place(scene, vehicles::CraneArmTrailer(), "CraneArmTrailer", "CraneArmTrailer");
  for (int i = 0; i < 2; ++i) {
    // The logs are placed from the trailer's own spot, so they move and turn with it if the layout
    // changes.
    Place(scene, props::LooseLog(2.6f, 0.2f), "ArmLog" + std::to_string(i), "CraneArmTrailer",
          {4.5f + float(i) * 0.8f, 0.2f, 14.f});
  }
}

void AddBeach(Scene& scene) {
  Place(scene, vehicles::Boat(kWaterLevel), "Boat", "Boat");
  // Where a loader trailer leaves the parts of the boat that the yard builds.
  Object& yard = AddAtSpot(scene, "BoatPartsDelivery", "BoatyardBuilding", {0, 0, -7}).SetLayer(layer::kTrigger);
  // The trigger and the mark below are given the same 8 by 6 m separately, so change both
  // together.
  yard.Add<BoxCollider>(Vec3{8.f, 3.f, 6.f}, Vec3{0, 1.5f, 0}).SetTrigger(true);
  yard.Add<KayikParcalariDetected>();
  MarkGround(yard, {8.f, 6.f});
}

}  // namespace

void AddWorkSites(Scene& scene) {
  AddHarbour(scene);
  AddFarm(scene);
  AddSawmill(scene);
  AddBeach(scene);
}

}  // namespace content::rarezaz
