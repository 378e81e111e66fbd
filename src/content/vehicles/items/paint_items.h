// The colours and pictures that go on a car.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/colour.h"

namespace engine {
class Texture;
}

namespace content::vehicles {

using Textures = std::vector<std::shared_ptr<engine::Texture>>;

/// A plain finish for each colour of the table, but that the first is the car's own factory colour.
Textures BodyFinishes(engine::Colour factory);
Textures DecalImages();
/// Half a turn of a tyre's wall each; the first is plain.
Textures TyreWalls();
/// The first is none.
Textures RimCovers();
/// Across a skid mark: the ribs of the tread, with soft edges.
std::shared_ptr<engine::Texture> SkidPrint();
/// Crazed glass with pieces missing. It tiles.
std::shared_ptr<engine::Texture> ShatteredGlass();

}  // namespace content::vehicles
