/*
 * Moves objects to match a rope's simulated shape: a drum turns by the change in straight distance
 * between the ends, and a hook sits at the last particle.
 */
#include "game/machines/ropes/rope_line.h"

using namespace engine;

void RopeDrum::OnLateFrame() {
  const std::span<const Vec3> shape = rope->Particles();
  if (shape.size() < 2) {
    // A negative span means no earlier measure, so a rope that returns does not jerk the drum.
    lastSpan_ = -1.f;
    return;
  }
  const float span = distance(shape.front(), shape.back());
  if (lastSpan_ >= 0.f) {
    // Ends 0.05 m closer at a radius of 0.1 m give half a radian, about 29 degrees.
    const float wound = lastSpan_ - span;
    Owner().SetLocalRotation(Owner().LocalRotation() * Euler(wound / radius * kRadToDeg, 0, 0));
  }
  lastSpan_ = span;
}

void RopeEndFollower::OnLateFrame() {
  const std::span<const Vec3> shape = rope->Particles();
  if (shape.empty()) return;
  const Vec3 ahead = Owner().Parent()->Forward();
  Owner().SetPosition(shape.back());
  Owner().SetRotation(LookRotation(Vec3{ahead.x, 0.f, ahead.z}));
}
