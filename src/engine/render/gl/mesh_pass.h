#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu.h"

namespace engine::gl {

/// Draws a list's meshes in few calls: of those that share their state, copies of one mesh are instanced, and small
/// ones are moved into the world here and merged.
class MeshPass {
 public:
  explicit MeshPass(Gpu& gpu);

  /// In a shadow view, their depth only.
  void DrawSolids(const DrawList& list, LightingVariant lighting);
  /// Far to near, without writing depth.
  void DrawBlended(const DrawList& list, LightingVariant lighting);

 private:
  /// All that must be the same within one call.
  struct State {
    bool decal;
    unsigned features;
    const Texture* texture;
    std::array<float, 4> tiling;
    bool additive, hazy, twoSided, depthTest;

    auto operator<=>(const State&) const = default;
  };
  struct Entry {
    State state;
    const MeshDraw* draw;
    bool mirrored;
  };
  /// Without a mesh, a range of the merged indices; with one, a range of the instances.
  struct Call {
    State state;
    const Mesh* mesh;
    bool mirrored;
    int first, count;
    int mergedVertexCount;
    float distance;
  };
  struct MergedVertex {
    Vertex vertex;
    Vec3 local;
    Pixel surface;
    Vec3 emission;
    float cutOff;  ///< Fed with `emission`, as its fourth.
  };

  static State StateOf(const MeshDraw& draw, const Instance& instance, bool isShadow);
  void Collect(const DrawList& list, const std::vector<MeshDraw>& draws);
  void PlanCalls(const DrawList& list);
  void PlanRun(const DrawList& list, std::span<const Entry> run);
  void Merge(const Mesh& mesh, const Instance& instance, bool mirrored);
  void Issue(LightingVariant lighting);
  void Apply(const State& state, LightingVariant lighting);
  void FeedInstances(int first);

  Gpu& gpu_;
  std::vector<Entry> entries_;
  std::vector<Call> calls_;
  std::vector<Instance> instances_;
  std::vector<MergedVertex> mergedVertices_;
  std::vector<std::uint32_t> mergedIndices_;

  Buffer instanceBuffer_;
  VertexArray mergedArray_;
  Buffer mergedVertexBuffer_;
  Buffer mergedIndexBuffer_;
};

}  // namespace engine::gl
