/*
 * Fits a widget to the device's safe area and covers the strip above it, once, on creation.
 */
#include "game/foundation/ui/screen_setup.h"

#include "engine/platform/device.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

using namespace engine;

void SafeArea::OnCreate() {
  const Rect safe = ThisDevice().SafeArea();
  const Vec2 screen(ThisDevice().screen);
  if (const Ref<Widget> widget = Owner().Get<Widget>(); widget && useSafeArea) {
    // Anchors are shares of the parent, hence the division: with a screen 2000 high, a safe area
    // from 60 to 1900 gives 0.03 and 0.95.
    widget->SetAnchors({safe.min / screen, safe.max / screen, widget->Anchors().pivot});
  }
  if (useSafeAreaTop) CoverTop(safe.max.y / screen.y);
}

void SafeArea::CoverTop(float safeTop) {
  const std::shared_ptr<Template> band = Resources::Load<Template>("SafeAreaTop");
  if (!band) return;
  // The band goes under the canvas, not this widget, which may itself have been shrunk to the safe
  // area.
  Instantiate(*band, &Owner().GetAbove<Canvas>()->Owner()).Get<Widget>()->Place({{0.f, safeTop}, {1.f, 1.f}}, {}, {});
}
