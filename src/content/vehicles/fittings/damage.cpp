// What a crash can do to a vehicle.
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/items/paint_items.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/damage/detachable_object.h"
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/light_object.h"

namespace content::vehicles {
using namespace engine;

namespace {

/// By HingedPart::Kind.
constexpr const char* kPartRows[] = {"door", "bonnet", "boot", "bumper"};
// Floor for each side of the box in MakeDetachable, so that a flat panel still falls as something
// with thickness.
constexpr float kThinnestPart = 0.08f;
constexpr float kBumperDroop = 11.f;  ///< Degrees.

// The keys that the functions below read are relative to the "damage" section, so a new figure
// belongs there.
Table Tuning() { return Table::Load("bodywork.json")["damage"]; }

// The burst and the particle limit are the same count, so one burst uses up the whole allowance.
ParticleSystem& AddShards(const MeshRenderer& glass, int count, Colour colour) {
  Object& shards = glass.Owner().AddChild("Shards", {}, {-90, 0, 0});
  // Inactive from the start, so that the burst is not spent when the vehicle is built.
  shards.SetActive(false);
  // The child is turned -90 degrees about x, which swaps height and depth, so the box takes y and
  // z the other way round. A pane 1.2 wide, 0.5 high and 0.02 deep gives {1.2, 0.02, 0.5}.
  const Vec3 size = glass.mesh->LocalBounds().Size();
  return shards.Add<ParticleSystem>(ParticleSettings{.shape = ParticleSettings::Shape::kChip,
                                                     .burst = count,
                                                     .duration = 0.1f,
                                                     .maxParticles = count,
                                                     .life = {0.6f, 1.1f},
                                                     .speed = {1.f, 3.5f},
                                                     .size = {0.03f, 0.09f},
                                                     .cone = 80.f,
                                                     .box = {size.x, size.z, size.y},
                                                     .gravity = 1.f,
                                                     .colour = colour,
                                                     .endColour = colour});
}

// Turns a pane into glass with health, a shattered material and shards. The material is static, so
// all panes share one. The mesh is edited in place, so whatever else shows the same mesh gets the
// new coordinates too.
void MakeBreakable(MeshRenderer& pane) {
  static const auto shattered = NewMaterial({.texture = ShatteredGlass(), .gloss = 0.5f, .blend = Blend::kTransparent});
  Mesh& shape = *pane.mesh;
  // The shattered texture needs coordinates, one for each position and in the same order. Adding x
  // and z makes u change along a windscreen, which spreads over x, and along a side window, which
  // spreads over z: at x 0.8, with z from -0.5 to 0.5, u runs from 0.3 to 1.3.
  if (shape.uvs.empty()) {
    for (const Vec3& point : shape.positions) shape.uvs.emplace_back(point.x + point.z, point.y);
    shape.MarkChanged();
  }
  auto& glass = pane.Owner().Add<Qz::GlassDO>();
  glass.Health = Tuning()["paneHealth"].Float();
  glass.BrokenGlassMaterial = shattered;
  glass.ShardsParticles = AddShards(pane, 36, Rgb(0xCFE6EE));
  // Only the extent along x counts, so a side window, thin in x, is Medium however long it is.
  glass.SoundShardsType = shape.LocalBounds().Size().x > 1.f ? Qz::GlassShardsType::Hard : Qz::GlassShardsType::Medium;
}

/// Around the panel's meshes, in the space of its object.
Bounds BoundsOf(const PanelMeshes& panel) {
  // Missing meshes are skipped. With none at all the bounds stay empty, which HangBumpers tests
  // for.
  Bounds bounds;
  for (const auto& shape : {panel.paint, panel.trim, panel.chrome}) {
    if (shape) bounds.Include(shape->LocalBounds());
  }
  return bounds;
}

/// Sprung ajar, and between shut and `openAngle`.
Qz::PartJoint Hinge(Vec3 anchor, Vec3 axis, float openAngle, float ajarShare) {
  // openAngle may have either sign, and min and max keep the limits in order. With -60 and a share
  // of 0.4 the limits are -60 and 0, and the spring pulls towards -24.
  return {.hingeAnchor = anchor,
          .hingeAxis = axis,
          .useLimits = true,
          .minLimit = std::min(openAngle, 0.f),
          .maxLimit = std::max(openAngle, 0.f),
          .bounciness = 0.3f,
          .useSpring = true,
          .springTargetPosition = openAngle * ajarShare,
          .springForce = 60.f,
          .springDamper = 4.f};
}

/// It gets a collider only once it has fallen, and then touches nothing but the land.
Qz::DetachableObject& MakeDetachable(Object& object, const Bounds& bounds, HingedPart::Kind kind) {
  // The kind is used directly as an index, so a new HangedPart kind needs its row in kPartRows at
  // the same place.
  const Table tuning = Tuning()[kPartRows[int(kind)]];
  Object& debris = object.AddChild("Debris").SetLayer(layer::kDebris);
  debris.Add<BoxCollider>(glm::max(bounds.Size(), kThinnestPart), bounds.Centre()).SetEnabled(false);
  auto& part = object.Add<Qz::DetachableObject>();
  part.Mass = tuning["mass"].Float();
  part.LooseForce = tuning["looseAt"].Float();
  part.BreakForce = tuning["tearsAt"].Float();
  part.AngularDrag = 0.5f;
  part.DisableCollidersBeetwenLoseAndDetach = true;
  // The two check points lie 0.3 of the part's size either side of its centre, along z for a door
  // and along x for the rest. A bonnet 1.4 wide is checked 0.42 to each side.
  const Vec3 toEnd = bounds.Size() * (kind == HingedPart::Kind::kDoor ? kForward : kRight) * 0.3f;
  part.DamageCheckPoints = {bounds.Centre() - toEnd, bounds.Centre() + toEnd};
  return part;
}

// The anchor is the object's own origin, so that origin must lie on the hinge line. A bumper's
// spring aims at the full angle, the others at 0.4 of it. A bonnet starts from the same hinge,
// then gets a stiffer spring and its own values for speed: opening to 50, it aims at 20, and at 25
// for the highest speed.
void HangOnHinge(Object& object, const BakedLook::Hinged& look) {
  Qz::PartJoint hinge = Hinge({}, look.axis, look.openAngle, look.kind == HingedPart::Kind::kBumper ? 1.f : 0.4f);
  if (look.kind == HingedPart::Kind::kBonnet) {
    hinge.springForce = 220.f;
    hinge.UseDetachSpeed = true;
    hinge.springTargetPositionMaxSpeed = look.openAngle * 0.5f;
    hinge.springForceMaxSpeed = 400.f;
    hinge.maxDetachSpeed = 17.f;
    hinge.DetachTime = 3.f;
  }
  MakeDetachable(object, BoundsOf(look.panel), look.kind).Joints = {hinge};
}

/// Whichever bumper is fitted comes to hang from either of its ends.
void HangBumpers(const Vehicle& vehicle, PartGroup group) {
  // The parts must already be listed on the root, which is why FitOut runs FitPartGroups before
  // FitDamage.
  const CarParts& bumpers = vehicle.root.Get<KOV_ChangableParts>()->carParts[int(group)];
  for (int index = 0; index < int(bumpers.Parts.size()); ++index) {
    // One index serves both the fitted objects and the baked looks, so the two lists must keep the
    // same order.
    const Bounds bounds = BoundsOf(vehicle.look.Part(group, index));
    if (bounds.IsEmpty()) continue;
    // The hinges sit 0.4 of the width from the centre, 0.72 each way for a bumper 1.8 wide. Their
    // angles mirror each other, and the half share makes the springs aim at -5.5 and 5.5 degrees.
    const Vec3 toEnd = kRight * bounds.Size().x * 0.4f;
    MakeDetachable(*bumpers.Parts[index], bounds, HingedPart::Kind::kBumper).Joints = {
        Hinge(bounds.Centre() - toEnd, kForward, -kBumperDroop, 0.5f),
        Hinge(bounds.Centre() + toEnd, kForward, kBumperDroop, 0.5f)};
  }
}

void AddEngine(const Vehicle& vehicle) {
  const Bounds& body = vehicle.size.body;
  // On the centre line at mid-height, 0.7 inside the body's end in z: a body that ends at 2.1 has
  // its engine at 1.4.
  auto& motor = vehicle.root.AddChild("Engine", {0, body.Centre().y, body.max.z - 0.7f}).Add<Qz::DamageableObject>();
  motor.Health = Tuning()["engineHealth"].Float();
  vehicle.car->EngineDamageableObject = motor;
}

}  // namespace

void FitDamage(Vehicle& vehicle) {
  const Table tuning = Tuning();
  auto& damage = vehicle.root.Add<Qz::VehicleDamageController>();
  damage.MaxCollisionMagnitude = tuning["hardestHit"].Float();
  damage.MaxDeformRadiusInMaxMag = tuning["widestDent"].Float();
  damage.DeformMultiplier = tuning["dentDepth"].Float();
  damage.DamageDistanceCurve = tuning["falloff"].Curve();
  // Debris is not in the mask, and that is the layer MakeDetachable gives to the colliders of
  // fallen parts.
  damage.DamageMask = MaskOf(layer::kDefault, layer::kGround, layer::kVehicle, layer::kCargo);
  damage.DeformRoot = vehicle.bodywork;
  // The cabin and the moving parts are kept out of the search for meshes and colliders. The moving
  // ones are found by the names in the look, so those objects must exist by now.
  damage.IgnoreFindInChildsMeshesAndColliders = {vehicle.interior};
  for (const BakedLook::Moving& part : vehicle.look.moving)
    damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(vehicle.Moving(part.name));

  for (const Ref<MeshRenderer>& pane : vehicle.panes) MakeBreakable(*pane);
  for (const Ref<Qz::LightObject>& lamp : vehicle.lamps) {
    // The lamp's own object must carry the lens renderer, with mesh and material set. Its shards
    // take the colour the lens has at this moment.
    const MeshRenderer& lens = *lamp->Owner().Get<MeshRenderer>();
    lamp->Health = tuning["lampHealth"].Float();
    lamp->ShardsParticles = AddShards(lens, 10, lens.material->colour);
  }
  // Objects and looks are walked in step, so entry i of both must be the same part.
  for (std::size_t i = 0; i < vehicle.hinged.size(); ++i) HangOnHinge(*vehicle.hinged[i], vehicle.look.hinged[i]);
  HangBumpers(vehicle, PartGroup::kFrontBumper);
  HangBumpers(vehicle, PartGroup::kRearBumper);
  // Without a controller, as on a trailer, there is no engine to damage and no event to bind.
  // Glass, lamps and loose parts above work all the same.
  if (!vehicle.car) return;
  AddEngine(vehicle);
  vehicle.facade->UseRepair = true;
  damage.CarDamageEvent.Bind(vehicle.facade, &Qz::KOV_CarController::CarDamage);
}

}  // namespace content::vehicles
