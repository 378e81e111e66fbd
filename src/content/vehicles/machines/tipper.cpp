// The tipper truck's bed, "TruckKasa", on the chassis behind the cab: held down at rest, it tips about its back edge
// while the player holds TIP, and opens its tailgate.
#include "content/vehicles/machines/beds.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/machines/machines.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/machines/motion_sound.h"
#include "game/machines/trailers/tipping_beds.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr Colour kBedPaint = Rgb(0xC9862A);

/// The floor, the sides and the headboard, solid, so that a load set in the bed rides in it and slides out over the
/// open tailgate when the bed tips. The bed runs forward of its hinge, along its -z.
void AddBedWalls(Object& bed, const BedSize& size) {
  constexpr float kThick = 0.1f;
  const float middle = -size.length / 2;
  bed.Add<BoxCollider>(Vec3{size.width, kThick, size.length}, Vec3{0, -kThick / 2, middle});
  for (const float side : {-1.f, 1.f}) {
    bed.Add<BoxCollider>(Vec3{kThick, size.height, size.length},
                         Vec3{side * (size.width + kThick) / 2, size.height / 2, middle});
  }
  bed.Add<BoxCollider>(Vec3{size.width, size.height, kThick}, Vec3{0, size.height / 2, -size.length - kThick / 2});
}

}  // namespace

void FitTipper(Vehicle& vehicle) {
  const Bounds& body = vehicle.size.body;
  // Its tailgate folds down and under as the bed rises.
  const BedSize size{body.Size().x - 0.2f, vehicle.size.cab.min.z - body.min.z - 0.25f, 0.9f, true};
  // Turned about its own x axis, as the bed's rules expect: forward is +z, and a smaller angle lifts the front.
  Object& kasa = vehicle.root.AddChild("TruckKasa", {0, body.max.y + 0.12f, body.min.z + 0.05f});
  const BedParts bed = AddTippingBed(kasa, {}, size, kBedPaint);
  auto& tipping = kasa.Add<KasaBosaltma>();
  tipping._kasaDoor = bed.tailgate;
  tipping.Bind(true);
  bed.sand.SetActive(false);  // It leaves the quarry empty; what it carries is the missions' business.
  AddBedWalls(bed.bed, size);

  auto& hum = kasa.AddChild("Hydraulics").Add<MotionSound>();
  hum.source = machines::AddMachineSound(hum.Owner().AddChild("Pump"), machines::Hydraulics(), true);
  hum.parts = {kasa};
}

}  // namespace content::vehicles
