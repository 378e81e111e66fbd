/*
 * Draws the combine's parts and joins them into a working machine. AssembleCar takes the drawing
 * function, which fills a Look with the body, the cab's fittings and two moving parts; the
 * template then fetches those parts by name, hangs the reel on the cutter and raises both. An
 * intake trigger on the cutter carries the harvesting component, and a controller on the root ties
 * cutter, intake and sound together. The reel's turning is one looping clip that the harvesters
 * share.
 */
#include "content/vehicles/machines/harvester.h"

#include "content/kit/mesh/palette.h"
#include "content/props/cargo.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/vehicle.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers.h"
#include "game/machines/tags.h"
#include "game/machines/vehicles/harvester.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Axis;

namespace {

// In the harvester's space, with the cutter down.
constexpr Vec3 kCutterHinge{0, 1.35f, 2.45f};
// Both the cutter's side arms and the reel's pivot use this point, so moving it keeps them
// together.
constexpr Vec3 kReelAxle{0, 1.3f, 3.75f};
// The trough, the reel and the intake take their width from this, but the rows of teeth, flights
// and tines have fixed counts and steps, so a new width needs those changed too.
constexpr float kHalfWidth = 2.3f;
constexpr float kRaised = -30.f;   ///< Degrees about x of a cutter at rest.
constexpr float kReelTurn = 1.6f;  ///< Seconds.

void DrawCutter(Look& look) {
  MovingPart& cutter = look.moving.emplace_back(MovingPart{"Cutter", kCutterHinge});
  mesh::Builder& paint = cutter.panel.paint;
  mesh::Builder& trim = cutter.panel.trim;
  // The trough: a floor, a curved back and the dividers that part the crop at each end.
  paint.Extrude({{2.95f, 1.05f},
                 {2.95f, 0.3f},
                 {3.1f, 0.14f},
                 {4.2f, 0.1f},
                 {4.2f, 0.16f},
                 {3.15f, 0.22f},
                 {3.04f, 0.34f},
                 {3.04f, 1.05f}},
                Axis::kX, -kHalfWidth, kHalfWidth, 0.01f);
  paint.Mirrored([&] {
    // The plate runs from x 2.24 to 2.32, so it laps over the trough's end at 2.3 and leaves no
    // slit.
    paint.Extrude({{2.9f, 0.1f}, {2.9f, 1.1f}, {3.6f, 0.9f}, {4.55f, 0.1f}}, Axis::kX, kHalfWidth - 0.06f,
                  kHalfWidth + 0.02f);
    paint.Beam({kHalfWidth - 0.1f, 1.05f, 3.0f}, {kHalfWidth - 0.1f, kReelAxle.y, kReelAxle.z}, {0.1f, 0.12f});
  });
  // 46 teeth at a step of 0.1 make 45 gaps, from -2.25 to 2.25, which leaves 0.05 free at each
  // end.
  trim.Paint(kSteel).Row(46, {0.1f, 0, 0}, [&] {
    trim.TaperedBox({-kHalfWidth + 0.05f, 0.1f, 4.22f}, {0.06f, 0.08f}, {0.f, 0.02f}, 0.02f).Turn({90, 0, 0});
  });
  trim.Paint(kIron).Box({0, 0.12f, 4.2f}, {kHalfWidth * 2.f, 0.04f, 0.06f});
  // The cross auger, with its flights.
  trim.Paint(kSteel).Cylinder({-kHalfWidth + 0.1f, 0.45f, 3.4f}, {kHalfWidth - 0.1f, 0.45f, 3.4f}, 0.16f, 10);
  // Separate rings, each leaning 12 degrees, give the look of a screw without a continuous helix.
  trim.Paint(kSteel.Shaded(0.85f)).Row(18, {0.25f, 0, 0}, [&] {
    trim.Torus({-kHalfWidth + 0.25f, 0.45f, 3.4f}, Axis::kX, 0.2f, 0.03f, 10, 4).Turn({0, 0, 12});
  });
  // The feeder house, up to the body.
  paint.Beam({0, 0.65f, 3.0f}, {0, 1.45f, 2.2f}, {1.3f, 0.75f}, 0.04f);
}

void DrawReel(Look& look) {
  MovingPart& reel = look.moving.emplace_back(MovingPart{"Reel", kReelAxle});
  mesh::Builder& b = reel.panel.paint;
  // Kept alive to the end of the function: the coordinates below are taken from the axle, so the
  // shaft lies on y 0, z 0 and the bats are spread around it.
  const auto at = b.At(kReelAxle);
  b.Paint(kIron).Cylinder({-kHalfWidth + 0.05f, 0, 0}, {kHalfWidth - 0.05f, 0, 0}, 0.05f, 8);
  b.Around(Axis::kX, 6, [&] {
    b.Paint(kYellow).Cylinder({-kHalfWidth + 0.1f, 0.55f, 0}, {kHalfWidth - 0.1f, 0.55f, 0}, 0.04f, 6);
    for (const float x : {-1.9f, 0.f, 1.9f}) b.Paint(kIron).Beam({x, 0, 0}, {x, 0.56f, 0}, {0.04f, 0.03f});
    b.Paint(kCharcoal).Row(16, {0.27f, 0, 0}, [&] {
      b.Cylinder({-2.05f, 0.55f, 0}, {-2.05f, 0.85f, -0.08f}, 0.008f, 3);
    });
  });
}

// Only the cab's glass, posts, roof and the fittings at its edges follow `size`. The hull, tank,
// seat and ladder have fixed numbers, so a change to the cab's bounds must be matched here by
// hand.
void DrawBody(const Dimensions& size, Look& look) {
  mesh::Builder& paint = look.shell.paint;
  paint.Box({0, 1.25f, -0.6f}, {1.72f, 1.1f, 5.4f}, 0.06f).Subdivide(kDentSpacing * 2);
  paint.Box({0, 2.2f, -1.3f}, {2.62f, 1.0f, 4.4f}, 0.08f).Subdivide(kDentSpacing * 2);
  paint.Box({0, 2.2f, 1.42f}, {1.8f, 1.0f, 1.45f}, 0.06f);
  // The grain tank, wider at the top.
  paint.TaperedBox({0, 2.7f, -1.3f}, {1.9f, 3.6f}, {2.2f, 3.9f}, 0.8f, 0.04f);
  // A half disc of radius 0.95 about z 1.65 on each side. The cut takes away the faces that look
  // down at its flat base, y 0.9, and leaves the arch open underneath.
  paint.Mirrored([&] {
    paint
        .Extrude(mesh::Join({{{2.55f, 0.9f}}, mesh::Arc({1.65f, 0.9f}, 0.95f, 0, 180, 8), {{0.75f, 0.9f}}}), Axis::kX,
                 0.86f, 1.55f)
        .Cut([](Vec3 centre, Vec3 normal) { return normal.y < -0.5f && centre.y < 0.95f; });
  });
  mesh::Builder& trim = look.shell.trim;
  trim.Paint(kCharcoal).Box({0, 1.35f, -3.55f}, {1.6f, 0.9f, 0.3f}, 0.05f);
  trim.Paint(kIron).Row(6, {0.24f, 0, 0}, [&] { trim.Box({-0.6f, 1.0f, -3.72f}, {0.04f, 0.3f, 0.08f}); });
  // The unloading auger, folded along the left side.
  trim.Paint(kYellow.Shaded(0.9f)).Tube({{-1.0f, 3.2f, -2.9f}, {-1.45f, 3.35f, -2.5f}, {-1.5f, 3.35f, 0.4f}}, 0.14f, 8);
  trim.Paint(kIron).Cylinder({-1.5f, 3.35f, 0.4f}, {-1.5f, 3.1f, 0.55f}, 0.12f, 8);
  // The ladder and the platform before the cab.
  trim.Paint(kCharcoal).Box({0, 2.72f, 2.3f}, {2.2f, 0.06f, 0.5f});
  trim.Mirrored([&] { trim.Box({1.05f, 3.1f, 2.5f}, {0.04f, 0.04f, 0.04f}); });
  trim.Beam({-1.1f, 2.72f, 2.52f}, {1.1f, 2.72f, 2.52f}, {0.04f, 0.04f});
  trim.Row(6, {0, 0.42f, 0.04f}, [&] { trim.Box({-1.42f, 0.4f, 2.06f}, {0.5f, 0.04f, 0.2f}); });
  trim.Mirrored([&] { trim.Beam({-1.2f, 0.2f, 2.0f}, {-1.2f, 2.75f, 2.25f}, {0.04f, 0.04f}); }, Axis::kZ);
  // The glass cab and its roof.
  const Bounds& cab = size.cab;
  // Lowering the box by 0.06 and shortening it by 0.12 takes the whole difference off the top: the
  // glass still starts at the cab's floor and ends 0.12 below its top, inside the roof slab, which
  // is 0.16 thick.
  look.AddPane().Box(cab.Centre() - kUp * 0.06f, cab.Size() - Vec3{0.1f, 0.12f, 0.1f});
  paint.Box({0, cab.max.y - 0.08f, cab.Centre().z}, {cab.Size().x + 0.1f, 0.16f, cab.Size().z + 0.16f}, 0.04f);
  trim.Paint(kCharcoal).Mirrored([&] {
    trim.Mirrored(
        [&] {
          trim.Box({cab.max.x - 0.04f, cab.Centre().y, cab.max.z - 0.04f}, {0.07f, cab.Size().y, 0.07f});
        },
        Axis::kZ);
  });
  look.interior.trim.Paint(kRubber).Box({0, 3.05f, 1.3f}, {0.55f, 0.12f, 0.5f}, 0.04f);
  look.interior.trim.Box({0, 3.35f, 1.08f}, {0.5f, 0.55f, 0.1f}, 0.04f);
  look.interior.trim.Paint(kIron).Cylinder({0, 2.9f, 1.95f}, {0, 3.33f, 1.86f}, 0.04f, 6);
  // Exhaust and lamps.
  trim.Paint(kSoot).Cylinder({0.8f, 2.9f, -2.8f}, {0.8f, 4.0f, -2.8f}, 0.08f, 8);
  // The outlet sits at the top of the pipe drawn above, and -90 degrees about x turns its z axis
  // straight up.
  look.exhausts = {{{0.8f, 4.0f, -2.8f}, Euler(-90, 0, 0)}};
  for (const float x : {-0.7f, 0.7f}) {
    look.AddLamp(LampKind::kHead).Box({x, cab.max.y - 0.06f, cab.max.z + 0.09f}, {0.3f, 0.1f, 0.05f});
    look.AddLamp(LampKind::kBrake).Box({x * 1.1f, 2.45f, -3.52f}, {0.16f, 0.12f, 0.04f});
  }
  look.AddLamp(LampKind::kTurnLeft).Box({-1.3f, 2.7f, 2.1f}, {0.08f, 0.08f, 0.08f});
  look.AddLamp(LampKind::kTurnRight).Box({1.3f, 2.7f, 2.1f}, {0.08f, 0.08f, 0.08f});
  look.steeringWheel.Paint(kRubber).Torus({}, Axis::kZ, Look::kSteeringWheelRadius, 0.02f);
  look.steeringWheelTilt = 40.f;
  look.flagMount = {0.8f, cab.max.y, cab.min.z + 0.1f};
  look.airIntake = {0, 3.0f, -2.0f};
}

// The names given to the moving parts, "Cutter" and "Reel", are the ones the template looks up, so
// they must change in both places.
void DrawHarvester(const Dimensions& size, Look& look) {
  DrawBody(size, look);
  DrawCutter(look);
  DrawReel(look);
}

// Built on the first call and shared from then on, so a change to the clip would show on every
// harvester that plays it. The angle grows evenly, 90 degrees at 0.4 s and 360 at 1.6 s, which is
// the same pose as 0, so the loop has no jump.
std::shared_ptr<AnimationClip> ReelTurning() {
  static const std::shared_ptr<AnimationClip> clip = [] {
    auto turning = std::make_shared<AnimationClip>("Reel", kReelTurn, Playback::kLoop);
    turning->Angles("Reel", [](float time) { return Vec3{time / kReelTurn * 360.f, 0, 0}; });
    return turning;
  }();
  return clip;
}

}  // namespace

Template Harvester() {
  return {"Harvester", [](Object& root) {
            const Vehicle machine = AssembleCar(root, "Harvester", DrawHarvester);
            machine.facade->UseHarvester = true;
            const Table tuning = machine.row["machine"];
            Object& cutter = machine.Moving("Cutter");
            // The reel joins the cutter while both still stand as drawn; the tilt on the next line
            // then lifts them as one.
            machine.Moving("Reel").SetParent(&cutter);
            cutter.SetLocalAngles({kRaised, 0, 0});
            // The player sits on the cutter because the clip names "Reel", which is now the
            // cutter's child.
            ClipPlayer& reel = cutter.Add<ClipPlayer>();
            reel.clips = {ReelTurning()};
            reel.SetEnabled(false);

            // Subtracting the hinge turns a point in the harvester's space into the cutter's: (0,
            // -0.75, 1.15). With the cutter down the box reaches from the ground to 1.2; raised by
            // 30 degrees, its centre climbs from 0.6 to about 1.28, away from the crop.
            Object& intake = cutter.AddChild("Intake", Vec3{0, 0.6f, 3.6f} - kCutterHinge).SetLayer(layer::kTrigger);
            intake.Add<BoxCollider>(Vec3{kHalfWidth * 2.f, 1.2f, 1.6f}).SetTrigger(true);
            auto& harvester = intake.Add<KOV_Harvester>();
            harvester.Stacks = {{std::string(tag::kHay), tuning["cropsPerBale"].Int(), props::HayBale()},
                                {std::string(tag::kSugarCane), tuning["canesPerBundle"].Int(), props::CaneBundle()}};
            // Both points lie behind the body, whose rear grille ends near z -3.76, so that a bale
            // appears clear of it. The second is turned by 180 degrees, so its z axis points away
            // from the machine.
            harvester.SpawnPos = root.AddChild("BaleDrop", {0, 0.5f, -4.9f}, {0, 90, 0});
            harvester.ForcePos = root.AddChild("BalePush", {0, 0.5f, -4.9f}, {0, 180, 0});
            harvester.mask = MaskOf(layer::kTrigger);

            auto& controller = root.Add<KOV_HarvestController>();
            controller.cutter = cutter;
            controller.harvester = harvester;
            controller.cutterSound = machines::AddMachineSound(cutter, machines::Cutter(), true, 0.7f);
          }};
}

}  // namespace content::vehicles
