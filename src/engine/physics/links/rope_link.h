#pragma once

#include "engine/physics/links/link.h"
#include "engine/physics/rope.h"

namespace engine {

/// Where the end is in the world, as the objects stand now; none if it hangs free.
std::optional<Vec3> PlaceOf(const RopeEnd& end);

/// The part of a rope that moves bodies: one row between its ends, which only pulls.
class RopeLink : public Link {
 public:
  explicit RopeLink(Rope& rope) : rope_(rope) {}

  float Tension() const { return tension_; }
  /// Lets the bodies go.
  void Release();

 private:
  void BeginStep(float seconds) override;
  bool Prepare(float seconds) override;
  void Solve() override;
  void Finish(float seconds) override;
  void Bind(Islands& islands) const override;

  bool IsSound();
  float LighterMass() const;
  void Calm(Vec3 along, float seconds) const;

  Rope& rope_;
  bool holds_ = false;
  std::array<Mount, 2> mounts_;
  std::array<Mount, 2> lastWoken_;
  std::array<Ref<Body>, 2> bodies_;
  float restLength_ = 0.f;
  float greatestPull_ = 0.f;
  float tension_ = 0.f;
  Row pull_;
};

}  // namespace engine
