#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace engine {

/// Shines along its object's z axis while it is running. A view is lit by the sun that was enabled last and by the few
/// point and spot lights nearest to it. Only the sun casts shadows. A sun that sets fades out, and what is painted to
/// glow in the dark (Mesh::colours) lights up as it goes.
///
///     scene.Add("Sun", {}, {32, 140, 0}).Add<Light>(Light::Kind::kSun);
class Light : public Component {
 public:
  enum class Kind { kSun, kPoint, kSpot };

  explicit Light(Kind lightKind = Kind::kPoint) : kind(lightKind) {}

  Kind kind;
  Colour colour = Rgb(0xFFE9C8);
  float intensity = 1.f;       ///< 1 is a fine afternoon's sun, or a lamp as bright at a short distance.
  float range = 10.f;          ///< Metres at which a point or spot light has faded out.
  float spotAngle = 60.f;      ///< Degrees across the cone.
  float shadowStrength = 1.f;  ///< 0 casts none.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
