/*
 * Reads spring lengths and object positions late in the frame and poses the visible axles and
 * links to match. Axle heights and measured link lengths are relative to what OnCreate finds, so
 * the car must stand as modelled at that moment.
 */
#include "game/vehicles/facade/rig/axles.h"

#include "engine/physics/wheel.h"

using namespace engine;

namespace {

/// Beyond this cosine a link stands too upright to take its roll from the up axis.
constexpr float kUpright = 0.8f;

}  // namespace

void Axle::OnCreate() {
  home_ = Owner().LocalPosition();
  Distance = glm::distance(LeftWheelController->Owner().Position(), RightWheelController->Owner().Position());
}

void Axle::OnLateFrame() {
  if (Distance == 0.f) return;
  // A longer spring puts the wheel lower, hence the minus. Lengths of 0.1 and 0.3 on wheels 1.6
  // apart lower the axle by 0.2 and turn it by 45 * -0.2 / 1.6, about -5.6 degrees.
  const float left = -LeftWheelController->CurrentSpringLength();
  const float right = -RightWheelController->CurrentSpringLength();
  Owner().SetLocalPose(home_ + kUp * ((left + right) * 0.5f),
                       AngleAxis(AngleMiltiplier * (right - left) / Distance, kForward));
}

void SolidAxleType::OnLateFrame() {
  if (IsSleeping()) return;
  const float angle = (targetAxle ? *targetAxle : Owner()).LocalAngles()[int(_axis)];
  // Reads 350 degrees as -10, so a small tilt stays small.
  for (const Ref<SprungWheel>& wheel : _wheels) wheel->axleAngle = DeltaAngle(0.f, angle);
}

void RigBone::Initialize() {
  if (restLength == 0.f) restLength = glm::distance(bone->Position(), target->Position());
}

void RigBone::Update(Vec3 forward, Vec3 up) const {
  const Vec3 reach = target->Position() - bone->Position();
  bone->LookAt(target->Position(), std::abs(glm::dot(Normalized(reach), up)) > kUpright ? forward : up);
  // A link modelled 0.5 long with its target 0.6 away gets a z scale of 1.2. The floor keeps the
  // scale from reaching zero.
  if (stretches && restLength > 0.f) bone->SetLocalScale({1, 1, std::max(glm::length(reach) / restLength, 0.01f)});
}

void CarBoneAnimator::OnCreate() {
  if (!_upTransform) _upTransform = Owner();
  if (_isDead) return;
  for (RigBone& bone : _bones) bone.Initialize();
}

void CarBoneAnimator::OnLateFrame() {
  if (_isDead || IsSleeping()) return;
  for (const RigBone& bone : _bones) bone.Update(_upTransform->Forward(), _upTransform->Up());
}

void CarBoneAnimator::SleepVehicle(bool sleep) {
  if (_isDead) return;
  SetIsSleeping(sleep);
  SetEnabled(!sleep);
}

void LookFriend::OnLateFrame() {
  // Zero must be tested first, since a remainder by zero is undefined.
  if (fixedFrame <= 0 || Time::Frame() % fixedFrame != 0) return;
  for (const auto& [first, second] : Transes) {
    first->LookAt(second->Position());
    second->LookAt(first->Position());
  }
}
