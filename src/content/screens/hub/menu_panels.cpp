#include "content/screens/hub/menu_panels.h"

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

Button& AddBackButton(Object& screen, std::string name) {
  return ui::Button(screen, std::move(name), {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
                    {.text = "BACK", .icon = ui::icon::kBack, .sound = button_sound::kBack});
}

Object& AddMenuScreen(MenuActiver& menus, const std::string& name, std::string_view heading,
                      const std::string& backTo) {
  Object& screen = AddScreen(menus, name, heading, backTo);
  AddBackButton(screen, "Close" + name)
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(MenuActiver::kBack));
  return screen;
}

}  // namespace content::screens
