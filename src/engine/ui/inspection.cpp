/*
 * Answers what is shown and what can be touched by walking the graphics that the Interface has
 * placed and by probing screen points. VisibleControls gathers candidates from the graphics first
 * and then drops those that a finger at their centre would miss, using WidgetCentre and
 * WouldReach.
 */
#include "engine/ui/inspection.h"

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool ReachesScreen(const Object& object) {
  const Rect rect = object.Get<Widget>()->ScreenRect();
  const Vec2 screen(ThisDevice().screen);
  // Strict comparisons: a rectangle that only touches the edge of the screen does not reach it.
  return rect.max.x > 0.f && rect.max.y > 0.f && rect.min.x < screen.x && rect.min.y < screen.y;
}

Object* ControlOf(Object* hit) {
  return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler, DragHandler>(hit);
}

}  // namespace

std::optional<Vec2> WidgetCentre(const Object& object) {
  const Widget* widget = object.Get<Widget>();
  if (!widget || !object.GetAbove<Canvas>()) return {};
  const Rect rect = widget->ScreenRect();
  // An empty rectangle stands for no place on the screen, so it must not pass as a centre at 0, 0.
  return rect == Rect{} ? std::nullopt : std::optional(rect.Centre());
}

std::vector<Ref<Text>> VisibleTexts() {
  std::vector<Ref<Text>> texts;
  Interface::Get().VisitGraphics([&](const PlacedGraphic& placed) {
    Text* text = dynamic_cast<Text*>(placed.graphic);
    if (!text || text->Value().empty() || text->alpha * text->colour.a <= 0.f) return;
    if (placed.IsUnclipped() && ReachesScreen(text->Owner())) texts.emplace_back(text);
  });
  return texts;
}

std::vector<Ref<Object>> VisibleControls() {
  std::vector<Ref<Object>> controls;
  Interface::Get().VisitGraphics([&](const PlacedGraphic& placed) {
    if (placed.graphic->catches == Graphic::Catch::kNothing) return;
    const Ref<Object> control = ControlOf(&placed.graphic->Owner());
    // Several graphics, such as a button's panel and its icon, can lead to the same control; it is
    // listed once, where the first of them is drawn.
    if (control && std::ranges::count(controls, control) == 0) controls.push_back(control);
  });
  const Rect screen{{0, 0}, Vec2(ThisDevice().screen)};
  std::erase_if(controls, [&](const Ref<Object>& control) {
    const std::optional<Vec2> centre = WidgetCentre(*control);
    return !centre || !screen.Contains(*centre) || !WouldReach(*centre, *control);
  });
  return controls;
}

bool WouldReach(Vec2 screenPoint, const Object& target) {
  Object* hit = HitTest(screenPoint);
  if (!hit) return false;
  const Object* control = ControlOf(hit);
  // The first test accepts an icon below a target button; the second accepts a target label when
  // the finger hits the panel of the button around it.
  return hit->IsWithin(target) || (control && target.IsWithin(*control));
}

}  // namespace engine
