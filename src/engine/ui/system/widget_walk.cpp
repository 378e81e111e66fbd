/*
 * Walks a canvas's objects depth first and hands the visitor each running graphic with its final
 * transform, tint and clip sides. Enter applies a widget's group, press effect, graphic and mask,
 * in that order, and Visit passes the result down to the children. The inherited state is copied
 * for each branch, while the clip sides sit in one shared list that Visit cuts back on the way
 * out. PlacedGraphic then answers hit and visibility questions in the space the transform maps to.
 */
#include "engine/ui/system/widget_walk.h"

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kFadedOut = 0.002f;
constexpr int kStepsPerCorner = 10;

Affine LocalTransform(const Object& object) {
  const Mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec3 scale = object.LocalScale();
  // Drops the depth of the turned axes, so a widget turned 60 degrees about its upright axis
  // appears half as wide.
  return {Vec2(turn[0]) * scale.x, Vec2(turn[1]) * scale.y, Vec2(object.LocalPosition())};
}

// The centre stays put: for a centre of 10 and a scale of 0.9 the origin is 1, and 10 * 0.9 + 1 is
// 10 again.
Affine ScaleAbout(Vec2 centre, float scale) { return {{scale, 0}, {0, scale}, centre * (1.f - scale)}; }

// Anticlockwise from the top right. AddClip relies on this order to match corners with angles.
std::array<Vec2, 4> Corners(const Rect& r) { return {r.max, {r.min.x, r.max.y}, r.min, {r.max.x, r.min.y}}; }

}  // namespace

HalfPlane HalfPlane::LeftOf(Vec2 from, Vec2 to, const Affine& space) {
  // A mirroring transform swaps left and right, which the determinant's sign undoes. The normal
  // isn't brought to length 1, so a depth is good for its sign and for ratios, not as a distance.
  const Vec2 along = space.Direction(to - from) * Sign(space.Determinant());
  const Vec2 normal{-along.y, along.x};
  return {normal, glm::dot(normal, space(from))};
}

bool PlacedGraphic::Catches(Vec2 point) const {
  if (!touchable || graphic->catches == Graphic::Catch::kNothing) return false;
  // A negative inset grows the rectangle by the touch margin. It is tested in the widget's space,
  // the clip sides in the canvas's.
  const Rect area = Insets::All(-graphic->touchMargin).Shrink(rect);
  return area.Contains(toCanvas.Undo(point)) &&
         std::ranges::all_of(clip, [&](const HalfPlane& side) { return side.Depth(point) >= 0.f; });
}

bool PlacedGraphic::Covers(Vec2 point) const { return rect.Contains(toCanvas.Undo(point)); }

bool PlacedGraphic::IsUnclipped() const {
  // Tests one side at a time, so passing doesn't prove that a single point lies within all of
  // them.
  return std::ranges::all_of(clip, [&](const HalfPlane& side) {
    return std::ranges::any_of(Corners(rect), [&](Vec2 corner) { return side.Depth(toCanvas(corner)) > 0.f; });
  });
}

Rect PlacedGraphic::CanvasBox() const {
  Rect box{toCanvas(rect.min), toCanvas(rect.min)};
  for (const Vec2& corner : Corners(rect)) {
    box.min = glm::min(box.min, toCanvas(corner));
    box.max = glm::max(box.max, toCanvas(corner));
  }
  return box;
}

void WidgetWalk::Run(const Canvas& canvas, Purpose purpose, const Visitor& visitor) {
  purpose_ = purpose;
  visitor_ = &visitor;
  clip_.clear();
  Inherited root;
  if (!canvas.IsInWorld()) {
    const float scale = Canvas::ScreenScale();
    // Puts the origin of a screen canvas at the middle of the screen. A world canvas keeps its own
    // units.
    root.toCanvas = {{scale, 0}, {0, scale}, Vec2(ThisDevice().screen) * 0.5f};
  }
  Visit(canvas.Owner(), root);
}

void WidgetWalk::Visit(const Object& object, Inherited state) {
  const size_t outerClip = clip_.size();
  if (const Widget* widget = object.Get<Widget>()) Enter(*widget, state);
  // Once faded out, the whole branch is skipped, for touches as well as for drawing.
  if (state.tint.a > kFadedOut) {
    for (const Object* child : object.Children()) {
      if (child->IsActive()) Visit(*child, {state.toCanvas * LocalTransform(*child), state.tint, state.touchable});
    }
  }
  clip_.resize(outerClip);
}

void WidgetWalk::Enter(const Widget& widget, Inherited& state) {
  const Rect rect = widget.LocalRect();
  if (const WidgetGroup* group = widget.group_; group && group->IsRunning()) {
    // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25.
    state.tint.a *= Clamp01(group->alpha);
    state.touchable &= group->catchesPointer;
  }
  if (state.tint.a <= kFadedOut) return;

  if (const Control* control = purpose_ == Purpose::kDrawing ? widget.Owner().Get<Control>().Get() : nullptr) {
    const float depth = control->PressDepth();
    state.tint = state.tint * (control->interactable ? Lerp(kWhite, control->pressedTint, depth) : control->lockedTint);
    if (depth > 0.f)
      state.toCanvas = state.toCanvas * ScaleAbout(rect.Centre(), Lerp(1.f, control->pressedScale, depth));
  }
  if (Graphic* graphic = widget.graphic_; graphic && graphic->IsRunning()) {
    (*visitor_)({graphic, rect, state.toCanvas, state.tint, state.touchable, clip_});
  }
  // Comes after the visitor, so a mask clips the children but not the graphic of its own widget.
  if (const Mask* mask = widget.mask_; mask && mask->IsRunning()) AddClip(rect, mask->cornerRadius, state.toCanvas);
}

void WidgetWalk::AddClip(const Rect& rect, float cornerRadius, const Affine& toCanvas) {
  // At most half the shorter side: 80 on a 100 by 40 rectangle becomes 20.
  const float radius = Clamp(cornerRadius, 0.f, std::min(rect.Size().x, rect.Size().y) * 0.5f);
  const int steps = radius > 0.f ? kStepsPerCorner : 1;
  const std::array<Vec2, 4> centres = Corners(Insets::All(radius).Shrink(rect));
  // Tangents all round the outline.
  for (int i = 0; i < 4 * steps; ++i) {
    // Square corners need one step each, which gives the four sides. Rounded ones take ten, so 40
    // tangents 9 degrees apart. Going round anticlockwise keeps the inside on the left, as LeftOf
    // expects.
    const float angle = float(i) * kPi * 0.5f / float(steps);
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    const Vec2 point = centres[size_t(i / steps)] + outward * radius;
    clip_.push_back(HalfPlane::LeftOf(point, point + Vec2{-outward.y, outward.x}, toCanvas));
  }
}

}  // namespace engine
