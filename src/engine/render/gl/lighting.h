#pragma once

#include <optional>

#include "engine/render/gl/shaders.h"
#include "engine/render/view.h"

namespace engine {
class Light;
struct Atmosphere;
}  // namespace engine

namespace engine::gl {

/// The uniform block `View` of common.glsl, which says what the members hold.
struct ViewUniforms {
  static constexpr int kMaxLights = 4;

  Mat4 worldToClip, worldToShadow;
  Vec4 eye, toSun, sunLight, ambientAbove, ambientBelow, zenith, horizon, sunGlow, cloud, wind, glow;
  Vec4 lightPlace[kMaxLights], lightColour[kMaxLights], lightAxis[kMaxLights];
};

/// The light that a view is seen in.
class Lighting {
 public:
  explicit Lighting(const View& view);

  const ViewUniforms& Uniforms() const { return uniforms_; }
  LightingVariant Variant() const { return variant_; }
  /// What the sun sees of the ground near the camera; none when there are no shadows.
  const std::optional<View>& ShadowView() const { return shadowView_; }

 private:
  void SetAir(const Atmosphere& air, const Light* sun);
  void FitShadows(const View& view, const Light& sun);
  void ChooseLamps(const View& view);

  ViewUniforms uniforms_;
  LightingVariant variant_;
  std::optional<View> shadowView_;
  Vec3 gain_;  ///< Exposure and white balance, by which all light is multiplied.
};

}  // namespace engine::gl
