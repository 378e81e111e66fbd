/*
 * Builds the bundles screen: two offers side by side, or stacked when upright, each with its
 * contents and a button that buys it. A single EditionsBuy, added to the screen, handles both
 * purchases and supplies the amounts and the one price they share. Each offer lies over an "IS
 * YOURS" panel in the same slot, and EditionsBuy is given the upper panel.
 */
#include "content/screens/hub/menu_panels.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/menus.h"
#include "game/garage/bundles.h"

using namespace engine;

namespace content::screens {
namespace {

const Vec2 kOfferSize{420, 400};
/// Upright, the offers stand one above the other below the wallet, their contents two to a line.
constexpr Vec2 kUprightOfferSize{462, 280};
// Two items and their gap fill the list exactly: (462 - 48 - 8) / 2 = 203, and 2 * 203 + 8 = 414 =
// 462 - 48.
constexpr float kUprightItemWidth = (kUprightOfferSize.x - 48 - 8) / 2;

struct Content {
  SpritePtr picture;
  int amount;
  const char* unit;
};

// `name` is both the button's object name and what decides which field of `bundles` receives the
// offer.
void AddOffer(Object& slot, EditionsBuy& bundles, const char* name, const char* title,
              const std::vector<Content>& contents, void (EditionsBuy::*buy)()) {
  // Under the offer, seen once it is bought.
  Object& owned = ui::Panel(slot, "Owned", ui::Inside(), ui::colour::kWell);
  ui::Picture(owned, "Tick", {ui::kCentre, {0, 30}, {64, 64}}, ui::icon::kCheckCircle, ui::colour::kGreen);
  ui::Label(owned, "Caption", {ui::kCentre, {0, -30}, {360, 40}}, fmt::format("{} IS YOURS", title),
            {.size = 22, .font = Font::kBlack});

  // Both panels fill the slot, and the slot is what the row lays out, so hiding the offer uncovers
  // the panel below without moving its neighbour.
  Object& offer = ui::Panel(slot, "Offer", ui::Inside(), ui::colour::kCard);
  ui::Title(offer, "Title", {ui::kTop, {0, -18}, {380, 44}}, title, ui::type::kHeading);
  // Sized for four items: wide, they end at 76 + 232 = 308 of 400 and the button starts at 312;
  // upright, two lines end at 64 + 112 = 176 of 280 and it starts at 192. A fifth item would run
  // into the button.
  Object& list = ui::Column(offer, "Contents", {ui::kAlongTop, {0, -76}, {-48, 4 * 52 + 3 * 8}}, 8);
  list.Get<Layout>()->align = {0.5f, 1};
  ui::Upright(list, {ui::kAlongTop, {0, -64}, {-48, 2 * 52 + 8}}, 2);
  for (const Content& item : contents) {
    Object& line = ui::Group(list, "Item", ui::Sized(kOfferSize.x - 48, 52));
    ui::Upright(line, ui::Sized(kUprightItemWidth, 52));
    ui::Picture(line, "Picture", {ui::kLeft, {}, {44, 44}}, item.picture);
    ui::Label(line, "Amount", ui::Inside({58, 0, 0, 0}),
              fmt::format("{} {}", MoneyText::Amount(item.amount), item.unit),
              {.size = ui::type::kBody, .align = ui::kAlignLeft});
  }
  ui::Button(offer, name, {ui::kBottom, {0, 16}, {300, 72}},
             {.text = MoneyText::Amount(EditionsBuy::kPrice),
              .picture = ui::picture::Coin(),
              .tone = ui::Tone::kConfirm,
              .sound = ui::kSilent})
      .clicked.Bind(bundles, buy);
  (std::string_view(name) == "StundartEdition" ? bundles.standardOffer : bundles.deluxeOffer) = offer;
}

}  // namespace

void AddOffersScreen(MenuActiver& menus) {
  Object& screen = AddMenuScreen(menus, "Offers", "BUNDLES", MenuActiver::kRootMenu);
  EditionsBuy& bundles = screen.Add<EditionsBuy>();
  Object& row = ui::Row(screen, "Editions", {ui::kBottom, {0, 150}, {2 * kOfferSize.x + 24, kOfferSize.y}}, 24);
  // Starts 12 below the wallet's three upright lines, which end at 308.
  ui::Upright(row, {ui::kTop, {0, -320}, {kUprightOfferSize.x, 2 * kUprightOfferSize.y + 24}}, 1);
  const auto slot = [&row](const char* name) -> Object& {
    return ui::Upright(ui::Group(row, name, ui::Sized(kOfferSize.x, kOfferSize.y)),
                       ui::Sized(kUprightOfferSize.x, kUprightOfferSize.y));
  };
  AddOffer(slot("Standard"), bundles, "StundartEdition", "STANDARD",
           {{ui::picture::Coin(), EditionsBuy::kStandardGold, "gold"},
            {ui::picture::Gear(), EditionsBuy::kStandardGear, "gear"},
            {ui::picture::RepairKit(), EditionsBuy::kStandardRepairKits, "repair kits"},
            {ui::picture::MysteryBox(), EditionsBuy::kStandardMysteryBoxes, "mystery box"}},
           &EditionsBuy::StundartEdition);
  AddOffer(slot("Deluxe"), bundles, "DeluxeEdition", "DELUXE",
           {{ui::picture::Coin(), EditionsBuy::kDeluxeGold, "gold"}}, &EditionsBuy::DeluxeEdition);
}

}  // namespace content::screens
