#pragma once

#include "engine/physics/links/link.h"
#include "engine/physics/links/tread.h"
#include "engine/physics/wheel.h"

namespace engine {

/// The tyre solver. A wheel adds two motions to its body's: the travel of a weightless hub on its spring, and the
/// spin. Both follow from the impulses on the tread, so each row solves for them exactly along with the body. Grip is a
/// constraint that yields in proportion to the speed of travel: the friction curve when rolling, rock solid at rest.
class Tyre : public Link {
 public:
  explicit Tyre(SprungWheel& wheel) : wheel_(wheel) {}

  void Enter();
  void Leave();

  const std::optional<WheelHit>& GroundHit() const { return hit_; }
  /// Radians a second.
  float Spin() const { return spin_; }
  float DamperForce() const { return -damping_ * rate_; }
  /// These two are for the moment that the objects are shown at.
  float ShownLength() const;
  Pose ShownHubPose() const;

 private:
  /// A place where the tread bears, for one sub-step.
  struct Patch {
    struct Direction {
      Vec3 axis;
      Freedom freedom;
      float lift = 0.f;  ///< The share of it that points up the suspension.
      float impulse = 0.f;
    };
    struct Grip : Direction {
      float limit = 0.f;  ///< As a share of the load.
      float yield = 0.f;  ///< The speed at which the tread slides when it bears as much as its load.
      float slip = 0.f;
    };

    Ref<Collider> collider;
    BodyState* ground = nullptr;
    Vec3 point;
    Direction normal;
    Grip forward, sideways;
    float gap = 0.f;
    float leastSpeed = 0.f;  ///< Away from the ground; negative while there is a gap to close.
    float approach = 0.f;    ///< By how much the hub, left alone, would fall short of that.
    float travelSpeed = 0.f;
  };

  void BeginStep(float seconds) override;
  bool Prepare(float seconds) override;
  void Solve() override;
  void Finish(float seconds) override;
  void Bind(Islands& islands) const override;
  void Report() override;
  void OnDisturbed(const Bounds& bounds) override;
  void OnLeap(BodyState& body) override;
  void Show(float blend) override;

  bool TakeSettings();
  float Blend() const;
  float Inertia() const;
  Disc PlaceDisc() const;
  void Seat();
  void RollAlong(const Pose& top, float seconds);

  float LiftOutOfGround(std::span<TreadContact> contacts);
  Patch MakePatch(const TreadContact& contact, const Disc& disc) const;
  void PrepareSpring();
  void PrepareSpin();
  const Patch* TakeLastPatchLike(const Patch& patch);
  void Resume(Patch& patch, const Patch& before, float scale);
  void PrepareGrip(Patch& patch, float surfaceGrip) const;

  void Push(Patch::Direction& direction, float impulse);
  void PushGrip(Patch& patch, Vec2 impulse);
  float RateFrom(float spareLift) const;
  float SpinFrom(float momentum) const;
  /// Of the hub over the ground.
  float SpeedOf(const Patch::Direction& direction) const;
  float ResponseOf(const Patch::Direction& direction) const;
  void SolveLoad(Patch& patch);
  void SolveGrip(Patch& patch);
  float WithoutRunaway(float spin) const;
  void NoteHit();

  SprungWheel& wheel_;
  WheelSettings settings_;  ///< The last sound ones, within sane limits.
  Ref<Body> body_;
  Mount mount_;
  Vec3 lastTop_;  ///< Where the mount was at the start of the step.
  bool needsSeating_ = true;
  bool worked_ = false;  ///< In this step.

  float length_ = 0.f, previousLength_ = 0.f;
  float rate_ = 0.f;  ///< Of extending.
  float angle_ = 0.f, previousAngle_ = 0.f;
  float spin_ = 0.f;
  float blend_ = 1.f;
  std::optional<WheelHit> hit_;

  // Of the running sub-step.
  std::vector<Patch> patches_, lastPatches_;
  float seconds_ = 1.f;
  Vec3 up_;
  float damping_ = 0.f;
  float spareLift_ = 0.f;     ///< The spring's impulse that the ground has not taken up.
  float springMass_ = 1.f;    ///< The impulse that changes the rate by 1 m/s.
  float spinMomentum_ = 0.f;  ///< With the motor's and the ground's part in it, before the brake's.
  float brakeImpulse_ = 0.f;
};

}  // namespace engine
