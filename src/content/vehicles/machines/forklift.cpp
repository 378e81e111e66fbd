/*
 * Builds a forklift whose carriage is the one part that travels up and down the mast. The drawing
 * functions fill the vehicle's look in the truck's space, with the carriage as a named moving
 * part. `Forklift` assembles the truck, finds that part again by its name, and hands it to the
 * lift controller and to the pump's sound. The blade colliders, the pallet trigger and the
 * pallet's mount are all children of the carriage, so they rise with it.
 */
#include "content/vehicles/machines/forklift.h"

#include "content/kit/mesh/palette.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers.h"
#include "game/machines/motion_sound.h"
#include "game/machines/vehicles/forklift.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Axis;

namespace {

// Where the carriage is at its lowest, in the truck's space: its forks run forward from here.
constexpr Vec3 kCarriage{0, 0, 1.2f};
constexpr float kForkGap = 0.22f;  ///< From the middle to each fork.
// `DrawCarriage` and the colliders in `Forklift` both use these four numbers, so the forks that
// are seen and the forks that touch change together. The blades are 0.042 thick and 1.1 long.
constexpr float kBladeLow = 0.05f, kBladeHigh = 0.092f;
constexpr float kBladeFrom = 1.25f, kBladeTo = 2.35f;
constexpr float kMastHeight = 2.4f;

// All of this goes into the fixed trim, so the mast and its ram stay still while the carriage
// climbs.
void DrawMast(Look& look) {
  mesh::Builder& mast = look.interior.trim;
  mast.Paint(kIron).Mirrored([&] {
    // The rails stand from y 0.1 to 2.5, which is `kMastHeight` raised by 0.1.
    mast.Box({0.36f, kMastHeight / 2 + 0.1f, 1.1f}, {0.09f, kMastHeight, 0.12f}, 0.01f);
    mast.Box({0.27f, kMastHeight / 2 + 0.1f, 1.1f}, {0.05f, kMastHeight - 0.05f, 0.08f});
    // The tilt ram, from the frame to the mast.
    mast.Paint(kIron).Cylinder({0.4f, 0.86f, 0.55f}, {0.4f, 1.05f, 1.04f}, 0.045f, 8);
    mast.Paint(kChrome).Cylinder({0.4f, 0.98f, 0.85f}, {0.4f, 1.05f, 1.04f}, 0.025f, 8);
  });
  for (const float y : {0.28f, 1.3f, kMastHeight + 0.06f}) mast.Paint(kIron).Box({0, y, 1.1f}, {0.8f, 0.08f, 0.1f});
  mast.Paint(kChrome).Cylinder({0, 0.3f, 1.08f}, {0, 1.9f, 1.08f}, 0.035f, 8);
  mast.Paint(kIron).Cylinder({0, 0.25f, 1.08f}, {0, 1.2f, 1.08f}, 0.06f, 8);
  mast.Paint(kSoot).Mirrored([&] { mast.Box({0.12f, 1.35f, 1.12f}, {0.03f, 2.1f, 0.02f}); });
}

void DrawCarriage(Look& look) {
  // `Forklift` looks the part up by the name "Carriage", so the two strings must match. The shapes
  // below are still given in the truck's space, not from `kCarriage`.
  MovingPart& carriage = look.moving.emplace_back(MovingPart{"Carriage", kCarriage});
  mesh::Builder& b = carriage.panel.trim;
  b.Paint(kCharcoal).Box({0, 0.32f, 1.19f}, {0.98f, 0.48f, 0.05f}, 0.01f);
  b.Paint(kIron).Box({0, 0.12f, 1.2f}, {1.0f, 0.07f, 0.07f});
  b.Box({0, 0.52f, 1.2f}, {1.0f, 0.07f, 0.07f});
  // The load backrest: a grid above the plate.
  b.Paint(kCharcoal).Row(6, {0.19f, 0, 0}, [&] { b.Box({-0.475f, 0.85f, 1.19f}, {0.035f, 0.6f, 0.03f}); });
  b.Box({0, 1.15f, 1.19f}, {0.99f, 0.04f, 0.04f});
  b.Paint(kSteel).Mirrored([&] {
    b.Box({kForkGap, 0.32f, 1.25f}, {0.11f, 0.56f, 0.05f});
    // Thins the tip so that it slides under a load: past z 2.15 a point loses half its height
    // above `kBladeLow`. The top drops from 0.092 to 0.071 and the underside stays at 0.05.
    b.Box({kForkGap, (kBladeLow + kBladeHigh) / 2, (kBladeFrom + kBladeTo) / 2},
          {0.11f, kBladeHigh - kBladeLow, kBladeTo - kBladeFrom})
        .Deform([](Vec3 p) { return p.z > kBladeTo - 0.2f ? p - kUp * ((p.y - kBladeLow) * 0.5f) : p; });
  });
}

void DrawGuard(Look& look) {
  mesh::Builder& b = look.interior.trim;
  b.Paint(kCharcoal).Mirrored([&] {
    b.Beam({0.52f, 0.98f, -0.8f}, {0.5f, 2.1f, -0.74f}, Vec2{0.07f});
    b.Beam({0.52f, 0.98f, 0.5f}, {0.5f, 2.1f, 0.4f}, Vec2{0.07f});
    b.Beam({0.5f, 2.1f, -0.78f}, {0.5f, 2.1f, 0.46f}, Vec2{0.08f});
  });
  // Seven slats, 0.19 apart from z -0.72 to 0.42, which keeps them within the side beams that run
  // from -0.78 to 0.46.
  b.Row(7, {0, 0, 0.19f}, [&] { b.Box({0, 2.12f, -0.72f}, {1.04f, 0.04f, 0.06f}); });
  b.Paint(kIron).Box({0, 0.72f, -0.1f}, {0.68f, 0.5f, 1.75f});
  // The seat, the pedals' cowl and the levers of the lift.
  b.Paint(kRubber).Box({0, 1.08f, -0.45f}, {0.5f, 0.1f, 0.46f}, 0.04f);
  b.Box({0, 1.38f, -0.66f}, {0.48f, 0.56f, 0.1f}, 0.04f).Turn({-12, 0, 0});
  b.Paint(kCharcoal).Box({0, 1.16f, 0.42f}, {0.9f, 0.3f, 0.5f}, 0.05f);
  b.Paint(kSteel).Cylinder({0, 1.2f, 0.32f}, {0, 1.38f, 0.06f}, 0.03f, 6);
  b.Paint(kRed).Row(2, {0.08f, 0, 0}, [&] {
    b.Cylinder({0.3f, 1.3f, 0.28f}, {0.3f, 1.52f, 0.24f}, 0.012f, 5);
    b.Sphere({0.3f, 1.54f, 0.24f}, 0.025f, 6);
  });
}

void DrawForklift(const Dimensions&, Look& look) {
  look.shell.paint.Box({0, 0.86f, -0.13f}, {1.2f, 0.28f, 1.78f}, 0.04f).Subdivide(kDentSpacing);
  look.shell.paint.Box({0, 1.06f, -0.48f}, {1.0f, 0.14f, 0.8f}, 0.04f);
  // The counterweight, rounded at the back.
  look.shell.paint.Extrude(
      {{-1.02f, 0.26f}, {-1.02f, 1.16f}, {-1.22f, 1.16f}, {-1.36f, 0.98f}, {-1.36f, 0.4f}, {-1.24f, 0.26f}}, Axis::kX,
      -0.6f, 0.6f, 0.03f);
  look.shell.trim.Paint(kIron).Box({0, 0.2f, -1.22f}, {1.1f, 0.1f, 0.3f});
  look.shell.trim.Paint(kCharcoal).Mirrored([&] {
    look.shell.trim.Box({0.61f, 0.74f, -0.15f}, {0.04f, 0.08f, 1.6f});
    look.shell.trim.Box({0.45f, 0.4f, 0.86f}, {0.18f, 0.06f, 0.25f});
  });
  DrawMast(look);
  DrawCarriage(look);
  DrawGuard(look);
  look.AddLamp(LampKind::kHead).Box({-0.5f, 1.92f, 0.5f}, {0.12f, 0.1f, 0.05f});
  look.AddLamp(LampKind::kHead).Box({0.5f, 1.92f, 0.5f}, {0.12f, 0.1f, 0.05f});
  // The counterweight's back is at z -1.36, so these lamps, from -1.38 to -1.35, stand 2 cm proud
  // of it and are sunk in by 1 cm.
  for (const float x : {-0.45f, 0.45f}) look.AddLamp(LampKind::kBrake).Box({x, 1.0f, -1.365f}, {0.14f, 0.08f, 0.03f});
  look.AddLamp(LampKind::kReverse).Box({0, 2.16f, -0.74f}, {0.1f, 0.08f, 0.05f});
  look.steeringWheel.Paint(kRubber).Torus({}, Axis::kZ, Look::kSteeringWheelRadius * 0.85f, 0.018f);
  look.steeringWheel.Paint(kRubber).Sphere({0.12f, 0, -0.03f}, 0.025f, 6);
  look.steeringWheelTilt = 50.f;
  look.exhausts = {{{-0.42f, 1.2f, -1.14f}, Euler(-90, 0, 0)}};
  look.shell.trim.Paint(kSoot).Cylinder({-0.42f, 1.1f, -1.14f}, {-0.42f, 1.3f, -1.14f}, 0.035f, 6);
  look.flagMount = {0.48f, 2.14f, -0.76f};
  look.airIntake = {0, 1.2f, -0.9f};
}

}  // namespace

Template Forklift() {
  return {"Forklift", [](Object& root) {
            const Vehicle truck = AssembleCar(root, "Forklift", DrawForklift);
            truck.facade->UseForklift = true;
            const Table machine = truck.row["machine"];
            Object& carriage = truck.Moving("Carriage");

            auto& forklift = root.Add<KOV_Forklift>();
            forklift.Arm = carriage;
            // The table gives the lift's limits relative to the carriage's resting height. They
            // are worked out here, while the carriage still rests there: once it had moved, its
            // height would be added to both limits.
            forklift.LiftMin = carriage.LocalPosition().y + machine["forkLowest"].Float();
            forklift.LiftMax = carriage.LocalPosition().y + machine["forkHighest"].Float();
            forklift.liftSpeed = machine["forkSpeed"].Float();
            // The panel steps the carriage in its routines, before or after the sound looks: two still frames
            // stop the pump.
            auto& pump = root.Add<MotionSound>();
            pump.source = machines::AddMachineSound(carriage, machines::Hydraulics(), true, 0.5f);
            pump.parts = {carriage};
            pump.stillFrames = 2;

            // In the carriage's space.
            const float bladeMiddle = (kBladeFrom + kBladeTo) / 2 - kCarriage.z;
            // The middle is (1.25 + 2.35) / 2 - 1.2 = 0.6 in front of the carriage. Only z needs
            // converting, since `kCarriage` has x and y of 0.
            Object& blades = carriage.AddChild("ForkBlades").SetLayer(layer::kVehicle);
            for (const float x : {-kForkGap, kForkGap}) {
              // The width of 0.11 is written out in `DrawCarriage` as well, so change both. The
              // box ignores the thinned tip.
              blades.Add<BoxCollider>(Vec3{0.11f, kBladeHigh - kBladeLow, kBladeTo - kBladeFrom},
                                      Vec3{x, (kBladeLow + kBladeHigh) / 2, bladeMiddle});
            }
            // The trigger spans y 0.082 to 0.162, from just under the blades' top upwards, and z
            // 0.05 to 0.55 of blades that reach from 0.05 to 1.15. A pallet therefore has to come
            // over the rear half of the forks before it touches the trigger; one at the tips does
            // not.
            Object& grab =
                carriage.AddChild("ForkTrigger", {0, kBladeHigh + 0.03f, bladeMiddle - 0.3f}).SetLayer(layer::kTrigger);
            grab.Add<BoxCollider>(Vec3{0.8f, 0.08f, 0.5f}).SetTrigger(true);
            auto& forks = grab.Add<Forklift_Trigger>();
            // The mount hangs from the carriage, not from the trigger, so its place is given in
            // the same space as the blades: z 0.65, 5 cm ahead of their middle.
            forks.attach_point = carriage.AddChild("PalletMount", {0, kBladeHigh - 0.107f, bladeMiddle + 0.05f});
            forks.lift_collider = blades;
            forklift.trigger = forks;
          }};
}

}  // namespace content::vehicles
