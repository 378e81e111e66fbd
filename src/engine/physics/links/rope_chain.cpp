/*
 * Moves the visible rope as particles whose speed is found from how far they got. Advance first
 * brings the tied ends to their anchors, then lets the rest fall, pulls the links back to length
 * and lifts what sank into the ground. The ground comes last, so it wins over the length. Points
 * only follows the ends, so it can be called between advances without the rope falling further.
 */
#include "engine/physics/links/rope_chain.h"

#include "engine/physics/links/rope_link.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

constexpr int kMostParticles = 128;
constexpr int kPasses = 12;
constexpr float kLongestAdvance = 1.f / 30.f;
/// Per second.
constexpr float kDrag = 2.f;
/// Metres above a particle from which the ground under it is looked for.
constexpr float kGroundProbe = 0.6f;

}  // namespace

std::span<const Vec3> RopeChain::Points() {
  FollowEnds();
  return points_;
}

// What an end moved by is shared out along the rope, so that a taut one stays straight. False if there is no chain.
bool RopeChain::FollowEnds() {
  const std::optional<Vec3> first = PlaceOf(rope_.ends[0]), last = PlaceOf(rope_.ends[1]);
  if (!rope_.IsRunning() || !rope_.simulated || (!first && !last) || !std::isfinite(rope_.RestLength())) {
    Clear();
    return false;
  }
  tied_ = {first.has_value(), last.has_value()};
  const auto count = size_t(Clamp(rope_.particleCount, 2, kMostParticles));
  if (points_.size() != count) {
    // A new chain starts in one point; the shifts below then draw it out into a straight line
    // between two tied ends.
    points_.assign(count, first ? *first : *last);
    velocities_.assign(count, Vec3{});
  }
  const Vec3 firstShift = first ? *first - points_.front() : Vec3{}, lastShift = last ? *last - points_.back() : Vec3{};
  // With five particles and only the first end moved, by 1 m, they shift by 1, 0.75, 0.5, 0.25 and
  // 0 m.
  for (size_t i = 0; i < count; ++i) points_[i] += Lerp(firstShift, lastShift, float(i) / float(count - 1));
  return true;
}

void RopeChain::Advance(float seconds) {
  if (!FollowEnds() || seconds <= 0.f) return;
  // After a long frame the rope lags behind instead of leaping.
  seconds = std::min(seconds, kLongestAdvance);
  before_ = points_;
  Fall(seconds);
  Tighten(std::max(rope_.RestLength(), 0.f));
  if (rope_.groundLayers != 0) LieOnGround();
  // Taken from the positions after all corrections, so speed that the rope or the ground stopped
  // is gone.
  for (size_t i = 0; i < points_.size(); ++i) velocities_[i] = (points_[i] - before_[i]) / seconds;
}

void RopeChain::Fall(float seconds) {
  for (size_t i = tied_[0] ? 1 : 0; i < points_.size() - (tied_[1] ? 1 : 0); ++i) {
    // Dividing by 1 + drag * time slows a particle without ever reversing it: 1 m/s over 0.02 s
    // becomes 0.96 m/s, before gravity.
    points_[i] += (velocities_[i] + Physics::Gravity() * seconds) * (seconds / (1.f + kDrag * seconds));
  }
}

void RopeChain::Tighten(float length) {
  const size_t last = points_.size() - 1;
  const Vec3 head = points_.front(), tail = points_.back();
  // A taut rope has only one shape, so it is set directly; the passes would only come near it.
  if (tied_[0] && tied_[1] && glm::distance(head, tail) >= length) {
    for (size_t i = 1; i < last; ++i) points_[i] = Lerp(head, tail, float(i) / float(last));
    return;
  }
  const float link = length / float(last);
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < last; ++i) {
      // Links only pull. With a link of 0.1 m, a span of 0.16 m brings each particle 0.03 m
      // nearer, while a shorter span is left slack. Tied ends are moved too, and put back by the
      // loop below.
      const Vec3 span = points_[i + 1] - points_[i], excess = span - ClampLength(span, link);
      points_[i] += excess * 0.5f;
      points_[i + 1] -= excess * 0.5f;
    }
    // No particle can be farther from a tied end than there is rope between them.
    for (size_t i = 0; i <= last; ++i) {
      if (tied_[0]) points_[i] = head + ClampLength(points_[i] - head, link * float(i));
      if (tied_[1]) points_[i] = tail + ClampLength(points_[i] - tail, link * float(last - i));
    }
  }
}

void RopeChain::LieOnGround() {
  const float clearance = 0.5f * rope_.thickness;
  Bounds region;
  for (const Vec3& point : points_) region.Include(point);
  ground_.Gather(Grown(region, kGroundProbe + clearance), {rope_.groundLayers, Triggers::kIgnore});
  for (size_t i = tied_[0] ? 1 : 0; i < points_.size() - (tied_[1] ? 1 : 0); ++i) {
    // Starting above the particle finds ground that it has already sunk into, up to the probe's
    // height.
    const auto ground = ground_.Raycast({points_[i] + kUp * kGroundProbe, -kUp}, kGroundProbe + clearance);
    // Setting `before_` as well leaves the particle with no speed, so it lies still where it
    // touched.
    if (ground) before_[i] = points_[i] = ground->point + kUp * clearance;
  }
}

}  // namespace engine
