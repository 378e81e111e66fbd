/*
 * Builds the shared shop layout and wires it to a CartShop, which receives references to the parts
 * it has to change. AddCartShop makes a tab and a hidden row of items for each list, then the
 * cart, then the way back to the hub's menus. A list's position ties everything together: the same
 * index picks its name in `_partNames`, its items in `_contents` and its cart row in
 * `_chartItems`. Two menu switchers are at work, the hub's for whole screens and one on this
 * screen for its lists. OpenCartShop comes later, when a tool's button is tapped, and needs the
 * lists already built.
 */
#include "content/screens/hub/cart_screen.h"

#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "engine/ui/scroll_view.h"
#include "game/customisation/cart_shop.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

const Vec2 kItemSize{112, 116};
constexpr float kItemsLeft = ui::kMargin + 190 + ui::kGap;
constexpr float kItemsWidth = 680;
const Vec2 kCartSize{330, 430};
/// Upright, the cart stands as wide as the screen below the wallet, as short as it can be: two rows show at a time
/// and the two ways to pay stand side by side. The lists and their items stand across the bottom, above the back
/// button.
constexpr float kUprightCartWidth = 462, kUprightRowsHeight = 102, kUprightPayWidth = (kUprightCartWidth - 40) / 2;
// The pay buttons stand on top of the clear button: 12 of margin, its height of 48 and a gap of 8
// put them 68 above the cart's bottom.
constexpr float kUprightHeading = 48, kUprightBelow = 48, kUprightPayAt = 12 + kUprightBelow + 8;
constexpr float kUprightCartAt = 316;  ///< Below the wallet.
// Adds up to 286 high: heading 48, rows 102 (two of 48 with 6 between), gap 8, pay buttons 60, and
// the 68 below them. A change to a row's height or to the list's gap has to be carried into
// kUprightRowsHeight by hand.
const Vec2 kUprightCartSize{kUprightCartWidth, kUprightHeading + kUprightRowsHeight + 8 + 60 + kUprightPayAt};
constexpr float kUprightItemsAt = ui::kMargin + 76 + ui::kGap, kUprightTabsAt = kUprightItemsAt + 116 + ui::kGap;

// The badges and the price are made for every item, the price with no text; this function leaves
// it to the shop to set them.
Object& AddItem(Object& row, int index, const SpritePtr& icon) {
  Object& item = ui::Button(row, fmt::format("Item{}", index), ui::Sized(kItemSize.x, kItemSize.y),
                            {.tone = ui::Tone::kNeutral, .sound = button_sound::kSelect})
                     .Owner();
  // A lighter well than a panel's, for the dark parts (tyres, bumpers, black poles) to stand out on.
  ui::Shape(item, "Well", ui::Inside(6), ui::shape::Box(10), ui::colour::kSlate);
  // The deeper inset at the bottom, 26, leaves room for the price line.
  ui::Picture(item, "Picture", ui::Inside({10, 26, 10, 8}), icon);
  Object& lock =
      ui::Shape(item, "Lock", {ui::kTopRight, {-6, -6}, {30, 30}}, ui::shape::Disc(), ui::colour::kPanel).Owner();
  ui::Picture(lock, "Icon", ui::Inside(5), ui::icon::kLock, ui::colour::kAmber);
  Object& mark =
      ui::Shape(item, "Selected", {ui::kTopLeft, {6, -6}, {30, 30}}, ui::shape::Disc(), ui::colour::kGreen).Owner();
  ui::Picture(mark, "Icon", ui::Inside(5), ui::icon::kCheck, ui::colour::kText);
  ui::Label(item, "Price", {ui::kAlongBottom, {0, 4}, {-12, 24}}, "", {.size = 18, .font = Font::kBlack});
  return item;
}

// The parts are placed from the right edge: the remove button takes 4 to 48, the price 54 to 118,
// the coin 118 to 142. The caption therefore stops 150 short of that edge; widening any of them
// means moving those to its left.
Object& AddRow(Object& rows, const std::string& caption) {
  Object& row = ui::Panel(rows, "Row", ui::Sized(kCartSize.x - 32, 48), ui::colour::kCard, 10);
  ui::Shape(row, "Mark", {ui::kLeft, {6, 0}, {5, 30}}, ui::shape::Box(2), ui::colour::kAmber);
  ui::Label(row, "Caption", ui::Inside({16, 0, 150, 0}), caption, {.size = 17, .align = ui::kAlignLeft});
  ui::Picture(row, "Currency", {ui::kRight, {-118, 0}, {24, 24}}, ui::picture::Coin());
  ui::Label(row, "Price", {ui::kRight, {-54, 0}, {64, 30}}, "",
            {.size = 18, .font = Font::kBlack, .align = ui::kAlignRight});
  ui::Button(row, "Remove", {ui::kRight, {-4, 0}, {44, 44}},
             {.icon = ui::icon::kDelete, .tone = ui::Tone::kDanger, .round = true, .sound = button_sound::kRemove});
  return row;
}

// `amount` is an output: it is pointed at the total's label, so that the caller can rename it and
// hand it to the shop. `y` counts from the cart's bottom and applies to the wide layout only,
// `upright` to the other.
Button& AddPayButton(Object& cart, std::string name, float y, ui::Tone tone, SpritePtr currency, Text*& amount,
                     const ui::Place& upright) {
  Button& button = ui::Button(cart, std::move(name), {ui::kBottom, {0, y}, {kCartSize.x - 32, 60}},
                              {.tone = tone, .sound = ui::kSilent});
  ui::Upright(button.Owner(), upright);
  ui::Label(button.Owner(), "Caption", {ui::kLeft, {14, 0}, {70, 36}}, "BUY", {.size = 22, .font = Font::kBlack});
  ui::Picture(button.Owner(), "Currency", {ui::kLeft, {96, 0}, {34, 34}}, std::move(currency));
  amount = &ui::Label(button.Owner(), "Total", ui::Inside({140, 8, 16, 8}), "0",
                      {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  return button;
}

void AddCart(Object& screen, CartShop& shop, const std::vector<CartList>& lists) {
  Object& cart = ui::Panel(screen, "_chart", {ui::kRight, {-ui::kMargin, -20}, kCartSize}, ui::colour::kPanel, 20);
  ui::Upright(cart, {ui::kTop, {0, -kUprightCartAt}, kUprightCartSize});
  shop._chart = cart;
  ui::Title(cart, "Heading", {ui::kAlongTop, {0, -10}, {-32, 40}}, "CART", 30);
  ScrollView& rows =
      ui::ScrollList(cart, "Rows", {ui::kTop, {0, -56}, {kCartSize.x - 24, 176}}, Layout::Flow::kColumn, 6);
  ui::Upright(rows.Owner(), {ui::kTop, {0, -kUprightHeading}, {kUprightCartWidth - 24, kUprightRowsHeight}});
  // Rows go in by the order of `lists`, so a row's index is its list's index. The rows sit in the
  // scroll view's content, not in the view itself.
  for (const CartList& list : lists) shop._chartItems.push_back(AddRow(rows.content->Owner(), list.caption));
  Text* gold = nullptr;
  Text* tokens = nullptr;
  shop._buyWithToken = AddPayButton(cart, "_buyWithToken", 80, ui::Tone::kInfo, ui::picture::Token(), tokens,
                                    {ui::kBottomRight, {-16, kUprightPayAt}, {kUprightPayWidth, 60}});
  shop._buyWithGold = AddPayButton(cart, "_buyWithGold", 148, ui::Tone::kConfirm, ui::picture::Coin(), gold,
                                   {ui::kBottomLeft, {16, kUprightPayAt}, {kUprightPayWidth, 60}});
  // Both labels were created as "Total"; these names tell them apart. The pointers are set by the
  // two AddPayButton calls above, so this has to follow them.
  gold->Owner().SetName("_chartSumCostText");
  tokens->Owner().SetName("_chartSumCostTokenText");
  shop._chartSumCostText = *gold;
  shop._chartSumCostTokenText = *tokens;
  const ui::Place below{ui::kBottom, {0, 14}, {kCartSize.x - 32, 56}};
  const ui::Place belowUpright{ui::kAlongBottom, {0, 12}, {-32, kUprightBelow}};
  shop._clearAll = ui::Button(cart, "_clearAll", below,
                              {.text = "CLEAR CART", .icon = ui::icon::kDelete, .sound = button_sound::kRemove});
  ui::Upright(shop._clearAll->Owner(), belowUpright);
  // Takes the very same place as the clear button, in both layouts, so only one of the two may
  // show at a time. This one starts hidden.
  shop._exit = ui::Button(
      cart, "_exit", below.Hidden(),
      {.text = "LEAVE WITHOUT BUYING", .tone = ui::Tone::kDanger, .textSize = 18, .sound = button_sound::kBack});
  ui::Upright(shop._exit->Owner(), belowUpright);
}

}  // namespace

// External only because the header declares them `extern`; a plain namespace constant would be
// private to this file. They must stay below the constants they are computed from, as
// initialisation runs from top to bottom. Here 316 + 286 gives 602.
const float kUprightCartBottom = kUprightCartAt + kUprightCartSize.y;
// The tabs start 12 above the items and are 52 high; the gap on top keeps the car's room off them.
const float kCartWidth = kCartSize.x, kAboveShopTabs = ui::kMargin + kItemSize.y + 12 + 52 + ui::kGap;
const float kUprightAboveShopTabs = kUprightTabsAt + 52 + ui::kGap;

// Call it once per shop: it appends to the shop's vectors, and a second call would put the new
// entries behind the old ones and break the match by index. `_partNames` needs at least as many
// names as there are lists.
MenuActiver& AddCartShop(Object& screen, CartShop& shop, MenuActiver& hubMenus, const std::vector<CartList>& lists,
                         const char* backMenu) {
  shop._customUI = screen;
  Object& tabsHolder = ui::Group(screen, "Lists");
  // A switcher of its own, so that changing the list leaves the hub's open menu alone.
  MenuActiver& tabs = tabsHolder.Add<MenuActiver>();
  shop._menuActiver.push_back(tabs);
  ScrollView& tabRow =
      ui::ScrollList(screen, "Tabs", {ui::kBottomLeft, {kItemsLeft, ui::kMargin + kItemSize.y + 12}, {kItemsWidth, 52}},
                     Layout::Flow::kRow, 8);
  ui::Upright(tabRow.Owner(), {ui::kAlongBottom, {0, kUprightTabsAt}, {-2 * ui::kMargin, 52}});
  for (size_t list = 0; list < lists.size(); ++list) {
    const std::string& name = shop._partNames.at(list);
    // The width follows the caption, about 13 a letter plus 28 of padding, but never falls below
    // 110: "FLAG" would need 80 and gets 110, while seven letters get 119.
    ui::Button(tabRow.content->Owner(), name,
               ui::Sized(std::max(110.f, 13.f * float(lists[list].caption.size()) + 28.f), 48),
               {.text = lists[list].caption,
                .tone = ui::Tone::kGlass,
                .round = true,
                .textSize = 17,
                .sound = button_sound::kSelect})
        .clicked.Bind(tabs, &MenuActiver::OpenMenuByName, name);
    // The lists share one place and start hidden; the tabs' switcher shows the chosen one.
    ScrollView& items =
        ui::ScrollList(tabsHolder, fmt::format("_contents[{}]", list),
                       ui::Place{ui::kBottomLeft, {kItemsLeft, ui::kMargin}, {kItemsWidth, kItemSize.y}}.Hidden(),
                       Layout::Flow::kRow, 8);
    ui::Upright(items.Owner(), {ui::kAlongBottom, {0, kUprightItemsAt}, {-2 * ui::kMargin, kItemSize.y}});
    // The name has to equal the one bound to the tab's button above, since the switcher finds the
    // list by it.
    tabs._menu.push_back({name, name, items.Owner()});
    Object& row = items.content->Owner();
    for (size_t item = 0; item < lists[list].icons.size(); ++item) AddItem(row, int(item), lists[list].icons[item]);
    // The shop gets the object that directly holds the items, in the order of the icons, rather
    // than the scroll view around it.
    shop._contents.emplace_back(row);
  }
  AddCart(screen, shop, lists);
  AddBackButton(screen, "Back").clicked.Bind(shop, &CartShop::ReturnToMainMenu);
  // Leaving goes through the shop: the back button calls it, and its event then changes the hub's
  // menu. Only the pointer `backMenu` is captured, so its text must outlive the binding; a literal
  // or a constant does.
  shop._returnToMenuEvent.Bind(hubMenus, [&hubMenus, backMenu] {
    if (backMenu) {
      hubMenus.OpenMenuByName(backMenu);
    } else {
      CloseTool(hubMenus);
    }
  });
  return tabs;
}

// The insets mirror the layout: wide, the right one is the cart's width with its margin and a gap;
// upright, the top one is the cart's bottom edge plus a gap.
Object& AddShopCarRoom(Object& screen) {
  return AddCarRoom(screen,
                    ui::Inside({ui::kMargin, kAboveShopTabs, ui::kMargin + kCartWidth + ui::kGap, kBelowHeading}),
                    ui::Inside({0, kUprightAboveShopTabs, 0, kUprightCartBottom + ui::kGap}));
}

// The hub's screen opens first, then the cart and the list inside it are set. Each visit starts on
// the first list, whichever was open before, so `_partNames` must not be empty.
void OpenCartShop(CartShop& shop, MenuActiver& tabs, MenuActiver& hubMenus, const std::string& screen) {
  hubMenus.OpenMenuByName(screen);
  shop._chart->SetActive(true);
  shop.ChartClearAndExitActive(true);
  tabs.OpenMenuByName(shop._partNames.front());
}

}  // namespace content::screens
