// "Vh_10": the crane truck. A long, low cab with a tall chrome grille and round lamps, and behind it a flat steel
// deck with stowed outrigger legs. The crane is a machine of its own: it stands on the deck, from the back of the cab
// (`size.cab.min.z`) to the tail at `size.body.max.y`, which this look leaves clear.
#include "content/vehicles/looks/cab_over.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

namespace {

// Half the gap between the frame rails: they stand at x = ±0.5, and the cross beams are kRailGap *
// 2 = 1.0 wide, so they end on the rails' centre lines.
constexpr float kRailGap = 0.5f;
// The plate hangs below body.max.y, so the deck's top stays exactly at the height where the crane
// stands.
constexpr float kDeckThickness = 0.08f;

// Covers the stretch from the tail to cabTail, where the painted slab takes over. All heights are
// taken down from the deck's top, and cabTail must lie ahead of body.min.z or the length turns
// negative.
void DrawDeck(const Dimensions& size, Look& look, float cabTail) {
  const Bounds& body = size.body;
  const float deck = body.max.y, tail = body.min.z, length = cabTail - tail;
  Builder& paint = look.shell.paint.Paint(kWhite);
  ForDents(
      paint,
      paint.Box({0, deck - kDeckThickness / 2, tail + length / 2}, {body.max.x * 2 - 0.04f, kDeckThickness, length}),
      PanelEdge(size));
  // Tread plate: low ribs across the top.
  look.shell.trim.Paint(palette::kSteel).Row(int(length / 0.45f), {0, 0, 0.45f}, [&] {
    // The count is rounded down, which keeps the last rib at least 0.2 short of the deck's front:
    // a length of 4.0 gives 8 ribs, the last one centred 3.4 from the tail. Each rib's underside
    // lies on the deck.
    look.shell.trim.Box({0, deck + 0.006f, tail + 0.25f}, {body.max.x * 2 - 0.3f, 0.012f, 0.05f});
  });
  Builder& iron = look.shell.trim.Paint(palette::kIron);
  iron.Mirrored([&] {
    // Half of 0.28 is 0.14, so the rail's top touches the underside of the plate.
    iron.Box({kRailGap, deck - kDeckThickness - 0.14f, tail + length / 2}, {0.12f, 0.28f, length}, 0.01f);
    // An outrigger beam across the frame at each end of the deck, its foot pad folded up.
    for (const float z : {cabTail - 0.35f, tail + 0.45f}) {
      // Centred 0.1 inside the body's side and 0.2 wide, so its outer face is flush with
      // body.max.x.
      look.shell.trim.Paint(palette::kRed)
          .Box({body.max.x - 0.1f, deck - kDeckThickness - 0.12f, z}, {0.2f, 0.22f, 0.28f}, 0.02f);
      // The leg's lower end, deck - 0.5, is also the top of the foot pad below; move the two
      // together.
      look.shell.trim.Paint(palette::kIron)
          .Cylinder({body.max.x - 0.05f, deck - 0.5f, z}, {body.max.x - 0.05f, deck - 0.2f, z}, 0.06f, 8);
      look.shell.trim.Paint(palette::kSoot).Box({body.max.x - 0.05f, deck - 0.52f, z}, {0.22f, 0.04f, 0.22f});
    }
  });
  look.shell.trim.Paint(palette::kIron);
  // These two z values repeat those of the loop above, so that each cross beam lines up with its
  // outrigger ends.
  for (const float z : {cabTail - 0.35f, tail + 0.45f})
    look.shell.trim.Box({0, deck - kDeckThickness - 0.12f, z}, {kRailGap * 2, 0.22f, 0.28f});
  // The tank, the tool locker and the mudguards.
  look.shell.trim.Paint(palette::kSteel).Box({-body.max.x + 0.35f, deck - 0.4f, 0.3f}, {0.5f, 0.45f, 0.9f}, 0.08f);
  look.shell.trim.Paint(palette::kSteel.Shaded(0.85f))
      .Box({body.max.x - 0.35f, deck - 0.4f, 0.3f}, {0.5f, 0.45f, 0.9f}, 0.03f);
  // The origin lies midway between the axles, so the rear hub is at minus half the wheelbase.
  const float radius = size.wheelRadius + 0.1f, hub = -size.wheelbase / 2;
  look.shell.trim.Paint(palette::kSoot).Mirrored([&] {
    const float x = size.track / 2;
    // With a wheel radius of 0.5, radius is 0.6 and this plate lies at 0.5 + 0.57 = 1.07, just
    // above the tyre's top at 1.0. The upright plate behind the wheel reaches up to the same
    // height.
    look.shell.trim.Box({x, size.wheelRadius + radius * 0.95f, hub}, {size.wheelWidth + 0.12f, 0.03f, radius * 1.9f});
    look.shell.trim.Box({x, size.wheelRadius + radius * 0.5f, hub - radius * 0.95f},
                        {size.wheelWidth + 0.12f, radius * 0.9f, 0.02f});
  });
  RearClusters(look, {body.max.x - 0.25f, deck - 0.4f, tail - 0.01f}, {0.12f, 0.1f}, false);
  look.shell.trim.Paint(palette::kIron).Box({0, deck - 0.4f, tail + 0.03f}, {body.max.x * 2 - 0.1f, 0.16f, 0.06f});
}

}  // namespace

// Draws the chassis and deck first, then the cab, whose Glasshouse gives the roof's ends for the
// cap, the corner lamps and the part kit.
void DrawCraneTruck(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, nose = body.max.z;

  // The slab stops 0.15 behind the cab instead of running to the tail. The same z is handed to
  // DrawDeck and to Frame, so change all three together or a gap or an overlap appears.
  const Side side{.top = {{cab.min.z - 0.15f, body.max.y}, {nose, body.max.y}},
                  .sill = body.min.y,
                  .tailChin = 0.f,
                  .noseChin = 0.03f};
  Slab(look.shell, size, side, half, 0.04f);
  ArchWells(look.shell, size, body.min.y, side.archClearance);
  DrawDeck(size, look, cab.min.z - 0.15f);

  const CabOver cabOver{.bottom = body.max.y,
                        .belt = cab.min.y + 0.55f,
                        .roof = cab.max.y - 0.1f,
                        .tail = cab.min.z,
                        .nose = cab.max.z,
                        .halfWidth = cab.max.x,
                        .rake = 0.22f,
                        .faceLean = 0.1f,
                        .doorRear = cab.max.z - 1.0f,
                        .rearWindows = false};
  const Glasshouse glass = DrawCabOver(size, cabOver, look);
  CabSteps(look.shell, half, {cab.max.z - 0.55f, cab.max.z - 0.15f}, body.min.y + 0.12f, body.min.y + 0.42f);
  // A rounded roof cap.
  look.shell.paint.Paint(kWhite).Box({0, cab.max.y + 0.02f, (glass.RoofFront() + glass.RoofRear()) / 2},
                                     {glass.halfWidth * 1.7f, 0.08f, glass.RoofFront() - glass.RoofRear() - 0.2f},
                                     0.04f);

  // A tall chrome grille between pairs of round lamps.
  const float face = cab.max.z - 0.02f;
  HingedPart& flap = AddFrontFlap(look, {0, cab.min.y + 0.3f, face}, {0.9f, 0.62f});
  // Drawn into the flap's own panel, not the shell, so the grille moves with the flap when it
  // opens.
  Grille(flap.panel, {0, cab.min.y + 0.3f, face + 0.03f}, {0.7f, 0.5f}, 7, 1, true);
  look.shell.trim.Paint(kPlastic).Box({0, body.max.y - 0.17f, nose + 0.01f}, {half * 2 - 0.2f, 0.28f, 0.03f}, 0.02f);
  RoundHeadlamps(look, {0.75f, body.max.y - 0.17f, nose + 0.03f}, 0.11f, 0.22f);
  look.shell.chrome.Paint(Rgb(0xE39A2E)).Mirrored([&] {
    look.shell.chrome.Box({cab.max.x - 0.15f, cab.max.y + 0.08f, glass.RoofFront() - 0.1f}, {0.14f, 0.08f, 0.1f},
                          0.02f);
  });

  // The pipe's end and the exhaust point share this value, so they stay together. The pipe's axis
  // is 0.08 outside the cab wall and its radius 0.065, which leaves a gap of 0.015.
  const Vec3 tip{-cab.max.x - 0.08f, cab.max.y + 0.2f, cab.min.z + 0.15f};
  look.shell.trim.Paint(palette::kChrome).Cylinder({tip.x, body.max.y - 0.2f, tip.z}, tip, 0.065f, 8);
  // Spans only the part under the cab, as DrawDeck has already drawn rails behind it; kRailGap is
  // passed here too.
  Frame(look.interior.trim, size, body.min.y + 0.3f, kRailGap, {cab.min.z - 0.15f, nose - 0.1f}, 0.28f);

  look.exhausts = {{tip, Euler(-90, 0, 0)}};
  look.flagMount = {cab.max.x - 0.1f, cab.max.y, cab.min.z + 0.1f};
  look.airIntake = {-cab.max.x + 0.12f, cab.max.y, cab.min.z};

  // The bonnet is left empty, so the part kit offers a sun visor and a wind deflector instead of a
  // scoop and vents, and puts the rally pods on the roof. The exhaust point given here is under
  // the tail, apart from the stack beside the cab.
  part_kit::OfferParts(size,
                       {.front = nose,
                        .rear = body.min.z,
                        .bumperY = body.min.y + 0.1f,
                        .halfWidth = half,
                        .sill = body.min.y,
                        .roof = {{-glass.halfWidth + glass.tumble, cab.max.y + 0.06f, glass.RoofRear()},
                                 {glass.halfWidth - glass.tumble, cab.max.y + 0.06f, glass.RoofFront()}},
                        .bonnet = {},
                        .exhaust = {0.6f, body.min.y - 0.05f, body.min.z + 0.3f},
                        .snorkelFoot = {half + 0.08f, cabOver.belt, cab.min.z + 0.15f},
                        .plateY = body.max.y - 0.34f,
                        .paintedBumpers = true},
                       look);
}

}  // namespace content::vehicles
