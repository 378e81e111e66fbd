// A map made from its plan, a table in assets/: the land worked out once and kept, and the places in it by name,
// which missions and modes look up. Places are world x (east) and z (north); an unknown name is a fault that names
// the plan.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/land/landscape.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::land {

/// A level yard, square to the map.
struct Yard {
  engine::Vec3 centre;
  engine::Vec2 size;  ///< Along x and z.
};

class Map {
 public:
  /// The map of a plan file, worked out on the first visit and kept for the later ones. A plan that breaks one of the
  /// rules below is rejected with its file and the rule.
  static const Map& Of(const std::string& file);

  explicit Map(Plan plan);

  const Landscape& Land() const { return land_; }
  const Plan& Planned() const { return land_.plan; }

  float GroundHeight(engine::Vec2 place) const { return land_.relief.HeightAt(place); }
  /// The point of the ground above or below this one.
  engine::Vec3 OnGround(engine::Vec3 point) const { return land_.OnGround(PlaceOf(point)); }

  Yard Site(std::string_view name) const;
  /// A spot of a site, kept clear for something, or a place of the plan's own: on the ground unless it gives a
  /// height, and upright.
  engine::Pose Spot(std::string_view name) const;
  /// A new object at the top of the scene, at a spot or at an offset in the spot's own space.
  engine::Object& AddAtSpot(engine::Scene& scene, std::string name, std::string_view spot,
                            engine::Vec3 offset = {}) const;
  /// A road's corners on the ground: a straight line from each to the next stays on the road.
  std::vector<engine::Vec3> Waypoints(std::string_view name) const;
  /// A track's checkpoints on the ground, each turned to the next; the last keeps the way of the one before it.
  std::vector<engine::Pose> Checkpoints(std::string_view name) const;

 private:
  [[noreturn]] void RejectUnknown(std::string_view name) const;

  Landscape land_;
};

/// The rules that every map keeps, so that it plays as the game expects: the ground lies above y 0; the sea lies
/// below y 20; the walls stand on the ground, rise over the highest of it and hold every named place, road and track
/// well inside, so nothing lets the player fall out of the world. The first rule the land breaks, said in words.
std::optional<std::string> BrokenRule(const Landscape& land);

}  // namespace content::land
