#pragma once

#include <memory>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

class QuadWriter;
class Texture;

/// What a widget shows; one to an object. Switching it off hides it and lets fingers through.
class Graphic : public Component {
 public:
  enum class Catch {
    kNothing,
    kPointer,
    /// For a pad that covers the view: it gets what no touchable thing in the world takes, and does not count as
    /// "over the interface".
    kLeftovers,
  };

  Colour colour;
  float alpha = 1.f;  ///< Multiplies the colour's own, for fades that leave the colour alone.
  Catch catches = Catch::kNothing;
  float touchMargin = 0.f;  ///< Units around the rectangle that catch a finger too.

 protected:
  void OnCreate() override;
  Widget& Frame() const;

 private:
  friend class Widget;
  friend class Interface;

  virtual void Draw(QuadWriter& out, const Rect& rect) const = 0;
  virtual void OnResized() {}

  mutable Ref<Widget> frame_;
};

/// A sprite, or without one a plain rectangle, tinted by `colour`.
class Image : public Graphic {
 public:
  /// Where the visible part grows from as the fill rises.
  enum class FillFrom { kLeft, kRight, kBottom, kTop, kClockwise, kAnticlockwise };
  /// How a sprite without a border meets a rectangle of another shape.
  enum class Fit { kStretch, kInside, kCover };

  Image() { catches = Catch::kPointer; }

  SpritePtr sprite;
  Fit fit = Fit::kStretch;
  float borderScale = 1.f;  ///< Enlarges the corners of a sprite with a border.
  FillFrom fillFrom = FillFrom::kLeft;
  float fillStartAngle = 0.f;  ///< For the round fills: degrees clockwise from the top.
  float fillSweep = 360.f;     ///< For the round fills: the degrees that a fill of 1 covers.

  float Fill() const { return fill_; }
  /// Clamped to 0..1; not-a-number gives 0.
  void SetFill(float fill) { fill_ = fill > 0.f ? std::min(fill, 1.f) : 0.f; }

 private:
  void Draw(QuadWriter& out, const Rect& rect) const override;
  void DrawWhole(QuadWriter& out, const Rect& rect) const;
  void DrawSliced(QuadWriter& out, const Rect& rect) const;
  void DrawSector(QuadWriter& out, const Rect& rect) const;

  float fill_ = 1.f;
};

/// Shows a texture, such as the one a camera draws into. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};

 private:
  void Draw(QuadWriter& out, const Rect& rect) const override;
};

}  // namespace engine
