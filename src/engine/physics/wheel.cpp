/*
 * Answers for a wheel from the tyre of the wheel that bears its load. That is the model for a
 * WheelCollider that has one, and the wheel itself otherwise, so slips are also measured against
 * the bearer's friction curves.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/links/tyre.h"

namespace engine {
namespace {

float Share(float part, float whole) { return whole > 0.f ? part / whole : 0.f; }

}  // namespace

SprungWheel::SprungWheel() : tyre_(std::make_unique<Tyre>(*this)) {}

// Defined here because the unique_ptr needs the complete Tyre to delete it.
SprungWheel::~SprungWheel() = default;

const std::optional<WheelHit>& SprungWheel::GroundHit() const { return BearingTyre().GroundHit(); }

float SprungWheel::Rpm() const { return BearingTyre().Spin() * 60.f / (2.f * kPi); }

float SprungWheel::NormalisedForwardSlip() const {
  return IsGrounded() ? Share(GroundHit()->forwardSlip, Bearer().friction.forward.peakSlip) : 0.f;
}

float SprungWheel::NormalisedSidewaysSlip() const {
  return IsGrounded() ? Share(GroundHit()->sidewaysSlip, Bearer().friction.sideways.peakSlip) : 0.f;
}

float SprungWheel::CurrentSpringLength() const { return BearingTyre().ShownLength(); }

// With 0.3 m of travel and the hub hanging at 0.1 m, this is two thirds.
float SprungWheel::Compression() const { return InverseLerp(Bearer().springLength, 0.f, CurrentSpringLength()); }

float SprungWheel::DamperForce() const { return BearingTyre().DamperForce(); }

Pose SprungWheel::HubPose() const { return BearingTyre().ShownHubPose(); }

void SprungWheel::OnEnabled() { tyre_->Enter(); }

void SprungWheel::OnDisabled() { tyre_->Leave(); }

const SprungWheel& WheelCollider::Bearer() const {
  if (model) return *model;
  return *this;
}

void WheelCollider::OnCreate() {
  if (!model) model = Owner().Get<WheelModel>();
}

}  // namespace engine
