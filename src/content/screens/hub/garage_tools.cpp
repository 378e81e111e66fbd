#include "content/screens/hub/garage_tools.h"

#include "engine/scene/scenes.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr char kGarageMenu[] = "Garage";
const Vec2 kToolSize{150, 64};

}  // namespace

Object& AddToolColumn(Object& garageMenu) {
  return ui::Column(garageMenu, "Tools", {ui::kRight, {-ui::kMargin - 100, 40}, {kToolSize.x, 6 * kToolSize.y + 5 * 8}},
                    8);
}

Button& AddTool(Object& column, std::string name, std::string_view caption, SpritePtr icon) {
  return ui::Button(column, std::move(name), ui::Sized(kToolSize.x, kToolSize.y),
                    {.text = std::string(caption),
                     .icon = std::move(icon),
                     .tone = ui::Tone::kGlass,
                     .textSize = 18,
                     .sound = button_sound::kOpen});
}

Object& AddToolScreen(MenuActiver& menus, std::string name, std::string_view heading) {
  Object& screen = ui::Group(menus.Owner(), name, ui::Inside().Hidden());
  menus._menu.push_back({name, kGarageMenu, screen});
  ui::Title(screen, "Heading", {ui::kTop, {0, -96}, {500, 50}}, heading);
  // The name plate belongs to the Garage menu's view of the car.
  if (Ref<Object> plate = menus.Owner().FindChild("NamePlate")) {
    menus.OnMenuChanged.Bind(screen, [plate, &menus](const std::string&) {
      const bool tool = std::ranges::any_of(menus._menu, [&menus](const MenuActiver::UIMenu& menu) {
        return menu._menuName == menus.menuName && menu._backMenuName == kGarageMenu;
      });
      plate->SetActive(!tool);
    });
  }
  return screen;
}

void CloseTool(MenuActiver& menus) { menus.OpenMenuByName(kGarageMenu); }

Object& AddGarageTools(Scene& scene, MenuActiver& menus) {
  Object& column = AddToolColumn(menus.Owner().Child(kGarageMenu));
  AddTuningPanel(scene, menus, column);
  AddPartsShop(scene, menus, column);
  AddWheelShop(scene, menus, column);
  AddFlagShop(scene, menus, column);
  // Their screens are the main menu's panels.
  for (const auto& [screen, caption, icon] :
       {std::tuple{"Upgrades", "UPGRADES", ui::icon::kSpeed}, std::tuple{"Wash", "WASH", ui::icon::kWash}}) {
    AddTool(column, std::string("Open") + screen, caption, icon)
        .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(screen));
  }
  return column;
}

}  // namespace content::screens
