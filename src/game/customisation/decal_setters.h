// Stickers that are textures of a renderer's material, rather than paint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Where the sticker of one side of the car goes.
struct KOV_CustomDecal {
  std::string TextureName;
  float rot = 1.5f;
  engine::Vec2 offset;
  engine::Vec2 tiling;
};

/// Sets a side's sticker and leaves the renderer's other properties alone. A side or index it lacks is skipped.
class DecalSetter : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> text2{3};
  std::vector<KOV_CustomDecal> decals;

  void ModifySticker(int side, int index, engine::MeshRenderer& renderer) const;
};

/// "Decal adjustment": keeps a set of properties for each side, which replaces the renderer's own.
class decal_ayarlama : public engine::Component {
 public:
  /// What the two-sticker material is told.
  struct StickerBlock {
    std::shared_ptr<engine::Texture> _DecalTex, _DecalTex2;
    float _Rotation1 = 0.f, _Rotation3 = 0.f;
    engine::Vec2 _Tiling;
  };

  std::vector<std::shared_ptr<engine::Texture>> text2{3};
  std::vector<KOV_CustomDecal> decals;
  std::shared_ptr<engine::Material> mat;
  float f2 = 1.5f;  ///< The second sticker's rotation.
  StickerBlock MateBlock;

  /// Index -1 shows no sticker.
  void ModifySticker(int side, int index, engine::MeshRenderer& renderer);
  /// Fills MateBlock from sticker and side `i`.
  void DecalKontrol(int i);

 private:
  std::array<engine::MaterialProperties, 2> sideBlocks_;
  std::shared_ptr<engine::Texture> myNullTexture;
};

/// The stickers on a car's flanks: one renderer for each side, shown with the sticker chosen for it. Sticker 0 is
/// none, and so is one that the sheet lacks.
class StickerSides : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> sides;  ///< 0 the left, 1 the right.
  std::vector<std::shared_ptr<engine::Texture>> sheet;   ///< By sticker; entry 0 is unused.

  /// A side that the car lacks is skipped.
  void Show(int side, int sticker);
  /// What the side shows; 0 for none.
  int Shown(int side) const;

 private:
  std::vector<int> shown_;
};
