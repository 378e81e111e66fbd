/*
 * Builds the screens in which the player looks through the cars and buys them: the Garage and the
 * Showroom, the name plate they share and the purchase dialog. CarManager holds the state; the
 * functions here create widgets and store them in its fields, many under the index of a View.
 * Changes come back through events: OnBrowsed renews the plate and the owned mark, and
 * OnMenuChanged decides whether the plate shows. AddCarBrowser sets the spawn point and the menus
 * first, then adds the parts.
 */
#include "content/screens/hub/car_browser.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/hub/menu_panels.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr auto& kRoster = KOV_Vehicles::kRoster;
/// In the roster's order.
constexpr std::array<const char*, kRoster.size()> kBlurbs{"Short 4×4 with winch, hitch and low gear",
                                                          "Pickup with a carry rope",
                                                          "Wagon for the long way round",
                                                          "Van that goes where vans should not",
                                                          "Rock crawler, all axle and tyre",
                                                          "Tipper for sand and stone",
                                                          "Crane truck with a long reach",
                                                          "Expedition truck, afraid of nothing"};
// The array takes its size from the roster, and missing entries at its end are filled with null. A
// car added without a blurb thus stops the build here, and a blurb too many does not compile
// either. The order is not checked: a car inserted in the middle needs its blurb in the same
// place.
static_assert(std::ranges::all_of(kBlurbs, [](const char* blurb) { return blurb != nullptr; }), "a car has no blurb");

// The values index the browser's arrays of arrows and markers, so they must stay 0 and 1.
enum View { kGarage, kShowroom };

// Each menu is registered under its name in AddMenu and recognised by it in AddNamePlate, so both
// must use these constants.
constexpr char kGarageMenu[] = "Garage";
constexpr char kShowroomMenu[] = "Showroom";

/// The plate belongs to the views of the car, the main menu, the Garage and the Showroom: every other screen, the
/// Garage's tools and the main menu's panels, hides it.
void AddNamePlate(MenuActiver& menus, CarManager& browser) {
  // Hangs beside the menus and not inside one, since it has to stay up while the player moves
  // between three of them.
  Object& plate = ui::Group(menus.Owner(), "NamePlate", {ui::kBottom, {0, 48}, {440, 92}});
  // Upright, above the main menu's line of tiles and the Garage's tools, below the car arrows.
  ui::Upright(plate, {ui::kBottom, {0, 366}, {440, 92}});
  Text& name = ui::Title(plate, "CarName", {ui::kAlongTop, {}, {0, 62}}, "", 52);
  Text& blurb = ui::Label(plate, "CarBlurb", {ui::kAlongBottom, {}, {0, 30}}, "", {.size = 20, .font = Font::kMedium});
  // The index is a place in the roster, and the blurbs share its order. An index out of range
  // throws at the name, before either text has changed.
  browser.OnBrowsed.Bind(plate, [&name, &blurb](int index) {
    name.SetValue(kRoster.at(index).name);
    blurb.SetValue(kBlurbs.at(index));
  });
  // This also has to reach the plate while it is hidden, or nothing here would bring it back. The
  // comparison is of the text, not of pointers, because shown is a std::string.
  menus.OnMenuChanged.Bind(plate, [&plate](const std::string& shown) {
    plate.SetActive(shown == MenuActiver::kRootMenu || shown == kGarageMenu || shown == kShowroomMenu);
  });
}

/// Upright, the markers stand above the back button, and the Garage's tools or the Showroom's buy buttons above them.
constexpr float kUprightMarkersAt = ui::kMargin + 76 + 8, kUprightAboveMarkers = kUprightMarkersAt + 16 + 8;

Object& AddMarkers(Object& menu, View view) {
  // Marker i belongs to car i of the roster, and the row is named after its slot in the browser.
  Object& row = ui::Row(menu, fmt::format("_showKnobs[{}]", int(view)), {ui::kBottom, {0, 22}, {300, 16}}, 10);
  ui::Upright(row, {ui::kBottom, {0, kUprightMarkersAt}, {300, 16}});
  for (size_t i = 0; i < kRoster.size(); ++i) {
    Object& marker = ui::Shape(row, "Marker", ui::Sized(10, 10), ui::shape::Disc(), kWhite.WithAlpha(0.4f)).Owner();
    // Child 0 of the marker, hidden at first. It reaches 2 units past the dim disc on each side,
    // so it covers the disc when lit.
    ui::Shape(marker, "Light", ui::Inside(-2).Hidden(), ui::shape::Disc(), ui::colour::kAmber);
  }
  return row;
}

// The offset is measured from the side the arrow hangs on, so it is positive at the left edge and
// negative at the right to point into the screen.
Button& AddArrow(Object& menu, std::string name, const Anchor& side, float inward, SpritePtr icon) {
  return ui::Button(menu, std::move(name), {side, {inward, 0}, {84, 84}},
                    {.icon = std::move(icon), .tone = ui::Tone::kGlass, .round = true});
}

// Fills one slot in each of the browser's three arrays, so it has to be called once for each View.
// The arrows are handed over without a click bound here.
Object& AddMenu(MenuActiver& menus, CarManager& browser, View view, const char* name, const char* heading) {
  Object& menu = AddScreen(menus, name, heading, MenuActiver::kRootMenu);
  AddBackButton(menu, "Back").clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(MenuActiver::kBack));
  browser._prevButtons[view] =
      AddArrow(menu, fmt::format("_prevButtons[{}]", int(view)), ui::kLeft, ui::kMargin, ui::icon::kLeft);
  browser._nextButtons[view] =
      AddArrow(menu, fmt::format("_nextButtons[{}]", int(view)), ui::kRight, -ui::kMargin, ui::icon::kRight);
  browser._showKnobs[view] = AddMarkers(menu, view);
  return menu;
}

/// The price is child 3, where the browser writes it.
Object& AddBuyButton(Object& menu, std::string name, float y, ui::Tone tone, SpritePtr currency, const char* caption) {
  const ui::Place place{ui::kBottomRight, {-ui::kMargin, y}, {290, 76}, false};
  // The button gets no text or icon of its own, so the parts added below are children 0 to 3:
  // well, caption, currency, price. A part added before the price would move it away from the
  // index the browser uses.
  Object& button = ui::Button(menu, std::move(name), place, {.tone = tone, .sound = ui::kSilent}).Owner();
  // Swaps the margin within y for the height above the markers and keeps the rest: the gold button
  // lands at kUprightAboveMarkers and the token button 86 above it, as far apart as when the
  // screen lies flat.
  ui::Upright(button, {ui::kBottomRight, {-ui::kMargin, y - ui::kMargin + kUprightAboveMarkers}, {290, 76}});
  ui::Shape(button, "Well", ui::Inside({88, 14, 10, 10}), ui::shape::Box(10), kBlack.WithAlpha(0.28f));
  ui::Label(button, "Caption", {ui::kLeft, {10, 2}, {72, 40}}, caption, {.size = 24, .font = Font::kBlack});
  ui::Picture(button, "Currency", {ui::kLeft, {95, 2}, {42, 42}}, std::move(currency));
  // Begins at 142, clear of the currency picture that ends at 95 + 42 = 137.
  ui::Label(button, "Price", ui::Inside({142, 14, 22, 10}), "",
            {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  return button;
}

// The mark is 230 wide where a buy button is 290, so the extra 30 centres it on the lower button's
// place.
void AddOwnedMark(Object& menu, CarManager& browser) {
  // Where the buy buttons stand while the car is for sale; a purchase shows the car again.
  Object& mark = ui::Shape(menu, "Owned", {ui::kBottomRight, {-ui::kMargin - 30, ui::kMargin + 12}, {230, 54}},
                           ui::shape::Plate(ui::colour::kGlass, 27))
                     .Owner();
  ui::Upright(mark, {ui::kBottomRight, {-ui::kMargin - 30, kUprightAboveMarkers + 12}, {230, 54}});
  ui::Picture(mark, "Tick", {ui::kLeft, {14, 0}, {30, 30}}, ui::icon::kCheckCircle, ui::colour::kGreen);
  ui::Label(mark, "Caption", ui::Inside({48, 0, 16, 0}), "IN YOUR GARAGE", {.size = 18, .font = Font::kBlack});
  // Asks the browser instead of using the index, so the browser must have made the car current
  // before it raises OnBrowsed.
  browser.OnBrowsed.Bind(mark, [&mark, &browser](int) { mark.SetActive(browser.OwnsCurrent()); });
}

/// Asks before a purchase, with the price, or says how much is missing.
void AddPurchaseDialog(Scene& scene, CarManager& browser) {
  Object& screen = ui::Screen(scene.Add("Purchase"), ui::order::kMenus);
  const ui::DialogParts dialog = ui::Dialog(screen, "_purchaseDialog", "BUY THIS CAR?", {620, 300});
  browser._purchaseDialog = dialog.root;
  browser._purchaseQuestion = ui::Label(dialog.body, "_purchaseQuestion", {ui::kAlongTop, {}, {0, 96}}, "",
                                        {.size = ui::type::kBody, .align = ui::kAlignTopLeft, .wraps = true});
  // Buying and topping up share this place, so just one of the two buttons may be shown for a
  // question.
  const ui::Place answer{ui::kBottomRight, {}, {250, 76}};
  browser._confirmPurchaseButton =
      ui::Button(dialog.body, "_confirmPurchaseButton", answer,
                 {.text = "BUY", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = ui::kSilent});
  browser._topUpButton = ui::Button(dialog.body, "_topUpButton", answer,
                                    {.text = "GET MORE", .icon = ui::icon::kAdd, .tone = ui::Tone::kInfo});
  // Closing hides the dialog's root, the same object the browser holds as _purchaseDialog, so it
  // can be shown again for the next car.
  ui::Button(dialog.body, "CancelPurchase", {ui::kBottomLeft, {}, {220, 76}},
             {.text = "CANCEL", .sound = button_sound::kBack})
      .clicked.Bind(dialog.root, &Object::SetActive, false);
}

}  // namespace

CarManager& AddCarBrowser(Scene& scene, MenuActiver& menus, Object& spawnPoint) {
  CarManager& browser = scene.Add("Car Browser").Add<CarManager>();
  browser._spawnPoint = spawnPoint;
  browser._menuActiver = menus;
  // OnCarChanged belongs to the class and not to this browser. Each car announced there must carry
  // a KOV_CarController, as the result of Get is dereferenced without a check.
  CarManager::OnCarChanged.Bind(browser,
                                [](Object& car) { VHX_Customization::LoadStats(*car.Get<Qz::KOV_CarController>()); });

  AddNamePlate(menus, browser);
  AddMenu(menus, browser, kGarage, kGarageMenu, "GARAGE");
  // Kept because the owned mark and the buy buttons belong to the Showroom alone.
  Object& showroom = AddMenu(menus, browser, kShowroom, kShowroomMenu, "SHOWROOM");
  AddOwnedMark(showroom, browser);
  browser._buyGoldButton =
      AddBuyButton(showroom, "_buyGoldButton", ui::kMargin, ui::Tone::kConfirm, ui::picture::Coin(), "BUY");
  // 86 higher than the gold button: its height of 76 and a gap of 10.
  browser._buyTokenButton =
      AddBuyButton(showroom, "_buyTokenButton", ui::kMargin + 86, ui::Tone::kInfo, ui::picture::Token(), "BUY");
  AddPurchaseDialog(scene, browser);
  return browser;
}

}  // namespace content::screens
