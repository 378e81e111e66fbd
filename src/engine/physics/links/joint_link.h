#pragma once

#include "engine/physics/joint.h"
#include "engine/physics/links/link.h"

namespace engine {

/// A joint in the solver: a row for each motion that is locked, at a limit or sprung. Bullet's own joints cannot close
/// a gap at a limited speed, spare one of the bodies, or start from their last answer, which a heavy trailer needs.
class JointLink : public Link {
 public:
  explicit JointLink(Joint& joint) : joint_(joint) {}

  void Connect(Body* other);
  void WakeBodies() const;
  Vec3 Angles() const;

  Ref<Body> connected;
  bool broken = false;
  Vec3 force, torque;

 private:
  enum Slot { kSlide = 0, kSlideLimit = 3, kTurn = 4, kSpring = 7, kSlotCount = 10 };

  struct JointRow : Row {
    bool used = false;
    Vec3 direction;
    Vec3 lastPush;  ///< Its force or torque in the last sub-step.
  };

  void BeginStep(float seconds) override;
  bool Prepare(float seconds) override;
  void Solve() override;
  void Finish(float seconds) override;
  void Bind(Islands& islands) const override;
  void Report() override;
  void OnLeap(BodyState& body) override;

  /// The joint's frame on each object, in world space.
  Pose OwnFrame() const;
  Pose ConnectedFrame() const;
  Quat Axes() const;
  bool FindMounts();

  void PrepareSlides(const Pose& own, const Pose& other, float seconds);
  void PrepareTurn(size_t index, Vec3 axis, float angle, float seconds);
  JointRow& Use(size_t slot, Vec3 direction, const Freedom& freedom);

  Joint& joint_;
  bool isConnected_ = false;
  bool toWorld_ = false;
  bool holds_ = false;
  Ref<Body> body_;
  Quat rest_;  ///< This object's rotation in the connected one's space.
  Vec3 automaticAnchor_;

  JointFreedom freedom_;
  Mount own_, other_;
  std::array<JointRow, kSlotCount> rows_;
};

}  // namespace engine
