/*
 * Turns a worked-out Landscape into scene objects under a map object: terrain with its collider
 * and wheel data, water, backdrop peaks, boundary walls and named marks. One height grid feeds
 * both the drawn terrain and the collider, and one surface cover feeds both the paint and the cell
 * types reported for the wheels, so what is seen and what is driven on agree. AddTerrain has to
 * run before AddSea and AddPonds, because their Water takes a pointer to the Terrain that it
 * returns.
 */
#include "content/maps/land/ground.h"

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "engine/physics/collider.h"
#include "engine/physics/height_field.h"
#include "engine/render/water.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/ground_entity.h"

namespace content::land {

using namespace engine;

namespace {

constexpr int kPaintedSpots = 1024;
constexpr float kDeepColourAt = 1.3f;  ///< Metres of depth at which the sea and the river show their deep colour.

// The byte stored for a cell is the value of the surface at its middle. It is also that surface's
// index in GroundConfigs, so the configs have to be pushed in enum order.
void ReportGroundTypes(Object& object, const Landscape& land) {
  auto& entity = object.Add<Qz::TerrainGroundEntity>();
  for (int i = 0; i < kSurfaceCount; ++i) {
    const SurfaceTraits& traits = TraitsOf(Surface(i));
    entity.GroundConfigs.push_back({std::string(traits.name), std::uint8_t(i), traits.groundType});
  }
  const float step = kMapSize / kCells;
  entity.SplatmapWidth = kCells;
  entity.StepX = entity.StepZ = step;
  entity.DominateTextures.resize(kCells * kCells);
  // Cells are laid out as x * kCells + z, so each parallel call writes its own run of kCells bytes
  // and needs no lock.
  ParallelFor(kCells, [&](int x) {
    for (int z = 0; z < kCells; ++z) {
      const Vec2 middle = land.relief.Heights().PlaceOf(x, z) + step * 0.5f;
      entity.DominateTextures[x * kCells + z] = std::uint8_t(land.cover.SurfaceAt(middle));
    }
  });
}

}  // namespace

Terrain& AddTerrain(Object& map, const Landscape& land) {
  const Grid<float>& heights = land.relief.Heights();
  // The object stands at grid corner (0, 0) with y 0, so the grid's values serve as world heights
  // unchanged.
  Object& object = map.AddChild("Terrain", AtHeight(heights.PlaceOf(0, 0), 0.f)).SetLayer(layer::kGround);
  auto& terrain = object.Add<Terrain>();
  terrain.SetHeights(kCells, heights.CellSize(), heights.Values());
  terrain.Paint(kPaintedSpots, [&land](Vec2 place) { return land.cover.LookAt(place); });
  // kCells cells have kCells + 1 corners along a side, and the height field is sized by corners.
  object.Add<HeightFieldCollider>(
      std::make_shared<HeightField>(kCells + 1, kCells + 1, heights.CellSize(), heights.Values()));
  ReportGroundTypes(object, land);
  return terrain;
}

void AddSea(Object& map, Terrain& terrain) {
  constexpr float kToTheHorizon = 6000.f;
  Object& sea = map.AddChild("Sea", {0, kWaterLevel, 0}).SetLayer(layer::kWater);
  auto& water = sea.Add<Water>();
  water.size = Vec2{kToTheHorizon};
  water.terrain = &terrain;
  // Fully deep-coloured where it would reach over a car's air intake, so that a channel too deep to drive reads dark
  // beside the pale shallows of a ford.
  water.deepAt = kDeepColourAt;

  // One zone for the whole map, since a car in two would drown twice as fast. All dry land lies above it.
  Object& deep = sea.AddChild("DeepWater").SetTag("WaterOverZone");
  // The box's centre lies half of kWaterLevel below the surface, so it spans y 0 up to the sea.
  deep.Add<BoxCollider>(Vec3{kMapSize, kWaterLevel, kMapSize}, Vec3{0, -kWaterLevel * 0.5f, 0}).SetTrigger(true);
}

void AddPonds(Object& map, const Landscape& land, Terrain& terrain) {
  for (const Site& site : land.plan.sites) {
    if (!site.pond) continue;
    // The pond value is the world height of the water's surface, not a depth, and has nothing to
    // do with kWaterLevel.
    auto& water = map.AddChild("Pond", AtHeight(site.centre, *site.pond)).SetLayer(layer::kWater).Add<Water>();
    water.size = site.size - site.round * 0.5f;
    water.terrain = &terrain;
    water.shallow = Rgb(0x5E5636);
    water.deep = Rgb(0x3C4430);
    water.deepAt = 0.3f;
    water.foam = 0.f;
  }
}

void AddHorizon(Object& map) {
  constexpr int kPeaks = 19;
  mesh::Builder b;
  for (int i = 0; i < kPeaks; ++i) {
    // The bearings lie 208 / 18, about 11.6 degrees, apart. The middle peak, i = 9, is at bearing
    // 0 with a height factor of 1; the outermost two are scaled by 1 - 104 / 260 = 0.6.
    const float bearing = Lerp(-104.f, 104.f, float(i) / (kPeaks - 1));
    const float height = (190.f + 170.f * CellValue(i, 0)) * (1.f - std::abs(bearing) / 260.f), radius = height * 1.25f;
    const Vec3 way = Euler(0, bearing, 0) * kForward;
    // The distance from the origin to the edge of the square map along this bearing: half the
    // map's size at 0 degrees, about 1.41 times that at 45.
    const float toEdge = kMapSize * 0.5f / std::max(std::abs(way.x), std::abs(way.z));
    // Adding 0.9 of the radius lets the foot of an even peak overlap the edge by a tenth of its
    // radius, which leaves no gap there. Odd peaks stand 90 m farther out.
    const auto peak = b.At(way * (toEdge + radius * 0.9f + float(i % 2) * 90.f));
    b.Lathe({{radius, -20},
             {radius * 0.62f, height * 0.36f},
             {radius * 0.36f, height * 0.6f},
             {radius * 0.17f, height * 0.82f},
             {0, height}},
            mesh::Axis::kY, 10)
        .Roughen(height * 0.13f, height * 0.3f, i)
        .Flat()
        .Paint([](Vec3 at, Vec3) {
          return at.y > 205.f ? mesh::palette::kChalk : at.y > 90.f ? Rgb(0x7D7B7C) : mesh::palette::kNeedles;
        });
  }
  mesh::Show(map.AddChild("Horizon"), b.Build()).castsShadow = false;
}

void AddBounds(Object& map, float reach) {
  constexpr float kHeight = 500.f;
  for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
    // The walls share one box, turned about the origin by the yaw. It is centred half a thickness
    // beyond `reach`, so its inner face lies exactly at `reach`.
    Object& wall = map.AddChild("Bounds", {}, {0, yaw, 0});
    wall.Add<BoxCollider>(Vec3{kMapSize, kHeight, kBoundsThickness},
                          Vec3{0, kBoundsTop - kHeight * 0.5f, reach + kBoundsThickness * 0.5f});
  }
}

void AddPlaceMarks(Object& map, const Landscape& land) {
  Object& marks = map.AddChild("Places");
  for (const Site& site : land.plan.sites) {
    // A mark's name is the plan's name plus "Site", "Spot" or, for roads and tracks, the point's
    // index from 0. Renaming something in the plan renames its mark.
    marks.AddChild(site.name + "Site", AtHeight(site.centre, site.height));
    for (const Placement& spot : site.spots)
      marks.AddChild(spot.name + "Spot", land.PoseOf(spot).position, {0, spot.yaw, 0});
  }
  for (const Placement& place : land.plan.places)
    marks.AddChild(place.name + "Spot", land.PoseOf(place).position, {0, place.yaw, 0});
  for (const Road& road : land.plan.roads) {
    for (size_t i = 0; i < road.waypoints.size(); ++i) {
      marks.AddChild(road.name + std::to_string(i), land.OnGround(road.waypoints[i]));
    }
  }
  for (const Track& track : land.plan.tracks) {
    for (size_t i = 0; i < track.points.size(); ++i) {
      marks.AddChild(track.name + std::to_string(i), land.OnGround(track.points[i]));
    }
  }
}

}  // namespace content::land
