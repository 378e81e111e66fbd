/*
 * Measures, merges and simplifies triangle meshes. Bounds, longest edge and shadow caster are
 * computed when asked for and kept with the revision they were made from, so edits must end in
 * MarkChanged to be noticed. Both the caster and Simplified first weld vertices by position,
 * because the simplifier would otherwise take the splits between flat faces for open borders.
 * Simplified then goes back to the source vertices for colours and texture coordinates, while the
 * caster keeps positions alone.
 */
#include "engine/render/mesh.h"

#include <meshoptimizer.h>

#include <utility>

namespace engine {
namespace {

/// Appends one optional attribute, filling in for whichever mesh lacks it.
template <class T, class Convert>
void AppendAttribute(std::vector<T>& to, size_t had, const std::vector<T>& from, size_t added, T fallback,
                     Convert convert) {
  // If 3 vertices without uvs meet 4 that have them, the first 3 get the fallback. The fallback
  // for a missing source is converted too, so a tint also reaches a mesh without colours.
  to.resize(had, fallback);
  for (size_t i = 0; i < added; ++i) to.push_back(convert(from.empty() ? fallback : from[i]));
}

/// Metres within which two corners are taken for one.
constexpr float kWeldingDistance = 1e-4f;

/// The mesh's triangles, with all vertices at one position made one.
struct Welded {
  explicit Welded(const Mesh& mesh) {
    // Rounded, so that corners which transforms have moved by a rounding error still meet.
    std::vector<glm::ivec3> rounded;
    rounded.reserve(mesh.positions.size());
    // In units of 0.0001 m, 0.50003 and 0.49998 both become 5000 and so compare equal.
    for (const Vec3& position : mesh.positions) rounded.push_back(glm::round(position / kWeldingDistance));
    std::vector<std::uint32_t> remap(mesh.positions.size());
    positions.resize(meshopt_generateVertexRemap(remap.data(), mesh.indices.data(), mesh.indices.size(), rounded.data(),
                                                 rounded.size(), sizeof(glm::ivec3)));
    sources.resize(positions.size());
    // Walks the indices and not the vertices, since a vertex that no triangle uses has no valid
    // entry in remap. The positions stored are the unrounded ones.
    for (const std::uint32_t index : mesh.indices) {
      indices.push_back(remap[index]);
      positions[remap[index]] = mesh.positions[index];
      sources[remap[index]] = index;
    }
  }

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  std::vector<std::uint32_t> sources;  ///< For each position, a vertex of the mesh that lies there.
};

/// Metres by which a shadow's caster may stray from its mesh: well under a texel of the finest shadow map, and less
/// than the lift along the normal that keeps a surface from shadowing itself.
constexpr float kCasterTolerance = 0.015f;
/// A mesh edited after its caster was made more often than this casts with its own shape.
constexpr int kMostCasterBuilds = 2;

Mesh CasterOf(const Mesh& mesh) {
  Mesh caster;
  if (mesh.indices.empty()) return caster;
  const Welded welded(mesh);
  const float* positions = &welded.positions[0].x;
  // The simplifier takes its error as a share of the mesh's extent: for 3 m, 0.015 becomes 0.005.
  // The lower limit prevents a division by zero when all points coincide.
  const float relative =
      kCasterTolerance / std::max(meshopt_simplifyScale(positions, welded.positions.size(), sizeof(Vec3)), 1e-6f);
  std::vector<std::uint32_t> kept(welded.indices.size());
  // The target of 0 indices leaves the error as the only limit.
  kept.resize(meshopt_simplify(kept.data(), welded.indices.data(), welded.indices.size(), positions,
                               welded.positions.size(), sizeof(Vec3), 0, relative, 0, nullptr));
  std::vector<std::uint32_t> remap(welded.positions.size());
  // Numbers the surviving vertices in order of first use; those that no kept triangle uses are
  // marked ~0u and dropped.
  caster.positions.resize(meshopt_optimizeVertexFetchRemap(remap.data(), kept.data(), kept.size(), remap.size()));
  for (size_t i = 0; i < remap.size(); ++i) {
    if (remap[i] != ~0u) caster.positions[remap[i]] = welded.positions[i];
  }
  caster.indices.reserve(kept.size());
  for (const std::uint32_t corner : kept) caster.indices.push_back(remap[corner]);
  return caster;
}

/// Makes corners that are alike in every way one vertex, which is then shaded once.
template <class T>
void Remap(std::vector<T>& values, const std::vector<std::uint32_t>& remap, size_t count) {
  if (values.empty()) return;
  std::vector<T> remapped(count);
  meshopt_remapVertexBuffer(remapped.data(), values.data(), values.size(), sizeof(T), remap.data());
  values = std::move(remapped);
}

void ShareCorners(Mesh& mesh) {
  // Corners merge only if they match in each attribute present, so a hard edge or a texture seam
  // stays split.
  std::vector<meshopt_Stream> streams{{mesh.positions.data(), sizeof(Vec3), sizeof(Vec3)}};
  if (!mesh.normals.empty()) streams.push_back({mesh.normals.data(), sizeof(Vec3), sizeof(Vec3)});
  if (!mesh.uvs.empty()) streams.push_back({mesh.uvs.data(), sizeof(Vec2), sizeof(Vec2)});
  if (!mesh.colours.empty()) streams.push_back({mesh.colours.data(), sizeof(Colour), sizeof(Colour)});
  std::vector<std::uint32_t> remap(mesh.positions.size());
  const size_t count = meshopt_generateVertexRemapMulti(remap.data(), mesh.indices.data(), mesh.indices.size(),
                                                        mesh.positions.size(), streams.data(), streams.size());
  meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
  Remap(mesh.positions, remap, count);
  Remap(mesh.normals, remap, count);
  Remap(mesh.uvs, remap, count);
  Remap(mesh.colours, remap, count);
}

}  // namespace

const Bounds& Mesh::LocalBounds() const {
  // The vertex count also catches vertices added without MarkChanged. Fixed bounds are returned
  // whatever the mesh has become.
  if (boundsFixed_ || (measuredRevision_ == revision_ && measuredVertices_ == VertexCount())) return bounds_;
  bounds_ = {};
  for (const Vec3& position : positions) bounds_.Include(position);
  measuredRevision_ = revision_;
  measuredVertices_ = VertexCount();
  return bounds_;
}

float Mesh::LongestEdge() const {
  // Stores the current revision and compares the old one in a single step. The initial -1 makes
  // the first call measure.
  if (std::exchange(edgeRevision_, revision_) == revision_) return longestEdge_;
  float squared = 0.f;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
    squared = std::max({squared, LengthSquared(b - a), LengthSquared(c - b), LengthSquared(a - c)});
  }
  return longestEdge_ = std::sqrt(squared);
}

void Mesh::FixBounds(const Bounds& bounds) {
  bounds_ = bounds;
  boundsFixed_ = true;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3{});
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    // The cross product is as long as twice the triangle's area, so large triangles weigh more in
    // the sum.
    const Vec3 weighted = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += weighted;
  }
  // A vertex without any triangle area around it has no direction to normalize, and faces up.
  for (Vec3& normal : normals) normal = LengthSquared(normal) > 0.f ? glm::normalize(normal) : kUp;
  MarkChanged();
}

const Mesh& Mesh::ShadowCaster() const {
  if (caster_ && casterRevision_ == revision_) return *caster_;
  // Three builds are allowed, the first and two after edits. Once the mesh changes again, this
  // branch answers all later calls. A reference returned earlier may not outlive a rebuild or this
  // reset.
  if (casterBuilds_ > kMostCasterBuilds) {
    caster_.reset();
    return *this;
  }
  ++casterBuilds_;
  casterRevision_ = revision_;
  caster_ = std::make_shared<const Mesh>(CasterOf(*this));
  return *caster_;
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Colour tint) {
  // Appending to the arrays while reading from them would invalidate the loops below, so a mesh is
  // added to itself through a copy.
  if (&other == this) return Append(Mesh(other), transform, tint);
  const size_t had = positions.size();
  const size_t added = other.positions.size();
  for (const Vec3& position : other.positions) positions.emplace_back(transform * Vec4(position, 1.f));

  if (!normals.empty() || !other.normals.empty()) {
    // The inverse transpose keeps normals upright under uneven scaling. With x doubled, a slope's
    // normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, still square to the stretched slope
    // (2, -1, 0).
    const Mat3 turn = glm::transpose(glm::inverse(Mat3(transform)));
    AppendAttribute(normals, had, other.normals, added, kUp, [&](Vec3 normal) { return Normalized(turn * normal); });
  }
  if (!uvs.empty() || !other.uvs.empty()) AppendAttribute(uvs, had, other.uvs, added, Vec2{}, std::identity{});
  if (!colours.empty() || !other.colours.empty() || tint != kWhite) {
    AppendAttribute(colours, had, other.colours, added, kWhite, [&](Colour colour) { return colour * tint; });
  }

  // Used as 0 or 1 below: 1 turns the corner order i, i + 1, i + 2 into i, i + 2, i + 1, which
  // undoes the reversal by the mirroring.
  const size_t mirrored = glm::determinant(Mat3(transform)) < 0.f;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    for (size_t corner : {i, i + 1 + mirrored, i + 2 - mirrored}) indices.push_back(had + other.indices[corner]);
  }
  MarkChanged();
}

// Bounds set by FixBounds survive this.
void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colours.clear();
  indices.clear();
  MarkChanged();
}

Mesh Simplified(const Mesh& mesh, float share) {
  if (mesh.indices.empty()) return {};
  constexpr float kMaxError = 0.1f;  // Of the mesh's extent.
  const Welded welded(mesh);
  std::vector<std::uint32_t> kept(welded.indices.size());
  // 1000 triangles at a share of 0.25 aim for 750 indices. More remain if kMaxError is reached
  // first.
  const size_t wanted = size_t(float(mesh.TriangleCount()) * Clamp01(share)) * 3;
  kept.resize(meshopt_simplify(kept.data(), welded.indices.data(), welded.indices.size(), &welded.positions[0].x,
                               welded.positions.size(), sizeof(Vec3), wanted, kMaxError, 0, nullptr));
  Mesh coarse;
  for (const std::uint32_t corner : kept) {
    const std::uint32_t index = welded.sources[corner];
    // Each corner gets a vertex of its own, so RecalculateNormals gives flat faces. ShareCorners
    // has to come after it: merged earlier, the corners would be shaded smooth.
    coarse.indices.push_back(coarse.positions.size());
    coarse.positions.push_back(mesh.positions[index]);
    if (!mesh.uvs.empty()) coarse.uvs.push_back(mesh.uvs[index]);
    if (!mesh.colours.empty()) coarse.colours.push_back(mesh.colours[index]);
  }
  coarse.RecalculateNormals();
  ShareCorners(coarse);
  return coarse;
}

}  // namespace engine
