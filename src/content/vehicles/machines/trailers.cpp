// The trailers of the market, "Trailer_0" to "Trailer_2", and the dump trailer among them: a tipping bed of sand on a
// single axle, that pours while the player holds POUR.
#include "content/kit/mesh/palette.h"
#include "content/vehicles/look.h"
#include "content/vehicles/machines/beds.h"
#include "content/vehicles/machines/machine_parts.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/machines/machines.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "game/foundation/layers.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace content::vehicles {
using namespace engine;
namespace palette = mesh::palette;

namespace {

constexpr Colour kDumpBedPaint = Rgb(0xB8402E);

/// A ladder frame from the axle to the coupling, mudguards, and the leg that holds the drawbar up.
void DrawTrailerFrame(const Dimensions& size, Look& look) {
  // The drawing takes the ground as y = 0 and the axle as z = 0; the mudguards, the middle
  // crossbar and the leg rely on it.
  const Bounds& body = size.body;
  mesh::Builder& frame = look.interior.trim;
  frame.Paint(palette::kCharcoal);
  frame.Mirrored([&] {
    frame.Beam({body.max.x - 0.25f, body.min.y + 0.08f, body.min.z},
               {body.max.x - 0.25f, body.min.y + 0.08f, body.max.z}, {0.12f, 0.16f}, 0.01f);
    // From the front of each side rail a beam runs inward to 5 cm from the centre line, 0.2 m
    // short of the hitch, so the mirrored pair forms the drawbar's V.
    frame.Beam({body.max.x - 0.25f, body.min.y + 0.08f, body.max.z}, {0.05f, size.hitch.y, size.hitch.z - 0.2f},
               {0.1f, 0.1f}, 0.01f);
  });
  for (const float z : {body.min.z + 0.1f, 0.f, body.max.z - 0.1f})
    frame.Beam({body.min.x + 0.25f, body.min.y + 0.08f, z}, {body.max.x - 0.25f, body.min.y + 0.08f, z}, {0.1f, 0.1f});
  frame.Paint(palette::kIron).Box({0, size.hitch.y, size.hitch.z - 0.1f}, {0.16f, 0.12f, 0.3f}, 0.02f);
  look.shell.paint.Mirrored([&] {
    // With a wheel radius of 0.3 m the tyre's top is at 0.6 m and the guard's centre at 0.68 m.
    // The guard is 4 cm thick, so 6 cm stay free.
    const float x = size.track / 2, top = size.wheelRadius * 2 + 0.08f;
    look.shell.paint.Box({x, top, 0}, {size.wheelWidth + 0.12f, 0.04f, size.wheelRadius * 2.3f}, 0.01f);
  });
  const Vec3 top{0, size.hitch.y, size.hitch.z - 0.6f};
  // The leg is a moving part of its own, not part of the frame's mesh, so it can move apart from
  // the frame. Its pivot is its upper end, but its shapes are drawn in the trailer's coordinates.
  MovingPart& supports = look.moving.emplace_back(MovingPart{"Supports", top});
  supports.panel.trim.Paint(palette::kSteel).Cylinder(Flattened(top), top, 0.04f);
  supports.panel.trim.Paint(palette::kCharcoal).Box(Flattened(top) + kUp * 0.02f, {0.18f, 0.04f, 0.18f});
  for (const float x : {body.min.x + 0.1f, body.max.x - 0.1f})
    look.AddLamp(LampKind::kBrake).Box({x, body.min.y + 0.1f, body.min.z - 0.02f}, {0.16f, 0.1f, 0.04f});
}

/// The frame with a plank deck on it.
void DrawFlatTrailer(const Dimensions& size, Look& look) {
  // The frame and the planks go into the same trim builder, so each plank sets its paint anew.
  DrawTrailerFrame(size, look);
  const Bounds& body = size.body;
  mesh::Builder& deck = look.interior.trim;
  for (int plank = 0; plank < 9; ++plank) {
    // Nine equal strips, each plank centred in its strip and 1 cm narrower. On a body 1.8 m wide
    // the strips are 0.2 m, the planks 0.19 m, and the first centre lies 0.1 m from the edge.
    const float x = body.min.x + (float(plank) + 0.5f) * body.Size().x / 9.f;
    // The centre lies half a plank's thickness below body.max.y, so the deck's surface is level
    // with the top of the body, where the side boards begin.
    deck.Paint(plank % 2 ? palette::kPlank : palette::kTimber)
        .Box({x, body.max.y - 0.03f, body.Centre().z}, {body.Size().x / 9.f - 0.01f, 0.06f, body.Size().z}, 0.005f);
  }
  look.shell.paint.Mirrored([&] {
    look.shell.paint.Box({body.max.x - 0.03f, body.max.y + 0.1f, body.Centre().z}, {0.06f, 0.2f, body.Size().z}, 0.01f);
  });
}

// Needs a vehicle that AssembleTrailer has finished, since it reads the body's size and binds to
// the trailer's events.
void FitDumpBed(Vehicle& vehicle) {
  const Bounds& body = vehicle.size.body;
  // The bed is 0.1 m narrower and shorter than the body. Its origin is set 5 cm ahead of the back
  // edge, which leaves the same margin at both ends.
  const BedSize size{body.Size().x - 0.1f, body.Size().z - 0.1f, 0.7f};
  const BedParts bed = AddTippingBed(vehicle.root, {0, body.max.y, body.min.z + 0.05f}, size, kDumpBedPaint);
  TrailerDirt& dirt = vehicle.root.Add<TrailerDirt>();
  const Table tuning = Tuning("dumpTrailer");
  dirt.kasa = bed.bed;
  dirt.trunk = bed.tailgate;
  dirt.DokumEsnasi = tuning["tipAngle"].Float();
  dirt.DokumSpeed = tuning["speed"].Float();
  // The heap and the falling sand are built to the same size as the bed, so a change to it carries
  // through to both.
  dirt.KumAnim = AddSandHeap(bed.sand, size);
  dirt.sandParticle = AddSandFall(bed.bed, size);
  dirt.dokulmeSound = machines::AddMachineSound(bed.bed.AddChild("SandSound"), machines::SandPour(), true);

  // What the sand source and the tipping place see.
  Object& zone = vehicle.root.AddChild("BedZone", body.Centre() + kUp * 0.5f);
  // The zone hangs on the trailer's root, not on the bed, so it stays in place while the bed tips.
  zone.SetTag(tag::kTrailerBed).SetLayer(layer::kTrigger);
  // It is 1 m high and centred 0.5 m above the middle of the body, so it reaches from there to 1 m
  // higher.
  zone.Add<BoxCollider>(Vec3{size.width, 1.f, size.length}).SetTrigger(true);
  // One handler serves both events: coupling calls it with true, uncoupling with false.
  vehicle.trailer->AttachedEvent.Bind(dirt, &TrailerDirt::BindDokulmeEvent, true);
  vehicle.trailer->DetachededEvent.Bind(dirt, &TrailerDirt::BindDokulmeEvent, false);
}

}  // namespace

Template DumpTrailer() {
  return {"DumpTrailer", [](Object& root) {
            // The frame is drawn without a deck, because the tipping bed takes its place.
            Vehicle trailer = AssembleTrailer(root, "DumpTrailer", DrawTrailerFrame);
            FitDumpBed(trailer);
          }};
}

Template ContainerTrailer() {
  return {"ContainerTrailer", [](Object& root) { AssembleTrailer(root, "ContainerTrailer", DrawFlatTrailer); }};
}

// The names are the keys by which the trailers are looked up. What is registered are functions
// that make the templates, so no trailer is assembled here.
void RegisterTrailers() {
  Resources::Register<Template>("Trailer_0", [] { return BedTrailer(); });
  Resources::Register<Template>("Trailer_1", DumpTrailer);
  // Draws the same plank deck as ContainerTrailer, but is assembled under its own name.
  Resources::Register<Template>("Trailer_2", [] {
    return Template{"FlatTrailer", [](Object& root) { AssembleTrailer(root, "FlatTrailer", DrawFlatTrailer); }};
  });
}

}  // namespace content::vehicles
