#pragma once

#include <array>
#include <cstdint>

#include "content/maps/land/relief.h"

namespace content::land {

/// Which surface lies where, and where the woods are.
class GroundCover {
 public:
  GroundCover(const Plan& plan, const Relief& relief);

  /// The topmost one.
  Surface SurfaceAt(engine::Vec2 place) const;
  engine::GroundLook LookAt(engine::Vec2 place) const;
  /// 0 in the open, 1 in the thick of a forest.
  float WoodsAt(engine::Vec2 place) const { return woods_.Sample(place); }

 private:
  /// How deep a corner of the grid lies inside each surface. Distances blend well, so borders come out much finer
  /// than the grid.
  using Depths = std::array<std::int8_t, kSurfaceCount>;

  void LayNature(const Relief& relief);
  void Lay(const Patch& patch);
  void Lay(const Site& site);
  void Lay(const Road& road);
  /// Calls `visit(surface, depth)` for the surfaces near a place, from the bottom up.
  template <class Visit>
  void ForSurfacesAt(engine::Vec2 place, Visit visit) const;

  Grid<Depths> depths_;
  Grid<float> woods_{kCells / 4, kMapSize};
  Grid<float> patchiness_{kCells / 2, kMapSize};
};

}  // namespace content::land
