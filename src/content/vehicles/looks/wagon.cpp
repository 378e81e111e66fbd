// "Vh_2": a long-roof estate, low and lean. A sloping bonnet and a raked screen, four doors, a quarter window behind
// them, roof rails and a top-hinged hatch that carries the rear window.
#include "content/vehicles/looks/body_kit.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

// Builds the estate from the lower body up, then the glass, the opening parts, the trim and the
// cabin. The mounting points come last, since they reuse the profile, the glasshouse and the
// exhaust tip worked out on the way.
void DrawWagon(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.03f, waist = body.max.y;
  const float tail = body.min.z, nose = body.max.z;

  // The points run from tail to nose: a small chamfer at the back, a level waist up to the screen,
  // then a bonnet line that falls 0.12 and drops another 0.08 over the last 0.16. The arch
  // clearance is passed on to ArchWells so that the wells match the body's arches.
  const Side side{.top = {{tail, waist - 0.06f},
                          {tail + 0.06f, waist},
                          {cab.max.z, waist},
                          {nose - 0.16f, waist - 0.12f},
                          {nose, waist - 0.2f}},
                  .sill = body.min.y,
                  .tailChin = 0.08f,
                  .noseChin = 0.14f,
                  .archClearance = 0.06f};
  Slab(look.shell, size, side, half, 0.05f);
  ArchWells(look.shell, size, body.min.y, side.archClearance);

  // The posts at -1.15 and -0.02 are also written out as door edges in the loop below. Change them
  // together, or the doors no longer line up with their windows.
  const Glasshouse glass{.belt = waist,
                         .roof = cab.max.y - 0.06f,
                         .tail = cab.min.z,
                         .nose = cab.max.z,
                         .halfWidth = cab.max.x,
                         .tumble = 0.1f,
                         .rake = 0.62f,
                         .rearRake = 0.14f,
                         .posts = {-1.15f, -0.02f},
                         .pillar = 0.07f};
  glass.DrawFrame(look.shell, 0.06f);
  look.AddPane().Plate(glass.Windscreen(), 0.02f);
  for (const float s : {-1.f, 1.f}) {
    const std::vector<mesh::Path> windows = glass.SideWindows(s);
    // The two posts give three windows, counted from the tail. The quarter window is fixed glass;
    // the other two are handed to the doors so that they swing with them.
    Glaze(look, {windows[0]});
    const float bottom = body.min.y + 0.07f;
    AddDoor(look, s < 0 ? "LeftRearDoor" : "RightRearDoor", s, half, {-1.15f, -0.02f}, {bottom, waist}, windows[1]);
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, half, {-0.02f, cab.max.z + 0.05f}, {bottom, waist}, windows[2]);
  }
  AddBonnet(look, waist - 0.005f, half - 0.1f, {cab.max.z + 0.06f, nose - 0.2f}, 0.11f);

  // The hatch hangs from the back of the roof and carries the rear window.
  HingedPart& hatch = look.hinged.emplace_back(HingedPart{.name = "Hatch",
                                                          .kind = HingedPart::Kind::kBoot,
                                                          .hinge = {0, glass.roof, glass.RoofRear()},
                                                          .axis = kRight,
                                                          .openAngle = 70.f});
  // The panel covers only the part below the glass, from waist - 0.38 to waist - 0.02.
  hatch.panel.paint.Paint(kWhite)
      .Box({0, waist - 0.2f, tail - 0.015f}, {half * 2 - 0.2f, 0.36f, 0.035f}, 0.012f)
      .Subdivide(kPanelEdge);
  hatch.panel.chrome.Paint(palette::kChrome).Box({0, waist - 0.1f, tail - 0.035f}, {0.5f, 0.03f, 0.015f});
  // This pane belongs to the hatch and not to the body's fixed glass, otherwise it would stay
  // behind when the hatch opens.
  hatch.pane.Plate(glass.RearWindow(), 0.02f);

  // Roof rails, as it leaves the factory.
  look.shell.trim.Paint(kPlastic).Mirrored([&] {
    // The roof is narrower than the waist by the tumble on each side, so that comes off before the
    // rail is set 0.08 in from the edge.
    const float x = glass.halfWidth - glass.tumble - 0.08f, y = cab.max.y + 0.04f;
    look.shell.trim.Beam({x, y, glass.RoofRear() + 0.1f}, {x, y, glass.RoofFront() - 0.1f}, {0.04f, 0.04f}, 0.01f);
    // The feet stand under the rail's two ends. They reach from 0.01 below cab.max.y to 0.04 above
    // it, the middle of the rail, so no gap shows at either joint.
    for (const float z : {glass.RoofRear() + 0.1f, glass.RoofFront() - 0.1f})
      look.shell.trim.Box({x, cab.max.y + 0.015f, z}, {0.05f, 0.05f, 0.1f}, 0.015f);
  });

  Grille(look.shell, {0, waist - 0.36f, NoseAt(side, waist - 0.3f) + 0.01f}, {0.7f, 0.14f}, 2, 1, true);
  FlatHeadlamps(look, {0.58f, waist - 0.3f, NoseAt(side, waist - 0.25f) + 0.01f}, {0.3f, 0.1f}, 0.2f);
  RearClusters(look, {half - 0.07f, waist - 0.08f, tail - 0.005f}, {0.1f, 0.07f});
  Mirrors(look.shell, {half, waist + 0.05f, cab.max.z - 0.2f}, 0.12f, 0.14f);
  HitchReceiver(look.shell, size.hitch, tail);

  // There is no bulkhead, so the floor runs the full length of the glasshouse and the load space
  // seen through the windows has a bottom.
  CabFloor(look.interior.trim, waist, cab.max.x - 0.06f, {cab.min.z, cab.max.z});
  Seat(look.interior.trim, size.seat, 0.5f, palette::kNavy);
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1}, 0.5f, palette::kNavy);
  // The bench takes its height from the front seats, and its z lies between the rear door's edges
  // at -1.15 and -0.02.
  Bench(look.interior.trim, {0, size.seat.y, -0.95f}, 1.35f);
  Dashboard(look.interior.trim, size, cab.max.x - 0.1f, cab.max.z - 0.1f, waist + 0.12f);
  Frame(look.interior.trim, size, body.min.y, 0.4f, {tail + 0.15f, nose - 0.2f}, 0.1f);
  const Vec3 tip{-0.55f, body.min.y - 0.04f, tail + 0.06f};
  ExhaustPipe(look.interior.trim, tip, 1.0f, body.min.y - 0.06f);
  SteeringWheel(look.steeringWheel);

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  look.flagMount = {-glass.halfWidth + glass.tumble + 0.1f, cab.max.y, glass.RoofRear() + 0.15f};
  look.airIntake = {0, waist, nose - 0.4f};

  // Unlike the roof, the bonnet area is given by hand. It stays within the ends of the panel from
  // AddBonnet, starting 0.04 further forward and stopping 0.1 earlier, so keep it in step with
  // that call.
  part_kit::OfferParts(
      size,
      {.front = nose - 0.04f,
       .rear = tail,
       .bumperY = body.min.y + 0.12f,
       .halfWidth = half,
       .sill = body.min.y,
       .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
       .bonnet = {{-half + 0.1f, waist - 0.04f, cab.max.z + 0.1f}, {half - 0.1f, waist - 0.04f, nose - 0.3f}},
       .exhaust = tip,
       .snorkelFoot = {half + 0.05f, waist + 0.01f, cab.max.z + 0.25f},
       .plateY = body.min.y + 0.3f,
       .paintedBumpers = true},
      look);
}

}  // namespace content::vehicles
