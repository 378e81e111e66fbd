#pragma once

namespace engine {
class Object;
class Terrain;
}  // namespace engine

namespace content::land {

struct Landscape;

/// The child "Terrain": seen, solid, and telling the wheels what they roll on.
engine::Terrain& AddTerrain(engine::Object& map, const Landscape& land);
/// The child "Sea", which fills the river too, and the zone below its surface that drowns engines.
void AddSea(engine::Object& map, engine::Terrain& terrain);
/// Murky water in the sites that hold some.
void AddPonds(engine::Object& map, const Landscape& land, engine::Terrain& terrain);
/// Mountain ranges beyond the terrain's northern half, only to be looked at.
void AddHorizon(engine::Object& map);
inline constexpr float kBoundsThickness = 20.f;  ///< Metres, of the walls all round.
inline constexpr float kBoundsTop = 450.f;       ///< Metres up; they reach as far down below the ground.

/// Unseen walls all round, `reach` metres from the origin.
void AddBounds(engine::Object& map, float reach);
/// Empty objects that mark the sites, spots and waypoints by name.
void AddPlaceMarks(engine::Object& map, const Landscape& land);

}  // namespace content::land
