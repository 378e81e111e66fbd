/*
 * Builds a small outboard workboat. `DrawHull` lofts the shell through a row of cross-sections and
 * lays the deck and trim by the same sections, then `DrawConsole` adds the helm, the motor and the
 * lamps. `Boat` wraps this in a template: `AssembleVessel` gets the drawing function and a
 * callback that adds the controller, which is then tuned from the vehicle's `machine` row. The
 * draught read there sets both the boat's height and the place of its wake.
 */
#include "content/vehicles/machines/boat.h"

#include "content/kit/mesh/palette.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"
#include "game/machines/vehicles/boat.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Axis;
using mesh::Path;

namespace {

constexpr float kDeck = 0.55f, kGunwale = 1.0f;

/// Half the beam, the keel's height and the chine's share of the beam, from the transom to the stem.
struct Station {
  float z, halfBeam, keel;
};
// Kept in order from transom to stem, because the lofts, the tubes and the deck's outline join
// neighbours as they come here.
constexpr Station kStations[] = {{-3.0f, 1.0f, 0.12f}, {-1.8f, 1.12f, 0.f},   {0.f, 1.15f, 0.f},
                                 {1.5f, 1.0f, 0.05f},  {2.35f, 0.66f, 0.22f}, {2.9f, 0.08f, 0.6f}};

Path Section(const Station& station, float top, float narrowing) {
  const float w = station.halfBeam * narrowing;
  // The chine sits 55% of the way from the keel to 0.38 m: with the keel at 0 it is at 0.209. A
  // keel above 0.38 puts the chine below it, as at the stem, where 0.6 gives 0.479.
  const float chineY = station.keel + (0.38f - station.keel) * 0.55f;
  return {{-w, top, station.z},
          {-w * 0.86f, chineY, station.z},
          {0, station.keel, station.z},
          {w * 0.86f, chineY, station.z},
          {w, top, station.z}};
}

void DrawHull(Look& look) {
  std::vector<Path> outside, inside;
  for (const Station& station : kStations) {
    outside.push_back(Section(station, kGunwale, 1.f));
    // The inner skin is 8 cm narrower on each side, with its middle at deck height. The minimum of
    // 0.02 keeps some width at the stem, where 0.08 - 0.08 would leave none.
    inside.push_back(Section({station.z, std::max(station.halfBeam - 0.08f, 0.02f), kDeck}, kGunwale, 1.f));
  }
  // The near-level faces on top are cut, so the hull stays open. Colour goes by the height of a
  // face's centre: amidships the bottom panels, from 0 to 0.209, turn red and the sides, from
  // 0.209 to 1.0, stay white.
  look.shell.paint.Loft(outside)
      .Cut([](Vec3, Vec3 normal) { return normal.y > 0.9f; })
      .Paint([](Vec3 centre, Vec3) { return centre.y < 0.36f ? Rgb(0xB4463A) : kWhite; })
      .Subdivide(kDentSpacing * 2);
  look.shell.paint.Loft(inside).Invert().Cut([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.9f; });
  Path deck;
  for (const Station& station : kStations) deck.push_back({-(station.halfBeam - 0.08f), kDeck, station.z});
  // Back along the other side from bow to stern, so the outline runs round once without crossing
  // itself. At the stem both sides meet at x = 0.
  for (auto it = std::rbegin(kStations); it != std::rend(kStations); ++it)
    deck.push_back({it->halfBeam - 0.08f, kDeck, it->z});
  look.interior.trim.Paint(kPlank).Polygon(deck, kUp);
  // A stripe, the rubbing strake and the rail round the bow.
  Path gunwale;
  for (const Station& station : kStations) gunwale.push_back({-station.halfBeam, kGunwale, station.z});
  look.shell.trim.Paint(kNavy).Mirrored([&] {
    look.shell.trim.Tube(gunwale, 0.045f, 6);
    Path strake;
    for (const Station& station : kStations) strake.push_back({-station.halfBeam * 0.985f, 0.78f, station.z});
    look.shell.trim.Tube(strake, 0.03f, 5);
    look.shell.trim.Paint(kSteel).Tube({{-0.55f, 1.0f, 1.6f}, {-0.45f, 1.45f, 1.9f}, {-0.1f, 1.45f, 2.7f}}, 0.02f, 5);
    look.shell.trim.Paint(kCream).Row(2, {0, 0, 1.4f}, [&] {
      look.shell.trim.Cylinder({-1.16f, 0.55f, -1.6f}, {-1.16f, 0.95f, -1.6f}, 0.09f, 8);
    });
  });
  look.shell.trim.Paint(kSteel).Cylinder({-0.1f, 1.45f, 2.7f}, {0.1f, 1.45f, 2.7f}, 0.02f, 5);
}

void DrawConsole(const Dimensions& size, Look& look) {
  const Bounds& console = size.cab;
  look.shell.paint.Box({0, kDeck + 0.45f, console.Centre().z}, {1.0f, 0.9f, 0.9f}, 0.06f);
  look.shell.paint.Box({0, 1.34f, console.Centre().z + 0.1f}, {0.95f, 0.12f, 0.55f}, 0.03f).Turn({-14, 0, 0});
  // The windscreen, its frame, the bench and the lamps have fixed coordinates, while the console
  // above follows `size.cab`: moving the cab means changing these by hand.
  look.AddPane().Plate({{-0.48f, 1.42f, 0.08f}, {0.48f, 1.42f, 0.08f}, {0.42f, 1.85f, -0.08f}, {-0.42f, 1.85f, -0.08f}},
                       0.02f);
  look.interior.trim.Paint(kSteel).Mirrored([&] {
    look.interior.trim.Tube({{0.5f, 1.4f, 0.1f}, {0.45f, 1.9f, -0.1f}, {0.3f, 1.93f, -0.3f}}, 0.015f, 4);
  });
  // The helm's bench, and a cooler.
  look.interior.trim.Paint(kCream).Box({0, kDeck + 0.22f, -1.4f}, {1.0f, 0.44f, 0.5f}, 0.05f);
  look.interior.trim.Paint(kNavy).Box({0, kDeck + 0.47f, -1.4f}, {0.96f, 0.08f, 0.46f}, 0.03f);
  look.interior.trim.Paint(kRed).Box({0.55f, kDeck + 0.2f, 1.2f}, {0.5f, 0.4f, 0.36f}, 0.04f);
  // The outboard on the transom.
  mesh::Builder& motor = look.interior.trim;
  motor.Paint(kCharcoal).Box({0, 1.12f, -3.22f}, {0.46f, 0.5f, 0.6f}, 0.1f);
  motor.Paint(kChalk).Box({0, 1.2f, -3.22f}, {0.48f, 0.12f, 0.62f}, 0.05f);
  motor.Paint(kCharcoal).Box({0, 0.5f, -3.27f}, {0.14f, 0.8f, 0.2f}, 0.03f);
  motor.Box({0, 0.05f, -3.2f}, {0.18f, 0.14f, 0.5f}, 0.05f);
  motor.Paint(kSteel).Around(Axis::kZ, 3, [&] { motor.Box({0, 0.2f, -3.48f}, {0.07f, 0.22f, 0.03f}); });
  look.steeringWheel.Paint(kChalk).Torus({}, Axis::kZ, Look::kSteeringWheelRadius, 0.02f);
  look.steeringWheel.Paint(kSteel).Around(Axis::kZ, 3, [&] {
    look.steeringWheel.Beam({}, {0, Look::kSteeringWheelRadius, 0}, Vec2{0.015f});
  });
  look.steeringWheelTilt = 35.f;
  look.AddLamp(LampKind::kHead).Box({0, 1.52f, 2.7f}, {0.1f, 0.08f, 0.08f});
  look.AddLamp(LampKind::kTurnLeft).Box({-0.52f, 1.44f, 0.12f}, {0.06f, 0.06f, 0.1f});
  look.AddLamp(LampKind::kTurnRight).Box({0.52f, 1.44f, 0.12f}, {0.06f, 0.06f, 0.1f});
  look.AddLamp(LampKind::kTail).Box({0, 1.5f, -3.22f}, {0.06f, 0.06f, 0.06f});
  look.flagMount = {0.6f, kGunwale, -2.8f};
  look.airIntake = {0, 1.3f, -3.2f};
}

void DrawBoat(const Dimensions& size, Look& look) {
  DrawHull(look);
  DrawConsole(size, look);
}

}  // namespace

// `waterLevel` is captured by value because the template builds its boats after this call has
// returned.
Template Boat(float waterLevel) {
  return {"Boat", [waterLevel](Object& root) {
            Ref<Boat_Controller> boat;
            // `boat` is filled in while `AssembleVessel` runs, so nothing may use it before that
            // call returns.
            const Vehicle vessel = AssembleVessel(root, "Boat", DrawBoat, [&]() -> Qz::CarController& {
              boat = root.Add<Boat_Controller>();
              return *boat;
            });
            const Table tuning = vessel.row["machine"];
            vessel.body.SetLinearDamping(tuning["linearDamping"].Float());
            vessel.body.SetAngularDamping(tuning["angularDamping"].Float());
            boat->moveSpeed = tuning["thrust"].Float();
            boat->turnSpeed = tuning["turn"].Float();
            // The height of the boat's origin, with the waterline `draught` above it: a level of 2
            // and a draught of 0.3 give 1.7.
            boat->_upY = waterLevel - tuning["draught"].Float();
            // It has none of a car's functions, so the control panel offers none.
            root.Add<Qz::KOV_CarController>().Car = boat;
            Object& stern = root.AddChild("Outboard", {0, 0.6f, -3.25f});
            boat->motorSound = machines::AddMachineSound(stern, machines::Outboard(), true);
            // With the origin at `_upY`, adding the draught brings the trail back up to the
            // water's surface, and 3 cm more keeps it just above.
            auto& wake = root.AddChild("Wake", {0, tuning["draught"].Float() + 0.03f, -3.3f}).Add<TrailRenderer>();
            wake.width = 1.1f;
            wake.life = 2.5f;
            wake.colour = kChalk.WithAlpha(0.3f);
          }};
}

}  // namespace content::vehicles
