/*
 * Keeps each widget's rectangle in step with its parent's. Every change ends in Place, which
 * derives the size and the object's local position from the anchors and, when the local rectangle
 * came out different, settles the children, so that a resize travels down the tree. Layouts are
 * only marked invalid on the way. The screen conversions at the end read the settled rectangle and
 * change nothing.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/system/world_view.h"

namespace engine {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

bool IsOnWorldCanvas(const Object& object) {
  const Canvas* canvas = object.GetAbove<Canvas>();
  return canvas && canvas->IsInWorld();
}

}  // namespace

Ref<Widget> Widget::ParentWidget() const {
  const Object* parent = Owner().Parent();
  return parent ? parent->Get<Widget>() : nullptr;
}

Rect Widget::AnchorSpan() const {
  const Widget* parent = ParentWidget();
  if (!parent) return {};
  return {PointIn(parent->LocalRect(), anchor_.min), PointIn(parent->LocalRect(), anchor_.max)};
}

// Under the same parent, whatever the game has moved the object by since the last Place counts as
// part of the position: settled at x 100 from a position of 10 and now found at 130, it gives 40.
// Under a new parent the offset is measured afresh from that parent's anchors, so a reparented
// widget keeps its local position.
Vec2 Widget::AnchoredPosition() const {
  const Vec2 origin(Owner().LocalPosition());
  if (Owner().Parent() == settledParent_) return position_ + (origin - settledOrigin_);
  return origin - PointIn(AnchorSpan(), anchor_.pivot);
}

void Widget::Place(const Anchor& anchor, Vec2 position, Vec2 sizeOffset) {
  const Rect before = LocalRect();
  anchor_ = anchor;
  position_ = position;
  sizeOffset_ = sizeOffset;

  const Rect span = AnchorSpan();
  size_ = glm::max(span.Size() + sizeOffset_, 0.f);
  settledOrigin_ = PointIn(span, anchor_.pivot) + position_;
  settledParent_ = Owner().Parent();
  Owner().SetLocalPosition({settledOrigin_, Owner().LocalPosition().z});
  // A mere move stops here, since children live in the object's own space and go along with it. A
  // new pivot does not stop, even at the same size, because it shifts the local rectangle.
  if (LocalRect() == before) return;

  SettleChildren();
  InvalidateParentLayout();
  if (layout_) layout_->Invalidate();
  if (graphic_) graphic_->OnResized();
}

void Widget::Stretch(Insets margins) {
  // The position moves the centre by half the difference of the margins: left 30 and right 10 in a
  // parent 200 wide give a width of 160 and a centre 10 to the right.
  Place(Anchor::Stretched(), Vec2{margins.left - margins.right, margins.bottom - margins.top} * 0.5f, -margins.Total());
}

void Widget::SettleChildren() {
  for (Object* child : Owner().Children()) {
    if (Widget* widget = child->Get<Widget>()) widget->Settle();
  }
}

void Widget::InvalidateParentLayout() const {
  const Widget* parent = ParentWidget();
  if (parent && parent->layout_) parent->layout_->Invalidate();
}

Rect Widget::ScreenRect() const {
  const bool inWorld = IsOnWorldCanvas(Owner());
  Bounds bounds;
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec3 point = Owner().PointToWorld({PointIn(LocalRect(), corner), 0.f});
    const std::optional<Vec2> onScreen = inWorld ? ProjectToScreen(point) : Vec2(point);
    if (!onScreen) return {};
    bounds.Include(Vec3{*onScreen, 0.f});
  }
  return {Vec2(bounds.min), Vec2(bounds.max)};
}

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
  const std::optional<Ray> ray = IsOnWorldCanvas(Owner()) ? RayThrough(screenPoint) : Ray{{screenPoint, -1e4f}};
  const std::optional<PlaneHit> hit = ray ? MeetPlane(*ray, Owner()) : std::nullopt;
  return hit ? hit->point : Vec2{};
}

void Widget::OnEnabled() {
  Settle();
  InvalidateParentLayout();
}

void Widget::OnDisabled() { InvalidateParentLayout(); }

void Widget::OnReparented() { Settle(); }

Widget& AddWidget(Object& parent, std::string name, const Anchor& anchor, Vec2 position, Vec2 sizeOffset) {
  Widget& widget = parent.AddChild(std::move(name)).Add<Widget>();
  widget.Place(anchor, position, sizeOffset);
  return widget;
}

void WidgetGroup::OnCreate() { Owner().GetOrAdd<Widget>().group_ = this; }

void Mask::OnCreate() { Owner().GetOrAdd<Widget>().mask_ = this; }

}  // namespace engine
