// The winch on the front bumper: a drum in a frame, a roller fairlead, and a hook on a steel rope that the player
// throws and reels in. Beside it hang the tow rope, for a stuck car, and a free rope for whatever a mission ties.
#include "game/machines/ropes/winch.h"

#include "content/kit/mesh/library.h"
#include "content/vehicles/machines/machine_parts.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/machines/machines.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rope.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/rope_line.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kDrumRadius = 0.09f;
constexpr float kDrumWidth = 0.42f;
constexpr float kFairleadAhead = 0.1f;
/// The parked hook's place in RopeParent, which the winch puts it back to, is this far ahead of RopeParent.
constexpr float kParkedHookAhead = 0.5417f;
constexpr Colour kSteelRope = Rgb(0x8E9496);
constexpr Colour kTowStrap = Rgb(0xE8B030);

void DrawFrame(Builder& b) {
  b.Paint(kCharcoal);
  b.Mirrored([&] { b.Box({kDrumWidth / 2 + 0.04f, 0, 0}, {0.05f, 0.26f, 0.24f}, 0.015f); });
  b.Box({0, -0.12f, 0}, {kDrumWidth + 0.14f, 0.04f, 0.26f}, 0.01f);
  b.Paint(kRed).Cylinder({kDrumWidth / 2 + 0.07f, 0, 0}, {kDrumWidth / 2 + 0.3f, 0, 0}, 0.085f, 12, 0.01f);
  b.Paint(kIron).Cylinder({-kDrumWidth / 2 - 0.07f, 0, 0}, {-kDrumWidth / 2 - 0.18f, 0, 0}, 0.07f, 10, 0.01f);
  b.Paint(kChrome);
  for (const float y : {-0.06f, 0.06f}) b.Cylinder({-0.11f, y, kFairleadAhead}, {0.11f, y, kFairleadAhead}, 0.026f, 8);
  b.Mirrored([&] { b.Cylinder({0.055f, -0.1f, kFairleadAhead}, {0.055f, 0.1f, kFairleadAhead}, 0.026f, 8); });
  b.Paint(kCharcoal).Box({0, 0, kFairleadAhead - 0.02f}, {0.3f, 0.26f, 0.03f}, 0.01f);
}

/// Wound rope on a spool; it turns as the rope comes in.
void DrawDrum(Builder& b) {
  b.Paint(kIron).Cylinder({-kDrumWidth / 2, 0, 0}, {kDrumWidth / 2, 0, 0}, kDrumRadius + 0.02f, 12);
  b.Paint(kSteelRope);
  for (int turn = 0; turn < 9; ++turn) {
    const float x = -kDrumWidth / 2 + 0.03f + float(turn) * (kDrumWidth - 0.06f) / 8.f;
    b.Torus({x, 0, 0}, mesh::Axis::kX, kDrumRadius + 0.022f, 0.014f, 12, 4);
  }
  b.Paint(kSteel).Mirrored([&] { b.Cylinder({kDrumWidth / 2, 0, 0}, {kDrumWidth / 2 + 0.02f, 0, 0}, 0.13f, 14); });
}

/// Looks back along -z, to the rope, with its eye there; the point of the hook is ahead.
void DrawHook(Builder& b) {
  b.Paint(kRed).Torus({0, 0, -0.06f}, mesh::Axis::kX, 0.035f, 0.012f, 10, 5);
  b.Paint(kIron).Beam({0, 0, -0.03f}, {0, 0, 0.07f}, {0.05f, 0.035f}, 0.008f);
  b.Paint(kRed).Tube({{0, 0, 0.07f}, {0, -0.04f, 0.13f}, {0, -0.02f, 0.2f}, {0, 0.03f, 0.2f}, {0, 0.05f, 0.16f}},
                     0.018f, 6);
  b.Paint(kChrome).Box({0, 0.04f, 0.12f}, {0.008f, 0.05f, 0.008f});
}

/// Chevrons on the ground ahead of the car, lit while the player aims.
void DrawAimMarks(Builder& b) {
  b.Paint(kAmberLight);
  for (int mark = 0; mark < 4; ++mark) {
    const float z = 0.6f + float(mark) * 0.7f, w = 0.5f, d = 0.12f;
    b.Plate({{-w, 0, z}, {0, 0, z + 0.35f}, {w, 0, z}, {w, 0, z + d}, {0, 0, z + 0.35f + d}, {-w, 0, z + d}}, 0.01f);
  }
}

void AddWinchSounds(KOV_CarVinch& winch) {
  winch.throwSound = machines::AddMachineSound(winch.Owner().AddChild("ThrowSound"), machines::Whoosh(), false);
  winch.hookSound = machines::AddMachineSound(winch.Owner().AddChild("HookSound"), machines::Clank(), false);
  winch.pullSound = machines::AddMachineSound(winch.Owner().AddChild("PullSound"), machines::WinchMotor(), true);
}

}  // namespace

void FitWinch(Vehicle& vehicle) {
  const Table tuning = Tuning("winch");
  Object& mount = vehicle.root.AddChild("Vinch", vehicle.size.winch);
  KOV_CarVinch& winch = mount.Add<KOV_CarVinch>();
  winch.MaxThrowDistance = tuning["maxThrowDistance"].Float();
  winch.mask = MaskOf(layer::kDefault, layer::kGround, layer::kVehicle, layer::kCargo);

  // Child 0. Drawn in the car's own space, on the ground before the bumper.
  Object& projector = mount.AddChild("Projector", {0, 0.04f - vehicle.size.winch.y, 0});
  mesh::Show(projector, mesh::Cached("winch aim marks", DrawAimMarks), mesh::Finish::kGlow);
  projector.SetActive(false);

  mesh::AddPart(mount, "Frame", mesh::Cached("winch frame", DrawFrame), mesh::Finish::kSatin);
  Object& drum = mesh::AddPart(mount, "Drum", mesh::Cached("winch drum", DrawDrum), mesh::Finish::kMetal);

  Object& holder = mount.AddChild("RopeParent", {0, 0, kFairleadAhead - kParkedHookAhead});
  winch.ropeParent = holder;
  winch.target = holder.AddChild("WinchHook", {0, -0.0208f, kParkedHookAhead}, {0, -180, 0});
  mesh::AddPart(*winch.target, "Look", mesh::Cached("winch hook", DrawHook), mesh::Finish::kSatin).SetActive(false);
  Rope& line = AddRope(holder, "WinchRope", {tuning["ropeLength"].Float(), 0.02f, kSteelRope});
  line.Owner().SetLocalPosition({0, 0, kParkedHookAhead});
  line.ends[1].anchor = winch.target;
  line.strength = tuning["strength"].Float();
  line.reelSpeed = tuning["reelSpeed"].Float();
  line.particleCount = 24;
  winch.rope = line;
  drum.Add<RopeDrum>().rope = line;
  drum.Get<RopeDrum>()->radius = kDrumRadius;
  holder.SetActive(false);

  // A towed car follows behind, so the strap and the free rope leave from the tow hook at the back.
  Object& towHook = vehicle.root.AddChild("TowHook", vehicle.size.hitch + kUp * 0.05f);
  winch.TowedCarRope = AddRope(towHook, "TowRope", {tuning["towRopeLength"].Float(), 0.035f, kTowStrap});
  winch.OtherRigidRope = AddRope(towHook, "FreeRope", {tuning["freeRopeLength"].Float(), 0.035f, kTowStrap});
  AddWinchSounds(winch);

  vehicle.facade->UseVinch = true;
  vehicle.facade->CarVinch = winch;
}

void FitMachines(Vehicle& vehicle) {
  if (vehicle.Has("winch")) FitWinch(vehicle);
  if (vehicle.Has("carryRope")) FitCarryRope(vehicle);
  if (vehicle.Has("craneTruck")) FitCraneTruck(vehicle);
  if (vehicle.Has("tipper")) FitTipper(vehicle);
  if (vehicle.row["size"].Has("hitch")) FitHitch(vehicle);
}

}  // namespace content::vehicles
