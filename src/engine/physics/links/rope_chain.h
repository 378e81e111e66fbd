#pragma once

#include <span>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/physics/rope.h"

namespace engine {

/// The part of a rope that is seen: a string of particles that hangs between the ends. It moves no body.
class RopeChain {
 public:
  explicit RopeChain(const Rope& rope) : rope_(rope) {}

  void Advance(float seconds);
  void Clear() { points_.clear(); }
  /// With the tied ends at their anchors as those stand now.
  std::span<const Vec3> Points();

 private:
  bool FollowEnds();
  void Fall(float seconds);
  void Tighten(float length);
  void LieOnGround();

  const Rope& rope_;
  std::array<bool, 2> tied_{};
  std::vector<Vec3> points_;
  std::vector<Vec3> before_;
  std::vector<Vec3> velocities_;
  Surroundings ground_;  ///< What the particles may lie on this step.
};

}  // namespace engine
