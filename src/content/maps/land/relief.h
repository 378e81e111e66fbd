#pragma once

#include "content/maps/land/grid.h"
#include "content/maps/land/plan.h"

namespace content::land {

inline constexpr int kCells = 512;
inline constexpr float kMapSize = 1152.f;       ///< Metres along a side, centred on the origin.
inline constexpr float kWaterLevel = 10.f;      ///< Of the sea and the river alike.
inline constexpr float kRiverHalfWidth = 7.5f;  ///< Metres from the river's middle to its banks, give or take 2.

/// The shape of a map's ground: hills and mountains as nature left them, with the sites levelled, the roads graded in
/// and the river cut through.
class Relief {
 public:
  explicit Relief(const Plan& plan);

  const Grid<float>& Heights() const { return heights_; }
  /// On the very triangles that are drawn and driven on.
  float HeightAt(engine::Vec2 place) const;
  engine::Vec3 NormalAt(engine::Vec2 place) const;
  /// Metres from the shore, negative at sea.
  float Inland(engine::Vec2 place) const { return inland_.Sample(place); }
  /// Metres from the middle of the river.
  float FromRiver(engine::Vec2 place) const;
  /// Metres from the edge of the nearest road, site or prop, negative on it. Far from them it is just large.
  float FromWorks(engine::Vec2 place) const { return fromWorks_.Sample(place); }
  /// Metres from the way a car takes that runs straight on out of a road's bend, either way, less the road's half
  /// width: the open ground it needs before it can stop. Far from bends it is just large.
  float FromRunOffs(engine::Vec2 place) const { return runOffs_.Sample(place); }
  /// Metres beyond the cleared verge of the nearest road that has one, negative inside it. Far from them it is just
  /// large.
  float FromVerges(engine::Vec2 place) const { return verges_.Sample(place); }

 private:
  float NaturalHeight(const Plan& plan, engine::Vec2 place) const;
  void Roughen(const Patch& patch);
  void ShapeBanks(const Site& site);
  void Level(const Site& site);
  std::vector<float> Profile(const Road& road) const;
  void Grade(const Road& road);
  void MarkRunOffs(const Road& road);
  void CutRiver(const Plan& plan);
  void Dredge(const Site& quay);

  Grid<float> heights_{kCells, kMapSize};
  Grid<float> inland_{kCells / 4, kMapSize};
  Grid<float> riverSide_{kCells / 4, kMapSize};
  Grid<float> fromWorks_{kCells, kMapSize, 100.f};
  Grid<float> runOffs_{kCells, kMapSize, 100.f};
  Grid<float> verges_{kCells, kMapSize, 100.f};
};

}  // namespace content::land
