/*
 * Draws what traffic and paint leave on the roads as see-through ribbons just above the ground:
 * edge lines and a dashed middle line on asphalt, two soft ruts on dirt and gravel. For each road
 * a line is respaced into short steps and handed to the marker with a function that says how
 * strong the mark is at a place. The marker gathers the strips of all roads into one mesh per map
 * tile, and only once the last road is done does it turn them into renderers.
 */
#include <map>

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/works.h"

namespace content::land {

using namespace engine;

namespace {

// Shorter than a cell of the height grid, 1152 / 512 = 2.25 m, so that a ribbon bends with the
// ground; longer steps would cut through crests.
constexpr float kStep = 1.5f;
constexpr float kLift = 0.025f;
constexpr float kTileSize = 48.f;
constexpr float kSeenTo = 110.f;

/// A line along a road: how far right of its middle, and how opaque.
struct Thread {
  float aside, alpha;
};

/// Lays ribbons on the ground, gathered into one mesh for each tile of the map.
class Marker {
 public:
  explicit Marker(const Landscape& land) : land_(land) {}

  /// Stretched between the threads. `strength(place)`, 0..1, fades it along the line.
  template <class Strength>
  void Ribbon(const Line& line, Colour colour, const std::vector<Thread>& threads, bool dashed, Strength strength) {
    for (size_t i = 1; i < line.size(); ++i) {
      // Of every five steps two are drawn, so dashes are about 3 m long with gaps of 4.5 m. A step
      // with strength at just one end is kept, which lets the line fade out instead of stopping
      // short.
      if ((dashed && i % 5 > 1) || strength(line[i - 1]) + strength(line[i]) <= 0.f) continue;
      Mesh& mesh = TileAt(line[i]);
      const std::uint32_t first = mesh.positions.size(), across = threads.size();
      for (const size_t end : {i - 1, i}) {
        // Taken from the points on both sides, so that two neighbouring steps get the same corners
        // where they meet and no gap opens in a bend. At the line's ends the clamps leave the one
        // step there is.
        const Vec2 ahead = Normalized(line[std::min(end + 1, line.size() - 1)] - line[std::max<size_t>(end, 1) - 1]);
        for (const Thread& thread : threads) {
          const Vec2 place = line[end] + Vec2{ahead.y, -ahead.x} * thread.aside;
          mesh.positions.push_back(land_.OnGround(place) + kUp * kLift);
          mesh.normals.push_back(land_.relief.NormalAt(place));
          mesh.colours.push_back(colour.WithAlpha(thread.alpha * strength(line[end])));
        }
      }
      // Threads must run from left to right, or the triangles face down. Three threads give
      // corners 0 to 2 near and 3 to 5 far, and the first pair becomes 0, 3, 1 and 1, 3, 4.
      for (std::uint32_t v = first; v + 1 < first + across; ++v) {
        mesh.indices.insert(mesh.indices.end(), {v, v + across, v + 1, v + 1, v + across, v + across + 1});
      }
    }
  }

  // Moves the meshes out, so it comes after the last ribbon and is called once.
  void ShowUnder(Object& parent) {
    const auto material = NewMaterial({.blend = Blend::kTransparent, .decal = true});
    for (auto& [tile, mesh] : tiles_) {
      parent.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material).maxDistance = kSeenTo;
    }
  }

 private:
  Mesh& TileAt(Vec2 place) {
    // Rounds down, not towards zero, or the tiles on both sides of an axis would merge.
    const Int2 tile = glm::floor(place / kTileSize);
    return tiles_[{tile.x, tile.y}];
  }

  const Landscape& land_;
  std::map<std::pair<int, int>, Mesh> tiles_;
};

// Tells roads apart by address, so `road` must be the plan's own element: a copy would meet itself
// and lose all its lines.
bool MeetsOtherAsphalt(const Landscape& land, const Road& road, Vec2 place) {
  return std::ranges::any_of(land.plan.roads, [&](const Road& other) {
    return &other != &road && other.surface == Surface::kAsphalt &&
           std::abs(SideDistance(other.waypoints, place)) < other.width * 0.6f;
  });
}

void PaintLines(Marker& marker, const Landscape& land, const Road& road) {
  constexpr float kHalfLine = 0.08f, kOpacity = 0.85f;
  const Line line = Respaced(road.centre, kStep);
  const auto worn = [&](Vec2 place) {
    // Ribbons follow the ground, which drops into the river's bed here.
    const bool dry = land.relief.FromRiver(place) > 20.f;
    return dry && !MeetsOtherAsphalt(land, road, place) ? 0.85f + 0.15f * Noise(place / 4.f, 60) : 0.f;
  };
  const float edge = road.width * 0.5f - 0.65f;
  for (const float aside : {-edge, 0.f, edge}) {
    const Colour colour = aside == 0.f ? mesh::palette::kYellow : mesh::palette::kChalk;
    marker.Ribbon(line, colour, {{aside - kHalfLine, kOpacity}, {aside + kHalfLine, kOpacity}}, aside == 0.f, worn);
  }
}

void WearRuts(Marker& marker, const Landscape& land, const Road& road) {
  const Line line = Respaced(road.centre, kStep);
  const auto depth = [&](Vec2 place) {
    const float fromEnds = std::min(glm::distance(place, line.front()), glm::distance(place, line.back()));
    // Ruts end where another surface covers the road's own.
    if (land.cover.SurfaceAt(place) != road.surface || land.relief.FromRiver(place) < 14.f) return 0.f;
    return SmoothStep(0.f, 8.f, fromEnds) * (0.75f + 0.35f * Noise(place / 9.f, 61));
  };
  const Colour colour = TraitsOf(road.surface).look.colour.Shaded(0.6f);
  for (const float aside : {-1.f, 1.f}) {
    marker.Ribbon(line, colour, {{aside - 0.5f, 0}, {aside, 0.5f}, {aside + 0.5f, 0}}, false, depth);
  }
}

}  // namespace

void AddRoadMarks(Object& map, const Landscape& land) {
  Marker marker(land);
  for (const Road& road : land.plan.roads) {
    if (road.surface == Surface::kAsphalt) PaintLines(marker, land, road);
    if (road.surface == Surface::kDirt || road.surface == Surface::kGravel) WearRuts(marker, land, road);
  }
  marker.ShowUnder(map.AddChild("RoadMarks"));
}

}  // namespace content::land
