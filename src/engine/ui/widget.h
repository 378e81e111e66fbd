// The rectangle that every part of the interface has. Lengths are canvas units (pixels at 1280x720), y is up.
#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;
class Layout;
class Mask;
class WidgetGroup;

/// What a widget holds on to, as fractions of its parent's rectangle. Where `min` and `max` differ it stretches.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  Vec2 pivot{0.5f};  ///< The point of the widget itself that is its position, and about which it turns and scales.

  /// The same point of the parent and of the widget: At(1, 1) tucks it into the top right corner.
  static Anchor At(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }
  static Anchor Stretched() { return {{0, 0}, {1, 1}}; }
  bool operator==(const Anchor&) const = default;
};

struct Insets {
  float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;

  static constexpr Insets All(float each) { return {each, each, each, each}; }
  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// Makes its object a rectangle inside its parent's. The object's local position is the pivot, so the game may also
/// move, turn and scale a widget through its object; on a screen canvas, world positions are screen pixels.
/// Later siblings are drawn over earlier ones, and children over their parent.
class Widget : public Component {
 public:
  bool ignoresLayout = false;  ///< Keeps its own place inside a Layout.
  float flex = 0.f;            ///< Its share of the room that a row or column has left over.

  const Anchor& Anchors() const { return anchor_; }
  /// Keeps the anchored position and the size offset.
  void SetAnchors(const Anchor& anchor) { Place(anchor, AnchoredPosition(), sizeOffset_); }
  /// The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position) { Place(anchor_, position, sizeOffset_); }
  /// The size on an axis that does not stretch; on one that does, what is added to the span between the anchors.
  Vec2 SizeOffset() const { return sizeOffset_; }
  void SetSizeOffset(Vec2 size) { Place(anchor_, AnchoredPosition(), size); }
  void Place(const Anchor& anchor, Vec2 position, Vec2 sizeOffset);
  /// Covers the parent but for the margins.
  void Stretch(Insets margins = {});

  Vec2 Size() const { return size_; }
  /// In the object's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-anchor_.pivot * size_, (1.f - anchor_.pivot) * size_}; }
  /// The upright box around it in screen pixels. Empty for a widget of a world canvas behind the camera.
  Rect ScreenRect() const;
  /// Where a screen point falls in the object's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Ref<Widget> ParentWidget() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnReparented() override;

  Vec2 sizeOffset_{100.f};
  Vec2 size_{100.f};

 private:
  friend class Graphic;
  friend class Layout;
  friend class Mask;
  friend class WidgetGroup;
  friend class WidgetWalk;

  /// The part of the parent's rectangle between the anchors.
  Rect AnchorSpan() const;
  /// Follows the parent's rectangle.
  void Settle() { Place(anchor_, AnchoredPosition(), sizeOffset_); }
  void SettleChildren();
  void InvalidateParentLayout() const;

  Anchor anchor_;
  Vec2 position_;       ///< Anchored.
  Vec2 settledOrigin_;  ///< The local position that `position_` gave; the game may have moved the object since.
  Ref<Object> settledParent_;

  // What else is on the object, so that drawing and hit tests need not search.
  Ref<Graphic> graphic_;
  Ref<Layout> layout_;
  Ref<Mask> mask_;
  Ref<WidgetGroup> group_;
};

/// A new last child of `parent` with a widget.
Widget& AddWidget(Object& parent, std::string name, const Anchor& anchor = {}, Vec2 position = {},
                  Vec2 sizeOffset = {});

/// Fades or locks its widget and everything below it.
class WidgetGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;    ///< Clear it to lock the controls below.
  bool catchesPointer = true;  ///< Clear it to let fingers through. A group at alpha 0 lets them through anyway.

 private:
  void OnCreate() override;
};

/// Cuts what is below its widget to the widget's rectangle, for the eye and for the finger.
class Mask : public Component {
 public:
  float cornerRadius = 0.f;  ///< Half the size makes a circle.

 private:
  void OnCreate() override;
};

}  // namespace engine
