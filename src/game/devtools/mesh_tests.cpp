/*
 * Bends meshes at run time by rewriting their corner positions. Each component first swaps its
 * renderer's mesh for a copy, then edits that copy and calls MarkChanged. When the setup in
 * OnStart fails, the mesh pointer stays null and the later steps do nothing.
 */
#include "game/devtools/mesh_tests.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

/// The renderer's mesh, made its own to edit; none without a renderer or a mesh.
std::shared_ptr<Mesh> OwnCopy(MeshRenderer* renderer) {
  if (!renderer || !renderer->mesh) return nullptr;
  // Other renderers may share the mesh, and editing it in place would bend them too.
  renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);
  return renderer->mesh;
}

}  // namespace

void GearRepairStat::MeshDetected(const std::vector<std::shared_ptr<const Mesh>>& meshes) {
  if (!meshes.empty() && meshes.front()) LogInfo("{}", meshes.front()->VertexCount());
}

void GearRepairStat::OnStart() {
  own_ = OwnCopy(Owner().Get<MeshRenderer>().Get());
  if (!own_ || !damagedMesh) return LogError("{}: a mesh renderer and a damaged mesh are needed", Owner().Path());
  if (const int corners = own_->VertexCount(); damagedMesh->VertexCount() != corners) {
    // Dropping the pointer keeps OnLateFrame idle; the renderer keeps its undamaged copy.
    own_ = nullptr;
    return LogError("{}: the damaged mesh has {} corners, its own {}", Owner().Path(), damagedMesh->VertexCount(),
                    corners);
  }
  damaged_ = damagedMesh->positions;
}

void GearRepairStat::OnLateFrame() {
  // Comparing first means the corners are written again only after something has altered them.
  if (!own_ || own_->positions == damaged_) return;
  own_->positions = damaged_;
  own_->MarkChanged();
}

void meshDuzeltici::OnStart() {
  follower_ = first ? first->Get<MeshRenderer>() : Ref<MeshRenderer>{};
  leader_ = second ? second->Get<MeshRenderer>() : Ref<MeshRenderer>{};
  if (!follower_ || !leader_ || !follower_->mesh || !leader_->mesh) {
    return LogError("{}: both objects need a mesh renderer with a mesh", Owner().Path());
  }
  eased_ = OwnCopy(follower_.Get());
  // SmoothDamp carries its speed from frame to frame, so each corner needs its own.
  velocities_.assign(eased_->positions.size(), Vec3{});
}

void meshDuzeltici::OnFrame() {
  if (!eased_ || !follower_ || !leader_ || !leader_->mesh) return;
  const std::vector<Vec3>& target = leader_->mesh->positions;
  // With meshes of unequal size only the shared corners move; the rest stay put.
  const size_t count = std::min(target.size(), eased_->positions.size());
  for (size_t i = 0; i < count; ++i) {
    eased_->positions[i] = SmoothDamp(eased_->positions[i], target[i], velocities_[i], kSmoothTime, Time::Delta());
  }
  eased_->MarkChanged();
  follower_->mesh = eased_;
}

void SoftTest::OnStart() {
  renderer_ = Owner().Get<MeshRenderer>();
  mesh_ = OwnCopy(renderer_.Get());
  if (!mesh_) return LogError("{}: a mesh renderer with a mesh is needed", Owner().Path());
  Owner().Add<MeshCollider>(mesh_);
  rest_ = mesh_->positions;
  const Bounds bounds = mesh_->LocalBounds();
  bottom_ = bounds.min.y;
  // The floor keeps a flat mesh from causing a division by zero in the physics step.
  height_ = std::max(bounds.Size().y, 1e-6f);
  jellies_.clear();
  // Starting at the rest places in the world means there is no wobble until the object moves.
  for (const Vec3& corner : rest_) jellies_.push_back({Owner().PointToWorld(corner), {}});
}

void SoftTest::OnPhysicsStep() {
  if (!mesh_) return;
  for (size_t i = 0; i < rest_.size(); ++i) {
    Jelly& jelly = jellies_[i];
    const Vec3 target = Owner().PointToWorld(rest_[i]);
    const Vec3 force = (target - jelly.position) * Stiffness;
    // Speed is in metres a step. With the defaults and a target 1 m away, the first step moves
    // 0.75 m and the second another 0.75 m, overshooting before it swings back.
    jelly.velocity = (jelly.velocity + force / Mass) * Damping;
    jelly.position += jelly.velocity;
    if (glm::length(jelly.velocity + force + force / Mass) < kSettled) jelly.position = target;
    const float share = Intensity * Clamp01((rest_[i].y - bottom_) / height_);
    // Blends from the corner's last shown place: a share of 0.25 closes a quarter of the remaining
    // gap each step, and the lowest corners, at 0, never move.
    mesh_->positions[i] = Lerp(mesh_->positions[i], Owner().PointToLocal(jelly.position), share);
  }
  mesh_->MarkChanged();
}
