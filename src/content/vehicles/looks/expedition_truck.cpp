// "Vh_100": the expedition truck. A cab over the front axle and a tall living box behind it on big tyres, with small
// windows, a door and ladder at the back, two spares, a snorkel and a roof tent.
#include "content/vehicles/looks/cab_over.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
using mesh::Axis;
namespace palette = mesh::palette;

namespace {

// Measured back from cab.max.z, because size.cab encloses the cab and the living box together.
// With cab.max.z at 2.4 the cab ends at 0.7 and the box begins at 0.6.
constexpr float kCabLength = 1.7f;
constexpr float kGap = 0.1f;  ///< Between the cab and the box.

/// The living box: a tall shell from the tail to just behind the cab, windows on its sides, a door at the back.
void DrawBox(const Dimensions& size, Look& look, float front) {
  const Bounds &body = size.body, &cab = size.cab;
  // The box takes its tail, top and sides from size.cab, but stands on the chassis at body.max.y.
  const float tail = cab.min.z, bottom = body.max.y, top = cab.max.y, half = cab.max.x;
  // Points are (z, y), going round from the lower tail corner. The top corners are cut off, by 0.1
  // in front and 0.06 at the back, so the flat roof is shorter than the box.
  const mesh::Outline side{{tail, bottom},      {front, bottom},     {front, top - 0.1f},
                           {front - 0.1f, top}, {tail + 0.06f, top}, {tail, top - 0.06f}};
  Builder& paint = look.shell.paint.Paint(kWhite);
  ForDents(paint, paint.Extrude(side, Axis::kX, -half, half, 0.06f), PanelEdge(size));
  // A dark band at the waist, as on a coachbuilt body.
  look.shell.trim.Paint(kPlastic).Mirrored([&] {
    look.shell.trim.Box({half + 0.005f, bottom + 0.12f, (tail + front) / 2}, {0.02f, 0.08f, front - tail - 0.1f});
  });
  for (const float s : {-1.f, 1.f}) {
    // Both windows are placed from the front and are 0.9 long, so the rear one ends 2.95 behind
    // it; a shorter box would leave it hanging past the tail.
    for (const float z : {front - 0.9f, front - 2.5f}) {
      const float x = s * (half + 0.005f), y = (bottom + top) / 2 + 0.15f;
      look.shell.trim.Paint(kPlastic).Box({x, y, z}, {0.03f, 0.5f, 0.9f});
      // The frame's outer face is 0.015 from x and the glass 0.018, so the pane lies just in front
      // of the frame and isn't hidden in it. It is 0.05 smaller all round.
      look.AddPane().Plate({{x + s * 0.018f, y - 0.2f, z - 0.4f},
                            {x + s * 0.018f, y - 0.2f, z + 0.4f},
                            {x + s * 0.018f, y + 0.2f, z + 0.4f},
                            {x + s * 0.018f, y + 0.2f, z - 0.4f}},
                           0.015f);
    }
  }
  // The back door, with its own window, and the ladder beside it.
  HingedPart& door = look.hinged.emplace_back(HingedPart{.name = "BackDoor",
                                                         .kind = HingedPart::Kind::kBoot,
                                                         .hinge = {-0.05f, (bottom + top) / 2, tail - 0.01f},
                                                         .axis = kUp,
                                                         .openAngle = 90.f});
  // The panel runs from x = -0.04 to 0.64, just beside the hinge at -0.05. That leaves the ladder,
  // between -0.75 and -0.35, on the far side of the hinge.
  door.panel.paint.Paint(kWhite)
      .Box({0.3f, (bottom + top) / 2 + 0.05f, tail - 0.025f}, {0.68f, top - bottom - 0.4f, 0.04f})
      .Subdivide(kPanelEdge);
  // The glass belongs to the door's own pane, so it swings with the door.
  door.pane.Plate({{0.1f, top - 0.7f, tail - 0.05f},
                   {0.5f, top - 0.7f, tail - 0.05f},
                   {0.5f, top - 0.35f, tail - 0.05f},
                   {0.1f, top - 0.35f, tail - 0.05f}},
                  0.015f);
  DoorHandle(door.panel.chrome, {0.55f, bottom + 0.8f, tail - 0.05f}, 0);
  Builder& steel = look.shell.trim.Paint(palette::kSteel);
  // Drawn into the shell, so the ladder stays in place when the door opens.
  for (const float x : {-0.75f, -0.35f})
    steel.Beam({x, bottom - 0.4f, tail - 0.08f}, {x, top + 0.1f, tail - 0.08f}, {0.04f, 0.04f});
  // Rungs stop below the roof while the rails go on 0.1 above it. A bottom of 1.0 and a top of 2.9
  // give six rungs, from 0.7 to 2.7.
  for (float y = bottom - 0.3f; y < top; y += 0.4f)
    steel.Beam({-0.75f, y, tail - 0.08f}, {-0.35f, y, tail - 0.08f}, {0.03f, 0.03f});
}

}  // namespace

// The chassis slab runs the whole length; on it stand the box at the back and the cab in front,
// with kGap between them.
void DrawExpeditionTruck(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, nose = body.max.z, tail = body.min.z;
  const float cabTail = cab.max.z - kCabLength;

  const Side side{.top = {{tail, body.max.y}, {nose, body.max.y}},
                  .sill = body.min.y,
                  .tailChin = 0.05f,
                  .noseChin = 0.04f,
                  .archClearance = 0.09f};
  Slab(look.shell, size, side, half, 0.05f, true);
  ArchWells(look.shell, size, body.min.y, side.archClearance);
  DrawBox(size, look, cabTail - kGap);

  // The cab is lower than the box by 0.25 and narrower by 0.04 on each side, so the box stands
  // proud of it all round.
  const CabOver cabOver{.bottom = body.max.y,
                        .belt = body.max.y + 0.55f,
                        .roof = cab.max.y - 0.25f,
                        .tail = cabTail,
                        .nose = cab.max.z,
                        .halfWidth = cab.max.x - 0.04f,
                        .rake = 0.18f,
                        .faceLean = 0.06f,
                        .doorRear = cab.max.z - 1.0f,
                        .openBack = true};
  const Glasshouse glass = DrawCabOver(size, cabOver, look);
  CabSteps(look.shell, half, {cab.max.z - 0.75f, cab.max.z - 0.35f}, body.min.y + 0.05f, body.min.y + 0.35f);

  const float face = cab.max.z - 0.01f;
  Grille(look.shell, {0, body.max.y + 0.28f, face}, {1.1f, 0.36f}, 4, 1);
  RoundHeadlamps(look, {0.78f, body.max.y + 0.25f, face + 0.01f}, 0.12f, 0.24f);
  // Spares on both sides of the box, over the rear axle; the back carries the ladder and the door.
  for (const float s : {-1.f, 1.f}) {
    // The spare is drawn 0.8 of a wheel's width thick, so half of it is 0.4; setting the centre
    // 0.42 out keeps it just clear of the box wall.
    const Vec3 at{s * (cab.max.x + size.wheelWidth * 0.42f), body.max.y + size.wheelRadius + 0.25f,
                  -size.wheelbase / 2};
    // Both objects must live until the end of the loop's body: while they do, the builders draw in
    // the spare's own space. That is why SpareWheel gets an empty position, and the turn faces the
    // wheel outward on either side.
    auto trim = look.shell.trim.At(at, {0, -s * 90.f, 0});
    auto chrome = look.shell.chrome.At(at, {0, -s * 90.f, 0});
    SpareWheel(look.shell, {}, size.wheelRadius * 0.9f, size.wheelWidth * 0.8f);
  }
  RearClusters(look, {half - 0.12f, body.max.y - 0.25f, tail - 0.005f}, {0.12f, 0.1f}, false);
  Winch(look.shell, size.winch, 0.6f);
  HitchReceiver(look.shell, size.hitch, tail);
  Frame(look.interior.trim, size, body.min.y, 0.55f, {tail + 0.1f, nose - 0.1f}, 0.26f);
  // One point serves the pipe, the exhaust position and the part kit, so a replacement tail pipe
  // lands on the stock one.
  const Vec3 tip{0.7f, body.min.y - 0.12f, tail + 0.1f};
  ExhaustPipe(look.interior.trim, tip, 2.0f, body.min.y - 0.14f);

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  look.flagMount = {-cab.max.x + 0.12f, cab.max.y, tail + 0.2f};
  look.airIntake = {half + 0.1f, cab.max.y - 0.1f, cab.max.z - 0.1f};

  // The roof here is the box's alone: it ends 0.1 behind the box's front, where the cut corner
  // begins, so the tent and the other roof parts rest on the flat. The snorkel, too, takes its
  // height from this roof and rises past the lower cab.
  part_kit::OfferParts(
      size,
      {.front = nose,
       .rear = tail,
       .bumperY = body.min.y + 0.12f,
       .halfWidth = half,
       .sill = body.min.y,
       .roof = {{-cab.max.x + 0.06f, cab.max.y, tail + 0.05f}, {cab.max.x - 0.06f, cab.max.y, cabTail - kGap - 0.1f}},
       .bonnet = {},
       .exhaust = tip,
       .snorkelFoot = {half + 0.08f, cabOver.belt - 0.1f, cab.max.z - 0.3f},
       .plateY = body.max.y - 0.2f,
       .stockRoof = part_kit::Roof::kTent,
       .stockFront = part_kit::FrontBumper::kWinchPlate,
       .stockRear = part_kit::RearBumper::kStep,
       .stockSnorkel = true},
      look);
}

}  // namespace content::vehicles
