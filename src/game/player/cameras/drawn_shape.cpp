/*
 * Stands in for a group of meshes by their boxes, each kept in its own part's space so that it
 * turns with the part. Take gathers the renderers and Measure rebuilds the boxes from them; Entry
 * and Contains answer from the last Measure.
 */
#include "game/player/cameras/drawn_shape.h"

#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

bool IsShown(const MeshRenderer& renderer) {
  return renderer.IsRunning() && !renderer.forcedOff && !renderer.shadowOnly && renderer.mesh &&
         !renderer.mesh->positions.empty();
}

}  // namespace

void DrawnShape::Take(Object* root) {
  parts_.clear();
  boxes_.clear();
  if (!root) return;
  // Hidden parts are gathered too, so one that is shown later counts from the next Measure without
  // another Take.
  for (const Ref<MeshRenderer>& renderer : root->GetAllBelow<MeshRenderer>(Include::kInactiveToo)) {
    parts_.push_back(renderer);
  }
  boxes_.reserve(parts_.size());
  Measure();
}

void DrawnShape::Measure() {
  constexpr float kLeastScale = 1e-6f;
  boxes_.clear();
  for (const Ref<MeshRenderer>& renderer : parts_) {
    if (!renderer || !IsShown(*renderer)) continue;
    const Mat4& toWorld = renderer->Owner().LocalToWorld();
    const Vec3 scale{glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))};
    boxes_.push_back({renderer->mesh->LocalBounds(), glm::inverse(toWorld), glm::max(scale, Vec3(kLeastScale))});
  }
}

Bounds DrawnShape::Grown(const Box& box, float room) const {
  // From metres to the part's units: at a scale of 2, a room of 0.6 grows each side by 0.3.
  // Measure's floor on the scale prevents a division by zero.
  const Vec3 grow = room / box.scale;
  return {box.local.min - grow, box.local.max + grow};
}

// In each part's own space the ray runs from 0 to 1 between its ends, so that a scaled part measures it rightly.
float DrawnShape::Entry(const Ray& ray, float length, float room) const {
  float nearest = -1.f;
  for (const Box& box : boxes_) {
    const Vec3 from = Vec3(box.toLocal * Vec4(ray.origin, 1.f));
    const Vec3 to = Vec3(box.toLocal * Vec4(ray.At(length), 1.f));
    // A share of 0.25 on an 8 m ray is 2 m.
    const float share = Grown(box, room).Entry({from, to - from}, 1.f);
    if (share >= 0.f && (nearest < 0.f || share * length < nearest)) nearest = share * length;
  }
  return nearest;
}

bool DrawnShape::Contains(Vec3 point, float room) const {
  return std::ranges::any_of(
      boxes_, [&](const Box& box) { return Grown(box, room).Contains(Vec3(box.toLocal * Vec4(point, 1.f))); });
}
