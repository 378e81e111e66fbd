/*
 * Draws the parts that the cars share, in a car's own coordinates: x to the right, y up, z
 * forward. Bodywork starts as a side view in (z, y), which is extruded across x, and what should
 * dent goes through ForDents before it is left to the caller. A Glasshouse turns a few measures
 * into corner points, and its frame, its windows and the glass in a door all come from those same
 * points. Fixed parts land in the shell, while doors and bonnets get a panel of their own and
 * leave a dark seam behind on the shell. A builder keeps the colour last given to Paint, so the
 * order of the drawing calls decides what colour a piece gets.
 */
#include "content/vehicles/looks/body_kit.h"

#include <cmath>

namespace content::vehicles::body_kit {
using namespace engine;
using mesh::Axis;
using mesh::Outline;
namespace palette = mesh::palette;

namespace {

// Shared by the arches cut in a slab and the wells behind them, so that both have the same facets.
constexpr int kArchSegments = 7;
constexpr float kPaneThickness = 0.02f;
constexpr float kGlassInset = 0.045f;  ///< From the middle of a pillar to the edge of its glass.
constexpr float kDoorThickness = 0.035f;
constexpr float kDoorGap = 0.012f;  ///< Shows as the line around a door.
const Colour kArchDark = Rgb(0x2A2624);
const Colour kSeam = Rgb(0x1E1B1A);
const Colour kLensTrim = palette::kChrome;

/// The angle at which an arch of that radius about the hub meets a sill at `sill`.
float ArchFoot(const Dimensions& size, float sill, float radius) {
  // The clamp keeps asin within its domain when the sill lies above or below the whole circle; the
  // foot then stops near 82 degrees either way. With a wheel radius of 0.35, an arch radius of
  // 0.42 and a sill at 0.25, the sine is -0.24 and the foot about -14 degrees, so the arc runs a
  // little below the hub on both sides.
  return std::asin(Clamp((sill - size.wheelRadius) / radius, -0.99f, 0.99f)) * kRadToDeg;
}

/// With points added along its long sides, so that it splits into even triangles rather than slivers.
Outline Resampled(const Outline& outline, float step) {
  Outline even;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // At least one piece, so that an edge of no length still keeps its corner. An edge of 1.0 with
    // a step of 0.3 gives four pieces of 0.25.
    const int pieces = std::max(1, int(std::ceil(glm::distance(from, to) / step)));
    // Stops short of `to`, which the next edge adds as its own first point; the last edge wraps
    // round to the first corner. So no corner is doubled.
    for (int piece = 0; piece < pieces; ++piece) even.push_back(Lerp(from, to, float(piece) / float(pieces)));
  }
  return even;
}

// Looks only at z and y, so it holds across the whole width of the car. The 2 cm of slack takes in
// faces that lie on the arch itself.
bool InsideArch(const Dimensions& size, float radius, Vec3 point) {
  for (const float hubZ : {size.wheelbase / 2, -size.wheelbase / 2}) {
    if (glm::length(Vec2{point.z - hubZ, point.y - size.wheelRadius}) < radius + 0.02f) return true;
  }
  return false;
}

}  // namespace

// Wheelbases up to 2.8 keep the plain edge and those from 4.2 up get one and a half times as much;
// 3.5 gives 1.25.
float PanelEdge(const Dimensions& size) { return kPanelEdge * Clamp(size.wheelbase / 2.8f, 1.f, 1.5f); }

// Splits one shape into two by the direction of its faces. The returned one is the part that
// dents, so whatever a caller chains on it doesn't reach the faces set aside.
mesh::Shape& ForDents(Builder& panel, mesh::Shape& shape, float edge, bool coveredTop) {
  constexpr float kFlat = 0.9f;
  // 0.9 takes in faces within about 26 degrees of straight down or up, so a gently sloping top
  // counts as covered too.
  const auto unseen = [coveredTop](Vec3 normal) { return normal.y < -kFlat || (coveredTop && normal.y > kFlat); };
  // The copy has to be taken before the original is cut. The two cuts use opposite tests, so each
  // face ends up in exactly one of them.
  mesh::Shape underside = shape;
  underside.Cut([&](Vec3, Vec3 normal) { return !unseen(normal); });
  shape.Cut([&](Vec3, Vec3 normal) { return unseen(normal); }).Subdivide(edge);
  panel.Add(std::move(underside));
  return shape;
}

// Runs straight from the chin at the sill to the last point of the top line, and holds the end
// values beyond them. With that point at (2.0, 0.8), a sill at 0.3 and a chin of 0.08, a height of
// 0.55 gives 1.96. Needs a top line that isn't empty and ends above the sill.
float NoseAt(const Side& side, float y) {
  const Vec2 top = side.top.back();
  return Lerp(top.x - side.noseChin, top.x, Clamp01((y - side.sill) / (top.y - side.sill)));
}

float TailAt(const Side& side, float y) {
  const Vec2 top = side.top.front();
  return Lerp(top.x + side.tailChin, top.x, Clamp01((y - side.sill) / (top.y - side.sill)));
}

float ArchRadius(const Dimensions& size, float clearance) { return size.wheelRadius + clearance; }

// Goes once round: from the nose along the underside to the tail, then back over the top line,
// whose last point closes to the start. The front hub has to come first and each arc has to run
// from front to rear, or the outline would cross itself.
Outline ArchedSide(const Dimensions& size, const Side& side) {
  const float radius = ArchRadius(size, side.archClearance);
  const float foot = ArchFoot(size, side.sill, radius);
  const float nose = side.top.back().x - side.noseChin, tail = side.top.front().x + side.tailChin;
  Outline outline{{nose, side.sill}};
  for (const float hubZ : {size.wheelbase / 2, -size.wheelbase / 2}) {
    // The whole arch must fit between the ends of the underside, not just its hub; otherwise that
    // stretch of the sill stays straight.
    if (hubZ + radius >= nose || hubZ - radius <= tail) continue;
    for (const Vec2& point : mesh::Arc({hubZ, size.wheelRadius}, radius, foot, 180.f - foot, kArchSegments))
      outline.push_back(point);
  }
  outline.emplace_back(tail, side.sill);
  outline.insert(outline.end(), side.top.begin(), side.top.end());
  return Resampled(outline, kDentSpacing);
}

mesh::Shape& Slab(Panel& panel, const Dimensions& size, const Side& side, float halfWidth, float bevel,
                  bool coveredTop) {
  // The same radius that ArchedSide cuts with, so that the test below finds the faces of the
  // arches.
  const float radius = ArchRadius(size, side.archClearance);
  Builder& paint = panel.paint.Paint(kWhite);
  return ForDents(paint, paint.Extrude(ArchedSide(size, side), Axis::kX, -halfWidth, halfWidth, bevel), PanelEdge(size),
                  coveredTop)
      .Paint([&size, radius](Vec3 centre, Vec3 normal) {
        // Faces that look sideways keep the paint even close to an arch; of the rest, those within
        // its radius turn dark.
        return std::abs(normal.x) < 0.5f && InsideArch(size, radius, centre) ? kArchDark : kWhite;
      });
}

void ArchWells(Panel& panel, const Dimensions& size, float sill, float clearance) {
  const float radius = ArchRadius(size, clearance);
  const float foot = ArchFoot(size, sill, radius);
  // 5 cm inboard of the tyre's inner face. A track of 1.5 and a wheel width of 0.2 give 0.60, and
  // the plate fills from 0.58 to 0.60.
  const float x = size.track / 2 - size.wheelWidth / 2 - 0.05f;
  panel.trim.Paint(kArchDark);
  for (const float hubZ : {size.wheelbase / 2, -size.wheelbase / 2}) {
    // 1 cm smaller than the arch, so that its rim doesn't coincide with the arch's own faces. Both
    // hubs get a well, even where ArchedSide leaves the arch out.
    const Outline well = mesh::Arc({hubZ, size.wheelRadius}, radius - 0.01f, foot, 180.f - foot, kArchSegments);
    panel.trim.Mirrored([&] { panel.trim.Extrude(well, Axis::kX, x - 0.02f, x, 0.f); });
  }
}

// The glasshouse

Vec3 Glasshouse::On(float side, float z, float up) const {
  // Only the two ends lean with the glass; a post between them keeps its z all the way up. The
  // millimetre of tolerance lets a z that was worked out rather than copied still count as an end.
  if (z >= nose - 0.001f)
    z = Lerp(nose, RoofFront(), up);
  else if (z <= tail + 0.001f)
    z = Lerp(tail, RoofRear(), up);
  return {side * (halfWidth - tumble * up), Lerp(belt, roof, up), z};
}

// One window more than there are posts, the rearmost first, and callers pick them by index. The
// posts must already run from rear to front, since nothing sorts them here.
std::vector<Path> Glasshouse::SideWindows(float side) const {
  std::vector<float> stations{tail};
  stations.insert(stations.end(), posts.begin(), posts.end());
  stations.push_back(nose);
  std::vector<Path> windows;
  for (std::size_t i = 1; i < stations.size(); ++i) {
    const float rear = stations[i - 1], front = stations[i];
    windows.push_back(
        Inset({On(side, rear, 0), On(side, front, 0), On(side, front, 1), On(side, rear, 1)}, kGlassInset));
  }
  return windows;
}

Path Glasshouse::Windscreen() const {
  return Inset({On(-1, nose, 0), On(1, nose, 0), On(1, nose, 1), On(-1, nose, 1)}, kGlassInset);
}

// Starts on the right where the windscreen starts on the left, so that both run the same way round
// when seen from outside.
Path Glasshouse::RearWindow() const {
  return Inset({On(1, tail, 0), On(-1, tail, 0), On(-1, tail, 1), On(1, tail, 1)}, kGlassInset);
}

// The roof's box stands on `roof`, its underside, and overhangs the top of the glass by 2.5 cm on
// each side and 3 cm at each end.
void Glasshouse::DrawFrame(Panel& shell, float roofThickness) const {
  const float top = halfWidth - tumble;
  const float length = RoofFront() - RoofRear();
  Builder& paint = shell.paint.Paint(kWhite);
  ForDents(paint,
           paint.Box({0, roof + roofThickness / 2, (RoofFront() + RoofRear()) / 2},
                     {top * 2 + 0.05f, roofThickness, length + 0.06f}, roofThickness * 0.45f),
           panelEdge);
  const Vec2 section{pillar, pillar};
  for (const float side : {-1.f, 1.f}) {
    // Asks for a point slightly above the roof's underside, so that the pillars end inside the
    // roof rather than flush with it.
    shell.paint.Beam(On(side, nose, 0), On(side, nose, 1.02f), section);
    shell.paint.Beam(On(side, tail, 0), On(side, tail, 1.02f), section);
    for (const float post : posts) shell.paint.Beam(On(side, post, 0), On(side, post, 1.02f), section);
    shell.trim.Paint(palette::kRubber).Beam(On(side, tail, 0), On(side, nose, 0), {0.03f, 0.03f});
  }
  // Along the foot of the windscreen and the rear window.
  shell.trim.Beam(On(-1, nose, 0), On(1, nose, 0), {0.04f, 0.03f});
  // Still in the rubber colour set in the loop above.
  shell.trim.Beam(On(-1, tail, 0), On(1, tail, 0), {0.04f, 0.03f});
}

// The distance is measured along the sides, so at a square corner both sides move in by exactly
// that much, and at a slanted one by a little less. A negative distance makes the polygon grow.
// Sides must be longer than twice the distance, or their corners pass each other.
Path Inset(const Path& corners, float distance) {
  Path moved;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Adding count before subtracting keeps the unsigned index from wrapping: with four corners,
    // the one before 0 is 3. The neighbours are read from `corners`, never from those already
    // moved.
    const Vec3 here = corners[i], next = corners[(i + 1) % count], last = corners[(i + count - 1) % count];
    moved.push_back(here + Normalized(next - here) * distance + Normalized(last - here) * distance);
  }
  return moved;
}

void Glaze(Look& look, const std::vector<Path>& windows) {
  for (const Path& window : windows) look.AddPane().Plate(window, kPaneThickness);
}

// Opening parts

HingedPart& AddDoor(Look& look, std::string name, float side, float x, Vec2 rearToFront, Vec2 bottomToTop,
                    const Path& window, bool hungAtRear) {
  // The gap comes off the front, rear and bottom, but not the top, where the door meets the belt.
  const float rear = rearToFront.x + kDoorGap, front = rearToFront.y - kDoorGap;
  const float bottom = bottomToTop.x + kDoorGap, top = bottomToTop.y;
  const float hingeZ = hungAtRear ? rear : front;
  // The sign of the angle swings the free edge outward: hung at the front, a left door opens by 70
  // degrees and a right one by -70, and hanging it at the rear swaps them. Hinge, panel and pane
  // all share the car's coordinates; the panel isn't drawn relative to its hinge.
  HingedPart& door = look.hinged.emplace_back(HingedPart{.name = std::move(name),
                                                         .kind = HingedPart::Kind::kDoor,
                                                         .hinge = {x * side, (bottom + top) / 2, hingeZ},
                                                         .axis = kUp,
                                                         .openAngle = (hungAtRear ? -70.f : 70.f) * -side});
  const Outline outline = mesh::Rectangle({front - rear, top - bottom}, {(front + rear) / 2, (bottom + top) / 2});
  // The door reaches from 1 cm inside `x` to 3.5 cm outside it. The seam below lies between 1 and
  // 7 mm outside, so a shut door hides it except in the gap.
  const float inner = x - 0.01f, outer = x + kDoorThickness;
  Builder& paint = door.panel.paint.Paint(kWhite);
  // On the left the bounds trade places as well as signs, so that the lower x still comes first.
  ForDents(paint, paint.Extrude(outline, Axis::kX, side < 0 ? -outer : inner, side < 0 ? -inner : outer, 0.012f));
  // Near the free edge, away from the hinge.
  DoorHandle(door.panel.chrome, {side * outer, top - 0.12f, hungAtRear ? front - 0.14f : rear + 0.14f}, side);
  if (!window.empty()) door.pane.Plate(window, kPaneThickness);
  // Dark behind the gap around it, and where it was once it has gone.
  look.shell.trim.Paint(kSeam).Box(
      {side * (x + 0.004f), (bottomToTop.x + top) / 2, (rearToFront.x + rearToFront.y) / 2},
      {0.006f, top - bottomToTop.x, rearToFront.y - rearToFront.x});
  return door;
}

HingedPart& AddBonnet(Look& look, float y, float halfWidth, Vec2 rearToFront, float drop) {
  HingedPart& bonnet = look.hinged.emplace_back(HingedPart{.name = "Bonnet",
                                                           .kind = HingedPart::Kind::kBonnet,
                                                           .hinge = {0, y, rearToFront.x + 0.02f},
                                                           .axis = kRight,
                                                           .openAngle = -55.f});
  // 3 cm shorter than the opening, half of it at each end.
  const float length = rearToFront.y - rearToFront.x - 0.03f;
  Builder& paint = bonnet.panel.paint.Paint(kWhite);
  // Lowering the middle by half the drop and tilting by the slope keeps the rear edge near `y`. A
  // drop of 0.1 over a length of 1.0 is a tilt of 5.7 degrees.
  ForDents(paint,
           paint.Box({0, y + 0.012f - drop / 2, rearToFront.x + 0.015f + length / 2}, {halfWidth * 2, 0.035f, length})
               .Turn({std::atan2(drop, length) * kRadToDeg, 0, 0}));
  // Thinner than the bonnet and within its thickness, so only the margin of one door gap all round
  // shows while it is shut.
  look.shell.trim.Paint(kSeam)
      .Box({0, y + 0.001f - drop / 2, rearToFront.x + 0.015f + length / 2},
           {halfWidth * 2 + kDoorGap * 2, 0.004f, length + kDoorGap * 2})
      .Turn({std::atan2(drop, length) * kRadToDeg, 0, 0});
  return bonnet;
}

// Small things

void RoundLamp(Builder& lens, Vec3 centre, float radius, float facing) {
  lens.Cylinder(centre - kForward * (facing * 0.02f), centre + kForward * (facing * 0.02f), radius, 10);
}

// Its face stands 2 cm out of `centre` on the side it faces, and its back reaches 1 cm behind.
void FlatLamp(Builder& lens, Vec3 centre, Vec2 size, float facing) {
  lens.Box(centre + kForward * (facing * 0.005f), {size, 0.03f});
}

void RoundHeadlamps(Look& look, Vec3 rightLamp, float radius, float turnOffset) {
  // A loop rather than Mirrored, since the left and right turn lamps are of different kinds and
  // need a builder each.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 at{rightLamp.x * side, rightLamp.y, rightLamp.z};
    RoundLamp(look.AddLamp(LampKind::kHead), at, radius, 1);
    look.shell.chrome.Paint(kLensTrim).Torus(at - kForward * 0.01f, Axis::kZ, radius + 0.012f, 0.016f, 8, 3);
    const Vec3 turn = at + Vec3{side * turnOffset, 0, -0.01f};
    FlatLamp(look.AddLamp(side < 0 ? LampKind::kTurnLeft : LampKind::kTurnRight), turn, {0.09f, 0.06f}, 1);
  }
}

void FlatHeadlamps(Look& look, Vec3 rightLamp, Vec2 size, float turnOffset) {
  for (const float side : {-1.f, 1.f}) {
    const Vec3 at{rightLamp.x * side, rightLamp.y, rightLamp.z};
    FlatLamp(look.AddLamp(LampKind::kHead), at, size, 1);
    // Its front is level with `at`, which leaves the lamp 2 cm proud of its surround.
    look.shell.trim.Paint(kPlastic).Box(at - kForward * 0.015f, {size.x + 0.04f, size.y + 0.04f, 0.03f});
    const Vec3 turn = at + Vec3{side * turnOffset, 0, -0.005f};
    FlatLamp(look.AddLamp(side < 0 ? LampKind::kTurnLeft : LampKind::kTurnRight), turn, {0.08f, size.y * 0.8f}, 1);
  }
}

void RearClusters(Look& look, Vec3 rightCluster, Vec2 lampSize, bool stacked) {
  for (const float side : {-1.f, 1.f}) {
    const Vec3 at{rightCluster.x * side, rightCluster.y, rightCluster.z};
    // From one lamp to the next: downward when stacked, otherwise toward the middle of the car. So
    // `rightCluster` is the centre of the top or outermost lamp, not of the cluster.
    const Vec3 step = stacked ? Vec3{0, -lampSize.y - 0.012f, 0} : Vec3{-side * (lampSize.x + 0.012f), 0, 0};
    const float lamps = side > 0 ? 4.f : 3.f;
    // The backing is centred on the row, whose length differs between the sides. Stacked lamps
    // 0.08 high are 0.092 apart, so on the right the middle is 0.138 below the first lamp and the
    // backing is 0.391 high. The absolute value is needed because a step can be negative.
    look.shell.trim.Paint(kPlastic).Box(at + step * ((lamps - 1) / 2) + kForward * 0.006f,
                                        Vec3{lampSize, 0} + glm::abs(step) * (lamps - 1) + Vec3{0.035f, 0.035f, 0.02f});
    FlatLamp(look.AddLamp(LampKind::kTail), at, lampSize, -1);
    FlatLamp(look.AddLamp(LampKind::kBrake), at + step, lampSize, -1);
    FlatLamp(look.AddLamp(side < 0 ? LampKind::kTurnLeft : LampKind::kTurnRight), at + step * 2.f, lampSize, -1);
    if (side > 0) FlatLamp(look.AddLamp(LampKind::kReverse), at + step * 3.f, lampSize, -1);
  }
}

void Grille(Panel& panel, Vec3 centre, Vec2 size, int slats, float facing, bool chrome) {
  panel.trim.Paint(palette::kSoot).Box(centre - kForward * (facing * 0.01f), {size, 0.03f});
  Builder& bars = chrome ? panel.chrome.Paint(palette::kChrome) : panel.trim.Paint(kPlastic);
  const float pitch = size.y / float(slats);
  for (int i = 0; i < slats; ++i) {
    // Each slat sits in the middle of its share of the height and fills 45 percent of it. With a
    // height of 0.3 and five slats, the first is centred 0.03 above the bottom and is 0.027 high.
    const float y = centre.y - size.y / 2 + pitch * (float(i) + 0.5f);
    bars.Box({centre.x, y, centre.z + facing * 0.01f}, {size.x, pitch * 0.45f, 0.03f});
  }
  // Without its front and back faces the box is just a rim, through which the slats show.
  bars.Box(centre + kForward * (facing * 0.012f), {size.x + 0.05f, size.y + 0.05f, 0.02f}).Cut([](Vec3, Vec3 normal) {
    return std::abs(normal.z) > 0.5f;
  });
}

void Mirrors(Panel& panel, Vec3 rightFoot, float reach, float size) {
  panel.trim.Paint(kPlastic).Mirrored([&] {
    const Vec3 head = rightFoot + Vec3{reach, 0.06f, -0.04f};
    panel.trim.Beam(rightFoot, head, {0.035f, 0.035f});
    panel.trim.Box(head + Vec3{0.02f, 0, 0}, {size * 0.9f, size * 0.7f, 0.07f});
  });
  panel.chrome.Paint(palette::kSkyBlue).Mirrored([&] {
    // The head's rear face is 7.5 cm behind the foot; the glass straddles it and stands out by 8
    // mm.
    const Vec3 head = rightFoot + Vec3{reach + 0.02f, 0.06f, -0.078f};
    panel.chrome.Box(head, {size * 0.75f, size * 0.55f, 0.01f});
  });
}

void DoorHandle(Builder& chrome, Vec3 at, float side) {
  chrome.Paint(palette::kChrome).Box(at + kRight * (side * 0.008f), {0.02f, 0.03f, 0.12f});
}

// `hitch` is the centre of the ball, and the rest is stacked beneath it. The tube starts 10 cm
// inside the rear face, so that no gap shows there.
void HitchReceiver(Panel& panel, Vec3 hitch, float rearFace) {
  panel.trim.Paint(palette::kIron)
      .Beam({0, hitch.y - 0.06f, rearFace + 0.1f}, {0, hitch.y - 0.06f, hitch.z}, {0.07f, 0.07f});
  panel.trim.Box({0, hitch.y - 0.045f, hitch.z}, {0.1f, 0.03f, 0.12f});
  panel.chrome.Paint(palette::kChrome).Cylinder({0, hitch.y - 0.03f, hitch.z}, {0, hitch.y, hitch.z}, 0.02f, 6);
  panel.chrome.Sphere(hitch, 0.035f, 8);
}

void Winch(Panel& panel, Vec3 winch, float width) {
  // Taken before `winch` moves forward, or the drum would come along with the fairlead.
  const Vec3 drum = winch - kForward * 0.1f;
  winch += kForward * 0.08f;  // The fairlead stands out of whatever bumper is fitted.
  panel.trim.Paint(palette::kSoot).Cylinder(drum - kRight * (width / 2), drum + kRight * (width / 2), 0.07f, 8);
  panel.trim.Paint(palette::kRust)
      .Cylinder(drum - kRight * (width * 0.35f), drum + kRight * (width * 0.35f), 0.075f, 8);
  panel.chrome.Paint(palette::kSteel).Box(winch + Vec3{0, -0.02f, 0.02f}, {0.16f, 0.05f, 0.03f});
  panel.trim.Paint(palette::kRed).Box(winch + Vec3{0, -0.08f, 0.05f}, {0.03f, 0.09f, 0.03f}, 0.01f);
}

void SpareWheel(Panel& panel, Vec3 centre, float radius, float width) {
  const Vec3 back = centre - kForward * (width / 2), front = centre + kForward * (width / 2);
  panel.trim.Paint(palette::kRubber).Cylinder(front, back, radius, 12);
  {
    // The scope ends the shift to `centre` before the hub is drawn, as that is placed in the car's
    // coordinates again.
    auto turned = panel.trim.At(centre);
    panel.trim.Around(Axis::kZ, 8, [&] {
      panel.trim.Box({0, radius - 0.01f, 0}, {radius * 0.2f, 0.04f, width * 0.9f});
    });
  }
  panel.chrome.Paint(palette::kCream).Cylinder(back + kForward * 0.01f, back - kForward * 0.02f, radius * 0.55f, 10);
  panel.trim.Paint(palette::kIron).Cylinder(back - kForward * 0.02f, back - kForward * 0.05f, radius * 0.18f, 6);
}

// Inside and underneath

void SteeringWheel(Builder& b) {
  b.Paint(palette::kRubber).Torus({}, Axis::kZ, Look::kSteeringWheelRadius, 0.02f, 12, 4);
  b.Paint(kPlastic).Cylinder({0, 0, -0.03f}, {0, 0, 0.02f}, 0.05f, 8);
  // Three spokes, 120 degrees apart, from the hub at the origin.
  for (const float angle : {90.f, 210.f, 330.f}) {
    const Vec3 rim = Euler(0, 0, angle) * kRight * Look::kSteeringWheelRadius;
    b.Beam({}, rim, {0.025f, 0.014f});
  }
  b.Paint(palette::kIron).Cylinder({}, {0, 0, 0.25f}, 0.022f, 6);
}

void Seat(Builder& trim, Vec3 hips, float width, Colour colour) {
  // The top of the cushion comes 1 cm above `hips`, and the back leans 10 cm rearward on its way
  // up.
  trim.Paint(colour).Box(hips + Vec3{0, -0.06f, 0.1f}, {width, 0.14f, 0.48f}, 0.04f);
  trim.Beam(hips + Vec3{0, -0.1f, -0.14f}, hips + Vec3{0, 0.55f, -0.24f}, {width * 0.95f, 0.13f}, 0.04f);
  trim.Paint(colour.Shaded(0.85f)).Box(hips + Vec3{0, 0.66f, -0.25f}, {width * 0.55f, 0.16f, 0.1f});
}

void Bench(Builder& trim, Vec3 hips, float width) {
  trim.Paint(kCloth).Box(hips + Vec3{0, -0.06f, 0.1f}, {width, 0.14f, 0.46f}, 0.04f);
  trim.Beam(hips + Vec3{0, -0.1f, -0.14f}, hips + Vec3{0, 0.52f, -0.22f}, {width, 0.13f}, 0.04f);
}

void Dashboard(Builder& trim, const Dimensions& size, float halfWidth, float z, float top) {
  trim.Paint(kPlastic).Box({0, top - 0.11f, z}, {halfWidth * 2, 0.22f, 0.34f}, 0.04f);
  const Vec3 wheel = size.steeringWheel;
  // Placed by the steering wheel's x, so the gauges follow it to either side. The dashboard's rear
  // face is at z - 0.17; the housing stands 1 cm out of it and the blue face another 1 cm.
  trim.Paint(palette::kSoot).Box({wheel.x, top - 0.04f, z - 0.16f}, {0.34f, 0.14f, 0.04f}, 0.015f);
  trim.Paint(palette::kSkyBlue).Box({wheel.x, top - 0.04f, z - 0.185f}, {0.26f, 0.08f, 0.01f});
  trim.Paint(palette::kIron).Cylinder(wheel + Vec3{0, -0.06f, 0.16f}, {wheel.x, top - 0.12f, z - 0.1f}, 0.035f, 6);
  trim.Paint(palette::kSoot).Box({0.12f, top - 0.08f, z - 0.175f}, {0.22f, 0.1f, 0.02f});
}

void CabFloor(Builder& trim, float y, float halfWidth, Vec2 tailToNose) {
  trim.Paint(palette::kSoot)
      .Box({0, y + 0.004f, (tailToNose.x + tailToNose.y) / 2}, {halfWidth * 2, 0.008f, tailToNose.y - tailToNose.x});
}

void Frame(Builder& trim, const Dimensions& size, float top, float halfGap, Vec2 tailToNose, float railHeight) {
  trim.Paint(palette::kIron);
  const float y = top - railHeight / 2;
  trim.Mirrored([&] {
    trim.Box({halfGap, y, (tailToNose.x + tailToNose.y) / 2}, {0.09f, railHeight, tailToNose.y - tailToNose.x});
  });
  // The cross members near the axles stand 0.45 toward the middle from each: with a wheelbase of
  // 3, at 1.05 and -1.05. The exhaust isn't drawn here but by ExhaustPipe.
  for (const float z :
       {size.wheelbase / 2 - 0.45f, -size.wheelbase / 2 + 0.45f, tailToNose.x + 0.05f, tailToNose.y - 0.05f})
    trim.Box({0, y, z}, {halfGap * 2, railHeight * 0.7f, 0.08f});
  // The fuel tank on the left, the transfer box in the middle.
  trim.Paint(palette::kSoot).Box({-halfGap - 0.18f, y - 0.04f, -size.wheelbase * 0.12f}, {0.26f, 0.26f, 0.6f});
  trim.Paint(palette::kIron).Box({0, y - 0.06f, size.wheelbase * 0.12f}, {0.26f, 0.2f, 0.36f});
}

void ExhaustPipe(Builder& trim, Vec3 tip, float fromZ, float y) {
  // Runs level at `y`, changes height between 0.5 and 0.2 ahead of the tip, then goes straight
  // out. `fromZ` should lie further forward than that bend, or the pipe doubles back.
  trim.Paint(palette::kRust)
      .Tube({{tip.x, y, fromZ}, {tip.x, y, tip.z + 0.5f}, {tip.x, tip.y, tip.z + 0.2f}, tip}, 0.035f, 6);
  trim.Paint(palette::kSteel).Cylinder(tip + kForward * 0.12f, tip - kForward * 0.02f, 0.045f, 8);
  trim.Paint(palette::kIron).Box({tip.x, y, (fromZ + tip.z) / 2 + 0.3f}, {0.18f, 0.14f, 0.45f});
}

}  // namespace content::vehicles::body_kit
