// The carry rope of a pickup: a gallows over the tailgate, a pulley at its tip and a short rope that hooks a load by
// one of its attach points, to drag it or to hold it off the ground. Beside it rides the sphere that finds the points.
#include "game/machines/ropes/carry_rope.h"

#include "content/kit/mesh/library.h"
#include "content/vehicles/machines/machine_parts.h"
#include "content/vehicles/machines/machines.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/attach_point.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kGallowsHeight = 1.35f;  ///< Above the bed.
constexpr float kOverhang = 1.1f;        ///< Behind the tailgate.
constexpr float kSearchRadius = 8.f;     ///< Metres: no point farther from the detector is offered again.
constexpr Colour kRopeColour = Rgb(0xD9C9A0);

void DrawGallows(Builder& b, float width, float top, float back) {
  b.Paint(kCharcoal);
  b.Mirrored([&] {
    b.Beam({width / 2, 0, 0}, {width / 2, top, 0}, {0.08f, 0.08f}, 0.01f);
    b.Beam({width / 2, top, 0}, {0.06f, top, back}, {0.08f, 0.08f}, 0.01f);
    b.Beam({width / 2, 0, 0.5f}, {width / 2, top * 0.7f, 0}, {0.05f, 0.05f}, 0.008f);
  });
  b.Beam({-width / 2, top, 0}, {width / 2, top, 0}, {0.08f, 0.08f}, 0.01f);
  b.Paint(kYellow).Box({0, top, back}, {0.16f, 0.12f, 0.16f}, 0.02f);
  b.Paint(kSteel).Cylinder({-0.06f, top - 0.08f, back}, {0.06f, top - 0.08f, back}, 0.07f, 12);
  b.Paint(kCharcoal).Cylinder({-0.07f, top - 0.08f, back}, {0.07f, top - 0.08f, back}, 0.02f, 6);
}

/// A ring on the ground as wide as the search, lit while the player looks for something to hook.
void DrawSearchRing(Builder& b) { b.Paint(kAmberLight).Torus({}, mesh::Axis::kY, kSearchRadius, 0.05f, 48, 4); }

}  // namespace

void FitCarryRope(Vehicle& vehicle) {
  const Table tuning = Tuning("carryRope");
  const Bounds& body = vehicle.size.body;
  const Vec3 base{0, body.max.y, body.min.z + 0.12f};
  const float width = body.Size().x - 0.2f, back = -0.12f - kOverhang;
  mesh::AddPart(vehicle.root, "CarryRopeGallows",
                mesh::Cached(fmt::format("carry rope gallows {:.2f}", width),
                             [=](Builder& b) { DrawGallows(b, width, kGallowsHeight, back); }),
                mesh::Finish::kSatin, base);

  Rope& rope = AddRope(vehicle.root, "CarryRopeEnd", {tuning["length"].Float(), 0.025f, kRopeColour});
  rope.Owner().SetLocalPosition(base + Vec3{0, kGallowsHeight - 0.15f, back});
  rope.strength = tuning["strength"].Float();
  rope.reelSpeed = tuning["reelSpeed"].Float();
  rope.ends[1].damping = tuning["swingDamping"].Float();
  AttachRBToCraneHook& end = rope.Owner().Add<AttachRBToCraneHook>();

  KOV_CarryRope& carry = vehicle.root.Add<KOV_CarryRope>();
  carry.attachRBToCraneHook = end;
  vehicle.facade->CarryRope = carry;
  vehicle.facade->UseCarryRope = true;

  Object& detector = vehicle.root.AddChild("AttachPointDetector", {0, 0, body.min.z});
  detector.Add<Body>(1.f).SetKinematic(true);
  Object& marker = detector.AddChild("SearchMarker", {0, 0.06f, 0});
  marker.SetLayer(layer::kTrigger);
  marker.Add<SphereCollider>(kSearchRadius).SetTrigger(true);
  mesh::Show(marker, mesh::Cached("carry rope search ring", DrawSearchRing), mesh::Finish::kGlow);
  marker.SetActive(false);
  detector.Add<AttachPointDetector>();
}

}  // namespace content::vehicles
