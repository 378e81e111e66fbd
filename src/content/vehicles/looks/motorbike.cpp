#include "content/vehicles/looks/motorbike.h"

#include "content/kit/mesh/palette.h"

namespace content::vehicles {
using namespace engine;
namespace palette = mesh::palette;

namespace {

constexpr float kForkSpread = 0.1f;  ///< From the middle to each fork leg.
constexpr float kGripReach = 0.33f;  ///< From the middle of the bar to each hand.
constexpr float kWideGrip = 0.38f;   ///< The ends of the bar.
const Vec3 kSwingArmPivot{0, 0.45f, -0.15f};
const Colour kFrameColour = palette::kCharcoal;
const Colour kSeatColour = palette::kSoot.Shaded(1.5f);

/// A point on the steering axis: 0 at the bar, 1 at the front hub.
Vec3 OnSteeringAxis(const Dimensions& size, float share) { return glm::mix(size.steeringWheel, size.Hub(0), share); }

/// A chain of straight pieces between the points, `section` wide and high: a mudguard's curve.
void Strip(mesh::Builder& b, const std::vector<Vec3>& points, Vec2 section) {
  for (std::size_t i = 1; i < points.size(); ++i) b.Beam(points[i - 1], points[i], section).Subdivide(kDentSpacing);
}

/// The bar, the yokes, the upper fork legs and the front mudguard: all that turns when it steers. Drawn in the
/// bike's space, and leant back by the steering head's tilt about the bar's middle.
void DrawHandlebar(const Dimensions& size, Panel& panel) {
  const Vec3 grip = size.steeringWheel;
  mesh::Builder& trim = panel.trim;
  auto lean = trim.At(Pose{grip, glm::inverse(SteeringHeadTilt(size))});
  auto back = trim.At(-grip);
  trim.Paint(palette::kIron)
      .Tube({grip + Vec3{-kWideGrip, 0.015f, -0.02f}, grip + Vec3{-0.14f, -0.012f, 0.01f},
             grip + Vec3{0.14f, -0.012f, 0.01f}, grip + Vec3{kWideGrip, 0.015f, -0.02f}},
            0.012f, 8);
  trim.Paint(palette::kRubber);
  trim.Mirrored([&] {
    trim.Cylinder(grip + Vec3{kGripReach - 0.07f, 0.005f, -0.01f}, grip + Vec3{kWideGrip + 0.01f, 0.016f, -0.02f},
                  0.019f, 8);
  });
  trim.Paint(palette::kSteel).Mirrored([&] {
    trim.Beam(grip + Vec3{0.2f, 0.004f, 0.02f}, grip + Vec3{0.31f, -0.01f, 0.09f}, {0.014f, 0.008f});
  });

  const Vec3 topYoke = OnSteeringAxis(size, 0.08f), bottomYoke = OnSteeringAxis(size, 0.3f);
  trim.Paint(palette::kIron).Beam(topYoke - kRight * 0.14f, topYoke + kRight * 0.14f, {0.1f, 0.035f}, 0.01f);
  trim.Beam(bottomYoke - kRight * 0.14f, bottomYoke + kRight * 0.14f, {0.09f, 0.045f}, 0.01f);
  trim.Mirrored([&] { trim.Cylinder(topYoke + Vec3{0.04f, 0, 0}, grip + Vec3{0.04f, -0.01f, 0}, 0.014f, 6); });
  trim.Paint(palette::kChrome).Mirrored([&] {
    const Vec3 leg = kRight * kForkSpread;
    trim.Cylinder(OnSteeringAxis(size, 0.05f) + leg, OnSteeringAxis(size, 0.64f) + leg, 0.022f, 8);
  });

  // A trail bike's mudguard sits high under the bottom yoke, clear of the tyre at full travel.
  auto guard = panel.paint.At(Pose{grip, glm::inverse(SteeringHeadTilt(size))});
  auto guardBack = panel.paint.At(-grip);
  const float y = bottomYoke.y - 0.04f, hub = size.Hub(0).z;
  panel.paint.Paint(kWhite);
  Strip(panel.paint,
        {{0, y - 0.05f, hub - 0.38f},
         {0, y, hub - 0.2f},
         {0, y + 0.01f, hub},
         {0, y - 0.01f, hub + 0.16f},
         {0, y - 0.06f, hub + 0.28f}},
        {0.17f, 0.014f});
}

/// The lower fork legs, which slide up the upper ones as the front wheel rises.
void DrawForkLegs(const Dimensions& size, Panel& panel) {
  mesh::Builder& trim = panel.trim;
  const Vec3 hub = size.Hub(0);
  trim.Paint(kFrameColour).Mirrored([&] {
    const Vec3 leg = kRight * kForkSpread;
    trim.Cylinder(OnSteeringAxis(size, 0.58f) + leg, OnSteeringAxis(size, 0.97f) + leg, 0.031f, 8);
    trim.Box(hub + leg + Vec3{0, 0.01f, 0}, {0.05f, 0.08f, 0.07f}, 0.01f);
  });
  trim.Paint(palette::kIron).Box(hub + Vec3{-kForkSpread, 0.1f, -0.06f}, {0.04f, 0.07f, 0.05f}, 0.01f);
}

/// The swinging arm, its chain and sprocket: all that follows the rear wheel up and down.
void DrawSwingArm(const Dimensions& size, Panel& panel) {
  mesh::Builder& trim = panel.trim;
  const Vec3 hub = size.Hub(1);
  trim.Paint(palette::kIron).Mirrored([&] {
    const Vec3 side = kRight * 0.09f;
    trim.Beam(kSwingArmPivot + side, hub + side + kForward * -0.05f, {0.035f, 0.06f}, 0.008f);
  });
  trim.Beam(kSwingArmPivot + Vec3{-0.09f, 0, -0.1f}, kSwingArmPivot + Vec3{0.09f, 0, -0.1f}, {0.04f, 0.04f});
  const Vec3 chain = kRight * -0.125f;
  trim.Paint(palette::kSteel).Cylinder(hub + chain - kRight * 0.005f, hub + chain + kRight * 0.005f, 0.1f, 16);
  trim.Paint(palette::kSoot);
  trim.Beam(kSwingArmPivot + chain + Vec3{0, 0.05f, 0.1f}, hub + chain + Vec3{0, 0.1f, 0}, {0.012f, 0.02f});
  trim.Beam(kSwingArmPivot + chain + Vec3{0, -0.07f, 0.1f}, hub + chain + Vec3{0, -0.1f, 0}, {0.012f, 0.02f});
}

/// Down on the left while nobody rides; the assembly folds it away under a rider.
void DrawKickStand(Vec3 mount, Panel& panel) {
  const Vec3 foot{-0.3f, 0.015f, mount.z - 0.16f};
  panel.trim.Paint(kFrameColour).Cylinder(mount, foot, 0.014f, 6);
  panel.trim.Box(foot, {0.06f, 0.02f, 0.04f}, 0.005f);
}

void DrawFrame(const Dimensions& size, mesh::Builder& trim) {
  trim.Paint(kFrameColour);
  trim.Cylinder(OnSteeringAxis(size, 0.1f), OnSteeringAxis(size, 0.32f), 0.036f, 10);
  trim.Tube({OnSteeringAxis(size, 0.16f), {0, 0.86f, 0.02f}, {0, 0.88f, -0.14f}}, 0.026f, 8);
  trim.Tube({OnSteeringAxis(size, 0.28f), {0, 0.5f, 0.36f}}, 0.026f, 8);
  trim.Mirrored([&] {
    trim.Tube(mesh::Bent({{0, 0.5f, 0.36f},
                          {0.07f, 0.3f, 0.27f},
                          {0.07f, 0.25f, -0.04f},
                          {0.08f, 0.42f, -0.17f},
                          {0.08f, 0.88f, -0.14f}},
                         0.05f),
              0.022f, 8, mesh::Ends::kOpen);
    trim.Tube({{0.08f, 0.88f, -0.14f}, {0.08f, 0.93f, -0.72f}}, 0.018f, 6);
    trim.Tube({{0.08f, 0.5f, -0.2f}, {0.08f, 0.9f, -0.52f}}, 0.016f, 6);
    trim.Paint(palette::kSteel).Beam({0.07f, 0.35f, -0.12f}, {0.2f, 0.35f, -0.12f}, {0.035f, 0.02f});
    trim.Paint(kFrameColour);
  });
  trim.Paint(palette::kSteel).Cylinder(kSwingArmPivot - kRight * 0.12f, kSwingArmPivot + kRight * 0.12f, 0.022f, 8);
}

/// A single cylinder, leant forward, with its fins.
void DrawEngine(mesh::Builder& trim) {
  trim.Paint(palette::kIron).Box({0, 0.45f, 0.07f}, {0.22f, 0.24f, 0.34f}, 0.04f);
  trim.Paint(palette::kSteel);
  trim.Cylinder({-0.11f, 0.44f, 0.04f}, {-0.14f, 0.44f, 0.04f}, 0.095f, 14, 0.01f);
  trim.Cylinder({0.11f, 0.46f, 0.1f}, {0.14f, 0.46f, 0.1f}, 0.08f, 14, 0.01f);
  const Vec3 base{0, 0.56f, 0.12f}, head{0, 0.78f, 0.2f};
  trim.Paint(palette::kIron).Cylinder(base, head, 0.06f, 10);
  trim.Paint(palette::kSteel);
  for (int fin = 0; fin < 5; ++fin) {
    const Vec3 at = glm::mix(base, head, (float(fin) + 0.6f) / 5.f);
    trim.Box(at, {0.2f, 0.012f, 0.16f}).Turn({-20, 0, 0});
  }
  trim.Box(head + Vec3{0, 0.02f, 0}, {0.17f, 0.05f, 0.15f}, 0.015f).Turn({-20, 0, 0});
  trim.Paint(palette::kCharcoal).Cylinder({0, 0.68f, 0.04f}, {0, 0.72f, -0.12f}, 0.045f, 8);
}

/// A pipe round the right of the engine, up under the seat to a silencer. Gives the tip.
Pose DrawExhaust(Panel& panel) {
  panel.chrome.Paint(palette::kChrome)
      .Tube(mesh::Bent({{0.03f, 0.76f, 0.27f},
                        {0.07f, 0.6f, 0.33f},
                        {0.13f, 0.38f, 0.25f},
                        {0.15f, 0.4f, 0.f},
                        {0.15f, 0.62f, -0.28f},
                        {0.15f, 0.8f, -0.44f}},
                       0.06f),
            0.022f, 8, mesh::Ends::kOpen);
  const Vec3 from{0.15f, 0.79f, -0.4f}, to{0.15f, 0.92f, -0.82f};
  panel.trim.Paint(palette::kSteel).Cylinder(from, to, 0.052f, 12, 0.01f);
  panel.trim.Paint(palette::kSoot).Cylinder(to, to + Normalized(to - from) * 0.02f, 0.02f, 8);
  return {to, LookRotation(Normalized(to - from))};
}

void DrawBodywork(const Dimensions& size, mesh::Builder& paint) {
  paint.Paint(kWhite);
  paint.TaperedBox({0, 0.84f, 0.17f}, {0.3f, 0.44f}, {0.22f, 0.34f}, 0.22f, 0.05f, {0, -0.02f}).Subdivide(kDentSpacing);
  paint.Mirrored([&] {
    paint.Box({0.165f, 0.88f, 0.34f}, {0.025f, 0.19f, 0.22f}, 0.01f).Turn({0, 14, 0}).Subdivide(kDentSpacing);
    paint.Box({0.125f, 0.84f, -0.33f}, {0.02f, 0.15f, 0.3f}, 0.008f).Subdivide(kDentSpacing);
  });
  // The tail, which is the rear mudguard too.
  Strip(paint, {{0, 0.955f, -0.42f}, {0, 0.975f, -0.7f}, {0, 0.99f, -0.9f}, {0, 0.985f, -1.02f}}, {0.17f, 0.018f});
  // The number board that holds the lamp, fixed to the frame ahead of the fork.
  const Vec3 board{0, size.steeringWheel.y - 0.15f, OnSteeringAxis(size, 0.2f).z + 0.16f};
  paint.Box(board, {0.23f, 0.22f, 0.03f}, 0.02f).Subdivide(kDentSpacing);
}

}  // namespace

Quat SteeringHeadTilt(const Dimensions& size) {
  return RotationBetween(kUp, Normalized(size.steeringWheel - size.Hub(0)));
}

void DrawMotorbike(const Dimensions& size, Look& look) {
  DrawBodywork(size, look.shell.paint);
  DrawFrame(size, look.interior.trim);
  DrawEngine(look.interior.trim);
  look.exhausts = {DrawExhaust(look.interior)};
  look.interior.trim.Paint(kSeatColour).Box({0, 0.95f, -0.3f}, {0.24f, 0.07f, 0.66f}, 0.03f);
  look.interior.trim.Paint(palette::kChalk).Box({0, 0.9f, -1.03f}, {0.16f, 0.1f, 0.01f}).Turn({-15, 0, 0});

  const Vec3 board{0, size.steeringWheel.y - 0.15f, OnSteeringAxis(size, 0.2f).z + 0.16f};
  look.AddLamp(LampKind::kHead).Cylinder(board + Vec3{0, 0.01f, 0.015f}, board + Vec3{0, 0.01f, 0.04f}, 0.065f, 14);
  look.AddLamp(LampKind::kBrake).Box({0, 0.975f, -1.035f}, {0.08f, 0.035f, 0.02f}, 0.005f);

  DrawHandlebar(size, look.moving.emplace_back(MovingPart{"Handlebar", size.steeringWheel}).panel);
  DrawForkLegs(size, look.moving.emplace_back(MovingPart{"FrontFork", size.Hub(0)}).panel);
  DrawSwingArm(size, look.moving.emplace_back(MovingPart{"RearFork", kSwingArmPivot}).panel);
  const Vec3 standMount{-0.08f, 0.28f, -0.06f};
  DrawKickStand(standMount, look.moving.emplace_back(MovingPart{"KickStand", standMount}).panel);
  look.flagMount = {0.1f, 0.99f, -0.9f};
  look.airIntake = {0, 0.95f, 0};
}

}  // namespace content::vehicles
