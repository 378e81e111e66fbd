#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

enum class Blend {
  kOpaque,
  kCutOut,       ///< Left out where the opacity is below a half, or a renderer's own cut-off.
  kTransparent,  ///< Blended by its opacity, far to near. It casts no shadow.
  kAdditive,     ///< Adds its colour, times its opacity: glows, sparks, beams.
};

/// How a surface looks: vertex colour x `colour` x texture, under the sun, the sky and nearby lights. Shared as
/// `std::shared_ptr<Material>`, and free to change at any time. Materials that differ only in colour, gloss, metal and
/// emission are drawn together, so those are cheap; each further texture or blend mode costs draw calls.
///
///     auto paint = NewMaterial({.colour = Rgb(0xC8452D), .gloss = 0.7f});
///     auto glass = NewMaterial({.colour = Rgb(0x1B2A33, 0.6f), .gloss = 1.f, .blend = Blend::kTransparent});
struct Material {
  Colour colour = kWhite;
  std::shared_ptr<Texture> texture;
  float gloss = 0.f;         ///< 0 is matt; 0.7 car paint; 1 glass. It mirrors the sky and the sun.
  float metal = 0.f;         ///< 1 mirrors from every angle, in its own colour: chrome.
  Colour emission = kBlack;  ///< Light of its own; above 1 it burns out to white.
  Blend blend = Blend::kOpaque;
  bool lit = true;  ///< Unlit shows exactly its colour, apart from haze.
  bool twoSided = false;
  bool hazy = true;       ///< Fades into the distance.
  bool depthTest = true;  ///< Off, a transparent or additive surface shows through everything.
  bool decal = false;     ///< Lies on another surface and wins over it: skid marks, road paint.
  Vec2 tiling{1, 1};      ///< Texture coordinates are multiplied by this, and then `offset` is added.
  Vec2 offset;
  std::string textureName = "Main";  ///< The name under which a renderer's properties can replace the texture.
};

inline std::shared_ptr<Material> NewMaterial(Material material = {}) {
  return std::make_shared<Material>(std::move(material));
}

/// What one renderer changes about a material that it shares.
struct MaterialProperties {
  Colour tint = kWhite;            ///< Multiplies the material's colour.
  std::optional<Colour> emission;  ///< Replaces the material's.
  float mud = 0.f;                 ///< 0 clean to 1 caked. Splashes climb the mesh, from y = 0 to about 2 m.
  /// For a tyre: the part below the object's origin is pushed along the object's x axis by `x` and flattened upwards
  /// by `y`, in metres at its lowest point.
  Vec2 squash;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;  ///< By Material::textureName.
  /// The opacity below which a cut-out is left out; the material's own is a half. Named "_Cutoff".
  float cutOff = kCutOutOpacity;
  /// From the world into a projector's box, -1..1 on each axis, for a surface that is cast onto what lies in the box.
  /// Named "_WorldToProjector".
  Mat4 worldToProjector{1.f};

  static constexpr float kCutOutOpacity = 0.5f;
  /// The value of that name, or none. Look it up once and keep the pointer: it lives as long as these properties.
  float* Float(std::string_view name);
  Mat4* Matrix(std::string_view name);
};

inline float* MaterialProperties::Float(std::string_view name) { return name == "_Cutoff" ? &cutOff : nullptr; }
inline Mat4* MaterialProperties::Matrix(std::string_view name) {
  return name == "_WorldToProjector" ? &worldToProjector : nullptr;
}

}  // namespace engine
