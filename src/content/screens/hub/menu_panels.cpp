/*
 * Shared pieces for the hub's menu screens. A screen is a hidden group under the MenuActiver plus
 * an entry that ties its name to the object and to the menu behind it; buttons then open it by
 * that name, so the strings must match.
 */
#include "content/screens/hub/menu_panels.h"

#include <array>

#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {

Object& AddScreen(MenuActiver& menus, const std::string& name, std::string_view heading, const std::string& backTo) {
  Object& screen = ui::Group(menus.Owner(), name, ui::Inside().Hidden());
  menus._menu.push_back({name, backTo, screen});
  ui::Title(screen, "Heading", {ui::kTop, {0, -96}, {500, 50}}, heading);
  return screen;
}

Object& AddCarRoom(Object& screen, const ui::Place& wide, const ui::Place& upright) {
  // Every room bears the same name, by which the hub's walk through the menus' children finds it.
  Object& room = ui::Group(screen, kCarRoom, wide);
  ui::Upright(room, upright);
  return room;
}

ui::Place PlayerPlace(int slot) {
  // Narrow enough for the smallest upright screen: the name shrinks rather than push the others off.
  constexpr std::array<float, 3> kWidths{176, 134, 134};
  constexpr float kGapBetween = 8.f;
  float x = ui::kMargin;
  // Slot 2 starts 176 + 8 + 134 + 8 = 326 right of the margin. A slot outside 0 to 2 throws from
  // at().
  for (int before = 0; before < slot; ++before) x += kWidths.at(before) + kGapBetween;
  return {ui::kTopLeft, {x, -92}, {kWidths.at(slot), 44}};
}

Button& AddBackButton(Object& screen, std::string name) {
  return ui::Button(screen, std::move(name), {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
                    {.text = "BACK", .icon = ui::icon::kBack, .sound = button_sound::kBack});
}

Object& AddMenuScreen(MenuActiver& menus, const std::string& name, std::string_view heading,
                      const std::string& backTo) {
  Object& screen = AddScreen(menus, name, heading, backTo);
  // Asks for kBack, not backTo: the destination stays in the screen's entry alone.
  AddBackButton(screen, "Close" + name)
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(MenuActiver::kBack));
  return screen;
}

}  // namespace content::screens
