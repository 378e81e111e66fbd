/*
 * Turns a widget's rectangle into textured quads. Image::Draw snaps the rectangle, narrows the
 * output with cutting lines for a partial fill, and hands over to DrawWhole, which picks a plain,
 * fitted or sliced drawing. Sprites are looked up at a pixel size that follows from their size on
 * the screen, so the same sprite may be asked for in several sizes.
 */
#include "engine/ui/image.h"

#include "engine/ui/system/quad_writer.h"

namespace engine {
namespace {

constexpr int kLargestPicture = 2048;

/// Exact for icons. Larger pictures go in steps, so that one whose size is animated is not painted in every frame.
Int2 PixelsFor(const Sprite& sprite, float density) {
  const float longest = std::max(sprite.size.x, sprite.size.y);
  const int wanted = Clamp(RoundToInt(longest * std::min(density, sprite.maxDensity)), 1, kLargestPicture);
  // Rounds up to the step: 90 wanted pixels stay 90, 101 become 104 and 300 become 320. The
  // shorter side is scaled along and stays at least 1.
  const int step = wanted <= 96 ? 1 : (wanted <= 256 ? 4 : 32);
  const float rounded = float((wanted + step - 1) / step * step);
  return glm::max(Int2(glm::round(sprite.size * rounded / longest)), 1);
}

Rect Part(const Rect& whole, Vec2 from, Vec2 to) {
  return {whole.min + whole.Size() * from, whole.min + whole.Size() * to};
}

Rect FilledPart(const Rect& rect, Image::FillFrom from, float fill) {
  switch (from) {
    case Image::FillFrom::kRight:
      return Part(rect, {1.f - fill, 0}, {1, 1});
    case Image::FillFrom::kBottom:
      return Part(rect, {0, 0}, {1, fill});
    case Image::FillFrom::kTop:
      return Part(rect, {0, 1.f - fill}, {1, 1});
    default:
      return Part(rect, {0, 0}, {fill, 1});
  }
}

Vec2 ClockHand(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

void Graphic::OnCreate() { Frame().graphic_ = this; }

Widget& Graphic::Frame() const {
  // Adds the widget on first use and remembers it. OnCreate comes through here, so a graphic has a
  // widget from its creation on.
  if (!frame_) frame_ = Owner().GetOrAdd<Widget>();
  return *frame_;
}

void Image::Draw(QuadWriter& out, const Rect& widgetRect) const {
  if (fill_ <= 0.f) return;
  const Rect rect{out.Snapped(widgetRect.min), out.Snapped(widgetRect.max)};
  if (fillFrom == FillFrom::kClockwise || fillFrom == FillFrom::kAnticlockwise) return DrawSector(out, rect);
  if (fill_ < 1.f) {
    const Rect part = FilledPart(rect, fillFrom, fill_);
    // The picture is still laid out over the whole rectangle and only cut, so a changing fill
    // uncovers it rather than squeezing it. Seen from its first point to its second, each line has
    // the visible part on its left.
    out.Cut(part.min, part.min + Vec2{1, 0});
    out.Cut(part.min, part.min - Vec2{0, 1});
    out.Cut(part.max, part.max - Vec2{1, 0});
    out.Cut(part.max, part.max + Vec2{0, 1});
  }
  DrawWhole(out, rect);
}

void Image::DrawSector(QuadWriter& out, const Rect& rect) const {
  const float sweep = std::min(fill_ * fillSweep, 360.f);
  // A sector always runs clockwise from `start`, so an anticlockwise one starts a whole sweep
  // earlier: with a start angle of 0 and a sweep of 90 it runs from -90 to 0.
  const float start = fillFrom == FillFrom::kClockwise ? fillStartAngle : fillStartAngle - sweep;
  // In halves, since only a sector of up to 180 degrees is convex.
  for (const float from : {start, start + sweep * 0.5f}) {
    out.Cut(rect.Centre(), rect.Centre() - ClockHand(from));
    out.Cut(rect.Centre(), rect.Centre() + ClockHand(from + sweep * 0.5f));
    DrawWhole(out, rect);
    // Drops the cuts of this half, which would otherwise also cut the other one.
    out.Uncut();
  }
}

void Image::DrawWhole(QuadWriter& out, const Rect& rect) const {
  if (!sprite) return out.Add(out.Pictures().White().texture, rect, out.Pictures().White().uv, colour);
  // Comes before the divisions by the ratio below, which an empty rectangle would make zero.
  if (rect.Size().x <= 0.f || rect.Size().y <= 0.f) return;
  if (sprite->border.Total() != Vec2{}) return DrawSliced(out, rect);

  const Vec2 ratio = rect.Size() / sprite->size;
  const float scale = fit == Fit::kInside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Atlas::Patch patch = out.Pictures().Find(sprite, PixelsFor(*sprite, scale * out.Density()));
  // The share of each axis that stays. For a 50 by 50 sprite in a 200 by 100 rectangle the ratios
  // are 4 and 2: kInside takes scale 2 and fills the middle half of the rectangle's width, kCover
  // takes 4 and shows the middle half of the picture's height. kStretch uses the scale only to
  // choose the pixel size.
  const Vec2 kept = fit == Fit::kInside ? scale / ratio : ratio / scale;
  const auto middle = [&](const Rect& whole) { return Part(whole, 0.5f - kept * 0.5f, 0.5f + kept * 0.5f); };
  out.Add(patch.texture, fit == Fit::kInside ? middle(rect) : rect, fit == Fit::kCover ? middle(patch.uv) : patch.uv,
          colour);
}

void Image::DrawSliced(QuadWriter& out, const Rect& rect) const {
  const Atlas::Patch patch = out.Pictures().Find(sprite, PixelsFor(*sprite, borderScale * out.Density()));
  const Insets& border = sprite->border;
  // Corners that would overlap shrink, and keep their shape.
  const Vec2 room = rect.Size() / glm::max(border.Total(), 1e-3f);
  // One factor for both axes: borders of 20 and 20 in a width of 30 give 0.75, so each corner is
  // 15 wide and nothing is left between them.
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
  const Rect innerUv = Part(patch.uv, low / sprite->size, 1.f - high / sprite->size);
  const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {patch.uv.min, innerUv.min, innerUv.max, patch.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      out.Add(patch.texture, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
              {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, colour);
    }
  }
}

void RawImage::Draw(QuadWriter& out, const Rect& rect) const { out.Add(texture.get(), rect, uv, colour); }

}  // namespace engine
