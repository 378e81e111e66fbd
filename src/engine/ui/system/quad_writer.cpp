/*
 * Turns rectangles into clipped, tinted triangles. BeginCanvas picks the batch and must come
 * before Add; BeginGraphic then sets the transform, tint and mask sides that later calls share.
 * Add maps a rectangle into canvas space, ClipPolygon trims it against one half-plane after
 * another, and what is left goes to the batch.
 */
#include "engine/ui/system/quad_writer.h"

#include "engine/ui/image.h"

namespace engine {

void QuadWriter::BeginCanvas(FlatBatch& batch, float density) {
  batch_ = &batch;
  density_ = density;
}

void QuadWriter::BeginGraphic(const PlacedGraphic& placed) {
  toCanvas_ = placed.toCanvas;
  tint_ = placed.tint.WithAlpha(placed.tint.a * placed.graphic->alpha);
  clip_.assign(placed.clip.begin(), placed.clip.end());
  maskSides_ = clip_.size();
}

Vec2 QuadWriter::Snapped(Vec2 point) const {
  if (toCanvas_.x != Vec2{density_, 0} || toCanvas_.y != Vec2{0, density_}) return point;
  // With density 2 and origin 0, 3.3 is pixel 6.6, which rounds to 7 and comes back as 3.5.
  return (glm::floor(toCanvas_(point) + 0.501f) - toCanvas_.origin) / density_;
}

void QuadWriter::Add(const Texture* texture, const Rect& area, const Rect& uv, Colour colour) {
  const Pixel pixel = ToPixel(colour * tint_);
  if (!texture || pixel.a == 0 || area.max.x <= area.min.x || area.max.y <= area.min.y) return;
  polygon_.assign({{toCanvas_(area.min), uv.min, pixel},
                   {toCanvas_({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, pixel},
                   {toCanvas_(area.max), uv.max, pixel},
                   {toCanvas_({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, pixel}});
  for (const HalfPlane& side : clip_) ClipPolygon(side);
  if (polygon_.size() < 3) return;

  fan_.clear();
  // Half-planes leave a convex polygon convex, so a fan from corner 0 fills it: four corners give
  // 0 1 2 and 0 2 3.
  for (std::uint32_t i = 2; i < polygon_.size(); ++i) fan_.insert(fan_.end(), {0, i - 1, i});
  batch_->Use(texture);
  batch_->AddTriangles(polygon_, fan_);
}

void QuadWriter::ClipPolygon(const HalfPlane& side) {
  clipped_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const FlatVertex &from = polygon_[i], &to = polygon_[(i + 1) % polygon_.size()];
    const float fromDepth = side.Depth(from.position), toDepth = side.Depth(to.position);
    if (fromDepth >= 0.f) clipped_.push_back(from);
    if ((fromDepth >= 0.f) == (toDepth >= 0.f)) continue;
    // The depths lie on different sides of zero, so the divisor can't be zero. Depths 3 and -1
    // cross at t = 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    clipped_.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.colour});
  }
  polygon_.swap(clipped_);
}

}  // namespace engine
