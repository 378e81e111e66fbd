/*
 * Builds a truck's cab from the ground up: a solid lower block, a Glasshouse standing on it, then
 * doors, mirrors and the interior. The block, the glass and the dashboard share one z for the face
 * at the waist, so that they meet there. The glasshouse is returned for the caller to build on,
 * and the flap and the steps are added by separate calls.
 */
#include "content/vehicles/looks/cab_over.h"

namespace content::vehicles::body_kit {
using namespace engine;
using mesh::Axis;
namespace palette = mesh::palette;

Glasshouse DrawCabOver(const Dimensions& size, const CabOver& cab, Look& look) {
  // The block leans back from `nose` at the bottom to this at the belt, where the windscreen takes
  // over.
  const float face = cab.nose - cab.faceLean;
  const mesh::Outline lower{{cab.tail, cab.bottom}, {cab.nose, cab.bottom}, {face, cab.belt}, {cab.tail, cab.belt}};
  Builder& paint = look.shell.paint.Paint(kWhite);
  ForDents(paint, paint.Extrude(lower, Axis::kX, -cab.halfWidth, cab.halfWidth, 0.04f), PanelEdge(size));

  // A single post gives two windows on each side, which the loop below counts on: 0 behind the
  // door and 1 in it. No rear rake keeps the back upright, so the plate and pane there can use one
  // z.
  Glasshouse glass{.belt = cab.belt,
                   .roof = cab.roof,
                   .tail = cab.tail,
                   .nose = face,
                   .halfWidth = cab.halfWidth,
                   .tumble = 0.04f,
                   .rake = cab.rake,
                   .rearRake = 0.f,
                   .posts = {cab.doorRear},
                   .pillar = 0.1f,
                   .panelEdge = PanelEdge(size)};
  glass.DrawFrame(look.shell, 0.08f);
  look.AddPane().Plate(glass.Windscreen(), 0.02f);
  // The back of the cab is closed, with a small window.
  if (!cab.openBack) {
    look.shell.paint
        .Plate(
            {glass.On(1, cab.tail, 0), glass.On(-1, cab.tail, 0), glass.On(-1, cab.tail, 1), glass.On(1, cab.tail, 1)},
            0.04f)
        .Subdivide(kPanelEdge);
    // Laid on the outside of the plate, which has no hole cut for it. The roof must be more than
    // 0.32 above the belt for the pane to have any height.
    look.AddPane().Plate({{0.45f, cab.belt + 0.2f, cab.tail - 0.025f},
                          {-0.45f, cab.belt + 0.2f, cab.tail - 0.025f},
                          {-0.45f, cab.roof - 0.12f, cab.tail - 0.025f},
                          {0.45f, cab.roof - 0.12f, cab.tail - 0.025f}},
                         0.015f);
  }
  for (const float s : {-1.f, 1.f}) {
    const std::vector<mesh::Path> windows = glass.SideWindows(s);
    if (cab.rearWindows) {
      Glaze(look, {windows[0]});
    } else {
      const mesh::Path& w = windows[0];
      // A negative inset grows the window back by 4 of the 4.5 cm it was set in, so the panel
      // nearly fills the space between the pillars.
      look.shell.paint.Plate(Inset(w, -0.04f), 0.03f);
    }
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, cab.halfWidth, {cab.doorRear, cab.nose - 0.12f},
            {cab.bottom + 0.04f, cab.belt}, windows[1]);
  }
  Mirrors(look.shell, {cab.halfWidth, cab.belt + 0.15f, cab.nose - 0.2f}, 0.26f, 0.3f);
  look.shell.trim.Paint(palette::kSoot)
      .Box({0, cab.bottom + 0.02f, (cab.tail + cab.nose) / 2},
           {cab.halfWidth * 2 - 0.1f, 0.04f, cab.nose - cab.tail - 0.1f});

  // Inside: the floor at the waist, a seat each side and a wide dashboard.
  CabFloor(look.interior.trim, cab.belt, cab.halfWidth - 0.06f, {cab.tail, face});
  Seat(look.interior.trim, size.seat, 0.55f, palette::kNavy.Shaded(1.2f));
  // The same seat with its x negated, on the other side of the cab.
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1}, 0.55f, palette::kNavy.Shaded(1.2f));
  Dashboard(look.interior.trim, size, cab.halfWidth - 0.1f, face - 0.15f, cab.belt + 0.2f);
  look.steeringWheelTilt = 55.f;
  SteeringWheel(look.steeringWheel);
  return glass;
}

HingedPart& AddFrontFlap(Look& look, Vec3 centre, Vec2 size) {
  HingedPart& flap = look.hinged.emplace_back(HingedPart{.name = "FrontFlap",
                                                         .kind = HingedPart::Kind::kBonnet,
                                                         .hinge = centre + Vec3{0, size.y / 2, 0},
                                                         .axis = kRight,
                                                         .openAngle = -60.f});
  // The back of the flap lies at `centre`, in line with the hinge along its top edge, so it swings
  // forward and up.
  flap.panel.paint.Paint(kWhite).Box(centre + kForward * 0.015f, {size, 0.03f}, 0.01f).Subdivide(kPanelEdge);
  return flap;
}

void CabSteps(Panel& panel, float x, Vec2 rearToFront, float low, float high) {
  panel.trim.Paint(palette::kIron).Mirrored([&] {
    const float z = (rearToFront.x + rearToFront.y) / 2, length = rearToFront.y - rearToFront.x;
    panel.trim.Box({x + 0.1f, low, z}, {0.2f, 0.04f, length});
    panel.trim.Box({x + 0.06f, high, z}, {0.14f, 0.04f, length});
    // Uprights at both ends, tall enough to cover the thickness of both steps: with steps at 0.4
    // and 0.75 they run from 0.38 to 0.77.
    panel.trim.Box({x + 0.02f, (low + high) / 2, rearToFront.x + 0.02f}, {0.04f, high - low + 0.04f, 0.04f});
    panel.trim.Box({x + 0.02f, (low + high) / 2, rearToFront.y - 0.02f}, {0.04f, high - low + 0.04f, 0.04f});
  });
}

}  // namespace content::vehicles::body_kit
