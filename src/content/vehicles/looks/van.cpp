// "Vh_5": a tall panel van. A short sloping nose, a steep screen, windows only up front, a sliding side door on its
// rail, and two barn doors at the back.
#include "content/vehicles/looks/body_kit.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

namespace {

// The rear edge of the sliding door, as a z with forward positive. The glasshouse post, the door
// window and the front end of the rail are all placed from it, so they move together.
constexpr float kSlidingDoorRear = -0.95f;
constexpr float kCabPost = 0.25f;  ///< Behind the front doors.

/// The closed sides and back above the waist: the van carries its load out of sight.
void DrawLoadBox(const Glasshouse& glass, Look& look) {
  Builder& paint = look.shell.paint.Paint(kWhite);
  for (const float s : {-1.f, 1.f}) {
    // One plate closes a whole side from the tail to the cab post, running from the waist at 0 to
    // the roof at 1. The back is filled by the barn doors that DrawVan hangs.
    const mesh::Path side{glass.On(s, glass.tail, 0), glass.On(s, kCabPost, 0), glass.On(s, kCabPost, 1),
                          glass.On(s, glass.tail, 1)};
    paint.Plate(side, 0.04f).Subdivide(kPanelEdge);
  }
}

}  // namespace

// Builds the van from the lower body up. The profile and the glasshouse are set first because
// later steps measure from them: the lamps ask the profile for the nose, and the roof area asks
// the glasshouse for its ends.
void DrawVan(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, waist = body.max.y;
  const float tail = body.min.z, nose = body.max.z;

  const Side side{.top = {{tail, waist}, {cab.max.z, waist}, {nose - 0.12f, waist - 0.1f}, {nose, waist - 0.22f}},
                  .sill = body.min.y,
                  .tailChin = 0.03f,
                  .noseChin = 0.1f};
  Slab(look.shell, size, side, half, 0.04f, true);
  ArchWells(look.shell, size, body.min.y, side.archClearance);

  // Two posts cut each side into three windows, counted from the tail. Only the last, ahead of
  // kCabPost, becomes glass here; DrawLoadBox covers the other two.
  const Glasshouse glass{.belt = waist,
                         .roof = cab.max.y - 0.07f,
                         .tail = cab.min.z,
                         .nose = cab.max.z,
                         .halfWidth = cab.max.x,
                         .tumble = 0.03f,
                         .rake = 0.55f,
                         .rearRake = 0.01f,
                         .posts = {kSlidingDoorRear, kCabPost},
                         .pillar = 0.09f};
  glass.DrawFrame(look.shell);
  DrawLoadBox(glass, look);
  look.AddPane().Plate(glass.Windscreen(), 0.02f);
  const float bottom = body.min.y + 0.06f;
  for (const float s : {-1.f, 1.f}) {
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, half, {kCabPost, cab.max.z + 0.02f}, {bottom, waist},
            glass.SideWindows(s)[2]);
  }
  // The sliding door runs on a rail along the side, to the back.
  const mesh::Path slidingWindow =
      Inset({glass.On(1, kSlidingDoorRear + 0.4f, 0.25f), glass.On(1, kCabPost - 0.08f, 0.25f),
             glass.On(1, kCabPost - 0.08f, 0.85f), glass.On(1, kSlidingDoorRear + 0.4f, 0.85f)},
            0.02f);
  // Only the right side (1) gets this door. It ends 0.04 short of the cab post, leaving a gap to
  // the front door. Its window starts 0.4 ahead of the door's rear edge, so before the inset it
  // spans z -0.55 to 0.17.
  AddDoor(look, "SlidingDoor", 1, half, {kSlidingDoorRear, kCabPost - 0.04f}, {bottom, waist}, slidingWindow);
  // The rail is centred between the tail and the door but 0.1 shorter than that distance, so it
  // stops 0.05 short at both ends. With a tail at -2.2 it runs from -2.15 to -1.0.
  look.shell.trim.Paint(kPlastic).Box({half + 0.02f, waist - 0.04f, (tail + kSlidingDoorRear) / 2},
                                      {0.03f, 0.03f, kSlidingDoorRear - tail - 0.1f});

  // Barn doors at the back, each with a window, hung at the outer edges.
  for (const float s : {-1.f, 1.f}) {
    const float outer = glass.halfWidth - 0.06f;
    // The angle changes sign with the side because the hinges are on opposite edges: -100 on the
    // right and 100 on the left both swing the free edge out behind the van.
    HingedPart& door =
        look.hinged.emplace_back(HingedPart{.name = s < 0 ? "LeftBackDoor" : "RightBackDoor",
                                            .kind = HingedPart::Kind::kBoot,
                                            .hinge = {s * outer, (bottom + glass.roof) / 2, tail - 0.01f},
                                            .axis = kUp,
                                            .openAngle = -s * 100.f});
    // Panel and glass are placed in the van's own coordinates with the door shut, not from the
    // hinge. The panel runs from 0.015 beside the centre line to 0.005 short of the hinge, which
    // leaves a seam of 0.03 between the doors.
    door.panel.paint.Paint(kWhite)
        .Box({s * (outer / 2 + 0.005f), (bottom + 0.14f + glass.roof) / 2, tail - 0.025f},
             {outer - 0.02f, glass.roof - bottom - 0.16f, 0.035f}, 0.012f)
        .Subdivide(kPanelEdge);
    // The panel's outer face is at tail - 0.0425, so the glass is set slightly behind it to stay
    // visible.
    door.pane.Plate({{s * 0.08f, glass.roof - 0.45f, tail - 0.045f},
                     {s * (outer - 0.08f), glass.roof - 0.45f, tail - 0.045f},
                     {s * (outer - 0.08f), glass.roof - 0.08f, tail - 0.045f},
                     {s * 0.08f, glass.roof - 0.08f, tail - 0.045f}},
                    0.015f);
    DoorHandle(door.panel.chrome, {s * 0.08f, waist - 0.1f, tail - 0.045f}, 0);
  }
  AddBonnet(look, waist - 0.01f, half - 0.08f, {cab.max.z + 0.03f, nose - 0.12f}, 0.09f);
  // A header over the doors, reaching 0.05 above and below the roof line, hides the joint where
  // they stop 0.01 under it.
  look.shell.paint.Paint(kWhite).Box({0, glass.roof, tail - 0.01f}, {glass.halfWidth * 2, 0.1f, 0.03f});

  // The nose slopes, so its z depends on the height. Grille and lamps each look it up near their
  // own height and stand 0.01 ahead of it, which keeps them on the surface if the profile changes.
  Grille(look.shell, {0, waist - 0.36f, NoseAt(side, waist - 0.3f) + 0.01f}, {0.8f, 0.18f}, 3, 1);
  FlatHeadlamps(look, {0.62f, waist - 0.32f, NoseAt(side, waist - 0.26f) + 0.01f}, {0.26f, 0.14f}, 0.2f);
  RearClusters(look, {half - 0.05f, waist + 0.1f, tail - 0.005f}, {0.08f, 0.1f});
  Mirrors(look.shell, {half, waist + 0.1f, cab.max.z - 0.2f}, 0.16f, 0.24f);
  Winch(look.shell, size.winch, 0.5f);
  HitchReceiver(look.shell, size.hitch, tail);

  CabFloor(look.interior.trim, waist, cab.max.x - 0.06f, {kCabPost - 0.5f, cab.max.z});
  // The bulkhead stands just behind the rear end of the cab floor, from waist to roof, and shuts
  // off the view into the undrawn load space.
  look.interior.trim.Paint(palette::kIron)
      .Box({0, (waist + glass.roof) / 2, kCabPost - 0.55f}, {cab.max.x * 2 - 0.1f, glass.roof - waist, 0.04f});
  Seat(look.interior.trim, size.seat, 0.5f, palette::kCharcoal.Shaded(1.3f));
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1}, 0.5f, palette::kCharcoal.Shaded(1.3f));
  Dashboard(look.interior.trim, size, cab.max.x - 0.08f, cab.max.z - 0.05f, waist + 0.2f);
  Frame(look.interior.trim, size, body.min.y, 0.45f, {tail + 0.1f, nose - 0.15f});
  // The pipe, the exhaust outlet and the part kit share this point, so the smoke stays at the end
  // of the pipe.
  const Vec3 tip{-0.6f, body.min.y - 0.06f, tail + 0.05f};
  ExhaustPipe(look.interior.trim, tip, 1.0f, body.min.y - 0.08f);
  SteeringWheel(look.steeringWheel);
  look.steeringWheelTilt = 40.f;

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  look.flagMount = {-glass.halfWidth + 0.1f, cab.max.y, tail + 0.15f};
  look.airIntake = {0, waist, nose - 0.4f};

  // The roof area is narrowed by the tumble on both sides, because the walls lean inwards and the
  // roof is narrower than the waist.
  part_kit::OfferParts(size,
                       {.front = nose - 0.03f,
                        .rear = tail - 0.045f,  // On the back doors.
                        .bumperY = body.min.y + 0.2f,
                        .halfWidth = half,
                        .sill = body.min.y,
                        .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                                 {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
                        .bonnet = {},
                        .exhaust = tip,
                        .snorkelFoot = {half + 0.05f, waist + 0.02f, cab.max.z + 0.15f},
                        .plateY = body.min.y + 0.36f},
                       look);
}

}  // namespace content::vehicles
