// "Vh_1": a rock crawler. A narrow tub inside a painted tube cage, its wheels far out on their own, a short
// bonnet over the engine, half doors of sheet, a spare lying behind the seats and everything underneath in sight.
#include "content/vehicles/looks/body_kit.h"
#include "content/vehicles/looks/part_kit.h"
#include "content/vehicles/looks/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace body_kit;
using mesh::Axis;
using mesh::Path;
namespace palette = mesh::palette;

namespace {

constexpr float kTube = 0.04f;

void CageTube(Builder& paint, const Path& path) { paint.Tube(mesh::Bent(path, 0.12f), kTube, 6); }

/// The cage: a hoop at each end of the cab, joined along the roof and down to the bumpers.
void DrawCage(const Dimensions& size, const Glasshouse& g, Look& look) {
  Builder& paint = look.shell.paint.Paint(kWhite);
  const Bounds& body = size.body;
  const float top = 1.f;
  for (const float z : {g.nose, g.tail})
    CageTube(paint, {g.On(-1, z, -0.05f), g.On(-1, z, top), g.On(1, z, top), g.On(1, z, -0.05f)});
  for (const float s : {-1.f, 1.f}) {
    CageTube(paint, {g.On(s, g.tail, top), g.On(s, g.nose, top)});
    CageTube(paint, {g.On(s, g.tail, 0), g.On(s, g.nose, 0)});
    // Down to the front and rear of the frame, past the wheels.
    CageTube(paint, {g.On(s, g.nose, 0.55f), {s * 0.42f, body.max.y - 0.1f, body.max.z - 0.1f}});
    CageTube(paint, {g.On(s, g.tail, 0.8f), {s * 0.48f, body.max.y - 0.05f, body.min.z + 0.05f}});
  }
  // A cross in the rear hoop, and bars over the roof.
  paint.Tube({g.On(-1, g.tail, 0), g.On(1, g.tail, top)}, kTube * 0.85f, 6);
  for (const float z : {-0.4f, 0.15f}) paint.Tube({g.On(-1, z, top), g.On(1, z, top)}, kTube * 0.8f, 6);
}

}  // namespace

void DrawRockCrawler(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  const float half = body.max.x - 0.04f, waist = body.max.y;
  const float tail = body.min.z, nose = body.max.z;

  // The tub, from the tail over the cab floor to a low nose; the wheels stand clear of it, so it needs no arches.
  const mesh::Outline tub{{nose, waist - 0.35f},
                          {nose - 0.06f, waist - 0.12f},
                          {cab.max.z + 0.1f, waist - 0.02f},
                          {cab.max.z - 0.1f, waist},
                          {tail + 0.05f, waist},
                          {tail, waist - 0.1f},
                          {tail + 0.15f, body.min.y + 0.05f},
                          {nose - 0.2f, body.min.y + 0.05f}};
  Builder& paint = look.shell.paint.Paint(kWhite);
  ForDents(paint, paint.Extrude(tub, Axis::kX, -half, half, 0.04f));
  // The skid plate under it all.
  look.shell.trim.Paint(palette::kSteel)
      .Box({0, body.min.y + 0.02f, 0.05f}, {half * 1.6f, 0.04f, nose - tail - 0.5f}, 0.01f);

  const Glasshouse glass{.belt = waist,
                         .roof = cab.max.y - kTube,
                         .tail = cab.min.z,
                         .nose = cab.max.z,
                         .halfWidth = cab.max.x,
                         .tumble = 0.1f,
                         .rake = 0.3f,
                         .rearRake = 0.05f};
  DrawCage(size, glass, look);
  look.shell.trim.Paint(palette::kCharcoal)
      .Box({0, cab.max.y - 0.01f, (glass.RoofFront() + glass.RoofRear()) / 2},
           {(glass.halfWidth - glass.tumble) * 2 - 0.1f, 0.02f, glass.RoofFront() - glass.RoofRear() - 0.1f});
  look.AddPane().Plate(Inset(glass.Windscreen(), 0.02f), 0.015f);

  // Half doors of sheet, with a small lexan window over each.
  for (const float s : {-1.f, 1.f}) {
    const float rear = cab.min.z + 0.1f, front = cab.max.z - 0.05f;
    const Path window{{s * (half + 0.03f), waist + 0.22f, rear + 0.1f},
                      {s * (half + 0.03f), waist + 0.22f, front - 0.1f},
                      {s * (half + 0.02f), waist + 0.45f, front - 0.2f},
                      {s * (half + 0.02f), waist + 0.45f, rear + 0.1f}};
    AddDoor(look, s < 0 ? "LeftDoor" : "RightDoor", s, half, {rear, front}, {waist - 0.42f, waist + 0.2f}, window);
  }

  AddBonnet(look, waist - 0.02f, half - 0.12f, {cab.max.z + 0.12f, nose - 0.12f}, 0.1f);

  RoundHeadlamps(look, {0.34f, waist - 0.22f, nose - 0.02f}, 0.08f, 0.13f);
  RearClusters(look, {half - 0.08f, waist - 0.18f, tail + 0.04f}, {0.07f, 0.06f});
  Mirrors(look.shell, glass.On(1, glass.nose, 0.15f), 0.1f, 0.13f);
  SpareWheel(look.shell, {0, waist + 0.05f + size.wheelRadius * 0.7f, tail + 0.3f}, size.wheelRadius * 0.75f,
             size.wheelWidth * 0.7f);
  Winch(look.shell, size.winch, 0.4f);
  HitchReceiver(look.shell, size.hitch, tail + 0.1f);

  Seat(look.interior.trim, size.seat, 0.46f, palette::kSoot);
  Seat(look.interior.trim, size.seat * Vec3{-1, 1, 1}, 0.46f, palette::kSoot);
  look.interior.trim.Paint(palette::kOrange).Mirrored([&] {  // Harness straps.
    look.interior.trim.Beam(size.seat * Vec3{-1, 1, 1} + Vec3{0.1f, 0.55f, -0.16f},
                            size.seat * Vec3{-1, 1, 1} + Vec3{0.08f, 0.05f, 0.05f}, {0.04f, 0.01f});
  });
  Dashboard(look.interior.trim, size, half - 0.1f, cab.max.z - 0.12f, waist + 0.12f);
  Frame(look.interior.trim, size, body.min.y + 0.3f, 0.36f, {tail + 0.2f, nose - 0.2f}, 0.12f);
  const Vec3 tip{0.35f, waist - 0.25f, tail - 0.02f};
  ExhaustPipe(look.interior.trim, tip, nose - 0.9f, body.min.y + 0.2f);
  SteeringWheel(look.steeringWheel);
  look.steeringWheelTilt = 30.f;

  look.exhausts = {{tip, Euler(0, 180, 0)}};
  look.flagMount = {-glass.halfWidth + 0.1f, cab.max.y + 0.02f, glass.RoofRear()};
  look.airIntake = {0, waist + 0.1f, nose - 0.6f};

  part_kit::OfferParts(
      size,
      {.front = nose,
       .rear = tail,
       .bumperY = body.min.y + 0.16f,
       .halfWidth = half,
       .sill = body.min.y + 0.1f,
       .roof = {{-glass.halfWidth + glass.tumble, cab.max.y, glass.RoofRear()},
                {glass.halfWidth - glass.tumble, cab.max.y, glass.RoofFront()}},
       .bonnet = {{-half + 0.12f, waist - 0.1f, cab.max.z + 0.2f}, {half - 0.12f, waist - 0.1f, nose - 0.3f}},
       .exhaust = tip,
       .snorkelFoot = {half + 0.04f, waist - 0.05f, cab.max.z + 0.2f},
       .plateY = body.min.y + 0.3f,
       .stockFront = part_kit::FrontBumper::kTubeGuard,
       .stockRear = part_kit::RearBumper::kTube},
      look);
}

}  // namespace content::vehicles
