#pragma once

#include <span>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Canvas;

/// A flat transform.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin;

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// Not finite for a transform that flattens.
  Vec2 Undo(Vec2 point) const {
    const Vec2 d = point - origin;
    return Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / Determinant();
  }
};

/// One side of a line.
struct HalfPlane {
  Vec2 normal;
  float offset;

  /// What lies to the left on the way from one point to the other, both given in the space that `space` maps from.
  static HalfPlane LeftOf(Vec2 from, Vec2 to, const Affine& space);
  /// Negative outside.
  float Depth(Vec2 point) const { return glm::dot(normal, point) - offset; }
};

/// A graphic with all that the widgets above it do to it.
struct PlacedGraphic {
  Graphic* graphic;
  Rect rect;
  Affine toCanvas;  ///< To screen pixels, or to the units of a world canvas.
  Colour tint;
  bool touchable;
  std::span<const HalfPlane> clip;  ///< In the space that `toCanvas` maps to.

  /// Whether a finger at the point lands on it, its touch margin included.
  bool Catches(Vec2 point) const;
  /// Whether the point lies on the graphic itself, not only in its touch margin.
  bool Covers(Vec2 point) const;
  /// Whether its box reaches into the masks.
  bool IsUnclipped() const;
  /// The upright box round it where `toCanvas` puts it.
  Rect CanvasBox() const;
};

/// Goes through the graphics of a canvas in the order they are drawn.
class WidgetWalk {
 public:
  /// A pressed control is drawn smaller than it is for the finger.
  enum class Purpose { kDrawing, kTouching };
  using Visitor = std::function<void(const PlacedGraphic&)>;

  /// The visitor must not change the tree.
  void Run(const Canvas& canvas, Purpose purpose, const Visitor& visitor);

 private:
  struct Inherited {
    Affine toCanvas;
    Colour tint;
    bool touchable = true;
  };

  void Visit(const Object& object, Inherited state);
  void Enter(const Widget& widget, Inherited& state);
  void AddClip(const Rect& rect, float cornerRadius, const Affine& toCanvas);

  Purpose purpose_ = Purpose::kDrawing;
  const Visitor* visitor_ = nullptr;
  std::vector<HalfPlane> clip_;
};

}  // namespace engine
