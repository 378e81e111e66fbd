#pragma once

#include <vector>

#include "engine/render/flat_batch.h"
#include "engine/ui/system/atlas.h"
#include "engine/ui/system/widget_walk.h"

namespace engine {

/// Takes a graphic's rectangles, in its widget's own space, into a batch. Masks and fills cut the polygons themselves,
/// so they cost no draw call.
class QuadWriter {
 public:
  explicit QuadWriter(Atlas& atlas) : atlas_(atlas) {}

  /// `density` is the pixels per unit that pictures should be painted with.
  void BeginCanvas(FlatBatch& batch, float density);
  void BeginGraphic(const PlacedGraphic& placed);

  Atlas& Pictures() const { return atlas_; }
  float Density() const { return density_; }
  /// Moves a point onto a pixel corner, unless the widget is turned or scaled.
  Vec2 Snapped(Vec2 point) const;

  /// Keeps only what lies to the left of the way from one point to the other, until Uncut.
  void Cut(Vec2 from, Vec2 to) { clip_.push_back(HalfPlane::LeftOf(from, to, toCanvas_)); }
  void Uncut() { clip_.resize(maskSides_); }
  /// Does nothing without a texture.
  void Add(const Texture* texture, const Rect& area, const Rect& uv, Colour colour);

 private:
  void ClipPolygon(const HalfPlane& side);

  Atlas& atlas_;
  FlatBatch* batch_ = nullptr;
  float density_ = 1.f;
  Affine toCanvas_;
  Colour tint_;
  std::vector<HalfPlane> clip_;
  size_t maskSides_ = 0;
  std::vector<FlatVertex> polygon_, clipped_;
  std::vector<std::uint32_t> fan_;
};

}  // namespace engine
