/*
 * Builds two of the Garage's screens, upgrades and wash, both working on one MenuUI.
 * AddUpgradesScreen reads upgrades.json and passes its parts on: AddRow fills an UpgradeRow with
 * prices and references to its widgets, and AddExchange loads the packs and adds a button for the
 * first of each kind. Prices are checked and copied before the widgets that show them are made.
 * Clicks go straight to MenuUI's methods, so nothing here decides whether a purchase succeeds.
 */
#include "content/screens/hub/menu_panels.h"
#include "engine/storage/table.h"
#include "engine/ui/slider.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr float kCardWidth = 600.f;
constexpr float kRowHeight = 52.f;
/// Upright, the card stands below the wallet, as wide as the narrowest screen allows; the exchange's packs then stand
/// in two lines.
constexpr float kUprightCardWidth = 462.f, kUprightPack = 64 * 2 + 8;
// From the top: edge 14, five rows with four spaces of 6, 8, the caption's 24, 4, the packs' two
// lines of 136, and 10 below, 480 in all.
constexpr float kUprightCardHeight = 14 + 5 * kRowHeight + 4 * 6 + 8 + 24 + 4 + kUprightPack + 10;

// Describes a row as data so that AddRow can build them all. `row` is a pointer to a member and
// picks which UpgradeRow of the given MenuUI to fill. `buy` is a plain function, which hides that
// WheelTunningsUpgrade takes an argument and the others don't.
struct RowPlan {
  const char* name;  ///< Of the buy button.
  const char* caption;
  const char* note;    ///< What the stages open besides, or none.
  const char* prices;  ///< Its entry in upgrades.json.
  ui::icon::Glyph icon;
  UpgradeRow MenuUI::*row;
  void (*buy)(MenuUI&);
};

// Shown from top to bottom in this order. The list's height and kUprightCardHeight count five
// rows, so a sixth needs both changed.
const RowPlan kRows[] = {
    {"EngineUpgrade", "ENGINE", nullptr, "engine", ui::icon::kSpeed, &MenuUI::Engine,
     [](MenuUI& menu) { menu.EngineUpgrade(); }},
    {"TorqUpgrade", "TORQUE", nullptr, "torque", ui::icon::kPower, &MenuUI::Turbo,
     [](MenuUI& menu) { menu.TorqUpgrade(); }},
    {"BreakUpgrade", "BRAKES", nullptr, "brake", ui::icon::kParking, &MenuUI::Break,
     [](MenuUI& menu) { menu.BreakUpgrade(); }},
    // Each stage widens the range of the tuning's spring and wheel sliders.
    {"SuspensionsUpgrade", "SUSPENSION", "Wider spring tuning", "suspension", ui::icon::kHeight, &MenuUI::Suspensions,
     [](MenuUI& menu) { menu.SuspensionsUpgrade(); }},
    {"WheelTunningsUpgrade", "WHEELS", "Wider wheel tuning", "wheel", ui::icon::kTune, &MenuUI::WheelTunnings,
     [](MenuUI& menu) { menu.WheelTunningsUpgrade(0); }},
};

void AddRow(Object& list, MenuUI& menu, const RowPlan& plan, const Table& prices) {
  // A reference into the menu itself: everything set through it below is what MenuUI later works
  // with.
  UpgradeRow& row = menu.*plan.row;
  const std::vector<int> stages = prices[plan.prices].Ints();
  // Must come before the copy, which doesn't resize row.prices: with four stages it would run past
  // the end.
  if (stages.size() != row.prices.size()) prices[plan.prices].Reject("expected a price for each of three stages");
  std::ranges::copy(stages, row.prices.begin());

  Object& line = ui::Panel(list, plan.prices, ui::Sized(kCardWidth - 32, kRowHeight), ui::colour::kCard, 12);
  ui::Upright(line, ui::Sized(kUprightCardWidth - 32, kRowHeight));
  ui::Picture(line, "Icon", {ui::kLeft, {12, 0}, {34, 34}}, plan.icon, ui::colour::kAmber);
  // With a note, the caption moves up to make room for it below.
  const float captionAt = plan.note ? 10 : 0;
  // The two texts meet without overlapping: a caption 24 high centred at 10 reaches down to -2,
  // and a note 20 high centred at -12 reaches up to -2. Without a note the caption is centred and
  // 40 high.
  Object& caption = ui::Label(line, "Caption", {ui::kLeft, {54, captionAt}, {150, plan.note ? 24.f : 40.f}},
                              plan.caption, {.size = 20, .font = Font::kBlack, .align = ui::kAlignLeft})
                        .Owner();
  ui::Upright(caption, {ui::kLeft, {54, captionAt}, {148, plan.note ? 24.f : 40.f}});
  if (plan.note) {
    Object& note =
        ui::Label(
            line, "Note", {ui::kLeft, {54, -12}, {150, 20}}, plan.note,
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kMedium, .align = ui::kAlignLeft})
            .Owner();
    ui::Upright(note, {ui::kLeft, {54, -12}, {148, 20}});
  }
  Object& progress = ui::Group(line, "Progress", {ui::kLeft, {210, 0}, {170, 46}});
  // Narrowed to fit between caption and button: it ends at 302, and the button starts at 430 - 6 -
  // 116 = 308.
  ui::Upright(progress, {ui::kLeft, {206, 0}, {96, 46}});
  row.sliderGroup = progress;
  row.stageText = ui::Label(progress, "Stage", {ui::kAlongTop, {}, {0, 20}}, "STAGE :1",
                            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft});
  Slider& bar = ui::Slider(progress, "Slider", {ui::kAlongBottom, {0, -8}, {0, 34}});
  // Shows the stage and takes no input, so the handle is hidden as well.
  bar.interactable = false;
  bar.handle->Owner().SetActive(false);
  row.slider = bar;

  Button& buy = ui::Button(line, plan.name, {ui::kRight, {-6, 0}, {170, 44}},
                           {.tone = ui::Tone::kConfirm, .round = true, .sound = ui::kSilent});
  // Copies the function pointer out of the plan, so the click doesn't depend on `plan` after
  // AddRow returns. The menu is held by reference.
  buy.clicked.Bind(menu, [&menu, buy = plan.buy] { buy(menu); });
  ui::Upright(buy.Owner(), {ui::kRight, {-6, 0}, {116, 44}});
  row.buyGroup = buy.Owner();
  // The coin and the gear lie in the same spot, one for each currency a stage may cost, so just
  // one should be shown at a time.
  row.goldIcon = ui::Picture(buy.Owner(), "Gold", {ui::kLeft, {12, 0}, {30, 30}}, ui::picture::Coin()).Owner();
  row.gearIcon = ui::Picture(buy.Owner(), "Gear", {ui::kLeft, {12, 0}, {30, 30}}, ui::picture::Gear()).Owner();
  // Starts with the first stage's price, which is why the prices have to be copied in before this
  // point.
  row.priceText = ui::Label(buy.Owner(), "Price", ui::Inside({48, 0, 16, 0}), MoneyText::Short(row.prices[0]),
                            {.size = 22, .colour = ui::colour::kInk, .font = Font::kBlack, .align = ui::kAlignRight});
  // Covers exactly the buy button's place, wide and upright, and starts hidden; it is meant to
  // replace the button once there is no further stage to buy.
  Object& max = ui::Shape(line, "Max", ui::Place{ui::kRight, {-6, 0}, {170, 44}}.Hidden(),
                          ui::shape::Plate(ui::colour::kAmber, 22))
                    .Owner();
  ui::Label(max, "Caption", ui::Inside(), "MAX", {.size = 22, .colour = ui::colour::kInk, .font = Font::kBlack});
  ui::Upright(max, {ui::kRight, {-6, 0}, {116, 44}});
  row.maxMarker = max;
}

/// One exchange pack: what it gives, and its price on the button.
void AddPack(Object& strip, MenuUI& menu, const char* name, SpritePtr goods, SpritePtr currency, int amount, int price,
             void (MenuUI::*buy)(int)) {
  // At 176 wide, three packs and two spaces of 12 take 552 of the wide strip's 568. The upright
  // strip has 430, enough for two, so the third goes to a second line.
  Object& pack = ui::Group(strip, name, ui::Sized(176, 64));
  ui::Picture(pack, "Goods", {ui::kLeft, {0, 0}, {34, 34}}, std::move(goods));
  ui::Label(pack, "Amount", {ui::kLeft, {36, 0}, {60, 40}}, "+" + MoneyText::Short(amount),
            {.size = 20, .font = Font::kBlack, .align = ui::kAlignLeft});
  ui::Button(pack, "Buy", {ui::kRight, {}, {84, 52}},
             {.text = MoneyText::Short(price),
              .picture = std::move(currency),
              .tone = ui::Tone::kInfo,
              .round = true,
              .textSize = 18,
              .sound = ui::kSilent})
      .clicked.Bind(menu, buy, 0);
}

// Fills MenuUI's price and amount lists first, since the packs below show the first entry of each.
void AddExchange(Object& card, MenuUI& menu, const Table& packs) {
  // Prices and amounts are matched by index, so their lengths must agree. An empty list is turned
  // down too, because entry 0 is read right after.
  const auto read = [&packs](const char* goods, std::vector<int>& prices, std::vector<int>& amounts) {
    prices = packs[goods]["prices"].Ints();
    amounts = packs[goods]["amounts"].Ints();
    if (prices.empty() || prices.size() != amounts.size()) packs[goods].Reject("expected a price for each amount");
  };
  read("gold", menu.GoldFiyat, menu.GoldAdet);
  read("gear", menu.GearFiyat, menu.GearAdet);
  read("repairKits", menu.RepKitFiyat, menu.RepKitAdet);
  Object& strip = ui::Row(card, "Exchange", {ui::kAlongBottom, {0, 10}, {-32, 60}}, 12);
  ui::Upright(strip, {ui::kAlongBottom, {0, 10}, {-32, kUprightPack}}, 2);
  // Each pack shows entry 0 of its lists, and AddPack binds the buy method with 0 as well; what is
  // displayed and what is bought must keep the same index.
  AddPack(strip, menu, "GoldSatinAl", ui::picture::Coin(), ui::picture::Token(), menu.GoldAdet[0], menu.GoldFiyat[0],
          &MenuUI::GoldSatinAl);
  AddPack(strip, menu, "GearSatinAl", ui::picture::Gear(), ui::picture::Coin(), menu.GearAdet[0], menu.GearFiyat[0],
          &MenuUI::GearSatinAl);
  AddPack(strip, menu, "RepKitSatinAl", ui::picture::RepairKit(), ui::picture::Coin(), menu.RepKitAdet[0],
          menu.RepKitFiyat[0], &MenuUI::RepKitSatinAl);
}

}  // namespace

void AddUpgradesScreen(MenuActiver& menus, MenuUI& menu) {
  Object& screen = AddMenuScreen(menus, "Upgrades", "UPGRADES", "Garage");
  const Table plan = Table::Load("upgrades.json");
  // The 404 leaves 6 between rows and caption: the rows end 14 + 284 = 298 from the top, and the
  // caption's upper edge is 76 + 24 = 100 from the bottom.
  Object& card = ui::Panel(screen, "UpgradesCard", {ui::kBottomRight, {-ui::kMargin, 150}, {kCardWidth, 404}});
  ui::Upright(card, {ui::kTop, {0, -320}, {kUprightCardWidth, kUprightCardHeight}});
  // Wide, the car stands left of the card, above the back button; upright the card leaves it no room.
  AddCarRoom(screen, ui::Inside({ui::kMargin, kAboveBackButton, ui::kMargin + kCardWidth + ui::kGap, kBelowHeading}),
             kWholeScreensRoom);
  Object& list = ui::Column(card, "Rows", {ui::kAlongTop, {0, -14}, {-32, 5 * kRowHeight + 4 * 6}}, 6);
  for (const RowPlan& row : kRows) AddRow(list, menu, row, plan["rows"]);
  Object& exchange = ui::Label(card, "ExchangeCaption", {ui::kAlongBottom, {0, 76}, {-32, 24}}, "EXCHANGE",
                               {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft})
                         .Owner();
  // The packs reach from 10 to 146 above the card's edge, and the caption starts 4 higher, at 150.
  ui::Upright(exchange, {ui::kAlongBottom, {0, 14 + kUprightPack}, {-32, 24}});
  AddExchange(card, menu, plan["exchange"]);
}

// Adds the wash card with its single button, and the space in which the car is seen while it is
// washed.
void AddWashScreen(MenuActiver& menus, MenuUI& menu) {
  Object& screen = AddMenuScreen(menus, "Wash", "WASH", "Garage");
  // Used for the card and again for the car's space beside or above it, so resizing the card moves
  // the car along. Upright, that space begins at 150 + 170 = 320 plus a gap from the bottom.
  const Vec2 cardSize{420, 170};
  constexpr float kCardAt = 150;
  Object& card = ui::Panel(screen, "WashCard", {ui::kBottomRight, {-ui::kMargin, kCardAt}, cardSize});
  // The car that is washed stands left of the card; upright above it, below the wallet.
  AddCarRoom(screen, ui::Inside({ui::kMargin, kAboveBackButton, ui::kMargin + cardSize.x + ui::kGap, kBelowHeading}),
             ui::Inside({0, kCardAt + cardSize.y + ui::kGap, 0, kUprightBelowWallet}));
  ui::Label(card, "Note", {ui::kAlongTop, {0, -14}, {-32, 56}}, "Hose the mud off the car on the stand.",
            {.size = 20, .font = Font::kMedium, .wraps = true});
  ui::Button(card, "WashCar", {ui::kBottom, {0, 16}, {260, 72}},
             {.text = "WASH", .icon = ui::icon::kWash, .tone = ui::Tone::kInfo, .sound = button_sound::kSelect})
      .clicked.Bind(menu, &MenuUI::WashCar);
}

}  // namespace content::screens
