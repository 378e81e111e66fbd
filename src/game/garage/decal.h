// Stickers that are painted onto a car's body.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {
class Texture;
}

/// One placed decal, as it is saved and sent.
struct Decal {
  int Decal_id = 0;             ///< Its slot on the car.
  engine::Vec3 Decal_position;  ///< Local.
  engine::Vec3 Decal_rotation;  ///< Local angles, 0..360.
  float Decal_scale = 0.4f;     ///< The projector's radius.
  int Decal_index = 0;          ///< Into KOV_DecalTextures.

  engine::Json ToJson() const;
  /// None for a malformed record.
  static std::optional<Decal> FromJson(const engine::Json& json);
  bool operator==(const Decal&) const = default;
};

/// After the car's name, the key of its list of decals.
inline constexpr char kDecalListKey[] = "_DecalList";

/// The decal images.
struct KOV_DecalTextures {
  static constexpr char kResource[] = "KOV_DecalTextureData";

  std::vector<std::shared_ptr<engine::Texture>> textures;

  /// None while the resource is missing.
  static std::shared_ptr<KOV_DecalTextures> Instance();
};
