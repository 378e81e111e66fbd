// What ground and water do to a vehicle, and it to them.
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/fittings/markers.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/particles.h"
#include "game/customisation/changable_wheel.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/ground/anti_stuck.h"
#include "game/vehicles/effects/ground/mud_effector.h"
#include "game/vehicles/effects/ground/skidmarks.h"
#include "game/vehicles/effects/ground/tire_deformation.h"
#include "game/vehicles/effects/ground/wheel_tracks.h"
#include "game/vehicles/effects/water/splashes.h"
#include "game/vehicles/effects/water/water_over_detector.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"
#include "game/world/indicators.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr LayerMask kLand = MaskOf(layer::kGround, layer::kDefault);
constexpr float kIntakeRadius = 0.1f;

// Reads each wheel's visual, which FitWheelLooks sets, so that must run first. The brush is
// narrower than the tyre: a width of 0.3 gives 0.195.
void AddTracks(const Vehicle& vehicle) {
  auto& tracks = vehicle.root.Add<WheelTracks>();
  tracks._brushSize = vehicle.size.wheelWidth * 0.65f;
  for (const Ref<SprungWheel>& wheel : vehicle.wheels) tracks.Wheels.push_back(wheel->visual);
}

// Gathers the renderers that exist now, so a mesh added to the vehicle later gets no mud. Hidden
// ones are taken too, since a part not fitted at present may be shown later.
void AddMud(const Vehicle& vehicle) {
  auto& mud = vehicle.root.Add<mud_effector>();
  mud.cwModel = vehicle.facade->paintableMeshTexture;
  mud.mask = kLand;
  // Glass and lamps stay clean enough to see by, and so does the cabin.
  for (const Ref<MeshRenderer>& renderer : vehicle.root.GetAllBelow<MeshRenderer>(Include::kInactiveToo)) {
    const Object& part = renderer->Owner();
    // Panes and lamps are told by the damageable component on the renderer's own object. Panes get
    // theirs in MakeBreakable, so FitDamage has to come before this.
    if (!part.Get<Qz::DamageableObject>() && !part.IsWithin(*vehicle.interior)) mud.effectorMeshes.push_back(renderer);
  }
}

/// The tyre rolls over edges by itself, so a sparse fan is enough for the rocks that wedge it.
void AddAntiStuck(const Vehicle& vehicle, int index) {
  // The same index picks the controller's wheel and the vehicle's, so both lists must run in one
  // order.
  auto& feeler = vehicle.car->Wheels[index]->Owner().Add<AntiStuckSystem>();
  feeler.useWheelAntiStuck = true;
  feeler.raysNumber = 3;
  feeler.raysMaxAngle = 135.f;
  feeler.wheelWidth = vehicle.size.wheelWidth;
  feeler.wheelModel = vehicle.wheels[index]->visual;
  feeler.maxRadius = vehicle.size.wheelRadius * 0.2f;
  feeler._mask = kLand;
}

void AddSplash(const Vehicle& vehicle, Vec3 hub) {
  const float radius = vehicle.size.wheelRadius;
  // Sign(hub.x) puts the splash at the tyre's outer face on either side, one wheel diameter above
  // the hub. A hub at x -0.8 with width 0.3 and radius 0.4 gives x -0.95 and a height of 0.8 over
  // the hub.
  Object& splash =
      vehicle.root.AddChild("Splash", hub + Vec3{Sign(hub.x) * vehicle.size.wheelWidth / 2, radius * 2.f, 0});
  auto& controller = splash.Add<WaterPhysicsController>();
  controller.mask = kLand | MaskOf(layer::kWater);
  controller.rigid = vehicle.body;
  Object& spray = splash.AddChild("Spray", {0, -0.2f, 0}, {-55, Sign(hub.x) * 70.f, 0});
  // At 45 a second and a life of up to 0.7 s, about 31.5 drops are alive at once, so the limit of
  // 32 does not cut the spray short.
  spray.Add<ParticleSystem>(ParticleSettings{.rate = 45.f,
                                             .maxParticles = 32,
                                             .life = {0.4f, 0.7f},
                                             .speed = {1.2f, 3.f},
                                             .size = {0.18f, 0.36f},
                                             .growth = 2.f,
                                             .cone = 30.f,
                                             .box = {radius, 0.1f, 0.1f},
                                             .gravity = 0.9f,
                                             .colour = Rgb(0xEAF6F6, 0.65f)});
  // The spray has a steady rate instead of a burst, so left active it would run from the start.
  spray.SetActive(false);
}

}  // namespace

// A trailer leaves tracks but gets nothing else here, as the rest goes through the car's
// controller.
void FitGroundEffects(Vehicle& vehicle) {
  AddTracks(vehicle);
  if (!vehicle.car) return;
  AddMud(vehicle);
  auto& squash = vehicle.root.Add<TireDeformation>();
  for (int index = 0; const Qz::WheelEntry& entry : vehicle.car->_wheels) {
    // Dereferenced unchecked: the look must already be below the visual, where FitWheelLooks puts
    // it.
    const auto& look = *entry.wheel->visual->GetBelow<ChangableWheelParameters>(Include::kInactiveToo);
    squash.tires.push_back({entry.wheel, {look.TireRenderer, look.TreadRenderer}});
    entry.wheel->Owner().Add<WheelSkid>().rb = vehicle.body;
    AddAntiStuck(vehicle, index++);
  }
}

// For cars only, as FitOut sees to. The detector is a small trigger at the air intake, so it is
// the intake's depth that counts and not the wheels'.
void FitWaterEffects(Vehicle& vehicle) {
  Object& intake = vehicle.root.AddChild("WaterOverDetector", vehicle.look.airIntake).SetLayer(layer::kTrigger);
  intake.Add<SphereCollider>(kIntakeRadius).SetTrigger(true);
  intake.Add<WaterOverDetector>();
  auto& warning = intake.Add<IndicatorManagement::ObjectIndicator>();
  warning.indicator = StallWarning();
  warning.enableInStart = false;
  // The indicator sits on the intake, but its target is a point 0.6 above the vehicle's highest
  // point.
  warning.CustomTarget = vehicle.root.AddChild("WarningPoint", {0, vehicle.size.Whole().max.y + 0.6f, 0});
  for (int index = 0; index < vehicle.size.WheelCount(); ++index) AddSplash(vehicle, vehicle.size.Hub(index));
}

void FitMarker(Vehicle& vehicle) {
  // At 1.5 above the top it is 0.9 higher than the stall warning's point, which keeps the two
  // apart.
  Object& point = vehicle.root.AddChild("MarkerPoint", {0, vehicle.size.Whole().max.y + 1.5f, 0});
  auto& marker = point.Add<IndicatorManagement::ObjectIndicator>();
  marker.indicator = vehicle.trailer ? TrailerMarker() : CarMarker();
  marker.SearchForEnabe = vehicle.root;
  // A job that leads to any part of the vehicle, such as a trailer's bed, leads to its marker.
  marker.goal = vehicle.root;
  marker.body = vehicle.root;
  marker.bodyBox = vehicle.size.Whole();
}

}  // namespace content::vehicles
