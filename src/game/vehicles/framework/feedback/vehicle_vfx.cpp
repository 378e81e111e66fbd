/*
 * Feeds particles and tyre trails from the state of a vehicle's wheels, engine and collisions.
 * Each frame VehicleVFX goes through the wheels, emitting from the system that the ground under
 * each one supplies and stretching a trail while the tyre slides. Collisions arrive as events and
 * replay a chosen system at the contact points. CarVFX runs the base's steps first, then adds
 * exhaust, boost, backfire and smoke that follows the engine's health.
 */
#include "game/vehicles/framework/feedback/vehicle_vfx.h"

#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSlipping = 2.5f;  ///< Times the slip of the best grip.
constexpr float kLeastTreadSpeed = 1.5f;
constexpr float kFullEffectSpeed = 12.f;
constexpr float kRollingRate = 16.f;  ///< Particles a second and wheel.
constexpr float kSlippingRate = 30.f;
constexpr float kHotTyre = 0.05f;
constexpr float kThrownBack = 0.25f;    ///< Of the speed at which the tread slides.
constexpr float kDraggedAlong = 0.55f;  ///< Of the vehicle's velocity.
constexpr float kTrailLift = 0.03f;
constexpr float kExhaustLoad = 0.1f;
constexpr int kBackfireParticles = 6;
constexpr float kCrankPuffInterval = 0.12f;

/// How fast the tread goes round, in m/s.
float TreadSpeed(const Wheel& wheel) { return wheel.RPM() / 60.f * 2.f * kPi * wheel.WheelCollider()->radius; }

bool IsSlipping(const Wheel& wheel) { return wheel.IsGrounded() && wheel.SlipNormalized() > kSlipping; }

}  // namespace

void VehicleVFX::OnCreate() {
  vehicle_ = Owner().GetAbove<VehicleController>();
  if (!vehicle_) {
    LogError("[{}] VehicleVFX without VehicleController in parent", Owner().Name());
    return SetEnabled(false);
  }
  // Runs parallel to the vehicle's Wheels by index and is sized only here, so that list must not
  // shrink later.
  wheels_.resize(vehicle_->Wheels.size());
  vehicle_->CollisionAction.Bind(this, &VehicleVFX::PlayCollision);
}

void VehicleVFX::OnFrame() {
  const bool visible = vehicle_->VehicleIsVisible();
  for (std::size_t index = 0; index < wheels_.size(); ++index) {
    const Wheel& wheel = *vehicle_->Wheels[index];
    if (visible && wheel.IsGrounded()) ThrowUp(wheel, wheels_[index]);
    // Done for unseen and airborne wheels too, because a trail has to learn that its tyre no
    // longer slides.
    if (TrailRef) LayTrail(wheel, wheels_[index]);
  }
}

void VehicleVFX::ThrowUp(const Wheel& wheel, WheelEffects& effects) {
  const float treadSpeed = TreadSpeed(wheel);
  // The greater of the two, so that a wheel spinning on the spot and a locked wheel on a moving
  // vehicle both count.
  const float speed = std::max(std::abs(treadSpeed), vehicle_->CurrentSpeed());
  if (speed < kLeastTreadSpeed) return;
  const GroundConfig& ground = wheel.CurrentGroundConfig();
  const bool slipping = IsSlipping(wheel);
  ParticleSystem* particles = slipping ? ground.SlipParticles : ground.IdleParticles;
  if (!particles) return;

  float rate = slipping ? kSlippingRate : kRollingRate;
  if (ground.SpeedDependent) rate *= Clamp01(speed / kFullEffectSpeed);
  if (ground.TemperatureDependent) rate *= Clamp01(wheel.WheelTemperature() / kHotTyre);
  // Whole particles are emitted and the fraction is carried over, or a low rate would round to
  // nothing. At 16 a second and 60 frames a second each frame adds about 0.27, so the fourth
  // reaches 1.07, emits one and keeps 0.07.
  effects.owed += rate * Time::Delta();
  const int count = int(effects.owed);
  effects.owed -= float(count);

  const Vec3 forward = vehicle_->Owner().Forward();
  // The tread's slide against the ground sets the direction. A wheel spinning at 10 on a standing
  // vehicle throws backwards at 2.5; a locked one at 10 forwards throws forwards at 2.5.
  const Vec3 thrown = forward * ((vehicle_->LocalVelocity().z - treadSpeed) * kThrownBack);
  const Vec3 behindTyre =
      wheel.HitPoint() + (wheel.HitNormal() - forward * Sign(treadSpeed)) * (wheel.WheelCollider()->radius / 2);
  particles->Emit(count,
                  {.position = behindTyre, .addedVelocity = thrown + vehicle_->RB()->Velocity() * kDraggedAlong});
}

/// Each wheel keeps one trail for good: it only leaves a gap while the tyre grips.
void VehicleVFX::LayTrail(const Wheel& wheel, WheelEffects& effects) {
  const bool slipping = IsSlipping(wheel);
  // Made at the tyre's first slide, so a wheel that never slides costs no trail.
  if (!effects.trail && slipping) {
    effects.trail = Owner().AddChild("Trail").Add<TrailRenderer>();
    effects.trail->life = TrailRef->life;
    effects.trail->spacing = TrailRef->spacing;
    effects.trail->colour = TrailRef->colour;
    effects.trail->material = TrailRef->material;
    effects.trail->castsShadow = false;
  }
  if (!effects.trail) return;
  effects.trail->emitting = slipping;
  if (!slipping) return;
  effects.trail->width = wheel.WheelCollider()->width;
  // Lifted a little along the normal to keep the trail from lying in the surface itself, and
  // turned to match its slope.
  effects.trail->Owner().SetPose(wheel.HitPoint() + wheel.HitNormal() * kTrailLift,
                                 RotationBetween(kUp, wheel.HitNormal()));
}

void VehicleVFX::PlayCollision(VehicleController& vehicle, const Contact& contact) {
  // The first contact point is read below, so a contact without points must leave here.
  if (contact.points.empty() || !vehicle.VehicleIsVisible() || Time::Now() - collidedAt_ < MinTimeBetweenCollisions)
    return;
  collidedAt_ = Time::Now();
  // Only the speed into the surface counts: 20 m/s at 30 degrees to a wall gives 10, and sliding
  // along it gives almost nothing.
  const float speed = std::abs(glm::dot(contact.relativeVelocity, contact.points.front().normal));
  const CollissionParticles* entry = FindForImpact(CollisionParticlesList, contact.other.Layer(), speed);
  ParticleSystem* particles = entry ? entry->Particles : DefaultCollisionParticles;
  if (!particles) return;
  // A single system serves all the points, moved to each in turn and played there.
  for (const ContactPoint& point : contact.points) {
    particles->Owner().SetPosition(point.point);
    particles->Play();
  }
}

void CarVFX::OnCreate() {
  VehicleVFX::OnCreate();
  car_ = Owner().GetAbove<CarController>();
  if (!car_) return SetEnabled(false);
  // Sets the smoke for the health at creation; later calls come from the change event.
  ShowEngineHealth();
  if (car_->EngineDamageableObject)
    car_->EngineDamageableObject->OnChangeHealthAction.Bind(this, &CarVFX::ShowEngineHealth);
  car_->BackFireAction.Bind(this, [this] { Emit(BackFireParticles, kBackfireParticles); });
  car_->OnStartEngineAction.Bind(this, [this](float seconds) { StartRoutine(PuffWhileCranking(seconds)); });
}

void CarVFX::OnFrame() {
  VehicleVFX::OnFrame();
  if (car_->EngineLoad() >= kExhaustLoad) Emit(ExhaustParticles, 1);
  if (car_->InBoost() && car_->CurrentAcceleration() > 0.f) Emit(BoostParticles, 1);
}

void CarVFX::ShowEngineHealth() {
  const float health = car_->EngineHealth();
  const auto show = [](ParticleSystem* smoke, bool shown) {
    if (smoke) smoke->Owner().SetActive(shown);
  };
  // The first smoke gives way to the second at half health, while the third joins the second.
  // Health 0.6 shows the first alone, and 0.2 shows the second and third together.
  show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
  show(EngineHealth50Particles, health <= 0.5f);
  show(EngineHealth25Particles, health <= 0.25f);
}

void CarVFX::Emit(const Systems& systems, int count) const {
  for (ParticleSystem* system : systems) {
    if (system) system->Emit(count, {.addedVelocity = car_->RB()->Velocity() * kDraggedAlong});
  }
}

Routine CarVFX::PuffWhileCranking(float seconds) {
  // Each puff follows its wait, so the last may come after the cranking time: 0.5 s gives five
  // puffs, the last at about 0.6 s.
  for (float waited = 0.f; waited < seconds; waited += kCrankPuffInterval) {
    co_await Seconds(kCrankPuffInterval);
    Emit(ExhaustParticles, 2);
  }
}

}  // namespace Qz
