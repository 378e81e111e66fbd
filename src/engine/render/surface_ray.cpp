/*
 * Finds where a ray meets drawn triangles. A box test on the world bounds comes first, then each
 * triangle is tried in the mesh's own space, and only the nearest hit is worked out in full. A
 * search over several renderers hands each the best distance so far as its limit.
 */
#include "engine/render/surface_ray.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-8f;

/// Slab test: whether the ray meets the box before `distance`.
bool Reaches(const Bounds& box, Ray ray, float distance) {
  if (box.IsEmpty()) return false;
  // The stretch of ray inside all slabs so far. Starting at 0 rules out boxes behind the origin,
  // and an origin within the box still counts.
  float near = 0.f, far = distance;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by such a component would blow up; a ray along the slab is either between its faces
    // all the way or never.
    if (std::abs(ray.direction[axis]) < kParallel) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return false;
      continue;
    }
    float t0 = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    float t1 = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    // If x is crossed from 2 to 5 and y from 6 to 8, near is 6 and far is 5: the ray leaves one
    // slab before it enters the other.
    if (near > far) return false;
  }
  return true;
}

}  // namespace

std::optional<SurfaceHit> RaycastSurface(MeshRenderer& renderer, Ray ray, float distance) {
  if (!renderer.mesh || !Reaches(renderer.WorldBounds(), ray, distance)) return std::nullopt;
  const Mesh& mesh = *renderer.mesh;
  const Mat4& toWorld = renderer.Owner().LocalToWorld();
  // Cast in the mesh's own space, so that its vertices need no transforming. The local direction is the world's unit
  // one transformed, so a distance along it is still in world metres.
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 origin = toLocal * Vec4(ray.origin, 1.f);
  const Vec3 direction = toLocal * Vec4(ray.direction, 0.f);

  std::optional<SurfaceHit> nearest;
  float nearestT = distance;
  Vec3 weightsThere, normalThere;
  std::size_t triangleThere = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]];
    const Vec3 ab = mesh.positions[mesh.indices[i + 1]] - a, ac = mesh.positions[mesh.indices[i + 2]] - a;
    const Vec3 p = glm::cross(direction, ac);
    const float det = glm::dot(ab, p);
    // The ray runs along the triangle's plane, or the triangle has no area. The sign of det is not
    // tested, so both faces can be hit.
    if (std::abs(det) < kParallel) continue;
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) / det;
    if (u < 0.f || u > 1.f) continue;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) / det;
    if (v < 0.f || u + v > 1.f) continue;
    const float t = glm::dot(ac, q) / det;
    if (t < 0.f || t > nearestT) continue;
    nearestT = t;
    // The shares of the three corners, which sum to 1: u = 0.2 and v = 0.3 leave 0.5 for the
    // first.
    weightsThere = {1.f - u - v, u, v};
    normalThere = glm::cross(ab, ac);
    triangleThere = i;
    nearest.emplace();
  }
  if (!nearest) return std::nullopt;

  // The inverse's transpose keeps the normal square to the surface when the object is scaled
  // unevenly.
  Vec3 normal = Normalized(Vec3(glm::transpose(toLocal) * Vec4(normalThere, 0.f)));
  if (glm::dot(normal, ray.direction) > 0.f) normal = -normal;
  nearest->renderer = renderer;
  nearest->point = ray.At(nearestT);
  nearest->normal = normal;
  nearest->distance = nearestT;
  if (!mesh.uvs.empty()) {
    for (int corner = 0; corner < 3; ++corner)
      nearest->uv += mesh.uvs[mesh.indices[triangleThere + corner]] * weightsThere[corner];
  }
  return nearest;
}

std::optional<SurfaceHit> RaycastSurfaces(std::span<const Ref<MeshRenderer>> renderers, Ray ray, float distance) {
  std::optional<SurfaceHit> nearest;
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (!renderer || !renderer->IsRunning() || renderer->forcedOff || renderer->shadowOnly) continue;
    auto hit = RaycastSurface(*renderer, ray, nearest ? nearest->distance : distance);
    if (hit) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace engine
