// Small components for the loads, pulleys and markers around a crane.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class MeshRenderer;
struct Material;
}  // namespace engine
class ObjectSender;

/// Stays where another object is.
class PosSetter : public engine::Component {
 public:
  engine::Ref<engine::Object> trans;

 private:
  void OnLateFrame() override { Owner().SetPosition(trans->Position()); }
};

/// Stays upright.
class UpRotation : public engine::Component {
 private:
  void OnFrame() override { Owner().SetRotation({}); }
};

/// Has a body follow this pulley with a lag.
class PulleyRB : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;

 private:
  void OnStart() override { lastPos_ = Owner().Position(); }
  void OnPhysicsStep() override;

  engine::Vec3 lastPos_;
};

/// Eases one body's velocity towards a share of another's.
class VelocityCopier : public engine::Component {
 public:
  engine::Ref<engine::Body> from;
  engine::Ref<engine::Body> fromTo;
  float copiedWeight = 1.f;

 private:
  void OnPhysicsStep() override;
};

/// What the two clampers share: limits on how fast a load may move, and a speed at which it is put to sleep.
class VelocityLimits : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;
  float clampeAngularFactor = 0.f;  ///< Radians a second about each axis.
  float clampeLinearFactor = 0.f;   ///< Above 0 it replaces `clampLinear` on all axes.
  engine::Vec3 clampLinear;         ///< m/s along each axis.
  float sleepThreesold = 0.f;       ///< m/s.
  int Iteration = 0;                ///< Of the solver, when there is a sleep threshold.

 protected:
  void Prepare(engine::Body& body) const;
  void Limit(engine::Body& body) const;
};

/// Keeps one load from swinging wildly.
class VelocityClamper : public VelocityLimits {
 public:
  bool DestroyAfterStart = false;  ///< Never clamps, and goes after `lifeSpan`.
  float lifeSpan = 0.f;
  bool ChangeManual = false;  ///< Turns the two factors into the body's damping a second before `lifeSpan` is up.
  int frameCounter = 5;       ///< Acts in every so-many-th frame; below 1, in all.

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

/// The same for a heap. It looks less often while all of it sleeps.
class VelocityClamperManyObject : public VelocityLimits {
 public:
  std::vector<engine::Ref<engine::Body>> rigids;
  int FrameCounter = 10;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  bool awake_ = false;
};

/// Counts delivered items.
class GetPoint : public engine::Component {
 public:
  int currentItemCount = 0;
  int requiredCount = 0;
  engine::Event<> RequirementFinishedEvent;  ///< With the last one needed, and every one after.

  void GetItem() {
    if (++currentItemCount >= requiredCount) RequirementFinishedEvent.Raise();
  }
};

class MaterialChanger : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> renderer;  ///< Its own object's when there is none.
  std::shared_ptr<engine::Material> FirstMaterial, SecondMaterial;

  void ChanegeMaterial(bool first);
};

class MaterialChangeManager : public engine::Component {
 public:
  std::vector<engine::Ref<MaterialChanger>> changers;

  void ChangeMaterials(bool first);
  /// Gives what the sender met its first material.
  void ChangeMaterial(engine::Ref<ObjectSender> sender);
};
