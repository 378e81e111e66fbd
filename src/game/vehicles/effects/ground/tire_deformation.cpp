/*
 * Squashes the tyre meshes through a render property, leaving the wheel physics alone. Each late
 * frame takes the next tyre in turn, reads its spring and sideways slip, and writes the result to
 * its renderers; with four tyres, each is refreshed every fourth frame.
 */
#include "game/vehicles/effects/ground/tire_deformation.h"

#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

constexpr float kRecoveryRate = 2.f;
// As shares of the radius.
constexpr float kFlattening = 0.045f;
constexpr float kShear = 0.07f;

}  // namespace

void TireDeformation::SleepVehicle(bool sleep) {
  if (dead) return;
  SetIsSleeping(sleep);
  SetEnabled(!sleep);
}

void TireDeformation::OnLateFrame() {
  if (tires.empty()) return;
  next_ = (next_ + 1) % tires.size();
  Tire& tire = tires[next_];
  const WheelModel& wheel = *tire.wheelCollider;
  if (!wheel.IsGrounded()) {
    tire.travel = Lerp(tire.travel, 0.f, kRecoveryRate * Time::Delta());
    tire.sideSlide = Lerp(tire.sideSlide, 0.f, kRecoveryRate * Time::Delta());
  } else if (wheel.springLength > 0.f) {
    // A spring at half its length gives 1.0, which flattens a 0.4 m tyre by 0.018 m. Without a
    // spring length the old values stay, which avoids a division by zero.
    tire.travel = 1.5f - Clamp01(wheel.CurrentSpringLength() / wheel.springLength);
    tire.sideSlide = wheel.NormalisedSidewaysSlip();
  }

  // The tread stays behind as the wheel slides.
  const Vec2 squash = Vec2{-Clamp(tire.sideSlide, -1.f, 1.f) * kShear, tire.travel * kFlattening} * wheel.radius;
  for (const Ref<MeshRenderer>& renderer : tire.renderers) {
    // A mesh turned to face the other way has its own right reversed, so the shear is flipped to
    // match the wheel's.
    const float side = Sign(glm::dot(renderer->Owner().Right(), wheel.Owner().Right()));
    renderer->properties.squash = {squash.x * side, squash.y};
  }
}
