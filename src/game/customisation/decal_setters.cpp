/*
 * Puts a sticker on a car's side by setting a texture in a renderer's material properties, in
 * three ways. One changes a single texture in place, one fills a block kept for each side and
 * copies it over the renderer's properties, and one also switches the side's object on or off and
 * remembers the choice.
 */
#include "game/customisation/decal_setters.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/foundation/indexing.h"

using namespace engine;

void DecalSetter::ModifySticker(int side, int index, MeshRenderer& renderer) const {
  if (HasIndex(decals, side) && HasIndex(text2, index)) {
    renderer.properties.textures[decals[side].TextureName] = text2[index];
  }
}

void decal_ayarlama::ModifySticker(int side, int index, MeshRenderer& renderer) {
  if (!HasIndex(decals, side) || (index != -1 && !HasIndex(text2, index))) return;
  if (!myNullTexture) myNullTexture = std::make_shared<Texture>(Bitmap({32, 32}));
  // Side 0 has its own block, and every other side shares the second.
  MaterialProperties& block = sideBlocks_[side == 0 ? 0 : 1];
  block.textures[decals[side].TextureName] = index == -1 ? myNullTexture : text2[index];
  renderer.properties = block;
}

void decal_ayarlama::DecalKontrol(int i) {
  if (!HasIndex(decals, i) || !HasIndex(text2, i)) return;
  MateBlock = {text2[i], text2[i], decals[i].rot, f2, decals[i].tiling};
  if (mat) mat->offset = decals[i].offset;
}

void StickerSides::Show(int side, int sticker) {
  if (!HasIndex(sides, side) || !sides[side]) return;
  if (sticker <= 0 || !HasIndex(sheet, sticker)) sticker = 0;
  MeshRenderer& renderer = *sides[side];
  if (sticker != 0 && renderer.material) renderer.properties.textures[renderer.material->textureName] = sheet[sticker];
  renderer.Owner().SetActive(sticker != 0);
  // Grows to cover the sides without losing earlier choices; new entries start at 0, none.
  shown_.resize(std::max(shown_.size(), sides.size()), 0);
  shown_[side] = sticker;
}

int StickerSides::Shown(int side) const { return HasIndex(shown_, side) ? shown_[side] : 0; }
