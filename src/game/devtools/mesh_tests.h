// Trials of meshes that change while the game runs: a gear that shows its damaged shape, a mesh that eases into
// another, and a jelly that wobbles when it is moved. Nothing in the game places them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

/// Shows its damaged mesh in place of its own: its mesh renderer gets a copy of its own mesh, into which the damaged
/// corners are written after every frame. A damaged mesh with another number of corners is refused with an error.
class GearRepairStat : public engine::Component {
 public:
  std::shared_ptr<const engine::Mesh> damagedMesh;

  /// Logs how many corners the first of the meshes has.
  static void MeshDetected(const std::vector<std::shared_ptr<const engine::Mesh>>& meshes);

 private:
  void OnStart() override;
  void OnLateFrame() override;

  std::vector<engine::Vec3> damaged_;
  std::shared_ptr<engine::Mesh> own_;
};

/// meshDuzeltici: "mesh straightener". Every frame eases each corner of the first object's mesh toward the matching
/// corner of the second's, and shows the result on the first.
class meshDuzeltici : public engine::Component {
 public:
  engine::Ref<engine::Object> first, second;
  static constexpr float kSmoothTime = 0.1f;  ///< Seconds.

 private:
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::MeshRenderer> follower_, leader_;
  std::shared_ptr<engine::Mesh> eased_;
  std::vector<engine::Vec3> velocities_;
};

/// A jelly: each corner of its mesh chases where it would stand at rest, in the world, as a damped spring, and is shown
/// the more of the way there the higher it stands in the mesh. Its mesh renderer gets a copy of the mesh to bend, and
/// the object a mesh collider of that copy.
class SoftTest : public engine::Component {
 public:
  float Intensity = 1.f;
  float Mass = 1.f;
  float Stiffness = 1.f;
  float Damping = 0.75f;  ///< The share of its speed a corner keeps in each physics step.

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  /// A corner's spring, in world space.
  struct Jelly {
    engine::Vec3 position;
    engine::Vec3 velocity;
  };
  static constexpr float kSettled = 0.001f;  ///< Metres a step, below which a spring stops at its rest.

  engine::Ref<engine::MeshRenderer> renderer_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vec3> rest_;  ///< Local.
  std::vector<Jelly> jellies_;
  float bottom_ = 0.f, height_ = 1.f;  ///< Of the rest shape, along the object's y.
};
