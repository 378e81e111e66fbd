/*
 * Caches a vehicle's motion, size and visibility, puts the vehicle upright again and has its
 * damage repaired. OnCreate finds the body and measures the meshes, and the physics step refreshes
 * the motion, so an override of either has to call the base before it relies on these figures. The
 * getters return what the last step stored, not the state at the moment of asking. Contacts and
 * resets are passed on as events, through which other components, such as the wheels, follow them.
 */
#include "game/vehicles/framework/vehicle_controller.h"

#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"
#include "game/vehicles/framework/feedback/vehicle_sfx.h"
#include "game/vehicles/framework/settings.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kShownKmPerMetre = 4.f;  ///< Not 3.6: the speedometer flatters, and fuel and challenges go by it.
constexpr float kMilesPerMetre = 2.2369363f;
constexpr float kLeastSlideSquared = 0.01f;
constexpr float kStandingSpeed = 1.f;
constexpr float kVisibilityInterval = 0.2f;
constexpr float kResetHeight = 2.f;

}  // namespace

void VehicleController::OnCreate() {
  body_ = Owner().Get<Body>();
  if (COM) body_->SetCentreOfMass(COM->LocalPosition());
  MeasureBounds();
}

void VehicleController::MeasureBounds() {
  const Mat4 worldToLocal = glm::inverse(Owner().LocalToWorld());
  Ref<MeshRenderer> largest;
  // Below zero, so that even a box without extent can become the largest; on a tie the first one
  // found stays.
  float largestSize = -1.f;
  for (const Ref<MeshRenderer>& view : Owner().GetAllBelow<MeshRenderer>()) {
    if (!view->mesh || view->mesh->positions.empty()) continue;
    // Going from mesh to world to vehicle space makes the box independent of where the vehicle
    // stands and how it is turned.
    const engine::Bounds box = view->mesh->LocalBounds().Transformed(worldToLocal * view->Owner().LocalToWorld());
    bounds_.Include(box);
    if (LengthSquared(box.Size()) <= largestSize) continue;
    largestSize = LengthSquared(box.Size());
    largest = view;
  }
  if (BaseViews.empty() && largest) BaseViews.push_back(largest);
  const Vec3 size = bounds_.Size();
  size_ = std::max({size.x, size.y, size.z});
  // The cap touches Size alone, Bounds keeps the measured extent: a longest side of 12 with a
  // MaxSize of 8 gives 8.
  if (MaxSize != 0.f) size_ = std::min(size_, MaxSize);
}

void VehicleController::OnPhysicsStep() {
  const Vec3 velocity = body_->Velocity();
  speed_ = glm::length(velocity);
  localVelocity_ = Owner().DirectionToLocal(velocity);
  const Vec3 flat = Flattened(localVelocity_);
  previousVelocityAngle_ = velocityAngle_;
  // At 0.1 m/s or less across the ground the direction means nothing, so the angle falls to 0, the
  // same as moving straight ahead.
  velocityAngle_ = LengthSquared(flat) > kLeastSlideSquared ? SignedAngle(kForward, flat, kUp) : 0.f;
  grounded_ = true;
}

void VehicleController::OnContactBegin(const Contact& contact) { CollisionAction.Raise(*this, contact); }

void VehicleController::OnContactStay(const Contact& contact) { CollisionStayAction.Raise(*this, contact); }

// Rolling back at 3 m/s gives an angle near 180 and so -1; at 0.5 m/s the angle is ignored and the
// answer is 0.
int VehicleController::VehicleDirection() const {
  if (speed_ < kStandingSpeed) return 0;
  return std::abs(velocityAngle_) < 90.f ? 1 : -1;
}

float VehicleController::SpeedInHour() const {
  const bool metric = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM;
  // 10 m/s shows as 40 in kilometres and as about 22.4 in miles.
  return speed_ * (metric ? kShownKmPerMetre : kMilesPerMetre);
}

Ref<VehicleSFX> VehicleController::VehicleSFX() {
  if (!sound_) sound_ = Owner().GetBelow<Qz::VehicleSFX>();
  return sound_;
}

bool VehicleController::VehicleIsVisible() {
  if (Time::Now() - visibilityCheckedAt_ > kVisibilityInterval) {
    // Empty entries are skipped, and a vehicle without renderers counts as unseen.
    visible_ = std::ranges::any_of(BaseViews, [](MeshRenderer* view) { return view && view->IsVisible(); });
    visibilityCheckedAt_ = Time::Now();
  }
  return visible_;
}

void VehicleController::ResetVehicle() { ResetAt(Owner().Position(), Owner().Angles().y); }

// Listeners of the first event still find the old pose and speed, those of the second the new
// ones. Pitch and roll are dropped, which sets an overturned vehicle upright.
void VehicleController::ResetAt(Vec3 position, float yaw) {
  BeforeResetVehicleAction.Raise();
  body_->SetVelocity({});
  body_->SetAngularVelocity({});
  Owner().SetPose(position + kUp * kResetHeight, Euler(0, yaw, 0));
  AfterResetVehicleAction.Raise();
}

void VehicleController::RestoreVehicle() {
  if (const Ref<VehicleDamageController> damage = Owner().Get<VehicleDamageController>()) {
    damage->RestoreCar();
  } else {
    LogError("VehicleDamageController component not found");
  }
}

void VehicleController::SetIndicatorInUse(bool inUse) {
  if (IndicatorEnabler) IndicatorEnabler->EnableIndicator(inUse);
}

}  // namespace Qz
