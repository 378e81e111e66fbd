/*
 * Copies the poses of wheels and other objects onto parts of a vehicle. Some followers act after a
 * physics step, when Run calls their Follow; the rest act in the frame callbacks. The wheel
 * spinner and the trailer save work by spreading their updates over several frames.
 */
#include "game/vehicles/facade/rig/followers.h"

#include <algorithm>

#include "engine/physics/wheel.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/framework/wheel.h"

using namespace engine;

namespace {

constexpr int kSettlingFrames = 26;
constexpr float kHeadingRate = 2.f;
constexpr int kFramesPerSpin = 5;

}  // namespace

// The loop has no end of its own: OnDisabled stops it and OnEnabled starts a new one.
Routine StepFollower::Run() {
  for (;;) {
    co_await NextPhysicsStep();
    Follow();
  }
}

void SetPosByTarget::Follow() {
  if (Target) Owner().SetPosition(Target->Position());
}

void SetRotBySteerAngle::Follow() {
  if (!wheelCollider) return;
  const float steer = wheelCollider->model ? wheelCollider->model->steerAngle : wheelCollider->steerAngle;
  Owner().SetLocalAngles({Vec2(Owner().LocalAngles()), steer});
}

void PosRot::OnFrame() {
  // The rotation is recorded anew in each of the first 26 frames. The last one recorded is what
  // the wheel branch then restores every frame.
  if (settledFrames_ < kSettlingFrames) {
    ++settledFrames_;
    orgRot = Owner().LocalRotation();
  } else if (wheelcollider) {
    Owner().SetLocalRotation(orgRot);
    return Owner().SetPosition(wheelcollider->wheelCollider()->HubPosition() + Vec);
  }
  Owner().SetPosition(tr->Position());
}

void VHX_SuspensionArm::OnFrame() {
  if (WheelSc && WheelSc->WheelView) Owner().SetPosition(WheelSc->WheelView->Position());
}

Vec3 VHX_SuspensionArm::GetSuspension() const { return wheelcollider->HubPosition(); }

float VHX_SuspensionArm::GetSuspensionDistance() const {
  return wheelcollider->Owner().PointToLocal(GetSuspension()).y + wheelcollider->centre.y * 0.5f;
}

float VHX_SuspensionArm::GetSuspensionRotate() const { return wheelcollider->HubPose().rotation.y; }

void YRotationSetter::OnFrame() {
  if (!m_transform) return;
  Vec3 angles = m_transform->Angles();
  // Closes a share of the gap: with frames of 0.02 s that is 4%, so a gap of 50 degrees shrinks by
  // 2.
  angles.y = LerpAngle(angles.y, Owner().Angles().y, kHeadingRate * Time::Delta());
  m_transform->SetAngles(angles);
}

void WheelRotator::OnLateFrame() {
  if (Time::Frame() % kFramesPerSpin == 0) Wheel->SetRotation(wheelCollider->HubPose().rotation);
}

void KOV_TrailerController::OnFrame() {
  // A view without its collider, or the reverse, is left alone rather than read past the end.
  const std::size_t pairs = std::min(wheelViews.size(), wheelColliders.size());
  if (pairs == 0) return;
  // Steps before use, so four pairs are posed in the order 1, 2, 3, 0. The remainder also brings
  // the index back into range if the lists shrink.
  i = (i + 1) % pairs;
  const Pose hub = wheelColliders[i]->HubPose();
  wheelViews[i]->SetPose(hub.position, hub.rotation);
}
