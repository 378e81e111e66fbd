// Smooth 2D drawing, for icons, pictures and illustrations. y is up, and lengths are the picture's own units whatever
// its pixels.
//
//     SpritePtr sun = Painted({64, 64}, [](Painter& p) {
//       p.Fill(Path::Circle({32, 32}, 20), Radial({32, 32}, 20, kWhite, colour::kAmber));
//       p.Stroke(Path::Line({{4, 8}, {60, 8}}), 3, colour::kInk);
//     });
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/sprite.h"

namespace content::ui {

using engine::Colour;
using engine::Vec2;

/// An outline of straight steps. Filling closes it.
struct Path {
  std::vector<Vec2> points;
  bool closed = false;

  static Path Line(std::vector<Vec2> points) { return {std::move(points), false}; }
  static Path Polygon(std::vector<Vec2> points) { return {std::move(points), true}; }
  static Path Box(Vec2 min, Vec2 max, float radius = 0.f);
  static Path Circle(Vec2 centre, float radius) { return Ellipse(centre, Vec2{radius}); }
  static Path Ellipse(Vec2 centre, Vec2 radii);
  /// Degrees, anticlockwise from the right.
  static Path Arc(Vec2 centre, float radius, float from, float to);
  /// With a point straight up.
  static Path Star(Vec2 centre, float outer, float inner, int tips = 5);
  static Path Cog(Vec2 centre, float outer, float inner, int teeth);

  /// Every corner cut by a curve that starts that far from it.
  Path Rounded(float radius) const;
  /// One flowing curve that the points steer.
  Path Smoothed() const { return Rounded(1e9f); }
  Path Moved(Vec2 offset) const;
};

/// One colour, or a colour for each point.
struct Paint {
  Paint(Colour colour) : colour(colour) {}
  explicit Paint(std::function<Colour(Vec2)> shade) : shade(std::move(shade)) {}

  Colour colour;
  std::function<Colour(Vec2)> shade;
};

Paint Linear(Vec2 from, Colour first, Vec2 to, Colour last);
/// From one height to another, through evenly spaced colours.
Paint Vertical(float from, float to, std::vector<Colour> colours);
Paint Radial(Vec2 centre, float radius, Colour inner, Colour outer);
/// `base`, lighter and darker by up to `strength` in lumps of that size.
Paint Mottled(const Paint& base, Vec2 lump, float strength);

class Painter {
 public:
  /// Clear to begin with.
  Painter(engine::Int2 pixels, Vec2 size);

  Vec2 Size() const { return size_; }

  void Fill(const Path& path, const Paint& paint);
  /// With round ends and corners.
  void Stroke(const Path& path, float width, const Paint& paint);
  void FillAll(const Paint& paint) { Fill(Path::Box({}, size_), paint); }
  /// A light that fades softly to nothing.
  void Glow(Vec2 centre, Vec2 radii, Colour colour);
  /// Makes what is there clear again.
  void Erase(const Path& path);
  /// Runs `draw` with the origin moved there, scaled and turned anticlockwise. A negative x scale mirrors.
  void At(Vec2 origin, Vec2 scale, float degrees, const std::function<void()>& draw);
  void At(Vec2 origin, float scale, const std::function<void()>& draw) { At(origin, Vec2{scale}, 0.f, draw); }

  engine::Bitmap Finish() const;

 private:
  class Coverage;

  void Blend(const Coverage& coverage, const Paint& paint);

  engine::Int2 pixels_;
  Vec2 size_;
  engine::Mat3 toPixels_;
  std::vector<engine::Vec4> canvas_;  ///< Premultiplied.
};

/// A sprite that is painted when first seen. Keep it, in a static for one, instead of making it for each use.
engine::SpritePtr Painted(Vec2 size, std::function<void(Painter&)> draw, engine::Insets border = {},
                          float maxDensity = 8.f);

}  // namespace content::ui
