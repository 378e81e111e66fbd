#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct View;

/// A terrain's heights, and the mesh that a view needs of them. The mesh is made of square patches with the same
/// number of quads each, larger where the ground is far or even, and sewn together where their sizes differ.
class TerrainGrid {
 public:
  TerrainGrid(int cells, float cellSize, std::vector<float> heights);

  float Size() const { return float(cells_) * cellSize_; }
  /// Relative to the grid's corner, as `place` is.
  const Bounds& LocalBounds() const { return bounds_; }
  float HeightAt(Vec2 place) const;

  /// What the view takes in, in the world, near patches first.
  const Mesh& MeshFor(const View& view, Vec3 origin);

 private:
  static constexpr int kQuads = 8;  ///< Along a patch's side.

  struct Patch {
    Int2 corner;  ///< In cells.
    int step;     ///< Cells to a quad.
    Bounds bounds;
    float error = 0.f;    ///< Metres that it strays from the full grid, at most.
    int firstChild = -1;  ///< Of four.
  };

  float Height(Int2 point) const { return heights_[point.y * (cells_ + 1) + point.x]; }
  float Interpolate(Vec2 point, int step) const;
  Vec3 Normal(Int2 point) const;
  void Subdivide(int index);
  void Choose(const Patch& patch, const View& view, Vec3 origin);
  int StepAt(Int2 cell) const;
  void AddToMesh(const Patch& patch, Vec3 origin);

  int cells_;
  float cellSize_;
  std::vector<float> heights_;
  Bounds bounds_;
  std::vector<Patch> patches_;  ///< The roots come first.
  int rootCount_ = 0;

  std::vector<int> steps_;  ///< The chosen step, for each finest patch's area.
  std::vector<std::pair<float, const Patch*>> inView_;
  Mesh mesh_;
  std::vector<const Patch*> chosen_;  ///< Those in view, by place in memory.
  // What the mesh was made of.
  std::vector<const Patch*> shown_;
  std::vector<int> meshSteps_;
  Vec3 meshOrigin_{NAN};
};

}  // namespace engine
