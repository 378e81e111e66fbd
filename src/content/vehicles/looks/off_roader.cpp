// "Vh_0": a short classic four-by-four. Flat panels, an upright screen, round lamps in a slotted grille, a side-hung
// rear door that carries the spare wheel, a roof rack and a winch in its bumper.
#include "content/vehicles/looks/body_kit.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
namespace palette = mesh::palette;

// The waist, at body.max.y, is the line everything shares: the slab's top, the foot of the glass,
// the tops of the doors and the bonnet are all set from it.
void DrawOffRoader(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  // The panels are drawn 0.03 inside the body's bounds on each side.
  const float half = body.max.x - 0.03f, waist = body.max.y;
  const float tail = body.min.z, nose = body.max.z;

  // The top line is given as (z, height) from tail to nose, dropping 0.04 at the tail and 0.06 at
  // the nose to break the square corners.
  const Side side{
      .top = {{tail, waist - 0.04f}, {tail + 0.04f, waist}, {nose - 0.05f, waist - 0.01f}, {nose, waist - 0.07f}},
      .sill = body.min.y,
      .tailChin = 0.03f,
      .noseChin = 0.05f};
  Slab(look.shell, size, side, half);
  ArchWells(look.shell, size, body.min.y, side.archClearance);

  // Two posts divide each side into three windows. The front post, at -0.42, is also the rear edge
  // of the door below, so the two values must change together.
  const Glasshouse glass{.belt = waist,
                         .roof = cab.max.y - 0.07f,
                         .tail = cab.min.z,
                         .nose = cab.max.z,
                         .halfWidth = cab.max.x,
                         .tumble = 0.04f,
                         .rake = 0.14f,
                         .rearRake = 0.02f,
                         .posts = {tail + 0.75f, -0.42f},
                         .pillar = 0.09f};
  glass.DrawFrame(look.shell);
  look.AddPane().Plate(glass.Windscreen(), 0.02f);
  look.AddPane().Plate(glass.RearWindow(), 0.02f);
  for (const float s : {-1.f, 1.f}) {
    const std::vector<mesh::Path> windows = glass.SideWindows(s);
    // The two rear windows are fixed glass. The third is handed to AddDoor, so that it opens with
    // the door.
    Glaze(look, {windows[0], windows[1]});
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, half, {-0.42f, cab.max.z + 0.02f}, {body.min.y + 0.06f, waist},
            windows[2]);
  }
  // Starts 0.03 ahead of the cab's front and stops 0.03 short of the nose, which leaves a seam at
  // each end.
  AddBonnet(look, waist - 0.01f, half - 0.06f, {cab.max.z + 0.03f, nose - 0.03f});

  // The rear door, hung on its right edge, with the spare wheel on it.
  HingedPart& door = look.hinged.emplace_back(HingedPart{.name = "RearDoor",
                                                         .kind = HingedPart::Kind::kBoot,
                                                         .hinge = {0.5f, waist - 0.3f, tail - 0.01f},
                                                         .axis = kUp,
                                                         .openAngle = -80.f});
  // The panel is 1.0 wide about the middle, so its right edge is at the hinge, x = 0.5. The
  // opening angle is negative because the door extends to the left of its hinge; one hung on its
  // left edge needs a positive angle to swing the same way.
  door.panel.paint.Paint(kWhite)
      .Box({0, waist - 0.3f, tail - 0.02f}, {1.0f, 0.56f, 0.035f}, 0.012f)
      .Subdivide(kPanelEdge);
  // At x = -0.4, near the free edge and away from the hinge.
  DoorHandle(door.panel.chrome, {-0.4f, waist - 0.12f, tail - 0.04f}, 0);
  // Drawn into the door's panel, so the wheel swings with it. The 0.17 must stay more than half
  // the spare's width, or the wheel sinks into the door.
  SpareWheel(door.panel, {0, waist - 0.3f, tail - 0.17f}, size.wheelRadius * 0.88f, size.wheelWidth * 0.8f);

  // Front: a slotted grille between round lamps.
  const float face = nose - 0.03f;
  Grille(look.shell, {0, waist - 0.24f, face + 0.02f}, {0.62f, 0.26f}, 5, 1);
  RoundHeadlamps(look, {0.56f, waist - 0.26f, face + 0.02f}, 0.1f, 0.17f);
  RearClusters(look, {0.66f, waist - 0.16f, tail - 0.005f}, {0.1f, 0.07f});
  Mirrors(look.shell, {half, waist + 0.06f, cab.max.z - 0.1f}, 0.14f);
  look.shell.trim.Paint(palette::kIron).Mirrored([&] {  // Hinges of the bonnet and the doors show, as on the old ones.
    // Set just behind the door's front edge, at cab.max.z + 0.02, and outside the panels so that
    // they show.
    look.shell.trim.Box({half + 0.04f, waist - 0.2f, cab.max.z + 0.01f}, {0.03f, 0.08f, 0.06f});
    look.shell.trim.Box({half + 0.04f, body.min.y + 0.22f, cab.max.z + 0.01f}, {0.03f, 0.08f, 0.06f});
  });
  Winch(look.shell, size.winch, 0.5f);
  HitchReceiver(look.shell, size.hitch, tail);

  // Inside and under.
  CabFloor(look.interior.trim, waist, cab.max.x - 0.05f, {cab.min.z, cab.max.z});
  Seat(look.interior.trim, size.seat, 0.48f, palette::kLeather);
  // Multiplying by -1 in x alone mirrors the seat to the other side at the same height and
  // distance.
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1}, 0.48f, palette::kLeather);
  Bench(look.interior.trim, {0, size.seat.y, size.seat.z - 0.9f}, 1.3f);
  Dashboard(look.interior.trim, size, cab.max.x - 0.06f, cab.max.z - 0.1f, waist + 0.16f);
  Frame(look.interior.trim, size, body.min.y, 0.42f, {tail + 0.1f, nose - 0.1f});
  // Shared by the drawn pipe, the exhaust point and the part kit, so all three stay together; it
  // ends 0.02 behind the tail.
  const Vec3 tip{0.45f, body.min.y - 0.1f, tail - 0.02f};
  ExhaustPipe(look.interior.trim, tip, 0.8f, body.min.y - 0.12f);
  SteeringWheel(look.steeringWheel);

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  look.flagMount = {-cab.max.x + 0.08f, cab.max.y, cab.min.z + 0.15f};
  look.airIntake = {0, waist + 0.05f, nose - 0.5f};

  // The rear face is moved out by 0.04 because the door's outer side is at tail - 0.0375; measured
  // from the tail itself, a number plate would be sunk in the door. The bonnet is filled in, so a
  // scoop and vents are offered and the rally pods go on the bonnet, not the roof.
  part_kit::Fitting fitting{.front = nose,
                            .rear = tail - 0.04f,  // On the rear door.
                            .bumperY = body.min.y + 0.12f,
                            .halfWidth = half,
                            .sill = body.min.y,
                            .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                                     {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
                            .bonnet = {{-half, waist, cab.max.z}, {half, waist, nose}},
                            .exhaust = tip,
                            .snorkelFoot = {half + 0.05f, waist + 0.02f, cab.max.z + 0.2f},
                            .plateY = body.min.y + 0.28f,
                            .stockRoof = part_kit::Roof::kRack,
                            .stockFront = part_kit::FrontBumper::kWinchPlate,
                            .stockRear = part_kit::RearBumper::kTube};
  part_kit::OfferParts(size, fitting, look);
}

}  // namespace content::vehicles
