// The way along the map's roads and tracks from where the player is to where the job wants them.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The map's roads as one network, and the way along it to a goal. Content adds each road's middle line and the open
/// yards, and the network is worked out once, when the component is created (or on the first question after a road
/// was added). Then it answers "where should a player at P steer to reach G" without allocating:
///
/// - the way enters the network where P's metres off the road plus those along it cost least (a metre off the road
///   counts `offRoadCost` times, except across a yard to a road in it), runs the shortest way along the roads, and
///   leaves at the road's point nearest G;
/// - the player steers to the point `lookAhead` metres along that way from where they are, so the arrow turns before a
///   junction rather than after it; a player more than that off the road, or who would cross a river to that point,
///   is led back to the road first;
/// - a goal within `nearGoal` metres (unless it lies in a yard that the player is outside), one that no road leads to,
///   or a way more than `detour` times the straight line are steered to straight;
/// - a river is crossed only along a road (a bridge, a ford): the way onto the network and off it, and a straight line
///   to the goal, keep to the player's side of it, however far round the roads then lead.
///
/// Two roads meet where they share a point, and where one's end or bend lies within a road's width of the other's
/// line. Every road point inside an open yard is joined to every other there, straight across the yard.
class TrackRoutes : public engine::Component {
 public:
  /// The scene's network; the newest wins. The guidance arrow follows it when there is one.
  static inline engine::Ref<TrackRoutes> instance;

  float lookAhead = 30.f;   ///< Metres along the way from the player's place on it to the point steered to.
  float nearGoal = 50.f;    ///< Metres from the goal within which the player heads straight for it.
  float detour = 2.5f;      ///< The longest way along the roads worth taking, in straight-line distances.
  float offRoadCost = 3.f;  ///< What a metre off the road weighs against a metre along one, on the way to it.

  /// A road through these points, on the ground, `width` metres wide. Each metre along a rough one (a bog trail, a
  /// climb) weighs `roughness` metres of a good one, so that the way keeps off it unless it saves that much.
  void AddRoad(std::span<const engine::Vec3> points, float width, float roughness = 1.f);
  /// Open, level ground square to the map, centred at `centre` (x, z) and `size` metres along x and z.
  void AddYard(engine::Vec2 centre, engine::Vec2 size);
  /// A river's middle line (x, z), `halfWidth` metres to each bank, which the way crosses only along a road; a goal
  /// in the water itself, such as a car stuck in a ford, is headed for straight from either bank.
  void AddRiver(std::span<const engine::Vec2> middle, float halfWidth);

  /// The point that a player at `from` steers to, to reach `goal`.
  engine::Vec3 SteerPoint(engine::Vec3 from, engine::Vec3 goal);
  /// The way the player is led from `from` to `goal`, as the points of a line: `from`, onto the network, along it and
  /// off it to `goal`; only the two ends where the player is sent straight. Writes at most `out.size()` points (the
  /// last is always the goal) and returns how many.
  int Route(engine::Vec3 from, engine::Vec3 goal, std::span<engine::Vec3> out);
  /// Metres from `from` to `goal` by the way the player is led: onto the network, along it and off it to the goal.
  /// Infinity where no road joins the two.
  float WayLength(engine::Vec3 from, engine::Vec3 goal);
  /// Metres along the roads alone, from the road's point nearest `from` to that nearest `goal`. Infinity where they
  /// are not joined.
  float AlongRoads(engine::Vec3 from, engine::Vec3 goal);
  /// Metres across the ground (x, z) from `place` to the nearest road.
  float OffRoad(engine::Vec3 place);

  static constexpr float kNoWay = std::numeric_limits<float>::infinity();

 private:
  struct Road {
    std::vector<engine::Vec3> points;
    float width, roughness;
  };
  struct Yard {
    engine::Vec2 low, high;
    bool Holds(engine::Vec3 place) const;
  };
  /// A stretch of road between two points of the network.
  struct Segment {
    uint16_t from, to;
    float roughness;
  };
  /// Where a place is on a segment: the nearest point, its metres off the segment and from the segment's ends.
  struct OnSegment {
    int segment = -1;
    engine::Vec3 point;
    float off = 0, fromStart = 0, fromEnd = 0;
  };
  /// A way through the network: onto it at `entry`, through the points from `first` to `last`, off at `exit`.
  struct Way {
    OnSegment entry, exit;
    int first = -1, last = -1;  ///< -1 for both when the entry and exit lie on one segment, in order.
    float cost = kNoWay;
  };

  void OnCreate() override;
  /// Whether a player at `from` heads for `goal` without the network.
  bool Straight(engine::Vec3 from, engine::Vec3 goal) const;
  /// Works out the network from the roads and the yards.
  void Join();
  /// The network's point there, added if there is none.
  int PointAt(engine::Vec3 place);
  /// The network's point there, or -1.
  int Existing(engine::Vec3 place) const;
  void Link(int a, int b, float weight);
  OnSegment Project(int segment, engine::Vec3 place) const;
  /// With `dry`, the nearest that the straight line from `place` reaches without crossing a river, where there is one.
  OnSegment Nearest(engine::Vec3 place, bool dry = true) const;
  /// Whether the straight line from `a` to `b` crosses a river or, with `a` on dry land, reaches between its banks.
  bool CrossesWater(engine::Vec3 a, engine::Vec3 b) const;
  /// Whether the player is sent straight to the goal rather than by this way.
  bool GoesStraight(const Way& way, engine::Vec3 from, engine::Vec3 goal) const;
  /// The cheapest way between two points on the network, `onto` being the cost of reaching the entry.
  Way Through(const OnSegment& entry, const OnSegment& exit, float onto) const;
  /// The cheapest way from `from` to the exit, entered on any segment.
  Way Find(engine::Vec3 from, const OnSegment& exit) const;
  /// The way's points from the entry to the exit, visited in order until `visit` returns false.
  template <class Visit>
  void Walk(const Way& way, Visit visit) const;
  /// Metres along the network from the way's entry to its exit.
  float Along(const Way& way) const;
  float Length(const Way& way, engine::Vec3 from, engine::Vec3 goal) const;

  std::vector<Road> roads_;
  std::vector<Yard> yards_;
  struct River {
    std::vector<engine::Vec2> middle;
    float halfWidth;
    engine::Vec2 low, high;  ///< Round its banks, so that a line far from it is passed over at once.
  };
  /// Whether the place lies in a river, between its banks.
  bool InWater(engine::Vec3 place) const;

  std::vector<River> rivers_;
  bool joined_ = false;
  std::vector<engine::Vec3> points_;  ///< The network's points.
  std::vector<Segment> segments_;
  std::vector<float> cost_;    ///< Least cost from each point to each, points_.size() squared.
  std::vector<int16_t> next_;  ///< The next point on that least-cost way, or -1.
};
