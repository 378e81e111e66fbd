/*
 * Finds the ground under a car in two ways. The wheel controller takes it from wheel contacts and
 * refits the friction of all tyres when it changes; the ground detector casts a ray from above the
 * car and only remembers the type. Both turn their type into a config through the same helper.
 */
#include "game/vehicles/drivetrain/car_ground.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/drivetrain/ground_entity.h"

using namespace engine;
using Qz::GroundDetection;
using Qz::GroundType;

namespace {

constexpr float kProbeHeight = 3.f;
constexpr float kProbeLength = 6.f;

const Qz::GroundConfig& ConfigOf(GroundType type) {
  GroundDetection::GetDefaultGroundConfig();  // A scene without a register gets the standard one.
  return GroundDetection::GetGroundConfig(type);
}

}  // namespace

void KOV_WheelController::OnCreate() {
  for (const Ref<WheelModel>& wheel : _wheels) wheel->touched.Bind(this, &KOV_WheelController::OnWheelHit);
}

const Qz::GroundConfig& KOV_WheelController::CurrentGroundConfig() const { return ConfigOf(ground_); }

// Contact with an object that has no ground entity updates the current ground but leaves the tyres
// as they are. A type that is not listed gets the friction of Default, so fitted_ can differ from
// ground_.
void KOV_WheelController::OnWheelHit(const WheelHit& hit) {
  if (!GroundDetection::Instance || !hit.collider) return;
  const Object& object = hit.collider->Owner();
  ground_ = GroundDetection::GroundAt(object, hit.point).GroundType;
  if (ground_ == fitted_ || !GroundDetection::GetGroundEntity(object)) return;
  if (!FitFriction(ground_)) FitFriction(GroundType::Default);
}

bool KOV_WheelController::FitFriction(GroundType type) {
  if (std::ranges::find(_groundTypes, type) == _groundTypes.end()) return false;
  const TyreFriction friction = FrictionOn(type, tread_);
  for (const Ref<WheelModel>& wheel : _wheels) wheel->friction = friction;
  fitted_ = type;
  return true;
}

TyreFriction KOV_WheelController::FrictionOn(GroundType type, int tread) const {
  auto listed = std::ranges::find(_groundTypes, type);
  if (listed == _groundTypes.end()) listed = std::ranges::find(_groundTypes, GroundType::Default);
  if (listed == _groundTypes.end()) return {};
  // Works on a copy, because the listed friction is shared and scaling it in place would add up
  // over repeated fits. A peak grip of 1.2 with a share of 0.5 gives 0.6.
  TyreFriction friction = *_frictions.at(listed - _groundTypes.begin());
  const float share = tread >= 0 && tread < int(treadGrips.size()) ? treadGrips[tread][int(type)] : 1.f;
  for (FrictionCurve* curve : {&friction.forward, &friction.sideways}) {
    curve->peakGrip *= share;
    curve->slideGrip *= share;
  }
  return friction;
}

void KOV_WheelController::SetTread(int tread) {
  tread_ = tread;
  // Refits the ground already on the tyres, so the new tread counts without waiting for a wheel to
  // touch something else.
  if (!FitFriction(fitted_)) FitFriction(GroundType::Default);
}

const Qz::GroundConfig& KOV_CarGroundDetection::CurrentGroundConfig() const { return ConfigOf(ground_); }

void KOV_CarGroundDetection::OnCreate() { body_ = Owner().Get<Body>(); }

void KOV_CarGroundDetection::OnLateFrame() {
  // The first look is made even if the body is asleep, so a car that starts parked still learns
  // its ground.
  if (lookedOnce_ && body_ && body_->IsSleeping()) return;
  lookedOnce_ = true;
  const Vec3 position = Owner().Position();
  std::array<Hit, 2> room;
  const int count = RaycastAll({position + kUp * kProbeHeight, -Owner().Up()}, kProbeLength, room, _collisionLayers);

  const Hit* nearest = nullptr;
  // The ray starts 3 above the car, so it can also meet something overhead. For a car at height 10
  // with hits at 12 and 9.5, the gaps are 2 and 0.5, and the lower hit wins.
  const auto gapTo = [&](const Hit& hit) { return std::abs(hit.point.y - position.y); };
  for (const Hit& hit : std::span(room).first(count)) {
    if (!hit.collider->IsTrigger() && (!nearest || gapTo(hit) < gapTo(*nearest))) nearest = &hit;
  }
  if (!nearest || !GroundDetection::Instance) return;
  if (const Ref<Qz::IGroundEntity> entity = GroundDetection::GetGroundEntity(nearest->collider->Owner())) {
    ground_ = entity->GetGroundConfig(nearest->point).GroundType;
  }
}

// The first preset of a type wins if it is listed twice.
FrictionPreset WheelProperties::GetFriction(GroundType type) const {
  const auto listed = std::ranges::find(FrictionPresets, type, &FrictionPreset::groundType);
  return listed == FrictionPresets.end() ? DefaultFriction : *listed;
}
