/*
 * Fits screen canvases to the screen, and turns world canvases that face the camera. A canvas with
 * no other canvas above it registers with the Interface when enabled and is fitted at once. Fit
 * works from the current screen at each call.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/device.h"
#include "engine/ui/system/interface.h"
#include "engine/ui/system/world_view.h"

namespace engine {
namespace {

Vec2 ScreenSize() { return glm::max(Vec2(ThisDevice().screen), 1.f); }

}  // namespace

Canvas::Canvas(Space space, int order) : order(order), space_(space) {
  if (!IsInWorld()) size_ = sizeOffset_ = ScreenSize() / ScreenScale();
}

float Canvas::ScreenScale() {
  const Vec2 screen = ScreenSize();
  const Vec2 reference = screen.y > screen.x ? Vec2{kReferenceSize.y, kReferenceSize.x} : kReferenceSize;
  const Vec2 ratio = screen / reference;
  // The smaller ratio lets both reference sides fit: a 2400 by 1080 screen has ratios 1.875 and
  // 1.5, so at 1.5 the canvas is 1600 by 720 units.
  return std::max(std::min(ratio.x, ratio.y), minimumScale_);
}

void Canvas::OnEnabled() {
  Widget::OnEnabled();
  const Object* parent = Owner().Parent();
  if (parent && parent->GetAbove<Canvas>()) return;
  Interface::Get().Add(*this);
  Fit();
}

void Canvas::OnDisabled() {
  Widget::OnDisabled();
  Interface::Get().Remove(*this);
}

void Canvas::Fit() {
  if (IsInWorld()) {
    if (const std::optional<Quat> view = facesCamera ? ViewRotation() : std::nullopt) Owner().SetRotation(*view);
    return;
  }
  const float scale = ScreenScale();
  if (Size() != ScreenSize() / scale) SetSizeOffset(ScreenSize() / scale);
  const Object* parent = Owner().Parent();
  // Divides out the parent's scale, so that the result is still pixels per unit; the floor avoids
  // a division by zero.
  Owner().SetLocalScale(parent ? scale / glm::max(parent->Scale(), 1e-6f) : Vec3{scale});
  Owner().SetPose({ScreenSize() * 0.5f, 0.f}, Quat{});
}

void SafeAreaFitter::OnFrame() {
  const Rect safe = ThisDevice().SafeArea();
  const Anchor anchor{safe.min / ScreenSize(), safe.max / ScreenSize()};
  Widget& widget = *Owner().Get<Widget>();
  if (widget.Anchors() != anchor) widget.Place(anchor, {}, {});
}

}  // namespace engine
