// A map as its table in assets/ describes it. Places are world x (east) and z (north).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/land/line.h"
#include "content/maps/land/surface.h"

namespace content::land {

/// An ellipse on the map.
struct Oval {
  engine::Vec2 centre;
  engine::Vec2 radii;

  /// About the metres from its rim, positive inside.
  float Depth(engine::Vec2 place) const {
    return (1.f - glm::length((place - centre) / radii)) * std::min(radii.x, radii.y);
  }
  engine::Rect Area(float margin) const { return {centre - radii - margin, centre + radii + margin}; }
};

struct Hill {
  engine::Vec2 centre;
  float radius, height;
};

/// A stretch of another ground, such as dunes.
struct Patch {
  Oval oval;
  Surface surface;
  float bumps, bumpSize;  ///< Metres high and across.
};

/// More trees than nature would put there, or with a negative density fewer.
struct Wood {
  Oval oval;
  float density;
};

/// Something that stands at a place, facing `yaw`.
struct Placement {
  std::string name;
  engine::Vec2 place;
  float yaw;
  std::optional<float> height;  ///< Without one it stands on the ground.
};

/// A levelled yard, square to the map, where nothing grows tall.
struct Site {
  std::string name;
  engine::Vec2 centre, size;
  float height;
  float round;  ///< Radius of its corners.
  float bank;   ///< Rise over run of the slopes that join it to the land.
  float bumps;
  bool quay;  ///< Its south side drops straight into deep water.
  std::optional<Surface> surface;
  engine::Vec2 paved;            ///< The size of the part that has the surface.
  std::vector<Placement> spots;  ///< Kept clear for vehicles, machines and missions.
  std::optional<float> pond;     ///< The height of the water that stands in it.

  /// Metres from its edge, positive inside.
  float Depth(engine::Vec2 place) const { return DepthIn(size, place); }
  float DepthIn(engine::Vec2 extent, engine::Vec2 place) const;
  engine::Rect Area(float margin) const { return {centre - size * 0.5f - margin, centre + size * 0.5f + margin}; }
};

struct Fence {
  enum class Kind { kPickets, kRails, kSheets, kDryStone, kHedge, kWire, kBoards };

  /// Pickets and rails splinter, boards come loose and wire rattles: each is its own object, not scenery.
  bool GivesWay() const { return kind == Kind::kPickets || kind == Kind::kRails || kind >= Kind::kWire; }

  Kind kind;
  Line corners;
};

struct Road {
  std::string name;
  Surface surface;
  float width;
  float grade;  ///< The steepest rise over run that it should have.
  float bumps;
  bool ramp;   ///< One even slope between the sites at its ends, however steep.
  bool poles;  ///< Telegraph poles line it.
  /// Metres of open ground beyond each edge where no tree or stone stands, wider than the woods keep from any road:
  /// room for a newcomer's wandering line with a trailer behind. 0 leaves the usual clearance.
  float verge;
  Line waypoints;  ///< A straight line from one to the next stays on the road.
  Line centre;     ///< Its middle, in short even steps.
};

/// The lie of the land before anything is built on it.
struct Country {
  float lowland = 14.f;      ///< Metres high at the south of the rolling country.
  float northRise = 0.033f;  ///< Its rise over run to the north.
  /// Where the ranges that close the map begin: metres from the middle to the west and east, and to the north.
  engine::Vec2 mountainsFrom{440.f, 385.f};
};

/// Unless a plan says otherwise: metres from the origin along x or z to the walls that keep the player in.
inline constexpr float kDefaultReach = 530.f;

struct Track {
  std::string name;
  Line points;
};

struct Plan {
  std::string file;  ///< In assets/.
  float reach = kDefaultReach;
  Country country;
  Line coast;  ///< With the land to its left.
  Line river;  ///< None on a map without one.
  std::vector<Hill> hills;
  std::vector<Patch> patches;
  std::vector<Wood> woods;
  std::vector<Site> sites;
  std::vector<Road> roads;  ///< Each one meets the level of those before it.

  std::vector<Placement> props;
  std::vector<Fence> fences;

  /// Named places that level nothing, such as where a mode starts.
  std::vector<Placement> places;
  /// Named chains of checkpoints, driven in order.
  std::vector<Track> tracks;

  static Plan Load(const std::string& file);
};

}  // namespace content::land
