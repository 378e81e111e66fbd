// Icons of the very things a shop sells, drawn from their meshes and textures.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace engine {
class Mesh;
class Object;
class Texture;
}  // namespace engine

namespace content::ui::picture {

struct IconPiece {
  std::shared_ptr<const engine::Mesh> mesh;
  engine::Mat4 transform{1.f};
  engine::Colour tint = engine::kWhite;
};

/// The pieces seen from the front right and a little above, lit from the upper left, fitted into a square.
engine::SpritePtr OfMeshes(std::vector<IconPiece> pieces, float yaw = 35.f, float pitch = 20.f);
/// Every mesh drawn at or below the object, placed as it is relative to the object; with `shownOnly`, only those that
/// would show were the object active, leaving out what it keeps hidden until needed (a guide, a search ring).
std::vector<IconPiece> PiecesOf(const engine::Object& object, engine::Colour paint = engine::kWhite,
                                bool shownOnly = false);
/// A tyre seen from the side, its wall the texture wrapped around it.
engine::SpritePtr TyreWall(std::shared_ptr<const engine::Texture> wall);
/// A sticker's picture, square, as it is.
engine::SpritePtr Sticker(std::shared_ptr<const engine::Texture> picture);
/// A rim's face with its cover; none shows the bare rim.
engine::SpritePtr RimCover(std::shared_ptr<const engine::Texture> cover);

}  // namespace content::ui::picture
