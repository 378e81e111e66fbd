#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Ground as a grid of heights. Sample (column, row) lies at x = column * spacing, z = row * spacing. Each cell is two
/// triangles that share the diagonal from (column, row) to (column + 1, row + 1); draw it so and the two agree exactly.
class HeightField {
 public:
  /// The corners of a cell's two triangles as steps in (column, row), clockwise seen from above.
  static constexpr int kCellTriangles[2][3][2] = {{{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 1}, {1, 0}}};

  /// `heights[row * columns + column]`. A wrong count or a height that is not finite is a fault.
  HeightField(int columns, int rows, float spacing, std::vector<float> heights);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  float Spacing() const { return spacing_; }
  const std::vector<float>& Heights() const { return heights_; }
  const Bounds& LocalBounds() const { return bounds_; }
  Vec3 Sample(int column, int row) const {
    return {float(column) * spacing_, heights_[size_t(row) * size_t(columns_) + size_t(column)], float(row) * spacing_};
  }

  /// The cell over a place; beyond the rim, the nearest one.
  Int2 CellAt(float x, float z) const;
  std::array<Vec3, 3> Triangle(Int2 cell, int half) const;
  /// Exactly on the triangles. Beyond the rim, as at the rim.
  float HeightAt(float x, float z) const;
  Vec3 NormalAt(float x, float z) const;

 private:
  std::array<Vec3, 3> TriangleAt(float x, float z) const;

  int columns_;
  int rows_;
  float spacing_;
  std::vector<float> heights_;
  Bounds bounds_;
};

}  // namespace engine
