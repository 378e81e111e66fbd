/*
 * Widens a wheel for as long as something reaches inside its radius, then lets it shrink back.
 * OnFrame casts a fan of rays through DeepestIntrusion, eases radius_ towards the original radius
 * plus the depth found, and writes it to the wheel collider and to the Bearer. TakeRadius must
 * have stored the original radius first.
 */
#include "game/vehicles/effects/ground/anti_stuck.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 2.f;
/// Less than this is the rounding of level ground. Answering it would keep a parked car awake.
constexpr float kLeastChange = 0.002f;

}  // namespace

void AntiStuckSystem::OnCreate() {
  _wheelCollider = Owner().Get<WheelCollider>();
  if (!carController) carController = Owner().GetAbove<Qz::CarController>();
  TakeRadius();
}

void AntiStuckSystem::OnStart() {
  CallAfter("StartWait", kStartDelay, [this] {
    TakeRadius();
    SetAntiStuck(useWheelAntiStuck);
  });
}

SprungWheel& AntiStuckSystem::Bearer() const {
  if (_wheelCollider->model) return *_wheelCollider->model;
  return *_wheelCollider;
}

void AntiStuckSystem::TakeRadius() { orgRadius = radius_ = Bearer().radius; }

void AntiStuckSystem::OnFrame() {
  if (!probing_ || !useWheelAntiStuck || !wheelModel || raysNumber == 0) return;
  if (carController && carController->VehicleIsSleeping()) return;
  // The radius last written is radius_, so any other value was set from outside and becomes the
  // new original.
  if (Bearer().radius != radius_) TakeRadius();  // Other tyres were fitted.

  const float target = orgRadius + Clamp(DeepestIntrusion(), 0.f, maxRadius);
  if (radius_ == orgRadius && target - orgRadius < kLeastChange) return;
  radius_ = Lerp(radius_, target, Time::PhysicsStep() * radiusSmoothFactor);
  // The easing only creeps towards its target, so the last bit is snapped; then the early return
  // above can leave the wheel alone.
  if (target - orgRadius < kLeastChange && radius_ - orgRadius < kLeastChange) radius_ = orgRadius;
  _wheelCollider->radius = Bearer().radius = radius_;
}

float AntiStuckSystem::DeepestIntrusion() const {
  const QueryFilter filter(_mask, Triggers::kIgnore, carController ? &carController->Owner() : nullptr);
  const Quat steered = Owner().Rotation() * AngleAxis(Bearer().steerAngle, kUp);
  const Vec3 hub = wheelModel->Position();
  const Vec3 toWall = wheelModel->Right() * (wheelWidth * 0.5f);

  float depth = 0.f;
  for (int i = 0; i <= raysNumber; ++i) {
    // The fan is centred on 90 degrees from forward: with raysMaxAngle 90 and raysNumber 2 the
    // tilts are 45, 90 and 135, one ray more than the number says.
    const float tilt = (180.f - raysMaxAngle) * 0.5f + raysMaxAngle / float(raysNumber) * float(i);
    const Vec3 direction = steered * AngleAxis(tilt, kRight) * kForward;
    for (Vec3 origin : {hub - toWall, hub, hub + toWall}) {
      if (const auto hit = Raycast({origin, direction}, radius_, filter)) {
        // A hit 0.30 m from the hub inside a radius of 0.35 m is an intrusion of 0.05 m.
        depth = std::max(depth, radius_ - hit->distance);
      }
    }
  }
  return depth;
}
