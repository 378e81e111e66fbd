/*
 * Answers which cell, triangle, height and normal of a height grid belong to a place. The
 * constructor refuses bad input, so the queries need no checks of their own and only clamp the
 * place to the grid. Both HeightAt and NormalAt read the one flat triangle under the place, so
 * heights join up across edges while normals may jump.
 */
#include "engine/physics/height_field.h"

#include "engine/core/log.h"

namespace engine {
namespace {

/// Not-a-number gives 0.
float Within(float value, float limit) { return value > 0.f ? std::min(value, limit) : 0.f; }

// Not of unit length. The corner order of kCellTriangles makes its y the spacing squared, so it
// points up and can be divided by.
Vec3 UpwardCross(const std::array<Vec3, 3>& corners) {
  return glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
}

}  // namespace

HeightField::HeightField(int columns, int rows, float spacing, std::vector<float> heights)
    : columns_(columns), rows_(rows), spacing_(spacing), heights_(std::move(heights)) {
  // Two samples each way make the one cell that CellAt needs at least.
  if (columns < 2 || rows < 2 || heights_.size() != size_t(columns) * size_t(rows)) {
    throw Fault(fmt::format("{} heights make no field of {} by {}", heights_.size(), columns, rows));
  }
  const auto isFinite = [](float value) { return std::isfinite(value); };
  if (!isFinite(spacing) || spacing <= 0.f || !std::ranges::all_of(heights_, isFinite)) {
    throw Fault("a height field needs finite heights and a positive spacing");
  }
  const auto [lowest, highest] = std::ranges::minmax(heights_);
  bounds_ = {{0.f, lowest, 0.f}, {float(columns - 1) * spacing, highest, float(rows - 1) * spacing}};
}

Int2 HeightField::CellAt(float x, float z) const {
  // With 5 columns the last cell is 3, so a place on the far rim belongs to it instead of to a
  // cell past the end.
  return {int(Within(x / spacing_, float(columns_ - 2))), int(Within(z / spacing_, float(rows_ - 2)))};
}

std::array<Vec3, 3> HeightField::Triangle(Int2 cell, int half) const {
  const auto corner = [&](int index) {
    return Sample(cell.x + kCellTriangles[half][index][0], cell.y + kCellTriangles[half][index][1]);
  };
  return {corner(0), corner(1), corner(2)};
}

std::array<Vec3, 3> HeightField::TriangleAt(float x, float z) const {
  const Int2 cell = CellAt(x, z);
  return Triangle(cell, x - float(cell.x) * spacing_ > z - float(cell.y) * spacing_ ? 1 : 0);
}

float HeightField::HeightAt(float x, float z) const {
  // CellAt clamps only the cell; without this, the triangle's slope would carry on beyond the rim.
  x = Within(x, bounds_.max.x);
  z = Within(z, bounds_.max.z);
  const std::array<Vec3, 3> corners = TriangleAt(x, z);
  const Vec3 normal = UpwardCross(corners);
  // The triangle's plane solved for y. If the ground rises 1 over a spacing of 2 along x, the
  // normal is (-2, 4, 0) and the height at x = 1 is 0.5.
  return corners[0].y - (normal.x * (x - corners[0].x) + normal.z * (z - corners[0].z)) / normal.y;
}

Vec3 HeightField::NormalAt(float x, float z) const {
  return glm::normalize(UpwardCross(TriangleAt(Within(x, bounds_.max.x), Within(z, bounds_.max.z))));
}

}  // namespace engine
