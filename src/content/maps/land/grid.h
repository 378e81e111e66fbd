#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/parallel.h"

namespace content::land {

/// Values at the corners of a square grid of cells that is centred on the world's origin. Places are world x and z.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int cells, float size, T value = {})
      : cells_(cells), size_(size), values_(size_t(cells + 1) * size_t(cells + 1), value) {}

  int Cells() const { return cells_; }
  float Size() const { return size_; }
  float CellSize() const { return size_ / float(cells_); }
  /// x runs fastest.
  const std::vector<T>& Values() const { return values_; }
  T& At(int x, int z) { return values_[z * (cells_ + 1) + x]; }
  const T& At(int x, int z) const { return values_[z * (cells_ + 1) + x]; }
  engine::Vec2 PlaceOf(int x, int z) const { return engine::Vec2{x, z} * CellSize() - size_ * 0.5f; }

  struct Cell {
    int x, z;
    engine::Vec2 within;  ///< 0..1 across the cell.
  };
  /// Beyond the edge, the nearest.
  Cell CellAt(engine::Vec2 place) const {
    const engine::Vec2 at = glm::clamp(place / size_ + 0.5f, 0.f, 1.f) * float(cells_);
    const int x = std::min(int(at.x), cells_ - 1), z = std::min(int(at.y), cells_ - 1);
    return {x, z, at - engine::Vec2{x, z}};
  }
  /// Blended between the cell's corners.
  auto Sample(const Cell& cell) const {
    const auto [x, z, t] = cell;
    return (At(x, z) * (1.f - t.x) + At(x + 1, z) * t.x) * (1.f - t.y) +
           (At(x, z + 1) * (1.f - t.x) + At(x + 1, z + 1) * t.x) * t.y;
  }
  auto Sample(engine::Vec2 place) const { return Sample(CellAt(place)); }

  /// Calls `visit(place, value)` for every corner, from several threads at once.
  template <class Visit>
  void ForAll(Visit visit) {
    engine::ParallelFor(cells_ + 1, [&](int z) {
      for (int x = 0; x <= cells_; ++x) visit(PlaceOf(x, z), At(x, z));
    });
  }
  /// Calls `visit(place, value)` for the corners of the cells that touch the area.
  template <class Visit>
  void ForArea(const engine::Rect& area, Visit visit) {
    const Cell first = CellAt(area.min), last = CellAt(area.max);
    for (int z = first.z; z <= last.z + 1; ++z) {
      for (int x = first.x; x <= last.x + 1; ++x) visit(PlaceOf(x, z), At(x, z));
    }
  }

 private:
  int cells_ = 0;
  float size_ = 0.f;
  std::vector<T> values_;
};

}  // namespace content::land
