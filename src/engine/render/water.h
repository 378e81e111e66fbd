#pragma once

#include <memory>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;
class Terrain;
class Texture;
class WaveField;

/// A level sheet of water centred on its object, which is neither turned nor scaled. Its colour deepens and its shore
/// foams by the terrain below. The shape is taken when it is first drawn.
class Water : public Renderer {
 public:
  Water();
  ~Water() override;

  Vec2 size{100, 100};   ///< Metres along x and z. A sea may reach far beyond the terrain.
  Ref<Terrain> terrain;  ///< Without one it is deep everywhere.
  Colour shallow = Rgb(0x5FC4B8);
  Colour deep = Rgb(0x1A6288);
  float deepAt = 4.f;  ///< Metres of depth at which it has the deep colour.
  float foam = 1.f;    ///< 0 for a still pond.
  /// Rings spread around the first of these that is active and at the surface, as wide as its scale.
  std::vector<Ref<Object>> rippleObjects;
  /// Ripples that things stamp into the surface, shown across the whole sheet: the field's x along the world's x.
  std::shared_ptr<const WaveField> waves;
  float waveHeight = 1.f;  ///< How steep and bright a wave of height 1 is shown; 0 hides the waves.
  /// How far its two patterns of waves have been moved on, besides their own motion: the long swell and the short
  /// chop, in turns of each pattern.
  Vec2 swellDrift, chopDrift;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  void Survey();

  std::unique_ptr<Mesh> surface_;
  std::unique_ptr<Texture> depthMap_;
  Rect surveyed_;  ///< The world x and z that the depth map spans.
};

}  // namespace engine
