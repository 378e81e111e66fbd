// The Garage's wheel shop, with the grip of the tyre beside the tyre list.
#include "content/kit/ui/item_icons.h"
#include "content/screens/hub/cart_screen.h"
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "content/vehicles/items/wheel_items.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "engine/ui/image.h"
#include "game/customisation/cart_shop.h"
#include "game/customisation/changable_wheel.h"
#include "game/customisation/grip_bars.h"
#include "game/foundation/ui/menus.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;

namespace content::screens {
namespace {

// Builds the garage's wheel screen and wires it to the car on show. AddWheelShop gathers prices
// and pictures for the four lists, has AddCartShop turn them into tabs, and then calls the two
// helpers that work on the resulting items in shop._contents, so they must come after it. A list's
// number is also its WheelPart value: captions, part names, costs, icons and contents are all
// indexed by it and have to keep the same order. Later changes arrive through callbacks, when the
// car changes, a tab opens or a tyre is clicked.
constexpr std::array<const char*, 4> kCaptions{"TYRE", "RIM", "LETTERING", "COVER"};
/// A ground's line of the grip bars while upright, two to a line.
const Vec2 kUprightGround{180, 28};
// Indexed by the GroundType value, so the order must be that of the enumeration. GroundNamed turns
// a position back into a value: "Sand" is found at 3 and becomes GroundType(3).
constexpr const char* kGroundNames[Qz::kGroundTypeCount] = {"Default", "Asphalt", "Ground", "Sand", "Gravel",
                                                            "Dirt",    "Desert",  "Mud",    "Water"};

/// Item 0 is the stock tyre or rim, which differs by car: its picture follows the car on show. Every stock design is
/// also one of the catalogue's items after 0, whose picture it borrows.
void ShowStockItems(WheelCustomManager& shop, const std::vector<CartList>& lists) {
  // The callback outlives AddWheelShop, whose lists are local, so it holds its own copy of them,
  // while the shop is captured by reference.
  CarManager::OnCarChanged.Bind(
      shop, [&shop, catalogue = ChangableWheelData::GetOrCreateInstance(), lists](Object& car) {
        const Ref<ChangableWheelParameters> look = car.GetBelow<ChangableWheelParameters>(Include::kInactiveToo);
        if (!look || !look->wheelData) return;
        const auto show = [&shop, &lists](WheelPart part, const auto& designs, const auto& stock) {
          // The search starts after item 0, which is the stock entry itself. A stock tread found
          // at index 3 gives item 0 the picture icons[3]; if there is no match, item 0 keeps the
          // picture it had.
          const auto design = std::find(designs.begin() + 1, designs.end(), stock);
          if (design == designs.end()) return;
          Object& item0 = shop._contents.at(int(part))->Child(0);
          item0.Child(cart_layout::kItemPicture).Get<Image>()->sprite =
              lists.at(int(part)).icons.at(size_t(design - designs.begin()));
        };
        show(WheelPart::tire, catalogue->tireTreads, look->wheelData->tireTreads.front());
        show(WheelPart::rim, catalogue->rimMeshes, look->wheelData->rimMeshes.front());
      });
}

// The match is exact, including case, because the names in shops.json are compared with
// kGroundNames as they are.
Qz::GroundType GroundNamed(const Table& name) {
  const auto found = std::ranges::find(kGroundNames, name.String());
  if (found == std::end(kGroundNames)) name.Reject("no such ground");
  return Qz::GroundType(found - std::begin(kGroundNames));
}

void AddGripBars(Scene& scene, Object& screen, MenuActiver& tabs, WheelCustomManager& shop) {
  const std::vector<Table> grounds = Table::Load("shops.json")["gripBars"].Items();
  // Each ground adds 40 to the height, its 32 high row and a gap of 8; the 60 covers the insets of
  // 48 and 12. Nine grounds make 420.
  Object& panel =
      ui::Panel(screen, "GripBars", {ui::kLeft, {ui::kMargin, 70}, {300, 60 + 40.f * float(grounds.size())}},
                ui::colour::kGlass, 16);
  // Upright, below the cart, the grounds stand in two columns beside the heading.
  const int uprightLines = (int(grounds.size()) + 1) / 2;
  // Halving rounds up, so an odd last ground still gets a line: nine grounds take 5 lines, and 5 *
  // 28 + 4 * 6 + 16 gives a height of 180.
  ui::Upright(panel, {ui::kTop,
                      {0, -kUprightCartBottom - 8},
                      {462, float(uprightLines) * kUprightGround.y + float(uprightLines - 1) * 6 + 16}});
  Object& heading =
      ui::Label(panel, "Heading", {ui::kAlongTop, {0, -8}, {-24, 36}}, "GRIP", {.size = 22, .font = Font::kBlack})
          .Owner();
  ui::Upright(heading, {ui::kLeft, {16, 0}, {60, 36}});
  WheelCustomUI& bars = panel.Add<WheelCustomUI>();
  // Only root objects are examined, not their children. Should several carry a CarManager, the
  // last one is kept.
  for (Object* root : scene.Roots()) {
    if (const Ref<CarManager> browser = root->Get<CarManager>()) bars.carBrowser = browser;
  }
  bars.TireGoodness = Gradient::Even({ui::colour::kRed, ui::colour::kAmber, ui::colour::kGreen});
  Object& rows = ui::Column(panel, "Grounds", ui::Inside({16, 12, 16, 48}), 8);
  ui::Upright(rows, ui::Inside({84, 8, 16, 8}), 2);
  for (const Table& name : grounds) {
    const Qz::GroundType ground = GroundNamed(name);
    Object& row = ui::Group(rows, kGroundNames[int(ground)], ui::Sized(268, 32));
    ui::Upright(row, ui::Sized(kUprightGround.x, kUprightGround.y));
    std::string caption = kGroundNames[int(ground)];
    std::ranges::transform(caption, caption.begin(), ::toupper);
    Object& label =
        ui::Label(row, "Caption", {ui::kLeft, {0, 0}, {100, 30}}, caption, {.size = 16, .align = ui::kAlignLeft})
            .Owner();
    ui::Upright(label, {ui::kLeft, {0, 0}, {72, 28}});
    Image& fill = ui::Bar(row, "Bar", {ui::kRight, {0, 0}, {160, 16}});
    // The image kept in CustomPreset is the fill, so the upright layout goes to its parent, the
    // bar as a whole.
    ui::Upright(*fill.Owner().Parent(), {ui::kRight, {0, 0}, {100, 16}});
    bars.CustomPreset.push_back({ground, fill});
  }
  Object& tyres = *shop._contents.at(int(WheelPart::tire));
  for (int item = 0; item < tyres.ChildCount(); ++item) {
    WheelCustomItem& treadItem = tyres.Child(item).Add<WheelCustomItem>();
    // The child's position serves as the tread number, with 0 for the stock tyre, so the items
    // must stay in catalogue order.
    treadItem.tread = item;
    bars.items.emplace_back(treadItem);
    tyres.Child(item).Get<Button>()->clicked.Bind(bars, [&bars, &treadItem] { bars.WheelChanged(treadItem); });
  }
  // Beside the tyres, the car stands between the bars and the cart (upright, where the cart's room leaves it, behind
  // the bars); first of the screen's rooms, so that it wins while it is shown.
  constexpr float kGripBarsWidth = 300;
  Object& room = AddCarRoom(screen,
                            ui::Inside({ui::kMargin + kGripBarsWidth + ui::kGap, kAboveShopTabs,
                                        ui::kMargin + kCartWidth + ui::kGap, kBelowHeading}),
                            ui::Inside({0, kUprightAboveShopTabs, 0, kUprightCartBottom + ui::kGap}));
  // AddShopCarRoom has already run for this screen, so this later room must be moved ahead of its
  // siblings.
  room.SetSiblingIndex(0);
  // Bars and room switch together, so the narrower space for the car applies only while the bars
  // fill part of the screen. The comparison is with the list's name "Tire", not its caption
  // "TYRE".
  tabs.OnMenuChanged.Bind(panel, [&panel, &room](const std::string& list) {
    panel.SetActive(list == "Tire");
    room.SetActive(list == "Tire");
  });
}

}  // namespace

// Pictures the first `count` designs of one list, item i showing catalogue entry i. The at() calls
// throw if `count` exceeds the catalogue.
std::vector<SpritePtr> WheelItemIcons(int list, int count) {
  const ChangableWheelData& catalogue = *ChangableWheelData::GetOrCreateInstance();
  std::vector<SpritePtr> icons;
  for (int item = 0; item < count; ++item) {
    switch (WheelPart(list)) {
      case WheelPart::tire:
        icons.push_back(ui::picture::OfMeshes({{catalogue.tireTreads.at(item)}, {catalogue.smallMesh}}, 60, 15));
        break;
      case WheelPart::rim:
        icons.push_back(ui::picture::OfMeshes({{catalogue.rimMeshes.at(item)}}, 85, 5));
        break;
      case WheelPart::worded:
        icons.push_back(ui::picture::TyreWall(catalogue.tireDiffuseMaps.at(item)));
        break;
      case WheelPart::cover:
        icons.push_back(ui::picture::RimCover(catalogue.rimCovers.at(item)));
        break;
    }
  }
  return icons;
}

void AddWheelShop(Scene& scene, MenuActiver& menus, Object& column) {
  Object& screen = AddToolScreen(menus, "Wheels", "WHEELS");
  WheelCustomManager& shop = scene.Add("Wheel Shop").Add<WheelCustomManager>();
  const Table prices = Table::Load("shops.json")["wheels"];
  std::vector<CartList> lists;
  for (int list = 0; list < int(kCaptions.size()); ++list) {
    const std::string& name = shop._partNames[list];
    // The number of prices under the part's name decides how many items are pictured: six prices
    // give icons 0 to 5, stock included. The cost entry is pushed first because the next line
    // counts from it.
    shop._itemCosts.push_back({name, prices[name].Ints()});
    lists.push_back({kCaptions[list], WheelItemIcons(list, int(shop._itemCosts.back().itemCosts.size()))});
  }
  MenuActiver& tabs = AddCartShop(screen, shop, menus, lists);
  AddShopCarRoom(screen);
  ShowStockItems(shop, lists);
  AddGripBars(scene, screen, tabs, shop);
  // A count of 1 draws just tread 0, which becomes the tool button's picture.
  Button& tool = AddTool(column, "OpenWheels", "WHEELS", WheelItemIcons(int(WheelPart::tire), 1).front());
  shop._thisMenuButton = tool;
  tool.clicked.Bind(shop, [&shop, &tabs, &menus] { OpenCartShop(shop, tabs, menus, "Wheels"); });
}

}  // namespace content::screens
