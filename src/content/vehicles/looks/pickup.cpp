// "Vh_4": a full-size pickup. A long bonnet over a wide chrome grille, a crew cab with four doors, and an open bed
// with a drop-down tailgate.
#include "content/vehicles/looks/body_kit.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

namespace {

// DrawBed and DrawPickup both take the floor as the body's top less this depth, so the step in the
// shell's outline and the bed built on it move together.
constexpr float kBedDepth = 0.3f;  ///< From the top of its sides to its floor.
constexpr float kBedWall = 0.06f;

// Builds the bed on the low deck that the shell's outline leaves behind the cab. Half reaches the
// outer faces of the sides, and front is the z where the bed meets the cab.
void DrawBed(const Dimensions& size, Look& look, float half, float front) {
  const Bounds& body = size.body;
  const float floor = body.max.y - kBedDepth, tail = body.min.z, length = front - tail;
  look.shell.paint.Paint(kWhite).Mirrored([&] {
    look.shell.paint
        .Box({half - kBedWall / 2, floor + kBedDepth / 2, tail + length / 2}, {kBedWall, kBedDepth, length}, 0.015f)
        .Subdivide(kPanelEdge);
  });
  // Caps for the sides: raised by half their 0.016 height, they rest on the wall tops, and they
  // overhang each face by 5 mm.
  look.shell.trim.Paint(kPlastic).Mirrored([&] {
    look.shell.trim.Box({half - kBedWall / 2, body.max.y + 0.008f, tail + length / 2},
                        {kBedWall + 0.01f, 0.016f, length});
  });
  // The floor, ribbed, and the wheel tubs.
  look.interior.trim.Paint(palette::kSoot)
      .Box({0, floor + 0.005f, tail + length / 2}, {half * 2 - kBedWall * 2, 0.01f, length});
  // Starting at x = -0.65, six ribs 0.26 apart end at -0.65 + 5 * 0.26 = 0.65, so they lie evenly
  // about the middle. Each sinks 1 mm into the floor sheet, which leaves no gap under it.
  look.interior.trim.Paint(kPlastic).Row(6, {0.26f, 0, 0}, [&] {
    look.interior.trim.Box({-0.65f, floor + 0.018f, tail + length / 2}, {0.05f, 0.018f, length - 0.04f});
  });
  // The tubs stand against the inner faces of the sides, centred on the rear axle, half a
  // wheelbase behind the origin.
  look.interior.trim.Mirrored([&] {
    look.interior.trim.Box({half - kBedWall - 0.14f, floor + 0.08f, -size.wheelbase / 2}, {0.28f, 0.16f, 1.0f});
  });

  // The hinge lies on the panel's bottom edge, midway through its 4 cm thickness; move one and the
  // other must follow.
  HingedPart& gate = look.hinged.emplace_back(HingedPart{.name = "Tailgate",
                                                         .kind = HingedPart::Kind::kBoot,
                                                         .hinge = {0, floor - 0.02f, tail + 0.02f},
                                                         .axis = kRight,
                                                         .openAngle = -85.f});
  // From floor - 0.02 the height of 0.3 + 0.02 ends level with the body's top. Each end stops 0.1
  // short of the outer face, which clears the 0.06 wall by 0.04.
  gate.panel.paint.Paint(kWhite)
      .Box({0, floor - 0.02f + (kBedDepth + 0.02f) / 2, tail + 0.02f}, {half * 2 - 0.2f, kBedDepth + 0.02f, 0.04f},
           0.012f)
      .Subdivide(kPanelEdge);
  gate.panel.trim.Paint(kPlastic).Box({0, body.max.y - 0.08f, tail - 0.001f}, {0.26f, 0.05f, 0.02f}, 0.01f);
}

}  // namespace

void DrawPickup(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, waist = body.max.y, floor = waist - kBedDepth;
  const float tail = body.min.z, nose = body.max.z, cabRear = cab.min.z - 0.04f;

  // Runs from tail to nose. The two points at cabRear share a z and make the upright step from bed
  // floor to waist; at waist height throughout, the shell would fill the bed.
  const Side side{.top = {{tail, floor - 0.02f},
                          {tail + 0.03f, floor},
                          {cabRear, floor},
                          {cabRear, waist},
                          {nose - 0.08f, waist - 0.02f},
                          {nose, waist - 0.1f}},
                  .sill = body.min.y,
                  .tailChin = 0.04f,
                  .noseChin = 0.05f};
  Slab(look.shell, size, side, half);
  ArchWells(look.shell, size, body.min.y, side.archClearance);
  DrawBed(size, look, half, cabRear);

  // The single post at z = 0.02 splits each side into two windows, and the doors below meet at the
  // same z, so change them together.
  const Glasshouse glass{.belt = waist,
                         .roof = cab.max.y - 0.07f,
                         .tail = cab.min.z,
                         .nose = cab.max.z,
                         .halfWidth = cab.max.x,
                         .tumble = 0.07f,
                         .rake = 0.36f,
                         .rearRake = 0.03f,
                         .posts = {0.02f}};
  glass.DrawFrame(look.shell);
  look.AddPane().Plate(glass.Windscreen(), 0.02f);
  look.AddPane().Plate(glass.RearWindow(), 0.02f);
  for (const float s : {-1.f, 1.f}) {
    // The rear window comes first, so windows[0] goes to the rear door and windows[1] to the front
    // one.
    const std::vector<mesh::Path> windows = glass.SideWindows(s);
    const float bottom = body.min.y + 0.08f;
    AddDoor(look, s < 0 ? "LeftRearDoor" : "RightRearDoor", s, half, {cab.min.z, 0.02f}, {bottom, waist}, windows[0]);
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, half, {0.02f, cab.max.z + 0.03f}, {bottom, waist}, windows[1]);
  }
  // Starts 1 cm ahead of the front doors' edge and ends where the side outline begins to drop to
  // the nose.
  AddBonnet(look, waist - 0.015f, half - 0.05f, {cab.max.z + 0.04f, nose - 0.08f});

  Grille(look.shell, {0, waist - 0.3f, NoseAt(side, waist - 0.3f) + 0.01f}, {0.86f, 0.3f}, 4, 1, true);
  FlatHeadlamps(look, {0.66f, waist - 0.26f, NoseAt(side, waist - 0.2f) + 0.01f}, {0.24f, 0.13f}, 0.17f);
  // Set outboard of the tailgate's ends, on the body, so the lamps stay put when it opens.
  RearClusters(look, {half - 0.045f, waist - 0.07f, tail - 0.005f}, {0.07f, 0.075f});
  Mirrors(look.shell, {half, waist + 0.05f, cab.max.z - 0.15f}, 0.16f, 0.2f);
  HitchReceiver(look.shell, size.hitch, tail);

  CabFloor(look.interior.trim, waist, cab.max.x - 0.06f, {cab.min.z, cab.max.z});
  Seat(look.interior.trim, size.seat);
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1});
  Bench(look.interior.trim, {0, size.seat.y, cab.min.z + 0.3f}, 1.4f);
  Dashboard(look.interior.trim, size, cab.max.x - 0.08f, cab.max.z - 0.08f, waist + 0.16f);
  Frame(look.interior.trim, size, body.min.y, 0.45f, {tail + 0.1f, nose - 0.15f});
  // One point serves the pipe, the exhaust outlet and the part kit, so a replacement tip lands
  // where the stock one was.
  const Vec3 tip{0.55f, body.min.y - 0.08f, tail + 0.05f};
  ExhaustPipe(look.interior.trim, tip, 1.2f, body.min.y - 0.1f);
  SteeringWheel(look.steeringWheel);

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  // The middle of the left bed side's top, as 0.03 is half of kBedWall.
  look.flagMount = {-half + 0.03f, waist, tail + 0.1f};
  look.airIntake = {0, waist + 0.05f, nose - 0.6f};

  // Stock choices not named here keep Fitting's defaults: bare roof, plain front bumper, no
  // snorkel, unpainted bumpers. The roof narrows by the glasshouse's tumble on each side, so roof
  // parts fit the top and not the wider belt.
  part_kit::OfferParts(size,
                       {.front = nose,
                        .rear = tail,
                        .bumperY = body.min.y + 0.12f,
                        .halfWidth = half,
                        .sill = body.min.y,
                        .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                                 {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
                        .bonnet = {{-half, waist, cab.max.z}, {half, waist, nose - 0.1f}},
                        .exhaust = tip,
                        .snorkelFoot = {half + 0.05f, waist + 0.02f, cab.max.z + 0.25f},
                        .plateY = body.min.y + 0.3f,
                        .stockRear = part_kit::RearBumper::kStep,
                        .stockFlares = true},
                       look);
}

}  // namespace content::vehicles
