#pragma once

namespace engine {
class Object;
class Terrain;
}  // namespace engine

namespace content::land {

struct Landscape;

/// The child "Wilds": forests, lone trees, bushes and boulders, with their colliders and the shade they leave.
void AddWilds(engine::Object& map, const Landscape& land, engine::Terrain& terrain);
/// The child "Undergrowth": grass, flowers, ferns, reeds and pebbles around the camera. `land` must outlive it.
void AddUndergrowth(engine::Object& map, const Landscape& land);

}  // namespace content::land
