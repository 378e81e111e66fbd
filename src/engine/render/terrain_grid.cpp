/*
 * Keeps a square grid of heights as quadtrees of patches and builds a mesh from them that is fine
 * near the eye and coarse far off. The constructor subdivides the roots and measures each patch;
 * patches_ does not change afterwards, so pointers into it stay good. For a view, MeshFor first
 * lets Choose fill steps_ and inView_ from all roots, and only then does AddToMesh read steps_ to
 * fit each patch to its neighbours.
 */
#include "engine/render/terrain_grid.h"

#include "engine/render/view.h"

namespace engine {
namespace {

// A patch is split when it is nearer than the first number of its own widths, never beyond the second, and between
// them when it strays too far. The two keep neighbours alike enough to be sewn.
constexpr float kAlwaysSplitWithin = 1.f;
constexpr float kNeverSplitBeyond = 3.5f;
constexpr float kMaxErrorAngle = 0.004f;  // Radians, at the highest quality.

}  // namespace

TerrainGrid::TerrainGrid(int cells, float cellSize, std::vector<float> heights)
    : cells_(cells), cellSize_(cellSize), heights_(std::move(heights)), steps_(cells / kQuads * (cells / kQuads)) {
  // For 48 cells this is 16, which makes nine roots of step 2. `cells` must be a multiple of
  // kQuads, or a root's step would come out as 0.
  const int rootCells = cells & -cells;  // The greatest power of two that divides it.
  for (int z = 0; z < cells; z += rootCells) {
    for (int x = 0; x < cells; x += rootCells) patches_.push_back({{x, z}, rootCells / kQuads});
  }
  rootCount_ = int(patches_.size());
  for (int root = 0; root < rootCount_; ++root) {
    Subdivide(root);
    bounds_.Include(patches_[root].bounds);
  }
}

// Works on a copy and stores it last, because the push_backs here and in the recursion can move
// patches_ and leave a reference dangling. At step 1 the patch meets every grid point, so its
// error is 0.
void TerrainGrid::Subdivide(int index) {
  Patch patch = patches_[index];
  const int width = patch.step * kQuads;
  for (int z = 0; z <= width; ++z) {
    for (int x = 0; x <= width; ++x) {
      const Int2 point = patch.corner + Int2{x, z};
      patch.bounds.Include(Vec3{float(point.x) * cellSize_, Height(point), float(point.y) * cellSize_});
      patch.error = std::max(patch.error, std::abs(Height(point) - Interpolate(point, patch.step)));
    }
  }
  if (patch.step > 1) {
    patch.firstChild = int(patches_.size());
    for (int i = 0; i < 4; ++i) patches_.push_back({patch.corner + Int2{i % 2, i / 2} * (width / 2), patch.step / 2});
    for (int i = 0; i < 4; ++i) Subdivide(patch.firstChild + i);
  }
  patches_[index] = patch;
}

// Weighs the corners of the triangle that holds the point: t = (0.75, 0.25) gives 0.25 to the near
// corner, 0.5 to the one along x and 0.25 to the opposite one. Holding the corner at cells_ - step
// keeps points on the far edge in the last quad, with t = 1.
float TerrainGrid::Interpolate(Vec2 point, int step) const {
  const Int2 corner = glm::min(Int2(point / float(step)) * step, cells_ - step);
  const Vec2 t = (point - Vec2(corner)) / float(step);
  const float beside = Height(corner + (t.x > t.y ? Int2{step, 0} : Int2{0, step}));
  return Height(corner) * (1.f - std::max(t.x, t.y)) + beside * std::abs(t.x - t.y) +
         Height(corner + step) * std::min(t.x, t.y);
}

float TerrainGrid::HeightAt(Vec2 place) const {
  const auto onGrid = [&](float metres) { return metres > 0.f ? std::min(metres / cellSize_, float(cells_)) : 0.f; };
  return Interpolate({onGrid(place.x), onGrid(place.y)}, 1);
}

Vec3 TerrainGrid::Normal(Int2 point) const {
  const Int2 low = glm::max(point - 1, 0);
  const Int2 high = glm::min(point + 1, cells_);
  const Vec2 fall{Height({low.x, point.y}) - Height({high.x, point.y}),
                  Height({point.x, low.y}) - Height({point.x, high.y})};
  // On the border one neighbour is missing, so the span is one cell there instead of two.
  const Vec2 slope = fall / (Vec2(high - low) * cellSize_);
  return glm::normalize(Vec3{slope.x, 1.f, slope.y});
}

void TerrainGrid::Choose(const Patch& patch, const View& view, Vec3 origin) {
  const Bounds bounds{patch.bounds.min + origin, patch.bounds.max + origin};
  const float distance = view.ApparentDistance(DistanceTo(bounds, view.eye));
  const float width = float(patch.step * kQuads) * cellSize_;
  // With cells of 1 m and a detailRange of 1, a patch of step 4 is 32 m wide: it is split within
  // 32 m, kept from 112 m on, and at 100 m split only if its error exceeds 0.4 m.
  const bool strays = patch.error * view.detailRange > distance * kMaxErrorAngle;
  if (patch.firstChild >= 0 &&
      distance < width * (strays ? kNeverSplitBeyond * view.detailRange : kAlwaysSplitWithin)) {
    for (int i = 0; i < 4; ++i) Choose(patches_[patch.firstChild + i], view, origin);
    return;
  }
  const Int2 first = patch.corner / kQuads;
  // Patches out of view are noted too, since visible neighbours are sewn to them. The chosen
  // patches cover the grid, so no entry is left from an earlier view.
  for (int z = first.y; z < first.y + patch.step; ++z) {
    std::fill_n(&steps_[z * (cells_ / kQuads) + first.x], patch.step, patch.step);
  }
  if (view.frustum.Touches(bounds)) inView_.emplace_back(distance, &patch);
}

int TerrainGrid::StepAt(Int2 cell) const {
  if (cell.x < 0 || cell.y < 0 || cell.x >= cells_ || cell.y >= cells_) return 1;
  return steps_[cell.y / kQuads * (cells_ / kQuads) + cell.x / kQuads];
}

void TerrainGrid::AddToMesh(const Patch& patch, Vec3 origin) {
  const std::uint32_t base = mesh_.positions.size();
  for (int z = 0; z <= kQuads; ++z) {
    for (int x = 0; x <= kQuads; ++x) {
      const Int2 point = patch.corner + Int2{x, z} * patch.step;
      mesh_.positions.push_back(origin + Vec3{float(point.x) * cellSize_, Height(point), float(point.y) * cellSize_});
      mesh_.normals.push_back(Normal(point));
    }
  }

  // Along a coarser neighbour, the vertices that it lacks fall onto the next one that it has.
  const int width = patch.step * kQuads;
  // A neighbour of step 4 beside a patch of step 2 gives stride 2, so border vertex 5 falls onto
  // 4. Beside an equal or finer neighbour the stride is 1 and nothing moves.
  const auto strideBeside = [&](Int2 offset) { return Clamp(StepAt(patch.corner + offset) / patch.step, 1, kQuads); };
  const int left = strideBeside({-1, 0}), right = strideBeside({width, 0});
  const int back = strideBeside({0, -1}), front = strideBeside({0, width});
  const auto vertex = [&](int x, int z) -> std::uint32_t {
    if (x == 0 || x == kQuads) {
      z -= z % (x == 0 ? left : right);
    } else if (z == 0 || z == kQuads) {
      x -= x % (z == 0 ? back : front);
    }
    return base + z * (kQuads + 1) + x;
  };
  const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (a != b && b != c && c != a) mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  };
  for (int z = 0; z < kQuads; ++z) {
    for (int x = 0; x < kQuads; ++x) {
      triangle(vertex(x, z), vertex(x, z + 1), vertex(x + 1, z + 1));
      triangle(vertex(x, z), vertex(x + 1, z + 1), vertex(x + 1, z));
    }
  }
}

const Mesh& TerrainGrid::MeshFor(const View& view, Vec3 origin) {
  inView_.clear();
  for (int root = 0; root < rootCount_; ++root) Choose(patches_[root], view, origin);

  // The same patches at the same steps make the same mesh, which then need not be sent to the GPU again.
  chosen_.clear();
  for (const auto& [distance, patch] : inView_) chosen_.push_back(patch);
  std::ranges::sort(chosen_);
  // Steps are compared as well, because a neighbour out of view can change its step and so a seam.
  // meshOrigin_ starts as NaN, which equals nothing, so the first call builds the mesh.
  if (chosen_ == shown_ && steps_ == meshSteps_ && origin == meshOrigin_) return mesh_;
  shown_ = chosen_;
  meshSteps_ = steps_;
  meshOrigin_ = origin;

  std::ranges::sort(inView_);
  mesh_.Clear();
  for (const auto& [distance, patch] : inView_) AddToMesh(*patch, origin);
  return mesh_;
}

}  // namespace engine
