#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace engine {

class Body;
class RopeChain;
class RopeLink;

/// Where one end of a rope is tied. With neither an anchor nor a body, or once they are destroyed, it hangs free.
struct RopeEnd {
  /// The end is at this object, wherever that is moved.
  Ref<Object> anchor;
  /// What the rope pulls. When empty, the nearest body on or above the anchor; without any the end is immovable.
  Ref<Body> body;
  /// The end's place in the body's space. It counts only without an anchor.
  Vec3 localPoint;
  float stiffness = 1.f;  ///< 0..1: scales the rope's pull.
  float damping = 1.f;    ///< Per second: how quickly a taut rope calms this body's swinging and turning.
};

/// Pulls its two ends together when they are farther apart than its rest length, and never pushes. It draws nothing:
/// hand Particles to a line or a tube in a late frame. All fields may be changed while it runs.
class Rope : public Component {
 public:
  Rope();
  ~Rope() override;

  std::array<RopeEnd, 2> ends;
  bool simulated = true;  ///< Off, it neither pulls nor moves.
  float length = 5.f;     ///< Metres, as made.
  float lengthMultiplier = 1.f;
  float stiffness = 1.f;       ///< 0..1: scales the greatest pull.
  float strength = 5.f;        ///< The greatest pull, in weights of the lighter body that it moves.
  float reelSpeed = 1.8f;      ///< The most m/s at which a rope that is too short draws its ends together.
  int particleCount = 16;      ///< Two or more.
  float thickness = 0.04f;     ///< Metres; it lies half of this above the ground.
  LayerMask groundLayers = 0;  ///< What a slack rope lies on.

  float RestLength() const { return length * lengthMultiplier; }
  /// Newtons, in the last step.
  float Tension() const;
  /// Its shape in world space, from end 0 to end 1. Empty while it is off or both ends are free.
  std::span<const Vec3> Particles();
  /// The particle at a share, 0..1, of the way along.
  int ParticleIndexAt(float share) const { return RoundToInt(Clamp01(share) * float(particleCount - 1)); }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  std::unique_ptr<RopeLink> link_;
  std::unique_ptr<RopeChain> chain_;
};

}  // namespace engine
