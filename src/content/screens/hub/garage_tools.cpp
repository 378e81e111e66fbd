#include "content/screens/hub/garage_tools.h"

#include "content/screens/hub/menu_panels.h"
#include "engine/scene/scenes.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr char kGarageMenu[] = "Garage";
const Vec2 kToolSize{146, 64};
constexpr float kToolGap = 8.f;
/// Room for eight tools: wide, two columns of four left of the car's arrow; upright, three columns below the car's
/// name plate, above the back button and the car markers.
constexpr int kWideColumns = 2, kWideLines = 4, kUprightColumns = 3, kUprightLines = 3;

float Span(int count, float each) { return float(count) * each + float(count - 1) * kToolGap; }

/// Wide, the car stands between its left arrow and the tools, above its name plate (see AddNamePlate); upright
/// between the wallet and the plate, as in the hub's own room.
constexpr float kArrowRoom = ui::kMargin + 84 + ui::kGap, kAbovePlate = 48 + 92 + ui::kGap;

}  // namespace

Object& AddToolColumn(Object& garageMenu) {
  Object& tools =
      ui::Grid(garageMenu, "Tools",
               {ui::kRight, {-ui::kMargin - 96, 40}, {Span(kWideColumns, kToolSize.x), Span(kWideLines, kToolSize.y)}},
               kToolGap);
  Layout& layout = *tools.Get<Layout>();
  layout.columns = kWideColumns;
  layout.align = {0.5f, 1};
  const float besideTools = ui::kMargin + 96 + Span(kWideColumns, kToolSize.x) + ui::kGap;
  AddCarRoom(garageMenu, ui::Inside({kArrowRoom, kAbovePlate, besideTools, kBelowHeading}),
             ui::Inside({0, kUprightAbovePlate, 0, kUprightBelowWallet}));
  ui::Upright(tools,
              {ui::kBottom,
               {0, ui::kMargin + 76 + 8 + 16 + 8},
               {Span(kUprightColumns, kToolSize.x), Span(kUprightLines, kToolSize.y)}},
              kUprightColumns);
  return tools;
}

Button& AddTool(Object& column, std::string name, std::string_view caption, SpritePtr icon) {
  return ui::Button(column, std::move(name), ui::Sized(kToolSize.x, kToolSize.y),
                    {.text = std::string(caption),
                     .icon = std::move(icon),
                     .tone = ui::Tone::kGlass,
                     .textSize = 18,
                     .sound = button_sound::kOpen});
}

Object& AddToolScreen(MenuActiver& menus, const std::string& name, std::string_view heading) {
  return AddScreen(menus, name, heading, kGarageMenu);
}

void CloseTool(MenuActiver& menus) { menus.OpenMenuByName(kGarageMenu); }

Object& AddGarageTools(Scene& scene, MenuActiver& menus) {
  Object& column = AddToolColumn(menus.Owner().Child(kGarageMenu));
  AddTuningPanel(scene, menus, column);
  AddPartsShop(scene, menus, column);
  AddWheelShop(scene, menus, column);
  AddFlagShop(scene, menus, column);
  AddPaintEditor(scene, menus, column);
  // Their screens are the main menu's panels.
  for (const auto& [screen, caption, icon] :
       {std::tuple{"Upgrades", "UPGRADES", ui::icon::kSpeed}, std::tuple{"Wash", "WASH", ui::icon::kWash}}) {
    AddTool(column, std::string("Open") + screen, caption, icon)
        .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(screen));
  }
  return column;
}

}  // namespace content::screens
