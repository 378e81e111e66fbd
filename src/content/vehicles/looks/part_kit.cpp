/*
 * Builds, for each part group of a vehicle, the list of alternatives that can be fitted to it.
 * OfferParts draws nothing itself: it stores functions, each with its own copy of the Fitting and,
 * where needed, the Dimensions, and the geometry is made when one is called with a Panel. The
 * first entry of a list is the stock part, and an empty entry means that nothing is fitted. The
 * drawing functions place everything from the Fitting's faces, points and bounds, so one set
 * serves every vehicle that fills it in.
 */
#include "content/vehicles/looks/part_kit.h"

#include "content/vehicles/looks/body_kit.h"

namespace content::vehicles::part_kit {
using namespace engine;
using mesh::Axis;
using mesh::Builder;
using mesh::Path;
namespace palette = mesh::palette;

namespace {

// How far a plain bumper stands out from its face; the step bumper starts its tread from the same
// depth.
constexpr float kBumperDepth = 0.14f;
// Used for the flares' radius and for SillSpan, so that side parts stop short of the flares when
// this changes.
constexpr float kFlareClearance = 0.09f;  ///< Between a tyre and its flare.
constexpr float kTube = 0.035f;           ///< Radius of the tubes of guards, racks and sliders.
constexpr int kFlareSegments = 6;
const Colour kBlackSteel = Rgb(0x3A3B3D);
const Colour kLens = Rgb(0xF4EBCB);
const Colour kAmber = Rgb(0xE39A2E);
const Colour kPlate = Rgb(0xEDEBE4);
const Colour kYellowPlate = Rgb(0xF2C230);

/// Puts the stock alternative first and keeps the others in order.
void Offer(Look& look, PartGroup group, const std::vector<DrawPart>& alternatives, int stock = 0) {
  // With alternatives A, B, C and stock 2 the list becomes C, A, B, so a place in the list isn't
  // the index passed in. The stock part comes first only if the group was empty, and stock must be
  // a valid index, as nothing checks it.
  std::vector<DrawPart>& parts = look.Parts(group);
  parts.push_back(alternatives[stock]);
  for (int i = 0; i < int(alternatives.size()); ++i) {
    if (i != stock) parts.push_back(alternatives[i]);
  }
}

// Returns the builder with its colour already set, so that the caller can draw on it at once.
Builder& BumperFinish(Panel& panel, const Fitting& f) {
  return f.paintedBumpers ? panel.paint.Paint(kWhite) : panel.trim.Paint(body_kit::kPlastic);
}

/// Between the arches, where sills, sliders and steps go.
Vec2 SillSpan(const Dimensions& size) {
  // Stops 0.06 short of the flares. A wheelbase of 2.6 and a wheel radius of 0.4 give 1.3 - 0.4 -
  // 0.09 - 0.06 = 0.75, so the span is -0.75 to 0.75. The wheelbase must be more than twice the
  // radius plus 0.3, or the ends change places.
  const float reach = size.wheelbase / 2 - size.wheelRadius - kFlareClearance - 0.06f;
  return {-reach, reach};
}

// Bumpers: each lies against its face, facing out (+1 front, -1 rear).

void PlainBumper(Panel& panel, const Fitting& f, float face, float facing) {
  // Half the depth out from the face, so the back of the bumper touches it: a rear face at -2.0
  // puts the centre at -2.07.
  const float z = face + facing * kBumperDepth / 2;
  BumperFinish(panel, f).Box({0, f.bumperY, z}, {f.halfWidth * 2 + 0.04f, 0.2f, kBumperDepth}, 0.04f);
  panel.trim.Paint(palette::kRubber)
      .Box({0, f.bumperY - 0.03f, z + facing * kBumperDepth / 2}, {f.halfWidth * 1.6f, 0.05f, 0.02f});
}

// The guard is a hoop above the beam; OfferParts asks for it in front and leaves it out at the
// rear.
void TubeBumper(Panel& panel, const Fitting& f, float face, float facing, bool guard) {
  const float z = face + facing * 0.1f, y = f.bumperY;
  panel.trim.Paint(kBlackSteel).Beam({-f.halfWidth - 0.03f, y, z}, {f.halfWidth + 0.03f, y, z}, {0.14f, 0.15f}, 0.02f);
  // The outer points lie nearer the body than the middle ones, so the tube curves back round the
  // corners.
  panel.trim.Tube(mesh::Bent({{-f.halfWidth, y + 0.02f, z - facing * 0.05f},
                              {-f.halfWidth - 0.02f, y + 0.02f, z + facing * 0.06f},
                              {f.halfWidth + 0.02f, y + 0.02f, z + facing * 0.06f},
                              {f.halfWidth, y + 0.02f, z - facing * 0.05f}},
                             0.08f),
                  kTube, 6);
  if (!guard) return;
  const float high = y + 0.42f, inner = f.halfWidth * 0.42f;
  panel.trim.Tube(mesh::Bent({{-inner, y + 0.05f, z + facing * 0.05f},
                              {-inner * 0.8f, high, z + facing * 0.03f},
                              {inner * 0.8f, high, z + facing * 0.03f},
                              {inner, y + 0.05f, z + facing * 0.05f}},
                             0.1f),
                  kTube, 6);
  panel.trim.Mirrored([&] {
    // The bars use the hoop's own heights and depths, so they lean with it and end on its top
    // tube.
    panel.trim.Beam({inner * 0.45f, y + 0.05f, z + facing * 0.05f}, {inner * 0.45f, high, z + facing * 0.03f},
                    {0.04f, 0.04f});
  });
}

void WinchPlate(Panel& panel, const Fitting& f, float face, float facing) {
  const float z = face + facing * 0.1f, y = f.bumperY;
  // The taper starts at its base, y - 0.12, and rises 0.26 to y + 0.14. The legs below start at y
  // + 0.13, just inside it.
  panel.trim.Paint(kBlackSteel)
      .TaperedBox({0, y - 0.12f, z}, {f.halfWidth * 2 + 0.06f, 0.2f}, {f.halfWidth * 2 - 0.1f, 0.16f}, 0.26f, 0.02f);
  panel.trim.Paint(palette::kSoot).Box({0, y, z + facing * 0.1f}, {0.34f, 0.1f, 0.02f});
  panel.trim.Paint(palette::kRed).Mirrored([&] {
    panel.trim.Torus({f.halfWidth * 0.62f, y - 0.02f, z + facing * 0.12f}, Axis::kX, 0.045f, 0.014f, 8, 4);
  });
  panel.trim.Paint(kBlackSteel).Mirrored([&] {
    panel.trim.Beam({f.halfWidth * 0.82f, y + 0.13f, z}, {f.halfWidth * 0.6f, y + 0.32f, z - facing * 0.02f},
                    {0.05f, 0.05f});
  });
  // Joins the tops of the two legs, so its ends repeat their 0.6 and 0.32.
  panel.trim.Beam({-f.halfWidth * 0.6f, y + 0.32f, z - facing * 0.02f},
                  {f.halfWidth * 0.6f, y + 0.32f, z - facing * 0.02f}, {0.05f, 0.05f});
}

// Adds a tread to the plain bumper, so it takes no face or direction and fits the rear only.
void StepBumper(Panel& panel, const Fitting& f) {
  PlainBumper(panel, f, f.rear, -1);
  // The tread is 0.22 deep and centred 0.1 beyond the bumper, so its inner edge is tucked 0.01
  // into it.
  const float z = f.rear - kBumperDepth - 0.1f;
  panel.trim.Paint(kBlackSteel).Box({0, f.bumperY - 0.06f, z}, {0.7f, 0.04f, 0.22f}, 0.01f);
  panel.trim.Paint(palette::kSteel).Row(4, {0, 0, 0.05f}, [&] {
    // Four strips 0.05 apart, starting at -0.075, end at +0.075 and so lie evenly about the
    // tread's middle.
    panel.trim.Box({0, f.bumperY - 0.035f, z - 0.075f}, {0.66f, 0.012f, 0.015f});
  });
}

// Lamps, drawn as parts: their lenses don't light up.

void DrivingLamps(Panel& panel, const Fitting& f) {
  panel.trim.Mirrored([&] {
    // This is the centre of the lens; the housing and the stand are placed from it. The stand's
    // foot comes to bumperY + 0.04, below the top of each of the three front bumpers, so the lamps
    // don't float whichever is fitted.
    const Vec3 at{f.halfWidth * 0.55f, f.bumperY + 0.2f, f.front + 0.12f};
    panel.trim.Paint(kBlackSteel).Beam(at - kUp * 0.16f, at - kUp * 0.05f, {0.03f, 0.03f});
    panel.trim.Cone(at - kForward * 0.08f, at, 0.05f, 0.1f, 10);
    panel.chrome.Paint(kLens).Cylinder(at, at + kForward * 0.012f, 0.09f, 10);
  });
}

void RallyPods(Panel& panel, const Fitting& f) {
  // Without a bonnet the pods go to the front edge of the roof; y and z must take the same branch.
  const float y = f.bonnet.IsEmpty() ? f.roof.max.y + 0.12f : f.bonnet.max.y + 0.1f;
  const float z = f.bonnet.IsEmpty() ? f.roof.max.z - 0.05f : f.bonnet.max.z - 0.2f;
  panel.trim.Paint(kBlackSteel)
      .Beam({-f.halfWidth * 0.6f, y - 0.08f, z - 0.02f}, {f.halfWidth * 0.6f, y - 0.08f, z - 0.02f}, {0.03f, 0.03f});
  for (const float x : {-0.45f, -0.15f, 0.15f, 0.45f}) {
    // With a half width of 0.9 the pods are at ±0.486 and ±0.162, inside the ends of the bar at
    // ±0.54.
    const Vec3 at{x * f.halfWidth * 1.2f, y, z};
    panel.trim.Paint(kBlackSteel).Box(at - kForward * 0.04f, {0.2f, 0.15f, 0.08f}, 0.02f);
    panel.chrome.Paint(kLens).Box(at + kForward * 0.005f, {0.16f, 0.11f, 0.01f});
  }
}

// Along the sides

void SillStrips(Panel& panel, const Dimensions& size, const Fitting& f) {
  const Vec2 span = SillSpan(size);
  panel.trim.Paint(body_kit::kPlastic).Mirrored([&] {
    panel.trim.Box({f.halfWidth + 0.01f, f.sill + 0.06f, (span.x + span.y) / 2}, {0.05f, 0.12f, span.y - span.x});
  });
}

void RockSliders(Panel& panel, const Dimensions& size, const Fitting& f) {
  const Vec2 span = SillSpan(size);
  panel.trim.Paint(kBlackSteel).Mirrored([&] {
    const float x = f.halfWidth + 0.06f, y = f.sill - 0.02f;
    // The ends turn in to 0.02 inside the body's side, so the tube seems to grow out of the sill
    // and shows no open ends.
    panel.trim.Tube(
        {{x - 0.08f, y, span.x - 0.04f}, {x, y, span.x + 0.1f}, {x, y, span.y - 0.1f}, {x - 0.08f, y, span.y + 0.04f}},
        kTube * 1.3f, 6);
    for (const float z : {span.x + 0.25f, span.y - 0.25f})
      panel.trim.Beam({f.halfWidth - 0.2f, y + 0.02f, z}, {x, y, z}, {0.05f, 0.05f});
  });
}

void RunningBoards(Panel& panel, const Dimensions& size, const Fitting& f) {
  const Vec2 span = SillSpan(size);
  panel.trim.Paint(kBlackSteel).Mirrored([&] {
    const float x = f.halfWidth + 0.12f, y = f.sill - 0.04f;
    panel.trim.Box({x, y, (span.x + span.y) / 2}, {0.2f, 0.035f, span.y - span.x}, 0.01f);
    panel.trim.Paint(palette::kSteel).Row(3, {0, 0, (span.y - span.x) / 3}, [&] {
      // Each pad fills a third of the board less 0.08, and the first is centred a sixth of the way
      // along. A span of 1.5 gives pads 0.42 long at -0.5, 0 and 0.5.
      panel.trim.Box({x, y + 0.022f, span.x + (span.y - span.x) / 6}, {0.16f, 0.01f, (span.y - span.x) / 3 - 0.08f});
    });
    // The pads left the builder on steel; the brackets need black steel again, as does the board
    // if this body runs again for the other side.
    panel.trim.Paint(kBlackSteel);
    for (const float z : {span.x + 0.15f, span.y - 0.15f})
      panel.trim.Beam({f.halfWidth - 0.1f, y + 0.06f, z}, {x, y, z}, {0.04f, 0.04f});
  });
}

/// A strip over each arch; `square` ones are cut from flat plates.
void Flares(Panel& panel, const Dimensions& size, const Fitting& f, bool square) {
  const float radius = size.wheelRadius + kFlareClearance;
  // Whichever is further out, the body or the tyre's outer edge less 0.04. With a half width of
  // 0.85, a track of 1.5 and a tyre 0.3 wide, the tyre wins: 0.75 + 0.15 - 0.04 = 0.86.
  const float x = std::max(f.halfWidth, size.track / 2 + size.wheelWidth / 2 - 0.04f);
  panel.trim.Paint(body_kit::kPlastic);
  for (const float hubZ : {size.wheelbase / 2, -size.wheelbase / 2}) {
    panel.trim.Mirrored([&] {
      if (square) {
        // The feet never go below the height of the hub, even if the sill is lower.
        const float top = size.wheelRadius + radius, low = std::max(f.sill, size.wheelRadius);
        const Path corners{{x, low, hubZ + radius + 0.06f},
                           {x, top, hubZ + radius * 0.55f},
                           {x, top, hubZ - radius * 0.55f},
                           {x, low, hubZ - radius - 0.06f}};
        for (std::size_t i = 1; i < corners.size(); ++i) panel.trim.Beam(corners[i - 1], corners[i], {0.12f, 0.04f});
        // Leaves only this lambda; the loop goes on to the other axle.
        return;
      }
      Path arc;
      // The angle at which a circle about the hub meets the height of the sill. A sill at 0.5, a
      // wheel radius of 0.4 and a flare radius of 0.49 give about 12 degrees, and a sill below the
      // hub gives a negative angle. The clamp keeps asin within its range and leaves some arc even
      // for an extreme sill.
      const float foot = std::asin(Clamp((f.sill - size.wheelRadius) / radius, -0.9f, 0.9f));
      // Runs to kFlareSegments inclusive, as six pieces need seven points; the arc goes from the
      // front foot over the tyre to the rear one.
      for (int i = 0; i <= kFlareSegments; ++i) {
        const float angle = Lerp(foot, kPi - foot, float(i) / float(kFlareSegments));
        arc.push_back({x + 0.02f, size.wheelRadius + std::sin(angle) * radius, hubZ + std::cos(angle) * radius});
      }
      for (std::size_t i = 1; i < arc.size(); ++i) panel.trim.Beam(arc[i - 1], arc[i], {0.1f, 0.045f});
    });
  }
}

// On top

void RoofRack(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  const float y = r.max.y + 0.12f, x = r.max.x - 0.06f;
  panel.trim.Paint(kBlackSteel);
  // The first corner is repeated at the end to close the rim.
  const Path rim = {{-x, y, r.min.z + 0.1f},
                    {-x, y, r.max.z - 0.08f},
                    {x, y, r.max.z - 0.08f},
                    {x, y, r.min.z + 0.1f},
                    {-x, y, r.min.z + 0.1f}};
  for (std::size_t i = 1; i < rim.size(); ++i) panel.trim.Beam(rim[i - 1], rim[i], {0.04f, 0.04f});
  const int slats = std::max(3, int((r.max.z - r.min.z) / 0.4f));
  // The 0.18 is what the rim leaves free at both ends of the roof. A roof 1.9 long gives 4 spaces
  // of 0.43, so 3 slats are drawn; the rim itself closes the first and last space, hence slats -
  // 1.
  const float pitch = (r.max.z - r.min.z - 0.18f) / float(slats);
  panel.trim.Row(slats - 1, {0, 0, pitch}, [&] {
    panel.trim.Box({0, y - 0.005f, r.min.z + 0.1f + pitch}, {x * 2, 0.02f, 0.05f});
  });
  panel.trim.Mirrored([&] {
    for (const float z : {r.min.z + 0.15f, (r.min.z + r.max.z) / 2, r.max.z - 0.15f})
      panel.trim.Beam({x, r.max.y, z}, {x, y, z}, {0.035f, 0.035f});
  });
  // A jerrycan and a spade, which it carries.
  panel.trim.Paint(palette::kGreen).Box({x - 0.2f, y + 0.13f, r.min.z + 0.3f}, {0.16f, 0.24f, 0.34f}, 0.02f);
  panel.trim.Paint(palette::kTimber)
      .Beam({-x + 0.12f, y + 0.03f, r.min.z + 0.2f}, {-x + 0.12f, y + 0.03f, r.max.z - 0.4f}, {0.03f, 0.03f});
  panel.trim.Paint(palette::kSteel).Box({-x + 0.12f, y + 0.03f, r.max.z - 0.35f}, {0.16f, 0.015f, 0.2f});
}

void RoofTent(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  // As long as the roof less 0.1, but never over 2.1.
  const Vec3 size{r.Size().x - 0.05f, 0.26f, std::min(r.Size().z - 0.1f, 2.1f)};
  // Placed from the front edge, so on a long roof the spare room is left at the back: a roof from
  // -1.5 to 0.9 puts the tent from -1.25 to 0.85.
  const float z = r.max.z - size.z / 2 - 0.05f;
  panel.trim.Paint(palette::kCharcoal).Box({0, r.max.y + 0.07f, z}, {size.x + 0.04f, 0.05f, size.z + 0.04f}, 0.01f);
  panel.trim.Paint(palette::kCanvas).Box({0, r.max.y + 0.1f + size.y / 2, z}, size, 0.05f);
  // The band is 0.01 larger than the tent, so it shows on the canvas instead of lying inside it.
  panel.trim.Paint(palette::kOlive)
      .Box({0, r.max.y + 0.1f + size.y * 0.55f, z}, {size.x + 0.01f, 0.05f, size.z + 0.01f});
  panel.trim.Paint(palette::kSteel)
      .Beam({r.max.x - 0.15f, r.max.y + 0.1f, z - size.z / 2}, {r.max.x - 0.15f, r.max.y + 0.34f, z - size.z / 2},
            {0.03f, 0.03f});
}

void CargoBox(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  // Takes 80% of the roof's length, up to 1.8, so long roofs don't stretch the box.
  const float length = std::min(r.Size().z * 0.8f, 1.8f), width = r.Size().x * 0.6f;
  panel.trim.Paint(palette::kCharcoal)
      .TaperedBox({0, r.max.y + 0.06f, r.Centre().z}, {width, length}, {width * 0.8f, length * 0.85f}, 0.34f, 0.1f,
                  {0, -0.05f});
  panel.trim.Paint(kBlackSteel).Mirrored([&] {
    // The runners fill the 0.06 between the roof and the underside of the box.
    panel.trim.Box({width * 0.3f, r.max.y + 0.03f, r.Centre().z}, {0.05f, 0.06f, length * 0.9f});
  });
}

void Snorkel(Panel& panel, const Fitting& f) {
  const Vec3 foot = f.snorkelFoot;
  // The head clears the roof, not just the cab: on a vehicle with a tall box behind the cab it
  // rises to the box's height.
  const float top = f.roof.max.y + 0.12f;
  panel.trim.Paint(palette::kSoot)
      .Tube(mesh::Bent({foot, {foot.x + 0.02f, top, foot.z - 0.12f}, {foot.x, top, foot.z + 0.02f}}, 0.08f), 0.055f, 8);
  panel.trim.Box({foot.x, top, foot.z + 0.06f}, {0.16f, 0.14f, 0.16f}, 0.04f);
  panel.trim.Paint(kBlackSteel).Box({foot.x, top, foot.z + 0.145f}, {0.12f, 0.1f, 0.01f});
}

// The tail pipes replace what shows of the stock tip.

void TwinTips(Panel& panel, const Fitting& f) {
  panel.chrome.Paint(palette::kChrome).Mirrored([&] {
    // The reflection is about the vehicle's middle, so an exhaust at x = 0.45 gives one tip at
    // 0.51 and the other at -0.51.
    const Vec3 tip = f.exhaust + kRight * 0.06f;
    panel.chrome.Cylinder(tip + kForward * 0.12f, tip - kForward * 0.06f, 0.04f, 8);
  });
}

void BigBore(Panel& panel, const Fitting& f) {
  panel.chrome.Paint(palette::kChrome)
      .Cone(f.exhaust + kForward * 0.1f, f.exhaust - kForward * 0.1f, 0.05f, 0.075f, 10);
  panel.trim.Paint(kBlackSteel).Box(f.exhaust + Vec3{0, 0.07f, 0.12f}, {0.18f, 0.01f, 0.3f});
}

void Plates(Panel& panel, const Fitting& f, Colour colour) {
  for (const float facing : {1.f, -1.f}) {
    // Works for both ends: facing picks the face and also pushes the plate outward from it. The
    // strip and the characters are then moved out to the plate's surface, where they stand 0.002
    // proud.
    const float z = (facing > 0 ? f.front : f.rear) + facing * 0.012f;
    panel.trim.Paint(colour).Box({0, f.plateY, z}, {0.5f, 0.12f, 0.012f});
    panel.trim.Paint(palette::kNavy).Box({-0.22f, f.plateY, z + facing * 0.006f}, {0.04f, 0.1f, 0.004f});
    panel.trim.Paint(palette::kSoot).Row(4, {0.09f, 0, 0}, [&] {
      panel.trim.Box({-0.12f, f.plateY, z + facing * 0.006f}, {0.06f, 0.07f, 0.004f});
    });
  }
}

void LightBar(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  const float y = r.max.y + 0.1f, z = r.max.z - 0.1f, half = r.Size().x * 0.42f;
  panel.trim.Paint(kBlackSteel).Box({0, y, z}, {half * 2, 0.1f, 0.1f}, 0.02f);
  panel.trim.Mirrored([&] {
    panel.trim.Beam({half - 0.05f, r.max.y, z - 0.05f}, {half - 0.05f, y, z}, {0.03f, 0.03f});
  });
  // Its middle is 0.002 beyond the front of the housing, so the lens stays visible.
  panel.chrome.Paint(kLens).Box({0, y, z + 0.052f}, {half * 2 - 0.04f, 0.07f, 0.008f});
}

void Beacons(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  panel.trim.Paint(kBlackSteel).Box({0, r.max.y + 0.02f, r.max.z - 0.25f}, {r.Size().x * 0.6f, 0.04f, 0.1f});
  panel.chrome.Paint(kAmber).Mirrored([&] {
    // At 0.26 of the roof's width the beacons stand within the base bar, which reaches 0.3 to each
    // side; they start at its top, 0.04 above the roof.
    panel.chrome.Cylinder({r.Size().x * 0.26f, r.max.y + 0.04f, r.max.z - 0.25f},
                          {r.Size().x * 0.26f, r.max.y + 0.16f, r.max.z - 0.25f}, 0.06f, 10);
  });
  panel.trim.Paint(palette::kSoot)
      .Cone({-r.max.x + 0.1f, r.max.y, r.min.z + 0.2f}, {-r.max.x + 0.1f, r.max.y + 0.9f, r.min.z + 0.14f}, 0.012f,
            0.004f, 4);
}

void Scoop(Panel& panel, const Fitting& f) {
  const Bounds& b = f.bonnet;
  // The length follows the bonnet while the width is fixed. Needs a bonnet that isn't empty, which
  // OfferParts checks before offering it.
  panel.paint.Paint(kWhite).TaperedBox({0, b.max.y, b.Centre().z - 0.05f}, {0.6f, b.Size().z * 0.45f},
                                       {0.5f, b.Size().z * 0.25f}, 0.09f, 0.03f, {0, -0.05f});
  panel.trim.Paint(palette::kSoot)
      .Box({0, b.max.y + 0.05f, b.Centre().z - 0.05f + b.Size().z * 0.12f}, {0.4f, 0.05f, 0.02f});
}

void Vents(Panel& panel, const Fitting& f) {
  const Bounds& b = f.bonnet;
  panel.trim.Paint(palette::kSoot).Mirrored([&] {
    panel.trim.Box({b.Size().x * 0.25f, b.max.y + 0.01f, b.Centre().z}, {0.28f, 0.02f, 0.4f}, 0.005f);
    panel.trim.Paint(kBlackSteel).Row(4, {0, 0, 0.09f}, [&] {
      // Starting at -0.135, four slats 0.09 apart are centred on the vent.
      panel.trim.Box({b.Size().x * 0.25f, b.max.y + 0.025f, b.Centre().z - 0.135f}, {0.26f, 0.015f, 0.03f});
    });
    // Back to the colour the body begins with, in case it runs again for the other side.
    panel.trim.Paint(palette::kSoot);
  });
}

void SunVisor(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  panel.paint.Paint(kWhite)
      .Box({0, r.max.y - 0.03f, r.max.z + 0.14f}, {r.Size().x, 0.03f, 0.3f}, 0.01f)
      .Turn({8, 0, 0});
}

void WindDeflector(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  // The top has no depth, which makes a wedge, and it is shifted back by 0.35, so the front face
  // slopes up and rearward.
  panel.paint.Paint(kWhite).TaperedBox({0, r.max.y, r.max.z - 0.55f}, {r.Size().x * 0.9f, 0.8f}, {r.Size().x * 0.8f, 0},
                                       0.45f, 0.03f, {0, -0.35f});
}

void RoofLip(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  panel.paint.Paint(kWhite)
      .Box({0, r.max.y + 0.02f, r.min.z - 0.06f}, {r.Size().x * 0.95f, 0.03f, 0.26f}, 0.01f)
      .Turn({-8, 0, 0});
}

void Wing(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  const float y = r.max.y + 0.22f, z = r.min.z + 0.12f;
  panel.paint.Paint(kWhite).Box({0, y, z}, {r.Size().x * 0.95f, 0.035f, 0.3f}, 0.012f).Turn({-6, 0, 0});
  panel.trim.Paint(body_kit::kPlastic).Mirrored([&] {
    panel.trim.Beam({r.Size().x * 0.3f, r.max.y, z + 0.05f}, {r.Size().x * 0.3f, y, z}, {0.03f, 0.09f});
    // Half of the wing's 0.95 is 0.475, so the end plates sit right on its tips.
    panel.trim.Box({r.Size().x * 0.475f, y + 0.05f, z}, {0.02f, 0.14f, 0.34f});
  });
}

void AirHorns(Panel& panel, const Fitting& f) {
  const Bounds& r = f.roof;
  panel.chrome.Paint(palette::kChrome);
  for (const float x : {0.12f, 0.26f}) {
    // The one number x sets the place and the length: 0.12 gives a horn 0.47 long, and 0.26 one
    // 0.61 long, further out and further forward.
    const Vec3 foot{r.max.x * 0.5f + x * 0.5f, r.max.y + 0.05f, r.max.z - 0.45f + x};
    panel.chrome.Cone(foot - kForward * 0.15f, foot + kForward * (0.2f + x), 0.02f, 0.06f, 8);
  }
}

void Trumpet(Panel& panel, const Fitting& f) {
  const Vec3 at{f.halfWidth * 0.7f, f.bumperY + 0.16f, f.front + 0.05f};
  panel.chrome.Paint(palette::kChrome).Cone(at - kForward * 0.2f, at + kForward * 0.1f, 0.02f, 0.07f, 8);
  // The bracket reaches down to bumperY + 0.04, within the height of the bumper that carries it.
  panel.trim.Paint(kBlackSteel).Beam(at - Vec3{0, 0.02f, 0.1f}, at - Vec3{0, 0.12f, 0.1f}, {0.02f, 0.02f});
}

}  // namespace

// Call it once for each look, since Offer adds to the lists. The lambdas capture by value, so the
// caller's Fitting may be a temporary.
void OfferParts(const Dimensions& size, const Fitting& f, Look& look) {
  // The enum's value is used as an index, so the order of this list must follow FrontBumper; the
  // same holds for the rear bumpers and the roof parts.
  Offer(look, PartGroup::kFrontBumper,
        {[f](Panel& p) { PlainBumper(p, f, f.front, 1); }, [f](Panel& p) { TubeBumper(p, f, f.front, 1, true); },
         [f](Panel& p) { WinchPlate(p, f, f.front, 1); }},
        int(f.stockFront));
  Offer(look, PartGroup::kRearBumper,
        {[f](Panel& p) { PlainBumper(p, f, f.rear, -1); }, [f](Panel& p) { TubeBumper(p, f, f.rear, -1, false); },
         [f](Panel& p) { StepBumper(p, f); }},
        int(f.stockRear));
  // The first entry is empty and the stock index stays 0, so no extra lamps are fitted as stock.
  Offer(look, PartGroup::kHeadlights, {{}, [f](Panel& p) { DrivingLamps(p, f); }, [f](Panel& p) { RallyPods(p, f); }});
  Offer(look, PartGroup::kSkirts,
        {[size, f](Panel& p) { SillStrips(p, size, f); }, [size, f](Panel& p) { RockSliders(p, size, f); },
         [size, f](Panel& p) { RunningBoards(p, size, f); }});
  Offer(look, PartGroup::kRoof,
        {{}, [f](Panel& p) { RoofRack(p, f); }, [f](Panel& p) { RoofTent(p, f); }, [f](Panel& p) { CargoBox(p, f); }},
        int(f.stockRoof));
  // With stock flares the order becomes round, none, square; otherwise none comes first.
  Offer(look, PartGroup::kFenders,
        {{}, [size, f](Panel& p) { Flares(p, size, f, false); }, [size, f](Panel& p) { Flares(p, size, f, true); }},
        f.stockFlares ? 1 : 0);
  // A vehicle with a stock snorkel gets it first, and the empty entry after it lets it be taken
  // off.
  Offer(look, PartGroup::kSnorkel, {{}, [f](Panel& p) { Snorkel(p, f); }}, f.stockSnorkel ? 1 : 0);
  Offer(look, PartGroup::kExhaust, {{}, [f](Panel& p) { TwinTips(p, f); }, [f](Panel& p) { BigBore(p, f); }});
  // Here the empty entry comes last: plates are stock, and going without is a choice.
  Offer(look, PartGroup::kPlate,
        {[f](Panel& p) { Plates(p, f, kPlate); }, [f](Panel& p) { Plates(p, f, kYellowPlate); }, {}});
  Offer(look, PartGroup::kBodyTop, {{}, [f](Panel& p) { LightBar(p, f); }, [f](Panel& p) { Beacons(p, f); }});
  // Both branches fill the same group. Scoop and Vents measure from the bonnet's bounds and would
  // have nothing to stand on without one, so vehicles with no bonnet get parts for the roof's
  // front edge instead.
  if (f.bonnet.IsEmpty()) {
    Offer(look, PartGroup::kHoodTop, {{}, [f](Panel& p) { SunVisor(p, f); }, [f](Panel& p) { WindDeflector(p, f); }});
  } else {
    Offer(look, PartGroup::kHoodTop, {{}, [f](Panel& p) { Scoop(p, f); }, [f](Panel& p) { Vents(p, f); }});
  }
  Offer(look, PartGroup::kSpoiler, {{}, [f](Panel& p) { RoofLip(p, f); }, [f](Panel& p) { Wing(p, f); }});
  Offer(look, PartGroup::kHorn, {{}, [f](Panel& p) { AirHorns(p, f); }, [f](Panel& p) { Trumpet(p, f); }});
}

}  // namespace content::vehicles::part_kit
