/*
 * Reads a plan's table into plain data that the land is then worked out from. Small readers each
 * turn one kind of row into a struct, reject names and lines they can't use, and fill in defaults
 * for optional keys. Plan::Load calls them and reads the sites before their props and fences,
 * whose positions are relative to a site's centre. Site::DepthIn is the one piece of geometry
 * here, and the ground cover uses it to lay a site's surface.
 */
#include "content/maps/land/plan.h"

#include "content/props/props.h"
#include "engine/storage/table.h"

namespace content::land {

using namespace engine;

namespace {

// Surface names come from the traits, so a surface is readable here as soon as its traits have a
// name.
Surface ReadSurface(const Table& name) {
  for (int i = 0; i < kSurfaceCount; ++i) {
    if (TraitsOf(Surface(i)).name == name.String()) return Surface(i);
  }
  name.Reject("expected the name of a surface");
}

Line ReadLine(const Table& points) {
  Line line;
  for (const Table& point : points.Items()) line.push_back(point.Vector2());
  // Later steps index the first leg without a check, Respaced and Map::Checkpoints among them, so
  // shorter lines have to stop here.
  if (line.size() < 2) points.Reject("expected two points or more");
  return line;
}

Oval ReadOval(const Table& table) { return {table["at"].Vector2(), table["radii"].Vector2()}; }

/// From item `first` on: x and z from the site's centre, the yaw, and perhaps a world height.
Placement ReadPlacement(std::string name, const Table& row, int first, Vec2 origin) {
  Placement placement{std::move(name), origin + Vec2{row[first].Float(), row[first + 1].Float()},
                      row[first + 2].Float()};
  // The height is a world height and is not moved by the origin. A prop row has its name first, so
  // `first` is 1 and a fifth item is the height; without one the placement keeps none and PoseOf
  // puts it on the ground.
  if (int(row.Items().size()) > first + 3) placement.height = row[first + 3].Float();
  return placement;
}

Site ReadSite(const std::string& name, const Table& table) {
  constexpr float kPavedMargin = 6.f;
  Site site{.name = name,
            .centre = table["at"].Vector2(),
            .size = table["size"].Vector2(),
            .height = table["height"].Float(),
            .round = table.Float("round", 6.f),
            .bank = table.Float("bank", 0.3f),
            .bumps = table.Float("bumps", 0.f),
            .quay = table.Bool("quay", false)};
  if (table.Has("surface")) site.surface = ReadSurface(table["surface"]);
  // The margin comes off the whole size, 3 m on each side: a site of 20 by 12 is paved over 14 by
  // 6 by default.
  site.paved = table.Has("paved") ? table["paved"].Vector2() : site.size - kPavedMargin;
  if (table.Has("spots")) {
    const Table spots = table["spots"];
    for (const std::string& spot : spots.Keys()) site.spots.push_back(ReadPlacement(spot, spots[spot], 0, site.centre));
  }
  if (table.Has("pond")) site.pond = table["pond"].Float();
  return site;
}

Fence ReadFence(const Table& table, Vec2 origin) {
  // The order has to match Fence::Kind, because the index of the name found is cast to it.
  constexpr std::array<std::string_view, 7> kKinds{"pickets", "rails", "sheets", "stone", "hedge", "wire", "boards"};
  const auto kind = std::ranges::find(kKinds, table["kind"].String());
  if (kind == kKinds.end()) table["kind"].Reject("expected the name of a fence");
  Fence fence{Fence::Kind(kind - kKinds.begin()), ReadLine(table["points"])};
  for (Vec2& corner : fence.corners) corner += origin;
  return fence;
}

/// Of a site or of the whole map.
void ReadWorks(const Table& table, Vec2 origin, Plan& plan) {
  // A table without props is read as an empty list, so the fences below are still reached.
  for (const Table& row : table.Has("props") ? table["props"].Items() : std::vector<Table>{}) {
    if (!props::FindProp(row[0].String())) row[0].Reject("expected the name of a prop");
    plan.props.push_back(ReadPlacement(row[0].String(), row, 1, origin));
  }
  if (!table.Has("fences")) return;
  for (const Table& fence : table["fences"].Items()) plan.fences.push_back(ReadFence(fence, origin));
}

Road ReadRoad(const std::string& name, const Table& table) {
  constexpr float kBendReach = 18.f, kStep = 3.f;
  const Line corners = ReadLine(table["points"]);
  Road road{.name = name,
            .surface = ReadSurface(table["surface"]),
            .width = table["width"].Float(),
            .grade = table.Float("grade", 0.1f),
            .bumps = table.Float("bumps", 0.f),
            .ramp = table.Bool("ramp", false),
            .poles = table.Bool("poles", false),
            .verge = table.Float("verge", 0.f),
            .centre = Respaced(Curved(corners, kBendReach, 8), kStep)};
  // Rounding pulls the centre line away from the inner corners, so each waypoint is the centre
  // point nearest to its corner rather than the corner itself.
  for (Vec2 corner : corners) {
    road.waypoints.push_back(std::ranges::min(road.centre, {}, [&](Vec2 p) { return glm::distance(p, corner); }));
  }
  return road;
}

Country ReadCountry(const Table& table) {
  Country country;
  if (!table.Has("country")) return country;
  const Table read = table["country"];
  // Passing the current value as the default keeps what Country starts with for a key that the
  // table leaves out.
  country.lowland = read.Float("lowland", country.lowland);
  country.northRise = read.Float("northRise", country.northRise);
  if (read.Has("mountainsFrom")) country.mountainsFrom = read["mountainsFrom"].Vector2();
  return country;
}

void ReadPlaces(const Table& table, Plan& plan) {
  if (table.Has("places")) {
    const Table places = table["places"];
    // The empty origin makes these positions world ones, unlike the spots of a site.
    for (const std::string& name : places.Keys()) plan.places.push_back(ReadPlacement(name, places[name], 0, {}));
  }
  if (!table.Has("tracks")) return;
  const Table tracks = table["tracks"];
  for (const std::string& name : tracks.Keys()) plan.tracks.push_back({name, ReadLine(tracks[name])});
}

}  // namespace

// Signed distance to the edge of a rectangle with rounded corners, positive inside. With an extent
// of 40 by 20 and a round of 6, the centre gives `beyond` = (-14, -4) and a depth of 6 - 0 + 4 =
// 10; a place 25 m along x gives 6 - 11 - 0 = -5.
float Site::DepthIn(Vec2 extent, Vec2 place) const {
  const Vec2 beyond = glm::abs(place - centre) - extent * 0.5f + round;
  return round - glm::length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
}

Plan Plan::Load(const std::string& file) {
  constexpr float kBendReach = 40.f;
  const Table table = Table::Load(file);
  Plan plan{.file = file,
            .reach = table.Float("reach", kDefaultReach),
            .country = ReadCountry(table),
            .coast = Curved(ReadLine(table["coast"]), kBendReach, 2),
            .river = table.Has("river") ? Curved(ReadLine(table["river"]), kBendReach, 3) : Line{}};
  for (const Table& hill : table["hills"].Items()) {
    plan.hills.push_back({hill["at"].Vector2(), hill["radius"].Float(), hill["height"].Float()});
  }
  for (const Table& patch : table["patches"].Items()) {
    plan.patches.push_back(
        {ReadOval(patch), ReadSurface(patch["surface"]), patch.Float("bumps", 0.f), patch.Float("bumpSize", 1.f)});
  }
  for (const Table& wood : table["woods"].Items()) plan.woods.push_back({ReadOval(wood), wood["density"].Float()});
  const Table sites = table["sites"], roads = table["roads"];
  for (const std::string& name : sites.Keys()) plan.sites.push_back(ReadSite(name, sites[name]));
  for (const std::string& name : roads.Keys()) plan.roads.push_back(ReadRoad(name, roads[name]));
  // Works are read in a second pass over the finished sites, whose centres are their origins. The
  // map's own works follow with a zero origin, so they come last in the lists.
  for (const Site& site : plan.sites) ReadWorks(sites[site.name], site.centre, plan);
  ReadWorks(table, {}, plan);
  ReadPlaces(table, plan);
  return plan;
}

}  // namespace content::land
