// The tow ball under the back bumper: a receiver on the chassis with a shank in two telescoping parts, and the ball,
// which settle a little lower once the car stands on its wheels.
#include "game/machines/trailers/hitch.h"

#include "content/kit/mesh/library.h"
#include "content/vehicles/machines/machines.h"
#include "game/foundation/layers.h"
#include "game/machines/trailers/hitch_guide.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// In the hitch's frame z is up.
constexpr float kMiddleLowest = -0.025f, kInnerLowest = -0.045f, kBallFollowsFrom = -0.02f;
constexpr float kBallRadius = 0.045f;

// The guide to the coupling: a target on the ground under it, seen from the chase camera and the reverse view alike,
// a short post that rises over the car's boot, and rings round the car's ball.
constexpr float kTargetRadius = 1.f, kTargetInnerRadius = 0.5f, kTargetTube = 0.07f, kTargetDot = 0.16f;
constexpr float kTargetLift = 0.04f;  ///< Metres over the ground, so that it never sinks into the gravel.
constexpr float kPostHeight = 1.9f, kPostRadius = 0.06f, kPostTop = 0.14f;  ///< Metres from the ground.
constexpr float kRingRadius = 0.3f, kReadyRingRadius = 0.4f, kRingTube = 0.04f;
constexpr Colour kReadyLight = Rgb(0x5BE37A);

void DrawTarget(Builder& b, float ground) {
  const Vec3 centre{0, ground + kTargetLift, 0};
  b.Torus(centre, mesh::Axis::kY, kTargetRadius, kTargetTube, 40, 4);
  b.Torus(centre, mesh::Axis::kY, kTargetInnerRadius, kTargetTube, 32, 4);
  b.Cylinder(centre - kUp * 0.01f, centre + kUp * 0.01f, kTargetDot, 16);
  b.Cylinder(centre, {0, ground + kPostHeight, 0}, kPostRadius, 8);
  b.Sphere({0, ground + kPostHeight, 0}, kPostTop, 10);
}

/// `shape` tells apart the meshes of one name that differ from trailer to trailer.
Object& Glowing(Object& parent, const char* name, const mesh::Model& model, const std::string& shape = {}) {
  Object& part = mesh::AddPart(parent, name, mesh::Cached(fmt::format("hitch guide {} {}", name, shape), model),
                               mesh::Finish::kGlow);
  part.Get<MeshRenderer>()->castsShadow = false;
  return part;
}
}  // namespace

void FitHitch(Vehicle& vehicle) {
  const Vec3 ball = vehicle.size.hitch;
  const float reach = std::max(0.f, vehicle.size.body.min.z - ball.z);
  mesh::AddPart(
      vehicle.root, "HitchReceiver",
      mesh::Cached(fmt::format("hitch receiver {:.2f}", reach),
                   [reach](Builder& b) {
                     b.Paint(kCharcoal).Box({0, 0.1f, reach / 2 + 0.05f}, {0.09f, 0.09f, reach + 0.12f}, 0.01f);
                     b.Box({0, 0.1f, reach + 0.12f}, {0.5f, 0.06f, 0.08f}, 0.01f);
                   }),
      mesh::Finish::kMetal, ball);
  Object& mount = vehicle.root.AddChild("Hitch", ball + kUp * 0.1f, {-90, 0, 0});
  KOV_Hitch& hitch = mount.Add<KOV_Hitch>();
  const auto part = [&](const char* name, const mesh::Model& model) -> Object& {
    return mesh::AddPart(mount, name, mesh::Cached(fmt::format("hitch {}", name), model), mesh::Finish::kMetal);
  };
  // Drawn in the hitch's frame: z up, y to the back.
  hitch.middle = part("Middle", [](Builder& b) { b.Paint(kIron).Box({0, 0, -0.02f}, Vec3{0.07f}, 0.008f); });
  hitch.inner = part("Inner", [](Builder& b) { b.Paint(kSteel).Box({0, 0, -0.06f}, {0.055f, 0.055f, 0.06f}, 0.006f); });
  hitch.topuz = part("Topuz", [](Builder& b) {
    b.Paint(kIron).Box({0, 0.03f, -0.095f}, {0.05f, 0.11f, 0.03f}, 0.006f);
    b.Paint(kChrome).Sphere({0, 0.07f, -0.07f}, kBallRadius, 10);
  });
  hitch.middleMax = kMiddleLowest;
  hitch.innerMax = kInnerLowest;
  hitch.topuzMax = kBallFollowsFrom;
  hitch.mask = MaskOf(layer::kGround, layer::kDefault);
}

void FitHitchGuide(Vehicle& vehicle) {
  if (!vehicle.trailer || !vehicle.trailer->TrailerConnectorPosition) return;
  Object& root = vehicle.root.AddChild("HitchGuide", vehicle.size.hitch);
  HitchGuide& guide = root.Add<HitchGuide>();
  guide.trailer = vehicle.trailer;
  // The ground under the coupling, in the coupling's frame, with the trailer at rest on its wheels.
  const Dimensions& size = vehicle.size;
  const float ground = size.Hub(0).y - size.wheelRadius - size.hitch.y;
  guide.post = root.AddChild("CouplingPost");
  const std::string shape = fmt::format("{:.2f}", ground);
  Glowing(
      *guide.post, "Post",
      [ground](Builder& b) {
        b.Paint(kAmberLight);
        DrawTarget(b, ground);
      },
      shape);
  guide.postReady = Glowing(
      *guide.post, "Ready",
      [ground](Builder& b) {
        b.Paint(kReadyLight);
        DrawTarget(b, ground);
      },
      shape);
  guide.ball = root.AddChild("BallMarker");
  Glowing(*guide.ball, "Ring",
          [](Builder& b) { b.Paint(kAmberLight).Torus({}, mesh::Axis::kY, kRingRadius, kRingTube, 32, 4); });
  guide.ballReady = Glowing(*guide.ball, "Ready", [](Builder& b) {
    b.Paint(kReadyLight).Torus({}, mesh::Axis::kY, kReadyRingRadius, kRingTube, 32, 4);
  });
  guide.post->SetActive(false);
  guide.ball->SetActive(false);
}

}  // namespace content::vehicles
