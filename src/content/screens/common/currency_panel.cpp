/*
 * Builds the shop dialog and the row of balances that opens it. Everything hangs on the table of
 * aisles: an aisle's index places its tab, and its member pointers tell AddPage and AddPack which
 * lists of KOV_TGGR to fill and which purchase to call. AddCurrencyPanel comes first and returns
 * the shop that AddWallet needs, since the wallet stores its texts there. Pages are found by name,
 * so the same page constants have to reach the tabs, the menu entries and the wallet's buttons.
 * Starting the shop is left to a routine at the end of a frame.
 */
#include "content/screens/common/currency_panel.h"

#include "engine/storage/table.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/adverts.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"

using namespace engine;

namespace content::screens {
namespace {

/// A kind of goods, and the page that sells it.
struct Aisle {
  // Used three ways: as the page object's name, as the key that MenuActiver opens it by, and as
  // the start of its tab button's name.
  const char* page;
  const char* goods;  ///< Its entry in shop.json.
  const char* tab;
  const char* use;
  SpritePtr (*picture)();
  SpritePtr (*currency)();
  // Pointers to members, so one page builder serves all four kinds. `amounts` and `prices` run in
  // parallel: entry n of both describes pack n, and `buy` is called with that same n.
  std::vector<int> KOV_TGGR::*amounts;
  std::vector<int> KOV_TGGR::*prices;
  void (KOV_TGGR::*buy)(int);
};

// The order here is the order of the tabs from left to right. The Gold aisle is paid in tokens,
// the others in gold, which is why `currency` differs in the first entry.
const Aisle kAisles[] = {
    {KOV_TGGR::kCashPage, "Gold", "GOLD", "Trade tokens for gold. Gold buys vehicles and supplies.", ui::picture::Coin,
     ui::picture::Token, &KOV_TGGR::GoldAdet, &KOV_TGGR::GoldFiyat, &KOV_TGGR::GoldSatinAl},
    {KOV_TGGR::kTokenPage, "Gear", "TOKENS & GEAR",
     "Tokens come from missions, new levels and adverts. Gear is for sale.", ui::picture::Gear, ui::picture::Coin,
     &KOV_TGGR::GearAdet, &KOV_TGGR::GearFiyat, &KOV_TGGR::GearSatinAl},
    {KOV_TGGR::kRepairKitPage, "RepKit", "REPAIR KITS", "A kit mends your vehicle wherever it stands.",
     ui::picture::RepairKit, ui::picture::Coin, &KOV_TGGR::RepKitAdet, &KOV_TGGR::RepKitFiyat,
     &KOV_TGGR::RepKitSatinAl},
    {KOV_TGGR::kFuelPage, "Fuel", "FUEL", "A can refuels your vehicle, however far from home.", ui::picture::FuelCan,
     ui::picture::Coin, &KOV_TGGR::FuelAdet, &KOV_TGGR::FuelFiyat, &KOV_TGGR::FuelSatinAl},
};

// Also sets the tabs' width and step in TabPlace, so each tab stands over a column of cards.
const Vec2 kCardSize{219, 300};
constexpr float kTabHeight = 56.f;

/// Waits for the first-run panel and its like, which write the gold that the start bonus is added to.
class ShopOpener : public Component {
 public:
  // Must be set right after the component is added, because the routine uses it unchecked.
  Ref<KOV_TGGR> shop;

 private:
  void OnStart() override { StartRoutine(Open()); }
  Routine Open() {
    // Waiting also leaves the rest of the scene building time to call AddWallet, which can only
    // run once the shop exists. Initialize has to come before TGGRKontrol.
    co_await EndOfFrame();
    shop->Initialize();
    shop->TGGRKontrol();
  }
};

/// A heap that grows with the pack, from the back to the front.
void AddHeap(Object& card, const SpritePtr& picture, int pack) {
  // Entry n holds the places of n + 1 items. Later places are drawn over earlier ones, so the
  // lowest items come last and lie in front.
  static const std::vector<Vec2> kHeaps[] = {{{0, 0}},
                                             {{24, 10}, {-22, -10}},
                                             {{0, 26}, {-34, -18}, {34, -18}},
                                             {{-28, 30}, {28, 30}, {-52, -16}, {52, -16}, {0, -26}}};
  // Packs past the fourth reuse the largest heap. Pack 0 gives one item of 104 and a glow of 0.3;
  // pack 3 and above give four items of 80 and a glow of 0.66. `pack` must not be negative.
  const int size = std::min(pack, int(std::size(kHeaps)) - 1);
  Object& heap = ui::Group(card, "Heap", {ui::kTop, {0, -12}, {200, 164}});
  ui::Shape(heap, "Glow", ui::Inside(-12), ui::shape::Glow(), ui::colour::kAmber.WithAlpha(0.3f + 0.12f * float(size)));
  for (const Vec2& at : kHeaps[size])
    ui::Picture(heap, "Item", {ui::kCentre, at, Vec2{104.f - 8.f * float(size)}}, picture);
}

// Reads the amount and the price from the shop's own lists, so AddPage must have filled them
// before this runs; `at` throws if the pack is not in them.
void AddPack(Object& row, KOV_TGGR& shop, const Aisle& aisle, int pack) {
  Object& card = ui::Panel(row, "Pack", {.size = kCardSize}, ui::colour::kCard);
  AddHeap(card, aisle.picture(), pack);
  ui::Title(card, "Amount", {ui::kBottom, {0, 82}, {190, 44}}, "+" + MoneyText::Amount((shop.*aisle.amounts).at(pack)),
            32);
  const ui::ButtonLook look{.text = MoneyText::Amount((shop.*aisle.prices).at(pack)),
                            .picture = aisle.currency(),
                            .tone = ui::Tone::kConfirm,
                            .sound = ui::kSilent};
  // The pack's index travels with the binding, so the purchase uses the entry shown on this card.
  // Names come out as GoldPack0, GoldPack1 and so on.
  ui::Button(card, fmt::format("{}Pack{}", aisle.goods, pack), {ui::kBottom, {0, 14}, {191, 62}}, look)
      .clicked.Bind(shop, aisle.buy, pack);
}

/// Tokens are never sold: one is paid for an advert watched to the end.
void AddAdvertCard(Object& row) {
  Object& card = ui::Panel(row, "TokenNote", {.size = kCardSize}, ui::colour::kWell);
  AddHeap(card, ui::picture::Token(), 0);
  ui::Title(card, "Amount", {ui::kBottom, {0, 82}, {190, 44}}, "+1", 32);
  // The offer sits on the card and is given the button's WidgetGroup and the hidden LOADING label,
  // so both have to be built here even though the label is not seen at first.
  AdvertOffer& offer = card.Add<AdvertOffer>();
  offer.reward = ERewardType::TOKEN;
  offer.amount = 1;
  Button& watch = ui::Button(card, "WatchAdvert", {ui::kBottom, {0, 14}, {191, 62}},
                             {.text = "WATCH", .icon = ui::icon::kPlay, .tone = ui::Tone::kConfirm});
  watch.clicked.Bind(offer, &AdvertOffer::Watch);
  offer.button = watch.Owner().Add<WidgetGroup>();
  offer.loading = ui::Label(card, "AdvertLoading", ui::Place{ui::kTop, {0, -10}, {190, 26}}.Hidden(), "LOADING",
                            {.size = ui::type::kCaption, .colour = ui::colour::kMuted})
                      .Owner();
}

// Shared by the clickable tabs and the highlighted copies on the pages, which have to cover each
// other exactly.
ui::Place TabPlace(int index) {
  return {ui::kTopLeft, {float(index) * (kCardSize.x + ui::kGap), 0}, {kCardSize.x, kTabHeight}};
}

// Fills the shop's lists for this aisle from shop.json, then builds the hidden page from them. The
// returned object is what MenuActiver shows and hides.
Object& AddPage(Object& body, KOV_TGGR& shop, int index) {
  const Aisle& aisle = kAisles[index];
  const Table packs = Table::Load("shop.json")[aisle.goods];
  shop.*aisle.amounts = packs["amounts"].Ints();
  shop.*aisle.prices = packs["prices"].Ints();
  // AddPack reads both lists with one index, so their lengths are compared before a card is built.
  if ((shop.*aisle.amounts).size() != (shop.*aisle.prices).size()) packs.Reject("expected a price for each amount");

  Object& page = ui::Group(body, aisle.page, ui::Inside().Hidden());
  // Belongs to the page, so it shows only while that page is open, lying over the plain tab of the
  // same index. It catches nothing, so it does not take the pointer from what lies beneath.
  ui::ButtonFace(page, "ChosenTab", TabPlace(index), {.text = aisle.tab, .tone = ui::Tone::kPrimary})
      .Get<Image>()
      ->catches = Graphic::Catch::kNothing;
  Object& row = ui::Row(page, "Packs", {ui::kAlongTop, {0, -kTabHeight - 18}, {0, kCardSize.y}});
  // Compared as text: both sides are character pointers, and a plain == would compare addresses.
  // The advert card goes in before the packs and so stands first in the row.
  if (aisle.page == std::string_view(KOV_TGGR::kTokenPage)) AddAdvertCard(row);
  for (int pack = 0; pack < std::ssize(shop.*aisle.amounts); ++pack) AddPack(row, shop, aisle, pack);
  ui::Label(page, "Use", {ui::kAlongBottom, {0, -6}, {0, 30}}, aisle.use, {19, ui::colour::kMuted, Font::kMedium});
  return page;
}

Text& AddBalance(Object& row, KOV_TGGR& shop, const std::string& name, const char* page, SpritePtr picture,
                 float width) {
  // Counter returns the text, not the pill around it; the pill is reached below as the text's
  // parent.
  Text& amount = ui::Counter(row, "Open" + name, ui::Sized(width, 48), std::move(picture));
  amount.Owner().SetName(name + "Text");
  amount.Owner().SetTag(name + "Text");  // The bundles rewrite the balances they change by these.
  // Keeps the number between the picture and the plus. The plus reaches 9 + 26 = 35 in from the
  // right edge, so an inset of 38 leaves 3 clear.
  amount.Owner().Get<Widget>()->Stretch({48, 0, 38, 0});
  Object& pill = *amount.Owner().Parent();
  Object& plus =
      ui::Shape(pill, "Plus", {ui::kRight, {-9, 0}, {26, 26}}, ui::shape::Disc(), ui::colour::kGreen).Owner();
  ui::Picture(plus, "Icon", ui::Inside(2), ui::icon::kAdd);
  pill.Get<Image>()->catches = Graphic::Catch::kPointer;
  // Half of what the pill's height lacks goes on each side, so the area that takes a touch is
  // kSmallestTarget high while the pill is still drawn 48 high.
  pill.Get<Image>()->touchMargin = (ui::kSmallestTarget - pill.Get<Widget>()->Size().y) / 2;
  Button& button = pill.Add<Button>();
  button.clicked.Bind(shop, &KOV_TGGR::OpenTGGR, std::string(page));
  ui::AddClickSound(button, button_sound::kOpen);
  return amount;
}

}  // namespace

KOV_TGGR& AddCurrencyPanel(Object& screen) {
  const ui::DialogParts dialog = ui::Dialog(screen, "CurrencyPanel", "SUPPLIES", {960, 530});
  dialog.card.Get<Widget>()->SetAnchoredPosition({0, -28});
  ui::CloseButton(dialog).Owner().SetName("CloseShop");
  MenuActiver& pages = dialog.root.Add<MenuActiver>();
  KOV_TGGR& shop = dialog.root.Add<KOV_TGGR>();
  // The tab is added before its page, so the page and its ChosenTab lie on top of it.
  for (int i = 0; i < std::ssize(kAisles); ++i) {
    const std::string page = kAisles[i].page;
    ui::Button(dialog.body, page + "Tab", TabPlace(i), {.text = kAisles[i].tab})
        .clicked.Bind(pages, &MenuActiver::OpenMenuByName, page);
    pages._menu.push_back({page, page, AddPage(dialog.body, shop, i)});
  }
  // Sits on the screen instead of the dialog, which begins hidden, so the shop is set up without
  // having to be opened first.
  screen.Add<ShopOpener>().shop = shop;
  return shop;
}

Object& AddWallet(Object& parent, KOV_TGGR& shop, ui::Place place) {
  // Only the height is fixed; the width follows from the pills through fitsContent below.
  place.size = {0, 48};
  Object& row = ui::Row(parent, "Wallet", place, 8);
  row.Get<Layout>()->fitsContent = true;
  shop.GoldText = AddBalance(row, shop, "Gold", KOV_TGGR::kCashPage, ui::picture::Coin(), 172);
  // Tokens and gear share a page, which is how five balances lead to four pages.
  shop.TokenText = AddBalance(row, shop, "Token", KOV_TGGR::kTokenPage, ui::picture::Token(), 136);
  shop.GearText = AddBalance(row, shop, "Gear", KOV_TGGR::kTokenPage, ui::picture::Gear(), 136);
  shop.RepKitText = AddBalance(row, shop, "RepKit", KOV_TGGR::kRepairKitPage, ui::picture::RepairKit(), 136);
  shop.FuelText = AddBalance(row, shop, "Fuel", KOV_TGGR::kFuelPage, ui::picture::FuelCan(), 136);
  return row;
}

}  // namespace content::screens
