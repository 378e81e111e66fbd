// Tyres, joints and ropes: what acts on bodies from inside the solver's iterations, in turn with the contacts.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

#include <limits>

#include "engine/physics/simulation/body_state.h"
#include "engine/physics/simulation/bullet.h"

namespace engine {

class Islands;

/// The calls come in this order. A step has one or more sub-steps, from Prepare to Finish.
class Link {
 public:
  virtual ~Link() = default;

  /// Reads the component's fields. The objects stand at their true poses.
  virtual void BeginStep(float seconds) = 0;
  /// Lays out the rows and applies their last impulses as a first guess. False if there is nothing to solve.
  virtual bool Prepare(float seconds) = 0;
  virtual void Solve() = 0;
  virtual void Finish(float seconds) = 0;
  /// Names the bodies that must sleep and wake together.
  virtual void Bind(Islands& islands) const = 0;
  /// Tells the game, which may switch links on and off meanwhile.
  virtual void Report() {}

  /// Something solid moved, came or went there.
  virtual void OnDisturbed(const Bounds&) {}
  /// The body was teleported far.
  virtual void OnLeap(BodyState&) {}
  /// Before a frame that lies `blend` of the way through the last step.
  virtual void Show(float) {}
};

/// One way in which two bodies can move against each other, and be pushed. Either may be none: the world.
class Freedom {
 public:
  Freedom() = default;
  /// The speed of `a` relative to `b` along `direction`, at a point of each. `b` feels `share` of every push.
  static Freedom Along(Vec3 direction, const BodyState* a, Vec3 pointA, const BodyState* b, Vec3 pointB,
                       float share = 1.f);
  /// The same for turning about `axis`.
  static Freedom About(Vec3 axis, const BodyState* a, const BodyState* b, float share = 1.f);

  float Speed() const { return startSpeed_ + a_.SpeedGained() + b_.SpeedGained(); }
  /// Before any impulse of this sub-step.
  float StartSpeed() const { return startSpeed_; }
  /// The speed that a unit impulse adds.
  float Response() const { return response_; }
  void Push(float impulse) const {
    a_.Push(impulse);
    b_.Push(impulse);
  }

 private:
  struct Side {
    btSolverBody* body = nullptr;
    btVector3 linear, angular;
    btVector3 linearGain, angularGain;

    float SpeedGained() const {
      return body ? linear.dot(body->m_deltaLinearVelocity) + angular.dot(body->m_deltaAngularVelocity) : 0.f;
    }
    void Push(float impulse) const {
      if (!body) return;
      body->m_deltaLinearVelocity += linearGain * impulse;
      body->m_deltaAngularVelocity += angularGain * impulse;
    }
  };

  Side Join(const BodyState* body, Vec3 linear, Vec3 angular, float share);

  Side a_, b_;
  float startSpeed_ = 0.f;
  float response_ = 0.f;
};

/// Drives a freedom to a speed, with an impulse that stays within bounds.
struct Row {
  static constexpr float kBoundless = std::numeric_limits<float>::infinity();

  Freedom freedom;
  float target = 0.f;
  float least = -kBoundless;
  float most = kBoundless;
  float softness = 0.f;  ///< The speed that it gives way by for each unit of impulse.
  float impulse = 0.f;

  void Guess(float guess) {
    impulse = Clamp(guess, least, most);
    freedom.Push(impulse);
  }
  void Solve() {
    const float response = freedom.Response() + softness;
    if (response <= 0.f) return;
    const float wanted = Clamp(impulse + (target - freedom.Speed() - softness * impulse) / response, least, most);
    freedom.Push(wanted - std::exchange(impulse, wanted));
  }
};

/// A pose that is fixed to a body, or with none to the world, for the length of a step.
struct Mount {
  Mount() = default;
  /// `world` is taken as it lies to the body's object, wherever that is shown.
  Mount(BodyState* body, const Pose& world);

  Pose World() const { return body ? body->TruePose() * local : local; }
  bool IsDynamic() const { return body && body->IsDynamic(); }
  bool IsInSolver() const { return body && body->solverBody; }
  /// Whether it is somewhere else on its body, or on another. The bodies need not exist any more.
  bool HasShiftedFrom(const Mount& before) const;
  void Wake() const {
    if (body) body->Wake();
  }

  BodyState* body = nullptr;
  Pose local;
};

/// Wakes both ends of a link if it has `changed`, or if one of them is moving.
void WakeTogether(const Mount& a, const Mount& b, bool changed);

}  // namespace engine
