#include "content/screens/garage/garage_scene.h"

#include "content/kit/ui/pictures.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/garage/garage_hall.h"
#include "content/screens/stage.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/garage.h"
#include "game/garage/scene_opener.h"
#include "game/player/cameras/view_window.h"
#include "game/vehicles/facade/roster.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr int kGarageFrameRate = 30;
constexpr float kCameraPitch = 9.f;  // Down at the bays' cars.
const Vec2 kArrowSize{84, 84};
constexpr float kBelowLevelBar = -96.f;
/// Upright, the exchange stands in a column at the right below the view switch, and the car in the room below it,
/// above the cars to park; the bay arrows flank the bottom button.
constexpr float kUprightExchangeAt = 356.f, kExchangeWidth = 190.f, kUprightExchangeHeight = 3 * 64 + 2 * 8;
constexpr float kPickerAt = 106.f, kUprightPickerAt = 120.f, kPickerRow = 64.f + 8.f;
constexpr Vec2 kSelectSize{260, 72}, kBuyBaySize{280, 84};
/// Where a bay's car stands in the bay camera's view of a wide screen, in shares of it: as wide about the bay's middle
/// as the biggest of them, the Mammoth, which stands left of the middle and reaches higher than the others, so that a
/// room framed for it holds every car whole and the bay stays in the middle of the room.
const Rect kCarInView{{0.22f, 0.27f}, {0.78f, 0.87f}};

Button& AddArrow(Object& view, std::string name, const ui::Anchor& side, float inward, SpritePtr icon) {
  return ui::Button(view, std::move(name), {side, {inward, 40}, kArrowSize},
                    {.icon = std::move(icon), .tone = ui::Tone::kGlass, .round = true});
}

/// Upright, the two stand below the wallet's three lines.
constexpr float kBelowWallet = -280.f;

Button& AddLeave(Object& view) {
  Button& leave =
      ui::Button(view, "LeaveGarage", {ui::kTopLeft, {ui::kMargin, kBelowLevelBar}, {190, 72}},
                 {.text = "LEAVE", .icon = ui::icon::kExit, .tone = ui::Tone::kGlass, .sound = button_sound::kBack});
  ui::Upright(leave.Owner(), {ui::kTopLeft, {ui::kMargin, kBelowWallet}, {160, 64}});
  return leave;
}

/// Between the garage's two views, by way of the loading screen, as the menu scene opens them.
void AddViewSwitch(Object& view, const char* name, const char* caption, SpritePtr icon, const char* scene) {
  Button& button =
      ui::Button(view, name, {ui::kTopLeft, {ui::kMargin + 202, kBelowLevelBar}, {210, 72}},
                 {.text = caption, .icon = std::move(icon), .tone = ui::Tone::kGlass, .sound = button_sound::kOpen});
  button.clicked.Bind([scene] { VHX_CarSelectionExample::OpenScene(scene); });
  ui::Upright(button.Owner(), {ui::kTopRight, {-ui::kMargin, kBelowWallet}, {180, 64}});
}

// The bays

/// The owned cars, each a button that moves it into the bay in view, in a line across the screen that scrolls when
/// they are more than it holds, so that a full garage never grows into the car; the first two children are the
/// caption and the button that empties the bay.
Object& AddCarPicker(Object& controls, Garage& garage) {
  const ui::Anchor acrossBottom{{0, 0}, {1, 0}, {0.5f, 0}};
  ScrollView& scroll = ui::ScrollList(controls, "carImages", {acrossBottom, {0, kPickerAt}, {-2 * ui::kMargin, 64}},
                                      Layout::Flow::kRow, 8);
  ui::Upright(scroll.Owner(), {acrossBottom, {0, kUprightPickerAt}, {-2 * ui::kMargin, kPickerRow - 8}});
  Object& row = scroll.content->Owner();
  ui::Label(row, "Caption", ui::Sized(130, 64), "PARK HERE",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
  ui::Button(row, "EmptyBay", ui::Sized(120, 64),
             {.text = "EMPTY", .icon = ui::icon::kRemove, .tone = ui::Tone::kGlass})
      .clicked.Bind(garage, &Garage::MoveToGarage, -1);
  for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster) {
    ui::Button(row, entry.key, ui::Sized(120, 64),
               {.text = entry.name, .icon = ui::icon::kCar, .tone = ui::Tone::kGlass, .textSize = 17})
        .clicked.Bind(garage, &Garage::MoveToGarageByName, std::string(entry.key));
  }
  return row;
}

/// The room that the bays' controls leave the car in view, which the camera frames it in.
void FrameBay(Object& map, Camera& camera) {
  // Wide, between the arrows, below the top line of buttons and the exchange, above the cars to park.
  const float kBesideArrows = ui::kMargin + kArrowSize.x + ui::kGap, kBelowTopLine = -kBelowLevelBar + 72 + ui::kGap;
  constexpr float kAbovePicker = kPickerAt + 64 + ui::kGap;
  Object& window = ui::Group(map, "CarWindow", ui::Inside({kBesideArrows, kAbovePicker, kBesideArrows, kBelowTopLine}));
  // Upright, across the screen below the exchange's column, above the cars to park.
  constexpr float kBelowExchange = kUprightExchangeAt + kUprightExchangeHeight + ui::kGap;
  constexpr float kAbovePickerUpright = kUprightPickerAt + kPickerRow + ui::kGap;
  ui::Upright(window, ui::Inside({0, kAbovePickerUpright, 0, kBelowExchange}));
  ViewWindow& framing = window.Add<ViewWindow>();
  framing.camera = camera;
  framing.windows = {window.Get<Widget>()};
  framing.subject = kCarInView;
  // The camera's field suits a wide screen: a narrow room sees as much across.
  camera.leastAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
}

void AddBayControls(Object& map, Garage& garage, CustomCameraScript& camera) {
  Button& previous = AddArrow(map, "PrevBay", ui::kLeft, ui::kMargin, ui::icon::kLeft);
  previous.clicked.Bind(camera, &CustomCameraScript::ChangeDirection, -1);
  ui::Upright(previous.Owner(), {ui::kBottomLeft, {ui::kMargin, ui::kMargin}, kArrowSize});
  Button& next = AddArrow(map, "NextBay", ui::kRight, -ui::kMargin, ui::icon::kRight);
  next.clicked.Bind(camera, &CustomCameraScript::ChangeDirection, 1);
  ui::Upright(next.Owner(), {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, kArrowSize});

  Object& open = ui::Group(map, "selectParent");
  garage.selectParent = open;
  garage.carImages = AddCarPicker(open, garage);
  garage.selectButton = ui::Button(
      open, "SelectVehicle", {ui::kBottom, {0, ui::kMargin}, kSelectSize},
      {.text = "DRIVE THIS ONE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = button_sound::kSelect});
  garage.selectButton->clicked.Bind(garage, &Garage::SelectVehicle);

  // A locked bay's price: child 0 says what it does, child 1 holds the price.
  Button& buy = ui::Button(map, "BuyGarageSlot", {ui::kBottom, {0, ui::kMargin}, kBuyBaySize},
                           {.tone = ui::Tone::kConfirm, .sound = ui::kSilent});
  ui::Label(buy.Owner(), "Caption", {ui::kLeft, {16, 0}, {116, 50}}, "BUY BAY",
            {.size = 24, .colour = ui::colour::kText, .font = Font::kBlack, .align = ui::kAlignLeft});
  Object& price = ui::Group(buy.Owner(), "Price", ui::Inside({132, 14, 16, 14}));
  ui::Picture(price, "Coin", {ui::kLeft, {}, {40, 40}}, ui::picture::Coin());
  ui::Label(price, "Amount", ui::Inside({46, 0, 0, 0}), "",
            {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  buy.clicked.Bind(garage, &Garage::BuyGarageSlot);
  garage.buyButton = buy.Owner();
}

/// The exchange, down the right: tokens for gold, gold for gear, gold for repair kits.
void AddExchange(Object& map, Garage& garage) {
  const Table packs = Table::Load("upgrades.json")["exchange"];
  const auto read = [&packs](const char* goods, std::vector<int>& prices, std::vector<int>& amounts) {
    prices = packs[goods]["prices"].Ints();
    amounts = packs[goods]["amounts"].Ints();
    if (prices.empty() || prices.size() != amounts.size()) packs[goods].Reject("expected a price for each amount");
  };
  read("gold", garage.GoldFiyat, garage.GoldAdet);
  read("gear", garage.GearFiyat, garage.GearAdet);
  read("repairKits", garage.RepKitFiyat, garage.RepKitAdet);

  // Below the wallet.
  Object& column =
      ui::Row(map, "Exchange", {ui::kTopRight, {-ui::kMargin, kBelowLevelBar}, {3 * kExchangeWidth + 2 * 8, 64}}, 8);
  ui::Upright(column, {ui::kTopRight, {-ui::kMargin, -kUprightExchangeAt}, {kExchangeWidth, kUprightExchangeHeight}},
              1);
  const struct {
    const char* name;
    SpritePtr goods, currency;
    int amount, price;
    void (Garage::*buy)(int);
  } offers[] = {
      {"GoldSatinAl", ui::picture::Coin(), ui::picture::Token(), garage.GoldAdet[0], garage.GoldFiyat[0],
       &Garage::GoldSatinAl},
      {"GearSatinAl", ui::picture::Gear(), ui::picture::Coin(), garage.GearAdet[0], garage.GearFiyat[0],
       &Garage::GearSatinAl},
      {"RepKitSatinAl", ui::picture::RepairKit(), ui::picture::Coin(), garage.RepKitAdet[0], garage.RepKitFiyat[0],
       &Garage::RepKitSatinAl},
  };
  for (const auto& offer : offers) {
    Object& pack = ui::Panel(column, offer.name, ui::Sized(kExchangeWidth, 64), ui::colour::kGlass);
    ui::Picture(pack, "Goods", {ui::kLeft, {8, 0}, {32, 32}}, offer.goods);
    ui::Label(pack, "Amount", {ui::kLeft, {42, 0}, {58, 40}}, "+" + MoneyText::Short(offer.amount),
              {.size = 19, .font = Font::kBlack, .align = ui::kAlignLeft});
    ui::Button(pack, "Buy", {ui::kRight, {-6, 0}, {84, 52}},
               {.text = MoneyText::Short(offer.price),
                .picture = offer.currency,
                .tone = ui::Tone::kInfo,
                .round = true,
                .textSize = 18,
                .sound = ui::kSilent})
        .clicked.Bind(garage, offer.buy, 0);
  }
}

// The dealer

/// Wide, the card stands at the left below the car's name. Upright, the name stands below the way out and the view
/// switch, the car in the middle of the screen, and the card at the bottom left beside a column of the prices and the
/// favourite's star.
constexpr float kCardDrop = -40.f;
const Vec2 kCardSize{330, 300}, kUprightCardSize{200, 300};
constexpr float kUprightNameAt = -kBelowWallet + 64 + ui::kGap;
constexpr float kPriceWidth = 290, kUprightPriceWidth = 240, kPriceRow = 86;
constexpr float kBarsLeft = 20, kUprightBarsLeft = 14;

/// A price button: child 0 says what it does, child 1 is the currency, child 2 the price.
Text& AddPriceButton(Object& view, Garage& garage, std::string name, float y, ui::Tone tone, SpritePtr currency,
                     int paysIn) {
  Button& button = ui::Button(view, std::move(name), {ui::kBottomRight, {-ui::kMargin, y}, {kPriceWidth, 76}},
                              {.tone = tone, .sound = ui::kSilent});
  ui::Upright(button.Owner(), {ui::kBottomRight, {-ui::kMargin, y}, {kUprightPriceWidth, 76}});
  ui::Label(button.Owner(), "Caption", {ui::kLeft, {10, 2}, {72, 40}}, "BUY", {.size = 24, .font = Font::kBlack});
  ui::Picture(button.Owner(), "Currency", {ui::kLeft, {90, 2}, {40, 40}}, std::move(currency));
  Text& price = ui::Label(button.Owner(), "Price", ui::Inside({136, 14, 20, 10}), "",
                          {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  button.clicked.Bind(garage, &Garage::BuyVehicle, paysIn);
  return price;
}

void AddCard(Object& view, Garage& garage) {
  Object& card = ui::Panel(view, "Card", {ui::kLeft, {ui::kMargin + 100, kCardDrop}, kCardSize}, ui::colour::kGlass);
  ui::Upright(card, {ui::kBottomLeft, Vec2{ui::kMargin}, kUprightCardSize});
  const float barWidth = kCardSize.x - 2 * kBarsLeft, uprightBarWidth = kUprightCardSize.x - 2 * kUprightBarsLeft;
  const struct {
    const char* name;
    const char* caption;
    Ref<Image> Garage::*bar;
  } bars[] = {{"Torque", "TORQUE", &Garage::Torque},
              {"Brake", "BRAKES", &Garage::Brake},
              {"PowerToWeight", "POWER TO WEIGHT", &Garage::PowerToWeight},
              {"Engine", "TOP SPEED", &Garage::Engine},
              {"Handling", "HANDLING", &Garage::Handling}};
  float y = -20;
  for (const auto& row : bars) {
    Text& caption =
        ui::Label(card, std::string(row.name) + "Caption", {ui::kTopLeft, {kBarsLeft, y}, {barWidth, 24}}, row.caption,
                  {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft});
    ui::Upright(caption.Owner(), {ui::kTopLeft, {kUprightBarsLeft, y}, {uprightBarWidth, 24}});
    garage.*row.bar = ui::Bar(card, row.name, {ui::kTopLeft, {kBarsLeft, y - 28}, {barWidth, 14}});
    ui::Upright(*(garage.*row.bar)->Owner().Parent(),
                {ui::kTopLeft, {kUprightBarsLeft, y - 28}, {uprightBarWidth, 14}});
    y -= 54;
  }
  Object& custom =
      ui::Shape(card, "CustomText", {ui::kBottomLeft, {20, -46}, {200, 36}}, ui::shape::Plate(ui::colour::kAmber, 18))
          .Owner();
  // Upright the card stands at the bottom, so the chip goes above it.
  ui::Upright(custom, {ui::kTopLeft, {0, 36 + ui::kGap}, {kUprightCardSize.x, 36}});
  ui::Label(custom, "Caption", ui::Inside(), "CUSTOMISABLE",
            {.size = 16, .colour = ui::colour::kInk, .font = Font::kBlack});
  garage.CustomText = custom;
}

void AddDealerControls(Object& map, Garage& garage) {
  garage.carNameText = ui::Title(map, "carNameText", {ui::kTop, {0, -180}, {500, 56}}, "", 46);
  ui::Upright(garage.carNameText->Owner(), {ui::kTop, {0, -kUprightNameAt}, {380, 56}});
  AddArrow(map, "PrevCar", ui::kLeft, ui::kMargin, ui::icon::kLeft).clicked.Bind(garage, &Garage::ChangeVehicle, -1);
  AddArrow(map, "NextCar", ui::kRight, -ui::kMargin, ui::icon::kRight).clicked.Bind(garage, &Garage::ChangeVehicle, 1);
  AddCard(map, garage);

  garage.carCostText =
      AddPriceButton(map, garage, "BuyWithGold", ui::kMargin, ui::Tone::kConfirm, ui::picture::Coin(), 0);
  garage.carCostTextToken =
      AddPriceButton(map, garage, "BuyWithToken", ui::kMargin + kPriceRow, ui::Tone::kInfo, ui::picture::Token(), 1);
  Object& owned = ui::Shape(map, "OwnedButton", {ui::kBottomRight, {-ui::kMargin - 30, ui::kMargin + 12}, {230, 54}},
                            ui::shape::Plate(ui::colour::kGlass, 27))
                      .Owner();
  ui::Upright(owned, {ui::kBottomRight, {-ui::kMargin, ui::kMargin + 12}, {kUprightPriceWidth, 54}});
  ui::Label(owned, "Caption", ui::Inside({16, 0, 16, 0}), "", {.size = 20, .font = Font::kBlack});
  garage.OwnedButton = owned;

  Button& favourite = ui::Button(map, "FavButton", {ui::kBottomRight, {-ui::kMargin - 300, ui::kMargin}, {76, 76}},
                                 {.tone = ui::Tone::kGlass, .round = true, .sound = button_sound::kSelect});
  ui::Picture(favourite.Owner(), "NotFavourite", ui::Inside(18), ui::icon::kStar, ui::colour::kMuted);
  ui::Picture(favourite.Owner(), "Favourite", ui::Inside(14).Hidden(), ui::icon::kStar, ui::colour::kAmber);
  ui::Upright(favourite.Owner(), {ui::kBottomRight, {-ui::kMargin, ui::kMargin + 2 * kPriceRow}, {76, 76}});
  favourite.clicked.Bind(garage, &Garage::LikeVehicle);
  garage.FavButton = favourite.Owner();
}

}  // namespace

SceneBuild BuildGarage(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kGarageFrameRate;
  co_yield 0.2f;
  const GarageHall hall = AddGarageHall(scene, Garage::kStandPosition - Vec3{0, Garage::kStandPosition.y, 0});
  co_yield 0.7f;

  Object& eye = stage.camera.Owner();
  eye.SetPose(hall.cameras[0]->Position(), Euler(kCameraPitch, 0, 0));
  CustomCameraScript& camera = eye.Add<CustomCameraScript>();
  for (Object* place : hall.cameras) camera.tarnses.emplace_back(*place);

  Garage& garage = scene.Add("Garage").Add<Garage>();
  garage.garageCamera = camera;
  garage.BuySpawnTransform = *hall.turntable;
  garage.CarBuyCamera = *hall.dealerCamera;
  const std::vector<int> prices = Table::Load("garage.json")["bayPrices"].Ints();
  for (int bay = 0; bay < GarageHall::kBayCount; ++bay) {
    garage.garageSlots.push_back({.saveSlot = "GarageSlot" + std::to_string(bay),
                                  .spawnPos = *hall.bays[size_t(bay)],
                                  .gold_fiyat = prices.at(size_t(bay))});
  }

  Object& screen = ui::SafeArea(ui::Screen(scene.Add("Menus"), ui::order::kMenus));
  Object& bays = ui::Group(screen, "GarageMap", ui::Inside().Hidden());
  garage.GarageMap = bays;
  AddBayControls(bays, garage, camera);
  FrameBay(bays, stage.camera);
  AddExchange(bays, garage);
  AddLeave(bays).clicked.Bind(garage, &Garage::OpenScene);
  AddViewSwitch(bays, "OpenCarBuy", "DEALER", ui::icon::kShowroom, scene_name::kCarBuy);

  Object& dealer = ui::Group(screen, "CarBuyMap", ui::Inside().Hidden());
  garage.CarBuyMap = dealer;
  AddDealerControls(dealer, garage);
  AddLeave(dealer).clicked.Bind(garage, &Garage::OpenScene);
  AddViewSwitch(dealer, "OpenGarageScene", "MY CARS", ui::icon::kGarage, scene_name::kGarage);

  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin - 76, -ui::kMargin}});
  ui::Upright(wallet, {ui::kTop, {0, -110}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
