// Railway track, and the poles and posts that line the roads.
#include "content/kit/mesh/palette.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/works.h"

namespace content::land {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

/// Too low to trouble a wheel, so it has no collider. Where a road crosses, the sleepers are buried.
void Track(Builder& b, Vec3 from, Vec3 to, bool crossing) {
  // Each piece gets four sleepers whatever its length, so a piece 2.4 m long has one every 0.6 m.
  constexpr int kSleepers = 4;
  constexpr float kHalfGauge = 0.75f;
  const float length = glm::distance(from, to);
  // In this frame z runs along the track from `from` to `to`, and x across it.
  const auto along = b.At(Pose{from, LookRotation(to - from)});
  b.Paint(kRust.Shaded(0.8f)).Mirrored([&] {
    // Each end reaches 0.02 m past its point, so that neighbouring pieces overlap instead of
    // leaving a slit. At a crossing the rail lies 0.09 m lower.
    b.Extrude(Rectangle({0.09f, 0.3f}, {kHalfGauge, crossing ? -0.07f : 0.02f}), Axis::kZ, -0.02f, length + 0.02f)
        .PaintFacing(kUp, kChrome)
        .Cut([](Vec3, Vec3 normal) { return normal.y < -0.5f || std::abs(normal.z) > 0.5f; });
  });
  if (crossing) return;
  b.Paint(kBark).Row(kSleepers, {0, 0, length / kSleepers}, [&] {
    b.Box({}, {2.4f, 0.14f, 0.26f}).Cut([](Vec3, Vec3 normal) {
      return normal.y < -0.5f || std::abs(normal.x) > 0.5f;
    });
  });
}

void PlanTrack(const Landscape& land, const Road& railway, std::vector<Work>& works) {
  for (size_t i = 1; i < railway.centre.size(); ++i) {
    const Vec2 place = railway.centre[i];
    // The railway is told from the other roads by its address, so it must be the plan's own
    // element, not a copy. Six tenths of the width reaches a little past the edge: 4.8 m from the
    // middle of a road 8 m wide.
    const bool crossing = std::ranges::any_of(land.plan.roads, [&](const Road& road) {
      return &road != &railway && std::abs(SideDistance(road.waypoints, place)) < road.width * 0.6f;
    });
    // The ground points are worked out now and held by value, so the work needs neither the land
    // nor the road when it is built.
    works.push_back({place, [=, from = land.OnGround(railway.centre[i - 1]), to = land.OnGround(place)](Builder& b) {
                       Track(b, from, to, crossing);
                     }});
  }
}

/// Poses along a road's verge, looking along it; a negative `aside` is on the left. None where the verge is in use.
std::vector<std::optional<Pose>> AlongVerge(const Landscape& land, const Road& road, size_t every, float aside) {
  std::vector<std::optional<Pose>> poses;
  // The heading reads the points on both sides, so `every` must be at least 2 for the first index
  // not to be 0. With 10, the points are 5, 15, 25 and so on, short of the last.
  for (size_t i = every / 2; i + 1 < road.centre.size(); i += every) {
    const Quat heading = Euler(0, YawOf(road.centre[i + 1] - road.centre[i - 1]), 0);
    const Vec2 place = road.centre[i] + PlaceOf(heading * kRight) * (aside + Sign(aside) * road.width * 0.5f);
    // The road's own edge is about `aside` away, so anything clearly nearer is another road or
    // yard. The 0.4 m allows for bends.
    const bool free =
        land.relief.FromWorks(place) > std::abs(aside) - 0.4f && land.relief.HeightAt(place) > kWaterLevel;
    // An empty entry keeps its place in the row, which is how PlanPoles knows of a gap.
    poses.push_back(free ? std::optional(Pose{land.OnGround(place), heading}) : std::nullopt);
  }
  return poses;
}

void TelegraphPole(Builder& b, const Pose& pose) {
  const auto placed = b.At(pose);
  // The foot goes 0.4 m into the ground, so that it shows no gap on a slope.
  b.Paint(kTimber).Cone({0, -0.4f, 0}, {0, 7.8f, 0}, 0.17f, 0.11f, 6).Solid();
  b.Box({0, 7.1f, 0}, {1.9f, 0.12f, 0.1f});
  b.Paint(kChalk).Mirrored([&] { b.Cone({0.75f, 7.15f, 0}, {0.75f, 7.38f, 0}, 0.08f, 0.04f, 4); });
}

/// The two wires from one pole to the next.
void Wires(Builder& b, const Pose& from, const Pose& to) {
  // Just below the insulators' tips in TelegraphPole, at 7.38 m; the two must be changed together.
  const auto insulator = [](const Pose& pole, float side) {
    return pole.position + pole.rotation * Vec3{side, 7.35f, 0};
  };
  for (const float side : {-0.75f, 0.75f}) {
    b.Paint(kCharcoal).Tube(Hanging(insulator(from, side), insulator(to, side), 0.9f, 5), 0.022f, 3, Ends::kOpen);
  }
}

void MarkerPost(Builder& b, const Pose& pose) {
  const auto placed = b.At(pose);
  b.Paint(kChalk).Box({0, 0.35f, 0}, {0.13f, 1.1f, 0.09f});
  // Slightly larger than the post on every side, so that the faces do not coincide and flicker.
  b.Paint(kRed).Box({0, 0.72f, 0}, {0.14f, 0.16f, 0.1f});
}

void PlanPoles(const Landscape& land, const Road& road, std::vector<Work>& works) {
  std::optional<Pose> previous;
  for (const std::optional<Pose>& pose : AlongVerge(land, road, 10, -2.8f)) {
    if (pose) works.push_back({PlaceOf(pose->position), [=](Builder& b) { TelegraphPole(b, *pose); }});
    if (pose && previous) {
      works.push_back({PlaceOf(pose->position), [=](Builder& b) { Wires(b, *previous, *pose); }, false});
    }
    // Set even when there is no pole here, so that no wire spans a gap.
    previous = pose;
  }
}

void PlanMarkerPosts(const Landscape& land, const Road& road, std::vector<Work>& works) {
  for (const float aside : {-1.5f, 1.5f}) {
    for (const std::optional<Pose>& pose : AlongVerge(land, road, 7, aside)) {
      if (pose) works.push_back({PlaceOf(pose->position), [=](Builder& b) { MarkerPost(b, *pose); }});
    }
  }
}

}  // namespace

void PlanRoadsides(const Landscape& land, std::vector<Work>& works) {
  for (const Road& road : land.plan.roads) {
    if (road.surface == Surface::kBallast) PlanTrack(land, road, works);
    if (road.surface == Surface::kAsphalt) PlanMarkerPosts(land, road, works);
    if (road.poles) PlanPoles(land, road, works);
  }
}

}  // namespace content::land
