// How a VHX car learns its ground: from the colours of a terrain's splat map.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/colour.h"
#include "engine/scene/component.h"

class VHX_CarControllerV3;
struct VHX_GroundMaterials;

namespace engine {
class SoundSource;
struct Surface;
class Texture;
}  // namespace engine

struct KOV_Splatmap {
  std::shared_ptr<const engine::Texture> Splatmap;
  std::array<int, 4> splatmap_indexes{};  ///< The ground of red, green, blue, and of none of them.

  /// The colour at a texture coordinate of a terrain `size` pixels across; past an edge, the edge's.
  engine::Colour At(engine::Vec2 uv, float size) const;
};

/// 0, 1 or 2 for the first of red, green and blue above `threshold`; else -1.
int FirstChannelAbove(engine::Colour colour, float threshold);

/// A terrain's splat maps. The scene's manager lists these.
class KOV_TerrainData : public engine::Component {
 public:
  float texture_size = 256.f;
  std::vector<KOV_Splatmap> Splatmaps;
  std::shared_ptr<const engine::Surface> physicsMaterial;  ///< That of the terrain's collider.

 private:
  void OnStart() override;
};

/// Follows the player's VHX car, names the ground under it and plays that ground's sound.
class KOV_SplatMapReader : public engine::Component {
 public:
  int currentSplat = 0;  ///< An index into VHX_GroundMaterials.
  float compare_threesold = 0.5f;
  engine::LayerMask mask = engine::kAllLayers;
  engine::SharedSound audioClip;

  /// 0, 1 or 2 for the first of red, green and blue that is strong enough; else -1.
  int GetSplatOnColor(engine::Colour colour) const;

 private:
  void OnStart() override;
  void OnLateFrame() override;
  void ReadTerrain(engine::Vec2 uv);
  void Publish() const;
  void PlayGround(VHX_CarControllerV3& car);

  std::shared_ptr<const VHX_GroundMaterials> grounds_;
  engine::Ref<KOV_TerrainData> terrain_;
  engine::Ref<engine::SoundSource> source_;
  bool skidSoundPlayed_ = false;
};
