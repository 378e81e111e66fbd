#include "game/world/track_routes.h"

#include <algorithm>

using namespace engine;

namespace {

/// Points nearer than this, across the ground, are one point of the network.
constexpr float kSamePoint = 0.5f;

Vec2 Ground(Vec3 place) { return {place.x, place.z}; }
float Across(Vec3 a, Vec3 b) { return glm::distance(Ground(a), Ground(b)); }

/// Where along the line from a to b, from 0 to 1, the point nearest `place` lies.
float Fraction(Vec3 a, Vec3 b, Vec3 place) {
  const Vec2 ab = Ground(b) - Ground(a);
  const float squared = glm::dot(ab, ab);
  return squared > 0.f ? Clamp01(glm::dot(Ground(place) - Ground(a), ab) / squared) : 0.f;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether the segments from a to b and from c to d cross.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const Vec2 ab = b - a, cd = d - c;
  const float sideC = Cross(ab, c - a), sideD = Cross(ab, d - a);
  const float sideA = Cross(cd, a - c), sideB = Cross(cd, b - c);
  return sideC * sideD < 0.f && sideA * sideB < 0.f;
}

float ToSegment(Vec2 place, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float squared = glm::dot(ab, ab);
  const float t = squared > 0.f ? Clamp01(glm::dot(place - a, ab) / squared) : 0.f;
  return glm::distance(place, a + ab * t);
}

/// The least distance between the segments from a to b and from c to d, that do not cross.
float Apart(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return std::min({ToSegment(a, c, d), ToSegment(b, c, d), ToSegment(c, a, b), ToSegment(d, a, b)});
}

/// A point where another road's end or bend meets this road's segment, at `t` along it.
struct Split {
  size_t segment;
  float t;
  Vec3 point;
};

}  // namespace

void TrackRoutes::AddRoad(std::span<const Vec3> points, float width, float roughness) {
  roads_.push_back({{points.begin(), points.end()}, width, roughness});
  joined_ = false;
}

void TrackRoutes::AddYard(Vec2 centre, Vec2 size) {
  yards_.push_back({centre - size * 0.5f, centre + size * 0.5f});
  joined_ = false;
}

void TrackRoutes::AddRiver(std::span<const Vec2> middle, float halfWidth) {
  River river{{middle.begin(), middle.end()}, halfWidth, Vec2{kNoWay}, Vec2{-kNoWay}};
  for (const Vec2& point : middle) {
    river.low = glm::min(river.low, point - halfWidth);
    river.high = glm::max(river.high, point + halfWidth);
  }
  rivers_.push_back(std::move(river));
}

bool TrackRoutes::CrossesWater(Vec3 a, Vec3 b) const {
  // From the water itself only the far bank counts: the way out to the near one wades no deeper. From dry land any
  // line that reaches between the banks does, since a river that bends toward a line along it floods that line
  // without its middle ever being crossed; and so does one to a road's point over the water, which is reached along
  // that road from its bank, over the bridge rather than beside it.
  const Vec2 from = Ground(a), to = Ground(b);
  const bool fromWater = InWater(a);
  for (const River& river : rivers_) {
    if (glm::any(glm::lessThan(glm::max(from, to), river.low)) ||
        glm::any(glm::greaterThan(glm::min(from, to), river.high)))
      continue;
    for (size_t i = 1; i < river.middle.size(); ++i) {
      const Vec2 c = river.middle[i - 1], d = river.middle[i];
      if (Crosses(from, to, c, d)) return true;
      if (!fromWater && Apart(from, to, c, d) <= river.halfWidth) return true;
    }
  }
  return false;
}

bool TrackRoutes::InWater(Vec3 place) const {
  const Vec2 at = Ground(place);
  for (const River& river : rivers_) {
    if (glm::any(glm::lessThan(at, river.low)) || glm::any(glm::greaterThan(at, river.high))) continue;
    for (size_t i = 1; i < river.middle.size(); ++i) {
      const Vec2 a = river.middle[i - 1], b = river.middle[i], ab = b - a;
      const float t = Clamp01(glm::dot(at - a, ab) / std::max(glm::dot(ab, ab), 1e-6f));
      if (glm::distance(a + ab * t, at) <= river.halfWidth) return true;
    }
  }
  return false;
}

void TrackRoutes::OnCreate() {
  instance = this;
  if (!joined_) Join();
}

int TrackRoutes::PointAt(Vec3 place) {
  if (const int found = Existing(place); found >= 0) return found;
  points_.push_back(place);
  return int(points_.size()) - 1;
}

int TrackRoutes::Existing(Vec3 place) const {
  for (size_t i = 0; i < points_.size(); ++i) {
    if (Across(points_[i], place) <= kSamePoint) return int(i);
  }
  return -1;
}

void TrackRoutes::Link(int a, int b, float weight) {
  const size_t count = points_.size();
  if (a < 0 || b < 0 || a == b || weight >= cost_[a * count + b]) return;
  cost_[a * count + b] = cost_[b * count + a] = weight;
  next_[a * count + b] = int16_t(b);
  next_[b * count + a] = int16_t(a);
}

void TrackRoutes::Join() {
  joined_ = true;
  points_.clear();
  segments_.clear();

  // Where each road's ends and bends meet the other roads' segments, and the links that make there.
  std::vector<std::vector<Split>> splits(roads_.size());
  std::vector<std::pair<Vec3, Vec3>> links;
  for (size_t r = 0; r < roads_.size(); ++r) {
    const Road& road = roads_[r];
    for (size_t i = 0; i + 1 < road.points.size(); ++i) {
      const Vec3 a = road.points[i], b = road.points[i + 1];
      for (size_t o = 0; o < roads_.size(); ++o) {
        if (o == r) continue;
        const float reach = std::max(road.width, roads_[o].width);
        for (const Vec3& bend : roads_[o].points) {
          const float t = Fraction(a, b, bend);
          const Vec3 point = Lerp(a, b, t);
          if (Across(point, bend) > reach) continue;
          links.emplace_back(bend, point);
          if (Across(point, a) > kSamePoint && Across(point, b) > kSamePoint) splits[r].push_back({i, t, point});
        }
      }
    }
  }

  // The roads' points with those splits in their places.
  std::vector<std::vector<Vec3>> lines(roads_.size());
  for (size_t r = 0; r < roads_.size(); ++r) {
    std::ranges::sort(splits[r], [](const Split& x, const Split& y) {
      return x.segment != y.segment ? x.segment < y.segment : x.t < y.t;
    });
    auto split = splits[r].begin();
    for (size_t i = 0; i < roads_[r].points.size(); ++i) {
      lines[r].push_back(roads_[r].points[i]);
      for (; split != splits[r].end() && split->segment == i; ++split) lines[r].push_back(split->point);
    }
  }

  std::vector<std::vector<int>> ids(roads_.size());
  for (size_t r = 0; r < roads_.size(); ++r) {
    for (const Vec3& place : lines[r]) ids[r].push_back(PointAt(place));
  }
  const size_t count = points_.size();
  cost_.assign(count * count, kNoWay);
  next_.assign(count * count, -1);
  for (size_t i = 0; i < count; ++i) cost_[i * count + i] = 0.f, next_[i * count + i] = int16_t(i);

  for (size_t r = 0; r < roads_.size(); ++r) {
    for (size_t i = 0; i + 1 < ids[r].size(); ++i) {
      const int a = ids[r][i], b = ids[r][i + 1];
      if (a == b) continue;
      segments_.push_back({uint16_t(a), uint16_t(b), roads_[r].roughness});
      Link(a, b, Across(points_[a], points_[b]) * roads_[r].roughness);
    }
  }
  for (const auto& [bend, point] : links) Link(Existing(bend), Existing(point), Across(bend, point));
  for (const Yard& yard : yards_) {
    const auto inside = [&](Vec3 place) {
      return glm::all(glm::greaterThanEqual(Ground(place), yard.low)) &&
             glm::all(glm::lessThanEqual(Ground(place), yard.high));
    };
    for (size_t a = 0; a < count; ++a) {
      for (size_t b = a + 1; b < count; ++b) {
        if (inside(points_[a]) && inside(points_[b])) Link(int(a), int(b), Across(points_[a], points_[b]));
      }
    }
  }

  // The least cost from every point to every other, and the first step of it.
  for (size_t k = 0; k < count; ++k) {
    for (size_t i = 0; i < count; ++i) {
      const float toK = cost_[i * count + k];
      if (toK == kNoWay) continue;
      for (size_t j = 0; j < count; ++j) {
        const float through = toK + cost_[k * count + j];
        if (through < cost_[i * count + j]) {
          cost_[i * count + j] = through;
          next_[i * count + j] = next_[i * count + k];
        }
      }
    }
  }
}

TrackRoutes::OnSegment TrackRoutes::Project(int segment, Vec3 place) const {
  const Vec3 a = points_[segments_[segment].from], b = points_[segments_[segment].to];
  const float t = Fraction(a, b, place), length = Across(a, b);
  const Vec3 point = Lerp(a, b, t);
  return {segment, point, Across(point, place), t * length, (1.f - t) * length};
}

TrackRoutes::OnSegment TrackRoutes::Nearest(Vec3 place, bool dry) const {
  OnSegment nearest, nearestDry;
  nearest.off = nearestDry.off = kNoWay;
  for (int s = 0; s < int(segments_.size()); ++s) {
    const OnSegment on = Project(s, place);
    if (on.off < nearest.off) nearest = on;
    if (dry && on.off < nearestDry.off && !CrossesWater(place, on.point)) nearestDry = on;
  }
  return nearestDry.segment >= 0 ? nearestDry : nearest;
}

TrackRoutes::Way TrackRoutes::Through(const OnSegment& entry, const OnSegment& exit, float onto) const {
  const Segment& first = segments_[entry.segment];
  const Segment& last = segments_[exit.segment];
  if (entry.segment == exit.segment)
    return {entry, exit, -1, -1, onto + std::abs(exit.fromStart - entry.fromStart) * first.roughness};
  const size_t count = points_.size();
  const std::pair<int, float> starts[] = {{first.from, entry.fromStart}, {first.to, entry.fromEnd}};
  const std::pair<int, float> ends[] = {{last.from, exit.fromStart}, {last.to, exit.fromEnd}};
  Way best{entry, exit};
  for (const auto& [start, in] : starts) {
    for (const auto& [end, out] : ends) {
      const float cost = onto + in * first.roughness + cost_[start * count + end] + out * last.roughness;
      if (cost < best.cost) best = {entry, exit, start, end, cost};
    }
  }
  return best;
}

bool TrackRoutes::Yard::Holds(Vec3 place) const {
  return glm::all(glm::greaterThanEqual(Ground(place), low)) && glm::all(glm::lessThanEqual(Ground(place), high));
}

TrackRoutes::Way TrackRoutes::Find(Vec3 from, const OnSegment& exit) const {
  // Across a yard's open ground to a road in the same yard, a metre is as good as one along a road.
  const auto yard = std::ranges::find_if(yards_, [from](const Yard& y) { return y.Holds(from); });
  Way best;
  for (int s = 0; s < int(segments_.size()); ++s) {
    const OnSegment entry = Project(s, from);
    if (CrossesWater(from, entry.point)) continue;
    const bool open = yard != yards_.end() && yard->Holds(entry.point);
    const float onto = entry.off * (open ? 1.f : offRoadCost);
    if (onto >= best.cost) continue;
    if (const Way way = Through(entry, exit, onto); way.cost < best.cost) best = way;
  }
  return best;
}

template <class Visit>
void TrackRoutes::Walk(const Way& way, Visit visit) const {
  if (!visit(way.entry.point)) return;
  if (way.first >= 0) {
    const size_t count = points_.size();
    int at = way.first;
    if (!visit(points_[at])) return;
    for (size_t steps = 0; at != way.last && steps < count; ++steps) {
      at = next_[at * count + way.last];
      if (!visit(points_[at])) return;
    }
  }
  visit(way.exit.point);
}

float TrackRoutes::Along(const Way& way) const {
  float along = 0.f;
  Vec3 last = way.entry.point;
  Walk(way, [&](Vec3 point) {
    along += Across(last, point);
    last = point;
    return true;
  });
  return along;
}

float TrackRoutes::Length(const Way& way, Vec3 from, Vec3 goal) const {
  return Across(from, way.entry.point) + Along(way) + Across(way.exit.point, goal);
}

bool TrackRoutes::Straight(Vec3 from, Vec3 goal) const {
  if (segments_.empty()) return true;
  if (Across(from, goal) > nearGoal || (CrossesWater(from, goal) && !InWater(goal))) return false;
  // A goal in a yard is reached through its way in, not over its fence, by a player outside it.
  return std::ranges::none_of(yards_, [&](const Yard& yard) { return yard.Holds(goal) && !yard.Holds(from); });
}

bool TrackRoutes::GoesStraight(const Way& way, Vec3 from, Vec3 goal) const {
  if (way.cost == kNoWay) return true;
  // Round by the bridge however far it is: the straight line would lead into the river.
  return Length(way, from, goal) > detour * Across(from, goal) && !CrossesWater(from, goal);
}

Vec3 TrackRoutes::SteerPoint(Vec3 from, Vec3 goal) {
  if (!joined_) Join();
  if (Straight(from, goal)) return goal;
  const Way way = Find(from, Nearest(goal));
  if (GoesStraight(way, from, goal)) return goal;

  float left = lookAhead - way.entry.off;
  if (left <= 0.f) return way.entry.point;
  Vec3 last = way.entry.point, steer = goal;
  bool found = false;
  const auto step = [&](Vec3 point) {
    const float metres = Across(last, point);
    if (metres >= left) {
      steer = Lerp(last, point, left / metres);
      found = true;
      return false;
    }
    left -= metres;
    last = point;
    return true;
  };
  Walk(way, step);
  if (!found) step(goal);
  // Beside a bridge the point ahead may lie over the water from here: onto the road on this side first. On the road
  // the way itself crosses, over the bridge or through the ford.
  constexpr float kOnTheRoad = 5.f;
  return way.entry.off > kOnTheRoad && CrossesWater(from, steer) ? way.entry.point : steer;
}

int TrackRoutes::Route(Vec3 from, Vec3 goal, std::span<Vec3> out) {
  if (out.size() < 2) return 0;
  if (!joined_) Join();
  out[0] = from;
  int count = 1;
  if (!Straight(from, goal)) {
    const Way way = Find(from, Nearest(goal));
    if (!GoesStraight(way, from, goal)) {
      Walk(way, [&](Vec3 point) {
        if (size_t(count) + 1 >= out.size()) return false;
        out[size_t(count++)] = point;
        return true;
      });
    }
  }
  out[size_t(count++)] = goal;
  return count;
}

float TrackRoutes::WayLength(Vec3 from, Vec3 goal) {
  if (!joined_) Join();
  if (segments_.empty()) return kNoWay;
  const Way way = Find(from, Nearest(goal));
  return way.cost == kNoWay ? kNoWay : Length(way, from, goal);
}

float TrackRoutes::AlongRoads(Vec3 from, Vec3 goal) {
  if (!joined_) Join();
  if (segments_.empty()) return kNoWay;
  const Way way = Through(Nearest(from), Nearest(goal), 0.f);
  return way.cost == kNoWay ? kNoWay : Along(way);
}

float TrackRoutes::OffRoad(Vec3 place) {
  if (!joined_) Join();
  return segments_.empty() ? kNoWay : Nearest(place, false).off;
}
