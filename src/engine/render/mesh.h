#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/gpu_slot.h"

namespace engine {

/// The opacity of a vertex colour that glows in the dark (see Mesh::colours).
inline constexpr float kGlowsInTheDark = 0.8f;

/// Triangles in memory, shared as `std::shared_ptr<Mesh>` by renderers and colliders. Copy one to edit it alone.
/// Seen from its front a triangle a, b, c runs clockwise: its normal is cross(b - a, c - a).
class Mesh {
 public:
  std::vector<Vec3> positions;
  // Each of these is as long as `positions`, or empty.
  std::vector<Vec3> normals;  ///< Unit length. Without them every vertex faces up.
  std::vector<Vec2> uvs;      ///< (0, 0) is a texture's bottom left.
  /// Without them, white. On a surface that is neither blended nor textured the opacity is free, and
  /// kGlowsInTheDark marks a lamp or a lit window, which shines once the sun is low (see Light).
  std::vector<Colour> colours;

  std::vector<std::uint32_t> indices;  ///< Three a triangle.

  int VertexCount() const { return int(positions.size()); }
  int TriangleCount() const { return int(indices.size() / 3); }
  /// Call it after editing a mesh that is already in use.
  void MarkChanged() { ++revision_; }
  /// Rises with every MarkChanged.
  int Revision() const { return revision_; }

  /// The box around the positions, unless one was fixed.
  const Bounds& LocalBounds() const;
  /// The longest side of any triangle.
  float LongestEdge() const;
  /// Spares a mesh that changes often from being measured each time.
  void FixBounds(const Bounds& bounds);

  /// Smooth where triangles share a vertex, flat where they don't. Marks the mesh changed.
  void RecalculateNormals();
  /// The same solid for the sun's shadow map: positions only, the corners that flat faces split made one, and coarser
  /// wherever that strays by less than a shadow's texel can show. Made when first asked for; a mesh that is edited
  /// again and again is its own.
  const Mesh& ShadowCaster() const;
  /// Adds another mesh, transformed and tinted. A mirroring transform keeps the fronts outside.
  void Append(const Mesh& other, const Mat4& transform = Mat4{1}, Colour tint = kWhite);
  void Clear();

  GpuSlot gpu;

 private:
  int revision_ = 0;
  mutable Bounds bounds_;
  mutable int measuredRevision_ = -1;
  mutable int measuredVertices_ = 0;
  mutable float longestEdge_ = 0.f;
  mutable int edgeRevision_ = -1;
  bool boundsFixed_ = false;
  mutable std::shared_ptr<const Mesh> caster_;
  mutable int casterRevision_ = -1;
  mutable int casterBuilds_ = 0;
};

/// A coarser mesh with about `share` (0..1) of the triangles, flat shaded, for a far detail level.
Mesh Simplified(const Mesh& mesh, float share);

}  // namespace engine
