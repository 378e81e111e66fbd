/*
 * Switches a widget between its wide placement and an upright one as the screen's shape changes.
 * The first OnEnabled records the wide values, and Follow, run on each frame, swaps the two sets
 * when the orientation flips. Apply forces a swap to bring in changed upright values.
 */
#include "engine/ui/upright_place.h"

#include "engine/platform/device.h"

namespace engine {

void UprightPlace::OnEnabled() {
  // Recorded once: enabling it again while upright would otherwise store the upright values as the
  // wide ones.
  if (!known_) {
    const Widget& widget = *Owner().Get<Widget>();
    wideAnchor_ = widget.Anchors();
    widePosition_ = widget.AnchoredPosition();
    wideSize_ = widget.SizeOffset();
    if (const Layout* layout = Owner().Get<Layout>()) {
      wideFlow_ = layout->flow;
      wideColumns_ = layout->columns;
    }
    known_ = true;
    upright_ = false;
  }
  Follow();
}

void UprightPlace::OnFrame() { Follow(); }

void UprightPlace::Apply() {
  if (!known_) return;
  const Int2 screen = ThisDevice().screen;
  upright_ = screen.y <= screen.x;  // The other way, so that Follow places it.
  Follow();
}

void UprightPlace::Follow() {
  const Int2 screen = ThisDevice().screen;
  // A square screen counts as wide.
  const bool upright = screen.y > screen.x;
  if (upright == upright_) return;
  upright_ = upright;
  Widget& widget = *Owner().Get<Widget>();
  if (upright) {
    widget.Place(anchor, position, size);
  } else {
    widget.Place(wideAnchor_, widePosition_, wideSize_);
  }
  Reflow(upright);
  if (!leavesLayout) return;
  widget.ignoresLayout = upright;
  // The parent's layout has to be redone, as this widget has just joined or left it.
  if (Layout* around = Owner().Parent() ? Owner().Parent()->Get<Layout>() : nullptr) around->Invalidate();
}

void UprightPlace::Reflow(bool upright) {
  // With no columns set, the widget's own layout is left alone.
  Layout* layout = columns > 0 ? Owner().Get<Layout>() : nullptr;
  if (!layout) return;
  layout->flow = upright ? Layout::Flow::kGrid : wideFlow_;
  layout->columns = upright ? columns : wideColumns_;
  layout->Invalidate();
}

}  // namespace engine
