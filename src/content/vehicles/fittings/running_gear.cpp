// The wheels as they are seen, and the axles and links that join them to the body.
#include "content/kit/mesh/library.h"
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/items/wheel_items.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/facade/rig/axles.h"

namespace content::vehicles {
using namespace engine;
using mesh::Builder;
using mesh::Finish;
namespace palette = mesh::palette;

namespace {

constexpr float kStockRimSize = 0.5f;
constexpr float kGearWheelRadius = 0.42f;  ///< The gear is modelled for such a wheel, and scaled for others.
constexpr float kLinksSeenWithin = 35.f;
/// Metres beyond which the lugs are narrower than a pixel, and the carcass alone stands for the tyre. Nearer, their
/// shadow is finer than the shadow map, so the carcass casts it alone.
constexpr float kTreadSeenWithin = 60.f;

void AddWheelLook(Object& view, const Dimensions& size, bool left,
                  const std::shared_ptr<const ChangableWheelData>& items) {
  using Look = ChangableWheelParameters;
  Object& object = view.AddChild("Look", {}, {0, left ? 180.f : 0.f, 0});
  Look& look = object.Add<Look>();
  look.wheelData = items;
  look.isInverted = left;
  look.Parent = view;
  look.TireRenderer = mesh::Show(object.AddChild("Tire"), items->smallMesh);
  look.TreadRenderer = mesh::Show(object.AddChild("Tread"), items->tireTreads[0]);
  look.TreadRenderer->castsShadow = false;
  look.TreadRenderer->detailLevels = {{nullptr, kTreadSeenWithin}};
  look.Rims = look.RimScaleBone = object.AddChild("Rims");
  mesh::AddPart(*look.Rims, "Rim", items->rimMeshes[0], Finish::kSatin);
  look.RimCover = mesh::AddPart(*look.Rims, "RimCover", CoverDisc(), Finish::kPaint);
  look.SetRimCover(0);
  look.SetTireWord(0);
  look.SetRimSize(kStockRimSize);
  const float scale = size.wheelRadius / Look::kRadius;
  object.SetLocalScale({size.wheelWidth / Look::kWidth, scale, scale});
}

// Links are a metre long, along z, and stretched to fit.

void Arm(Builder& b) { b.Paint(palette::kIron).Beam({}, kForward, {0.05f, 0.06f}); }

void Shaft(Builder& b) {
  b.Paint(palette::kSteel).Cone({}, kForward, 0.032f, 0.032f, 6, mesh::Ends::kOpen);
  b.Paint(palette::kRubber).Cylinder({0, 0, 0.72f}, {0, 0, 0.86f}, 0.05f, 6);
}

void CoilOver(Builder& b) {
  constexpr int kTurns = 5, kStepsPerTurn = 6, kSteps = kTurns * kStepsPerTurn;
  mesh::Path coil;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 2.f * kPi * float(step) / kStepsPerTurn;
    coil.emplace_back(0.062f * std::cos(angle), 0.062f * std::sin(angle), 0.04f + 0.85f * float(step) / kSteps);
  }
  b.Paint(palette::kYellow).Tube(coil, 0.021f, 3, mesh::Ends::kOpen);
  b.Paint(palette::kCharcoal).Cone({}, kForward, 0.036f, 0.024f, 6, mesh::Ends::kOpen);
}

/// A beam between the wheels; a driven one has the bulge of its differential.
mesh::MeshPtr AxleBeam(float halfTrack, float scale, bool driven) {
  return mesh::Cached(fmt::format("axle {} {} {}", halfTrack, scale, driven), [=](Builder& b) {
    b.Paint(palette::kIron)
        .Cone({-halfTrack, 0, 0}, {halfTrack, 0, 0}, 0.052f * scale, 0.052f * scale, 8, mesh::Ends::kOpen);
    if (!driven) return;
    b.Ellipsoid({}, Vec3{0.17f, 0.13f, 0.14f} * scale, 8);
    b.Paint(palette::kBarnRed)
        .Cylinder({0, 0, -0.15f * scale}, {0, 0, 0.15f * scale}, 0.085f * scale, 8, 0.025f * scale);
  });
}

/// From a place on the body to one on the axle.
RigBone Link(Object& axle, const char* name, mesh::MeshPtr shape, Vec3 from, Vec3 to, float scale) {
  Object& bone = axle.Parent()->AddChild(name, from);
  Object& shown = bone.AddChild("Look");
  shown.SetLocalScale({scale, scale, 1});
  MeshRenderer& renderer = mesh::Show(shown, std::move(shape), Finish::kSatin);
  renderer.castsShadow = false;
  renderer.maxDistance = kLinksSeenWithin;
  const RigBone link{.bone = bone, .target = axle.AddChild(fmt::format("{}End", name), to), .restLength = 1.f};
  link.Update(kForward, kUp);  // Or it would stick out when the vehicle is measured.
  return link;
}

void AddAxle(Vehicle& vehicle, Object& gear, std::vector<RigBone>& bones, int leftWheel) {
  const Dimensions& size = vehicle.size;
  const Ref<SprungWheel> left = vehicle.wheels[leftWheel], right = vehicle.wheels[leftWheel + 1];
  const Vec3 top = (left->Owner().LocalPosition() + right->Owner().LocalPosition()) * 0.5f;
  const float scale = size.wheelRadius / kGearWheelRadius;
  Object& beam = gear.AddChild(leftWheel == 0 ? "FrontAxle" : "RearAxle", top);
  mesh::Show(beam, AxleBeam(size.track / 2, scale, vehicle.car != nullptr), Finish::kSatin);
  Axle& axle = beam.Add<Axle>();
  axle.LeftWheelController = left;
  axle.RightWheelController = right;
  axle.AngleMiltiplier = kRadToDeg;
  beam.Add<SolidAxleType>()._wheels = {left, right};

  const float inward = -Sign(top.z);
  const float floor = size.body.min.y + 0.04f;
  const float seat = size.track / 2 - size.wheelWidth / 2 - 0.13f * scale;
  const float armEnd = top.z + inward * std::min(0.95f * scale, size.wheelbase * 0.4f);
  for (const float side : {-1.f, 1.f}) {
    bones.push_back(Link(beam, "Arm", mesh::Cached("suspension arm", Arm), {side * seat * 0.75f, floor, armEnd},
                         {side * seat, -0.05f * scale, 0}, scale));
    bones.push_back(Link(beam, "Spring", mesh::Cached("coil-over", CoilOver),
                         {side * seat * 0.92f, top.y + 0.2f * scale, top.z}, {side * seat, 0, 0}, scale));
  }
  if (vehicle.car) bones.push_back(Link(beam, "Shaft", mesh::Cached("drive shaft", Shaft), {0, floor, 0}, {}, scale));
}

}  // namespace

void FitWheelLooks(Vehicle& vehicle) {
  const auto items = WheelCatalogueFor(vehicle.key);
  Object& views = vehicle.root.AddChild("WheelViews");
  for (int index = 0; const Ref<SprungWheel>& wheel : vehicle.wheels) {
    const Vec3 hub = vehicle.size.Hub(index++);
    wheel->visual = views.AddChild("WheelView", hub);
    AddWheelLook(*wheel->visual, vehicle.size, hub.x < 0.f, items);
  }
}

void FitRunningGear(Vehicle& vehicle) {
  Object& gear = vehicle.root.AddChild("RunningGear");
  std::vector<RigBone> bones;
  for (const int leftWheel : {0, 2}) AddAxle(vehicle, gear, bones, leftWheel);
  // After the axles, so that the links reach them where they are in this frame.
  gear.AddChild("Links").Add<CarBoneAnimator>()._bones = std::move(bones);
}

}  // namespace content::vehicles
