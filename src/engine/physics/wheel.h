// Wheels: one tyre solver with two faces, WheelModel and WheelCollider.
//
// A wheel's object sits below a Body, at the top of the suspension's travel, with y up and z forward. The hub hangs
// from there by 0 (bottomed out) to `springLength` (in the air). The object itself is never moved or turned. The tyre
// is a disc that rolls over edges, rocks and logs, on whatever solids the layer of its object collides with.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

class Tyre;

/// Grip, as a share of the load, over slip. It rises to the peak, eases down to the slide and stays there. Slip is the
/// speed at which the tread slides over the speed of travel: 1 for a locked wheel, about radians for a drifting one.
struct FrictionCurve {
  float peakSlip = 0.15f;
  float peakGrip = 1.f;
  float slideSlip = 0.8f;
  float slideGrip = 0.85f;
  float stiffness = 1.f;  ///< Scales both grips.

  bool operator==(const FrictionCurve&) const = default;
};

/// A tyre on one kind of ground.
struct TyreFriction {
  FrictionCurve forward;
  FrictionCurve sideways;

  bool operator==(const TyreFriction&) const = default;
};

/// Every one of these may be changed at any time and holds until rewritten. They ignore the object's scale.
struct WheelSettings {
  float motorTorque = 0.f;  ///< Newton metres; positive drives forward.
  float brakeTorque = 0.f;  ///< Newton metres.
  float steerAngle = 0.f;   ///< Degrees; positive to the right.

  Vec3 centre;  ///< Moves the top of the travel away from the object, in its space.
  float radius = 0.4f;
  float width = 0.3f;
  float mass = 30.f;       ///< Kilograms. It gives the spin its inertia; the body's mass includes it already.
  float camber = 0.f;      ///< Degrees that the top leans outward. For the eye, like `axleAngle`.
  float axleAngle = 0.f;   ///< Degrees about z by which a solid axle tilts the wheel.
  float gripHeight = 0.f;  ///< Metres above the ground at which cornering force acts: more makes the body roll less.

  float springLength = 0.3f;    ///< Metres of travel.
  float springForce = 12000.f;  ///< Newtons when bottomed out; the spring's rate is this over `springLength`.
  float damping = 3000.f;       ///< Newtons per m/s while compressing.
  float reboundRatio = 1.3f;    ///< The damping while extending, as a multiple of that.

  TyreFriction friction;
  float rollingResistance = 0.012f;  ///< As a share of the load.
  float maxWheelspin = 12.f;         ///< The motor spins the tread at most this many m/s faster than the wheel travels.

  bool operator==(const WheelSettings&) const = default;
};

/// Where a wheel bears on the ground.
struct WheelHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  Vec3 forward;  ///< The way it rolls, along the ground.
  Vec3 sideways;
  float load = 0.f;          ///< Newtons.
  float forwardSlip = 0.f;   ///< Positive when it spins forward faster than it travels.
  float sidewaysSlip = 0.f;  ///< Positive when it slides to its right.
};

/// What the two faces share.
class SprungWheel : public Component, public WheelSettings {
 public:
  ~SprungWheel() override;

  /// If set, it is given HubPose before every frame. Its x is the axle.
  Ref<Object> visual;
  /// After each physics step that ends with the wheel on the ground and its body awake.
  Event<const WheelHit&> touched;

  bool IsGrounded() const { return GroundHit().has_value(); }
  const std::optional<WheelHit>& GroundHit() const;
  /// Revolutions a minute; positive forward.
  float Rpm() const;
  /// The slips over their curves' peak slips, so ±1 at the best grip; 0 in the air.
  float NormalisedForwardSlip() const;
  float NormalisedSidewaysSlip() const;

  /// Metres that the hub hangs below the top of its travel.
  float CurrentSpringLength() const;
  /// 0 fully extended, 1 bottomed out.
  float Compression() const;
  /// Newtons; positive while compressing.
  float DamperForce() const;

  /// In world space, steered, cambered and spun. As smooth in a frame as the body is.
  Pose HubPose() const;
  Vec3 HubPosition() const { return HubPose().position; }

 protected:
  SprungWheel();

 private:
  friend class Tyre;

  /// The wheel that bears this one's load.
  virtual const SprungWheel& Bearer() const { return *this; }
  const Tyre& BearingTyre() const { return *Bearer().tyre_; }
  void OnEnabled() override;
  void OnDisabled() override;

  std::unique_ptr<Tyre> tyre_;
};

/// The wheel that carries, drives, brakes and steers a car.
class WheelModel : public SprungWheel {};

/// Alone, as on a trailer, it bears the load just as a WheelModel does. At the corner of a car it reports the contact,
/// slip, spin and pose of the model there and adds no force, whatever its own settings say.
class WheelCollider : public SprungWheel {
 public:
  /// When left empty, the model on the same object, if there is one at creation.
  Ref<WheelModel> model;

 private:
  const SprungWheel& Bearer() const override;
  void OnCreate() override;
};

}  // namespace engine
