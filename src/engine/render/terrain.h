#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/track_map.h"

namespace engine {

class TerrainGrid;

/// How the ground looks at a spot. Blend the looks of ground types with Lerp, or by weighted sums.
struct GroundLook {
  Colour colour = Rgb(0x7A9A45);
  // How strongly each fine pattern shows, 0..1. They should add up to 1 at most; none is smooth, like asphalt.
  float grass = 0.f;  ///< Tufts and mottling.
  float grit = 0.f;   ///< Clods and pebbles: dirt, gravel; weakly, sand.
  float rock = 0.f;   ///< Slabs and cracks.
  float wet = 0.f;    ///< Shine, in puddles first: mud, the water's edge.

  GroundLook operator+(const GroundLook& o) const {
    return {colour + o.colour, grass + o.grass, grit + o.grit, rock + o.rock, wet + o.wet};
  }
  GroundLook operator*(float f) const { return {colour * f, grass * f, grit * f, rock * f, wet * f}; }
  GroundLook operator-(const GroundLook& o) const { return *this + o * -1.f; }
};

/// Ground made from a square grid of heights, drawn in chunks that coarsen with distance. It reaches from its object's
/// position along +x and +z; the object is neither turned nor scaled. Places are world x and z.
class Terrain : public Renderer {
 public:
  /// The cells along a side must be a multiple of this.
  static constexpr int kChunkCells = 16;

  Terrain();
  ~Terrain() override;

  /// `heights` has (cells + 1)² entries, x running fastest, in metres above the object. Each cell is split from its
  /// corner (x, z) to (x + 1, z + 1), as a HeightField's is.
  void SetHeights(int cells, float cellSize, std::vector<float> heights);
  /// Bakes the look, asking once for each of `resolution`² spots, from several threads at once. A spot a metre is
  /// plenty: borders are roughened and patterns and broad variation added when it is drawn.
  void Paint(int resolution, const std::function<GroundLook(Vec2 place)>& lookAt);
  /// After Paint: a soft blot of shade that shows only beyond the reach of real shadows. One for each tree, moved away
  /// from the sun, grounds a distant forest.
  void AddFarShade(Vec2 place, float radius, float strength = 1.f);

  /// Metres along a side.
  float Size() const;
  /// World height of the surface; beyond the edge, that of the edge.
  float HeightAt(Vec2 place) const;
  Vec3 NormalAt(Vec2 place) const;

  /// Wheel tracks and footprints.
  TrackMap& Tracks() { return tracks_; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  /// The baked look: colour and far sunlight; grass, grit, rock and wet. None before Paint.
  const Texture* ColourMap() const { return colourMap_.get(); }
  const Texture* PatternMap() const { return patternMap_.get(); }

 private:
  Vec2 Corner() const;

  std::unique_ptr<TerrainGrid> grid_;
  std::unique_ptr<Texture> colourMap_;
  std::unique_ptr<Texture> patternMap_;
  TrackMap tracks_;
};

}  // namespace engine
