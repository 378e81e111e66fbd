// "Vh_8": the tipper truck. A square cab over the front axle with a barred grille, a sun visor and a beacon, and
// behind it a bare frame. The tipping bed is a machine of its own: it stands on the deck, the flat top of the frame
// from the back of the cab (`size.cab.min.z`) to the tail at `size.body.max.y`, which this look leaves empty; the
// bed's hinge brackets are at the tail.
#include "content/vehicles/looks/cab_over.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

namespace {

constexpr float kRailGap = 0.48f;  ///< Half the distance between the frame's rails.

/// The frame behind the cab and what hangs on it: tank, battery box, mudguards and the rear light bar.
void DrawRearFrame(const Dimensions& size, Look& look, float cabTail) {
  const Bounds& body = size.body;
  Builder& iron = look.shell.trim.Paint(palette::kIron);
  const float deck = body.max.y, tail = body.min.z;
  iron.Mirrored([&] {
    iron.Box({kRailGap, deck - 0.15f, (tail + cabTail) / 2}, {0.12f, 0.3f, cabTail - tail}, 0.01f);
    iron.Box({kRailGap, deck - 0.03f, (tail + cabTail) / 2}, {0.16f, 0.06f, cabTail - tail});
  });
  for (float z = tail + 0.1f; z < cabTail; z += 0.9f) iron.Box({0, deck - 0.12f, z}, {kRailGap * 2, 0.16f, 0.1f});
  // The bed pivots on these, at the very back, flush with the deck.
  look.shell.trim.Paint(palette::kSoot).Mirrored([&] {
    look.shell.trim.Box({kRailGap, deck - 0.05f, tail + 0.12f}, {0.2f, 0.1f, 0.2f});
  });
  // The tank on the left, the batteries and the tools on the right, between the axles.
  look.shell.trim.Paint(palette::kSteel)
      .Cylinder({-kRailGap - 0.32f, deck - 0.35f, 0.6f}, {-kRailGap - 0.32f, deck - 0.35f, -0.5f}, 0.25f, 10);
  look.shell.trim.Paint(kPlastic).Box({kRailGap + 0.3f, deck - 0.32f, 0.2f}, {0.45f, 0.4f, 0.7f}, 0.03f);
  look.shell.trim.Paint(palette::kYellow.Shaded(0.8f))
      .Box({kRailGap + 0.3f, deck - 0.32f, -0.55f}, {0.45f, 0.35f, 0.5f}, 0.03f);
  // Mudguards over the rear wheels, and the light bar with the under-run guard at the tail.
  const float radius = size.wheelRadius + 0.1f, hub = -size.wheelbase / 2;
  look.shell.trim.Paint(palette::kSoot).Mirrored([&] {
    const float x = size.track / 2;
    for (int i = 0; i < 6; ++i) {
      const float a = kPi * (0.12f + 0.76f * float(i) / 6.f), b = kPi * (0.12f + 0.76f * float(i + 1) / 6.f);
      look.shell.trim.Beam({x, size.wheelRadius + std::sin(a) * radius, hub + std::cos(a) * radius},
                           {x, size.wheelRadius + std::sin(b) * radius, hub + std::cos(b) * radius},
                           {size.wheelWidth + 0.1f, 0.02f});
    }
    look.shell.trim.Beam({kRailGap, deck - 0.1f, hub}, {x - 0.2f, size.wheelRadius + radius - 0.02f, hub},
                         {0.04f, 0.04f});
  });
  look.shell.trim.Paint(palette::kIron)
      .Box({0, deck - 0.42f, tail + 0.05f}, {body.max.x * 2 - 0.2f, 0.14f, 0.1f}, 0.01f);
  RearClusters(look, {body.max.x - 0.28f, deck - 0.42f, tail - 0.01f}, {0.14f, 0.09f}, false);
}

}  // namespace

void DrawTipper(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, nose = body.max.z;

  // The lower front, with the front arches and the bumper line; the cab stands on it.
  const Side side{.top = {{cab.min.z - 0.2f, body.max.y}, {nose, body.max.y}},
                  .sill = body.min.y,
                  .tailChin = 0.f,
                  .noseChin = 0.02f};
  Slab(look.shell, size, side, half, 0.04f);
  ArchWells(look.shell, size, body.min.y, side.archClearance);
  DrawRearFrame(size, look, cab.min.z - 0.2f);

  const CabOver cabOver{.bottom = body.max.y,
                        .belt = cab.min.y + 0.65f,
                        .roof = cab.max.y - 0.08f,
                        .tail = cab.min.z,
                        .nose = cab.max.z,
                        .halfWidth = cab.max.x,
                        .rake = 0.12f,
                        .faceLean = 0.05f,
                        .doorRear = cab.max.z - 0.95f};
  const Glasshouse glass = DrawCabOver(size, cabOver, look);
  CabSteps(look.shell, half, {cab.max.z - 0.6f, cab.max.z - 0.2f}, body.min.y + 0.12f, body.min.y + 0.42f);

  // A barred grille over the face, square lamps low in the bumper line, a visor and a beacon.
  const float face = cab.max.z + 0.005f;
  HingedPart& flap = AddFrontFlap(look, {0, cab.min.y + 0.32f, face}, {1.5f, 0.6f});
  Grille(flap.panel, {0, cab.min.y + 0.32f, face + 0.03f}, {1.3f, 0.5f}, 5, 1);
  look.shell.chrome.Paint(palette::kChrome).Box({0, cab.min.y + 0.62f, face + 0.005f}, {0.5f, 0.08f, 0.02f}, 0.01f);
  FlatHeadlamps(look, {0.82f, body.max.y - 0.18f, nose + 0.005f}, {0.28f, 0.16f}, 0.2f);
  look.shell.paint.Paint(kWhite)
      .Box({0, cab.max.y - 0.02f, cab.max.z + 0.08f}, {cab.max.x * 2 - 0.06f, 0.04f, 0.26f}, 0.01f)
      .Turn({10, 0, 0});
  look.shell.chrome.Paint(Rgb(0xE39A2E))
      .Cylinder({-0.5f, cab.max.y, cab.max.z - 0.3f}, {-0.5f, cab.max.y + 0.14f, cab.max.z - 0.3f}, 0.07f, 10);

  const Vec3 tip{cab.max.x + 0.08f, cab.max.y + 0.25f, cab.min.z + 0.15f};
  look.shell.trim.Paint(palette::kSteel).Cylinder({tip.x, body.max.y - 0.2f, tip.z}, tip, 0.06f, 8);
  look.shell.trim.Paint(palette::kSoot).Cylinder(tip, tip + kUp * 0.08f, 0.07f, 8);
  Frame(look.interior.trim, size, body.min.y + 0.3f, kRailGap, {cab.min.z - 0.2f, nose - 0.1f}, 0.28f);

  look.exhausts = {{tip + kUp * 0.08f, Euler(-90, 0, 0)}};
  look.flagMount = {-cab.max.x + 0.1f, cab.max.y, cab.min.z + 0.1f};
  look.airIntake = {cab.max.x - 0.1f, cab.max.y, cab.min.z + 0.2f};

  part_kit::OfferParts(size,
                       {.front = nose,
                        .rear = body.min.z,
                        .bumperY = body.min.y + 0.1f,
                        .halfWidth = half,
                        .sill = body.min.y,
                        .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                                 {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
                        .bonnet = {},
                        .exhaust = {-0.6f, body.min.y - 0.05f, body.min.z + 0.3f},
                        .snorkelFoot = {half + 0.08f, cabOver.belt, cab.min.z + 0.15f},
                        .plateY = body.max.y - 0.18f,
                        .stockFront = part_kit::FrontBumper::kWinchPlate,
                        .stockRear = part_kit::RearBumper::kTube},
                       look);
}

}  // namespace content::vehicles
