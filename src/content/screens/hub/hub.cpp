#include "content/screens/hub/hub.h"

#include "content/cameras/hub_cameras.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/art/illustrations.h"
#include "content/screens/common/challenge_list.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/common/settings_panels.h"
#include "content/screens/developer/xp_curve_screen.h"
#include "content/screens/hub/car_browser.h"
#include "content/screens/hub/clothes_shop.h"
#include "content/screens/hub/first_run.h"
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "content/screens/hub/profile_panel.h"
#include "content/screens/hub/workshop.h"
#include "content/screens/hub/workshop_rigs.h"
#include "content/screens/stage.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/flow/starting_ui.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"
#include "game/player/cameras/view_window.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr int kHubFrameRate = 30;

// The main menu keeps three groups apart: below the level bar a line of what is the player's own (the name, the
// profile, the clothes; see PlayerPlace); below the wallet a line of what is got and spent (gifts, bundles, the radio);
// and at the bottom the places to go, the tiles and the map card with PLAY and, beside it, the way to the other maps
// and the garage's cars.

constexpr Vec2 kMapCardSize{300, 216};
/// Wide, the places stand in pairs at the bottom left, the garage and the showroom lowest; upright, in one line
/// across the screen above the map card, which is then as wide as the screen.
const Vec2 kTileSize{150, 120}, kUprightTileSize{146, 104};
/// Upright, the car's name plate stands above them: see AddNamePlate.
constexpr float kUprightTilesAt = ui::kMargin + kMapCardSize.y + ui::kGap;
/// The line of what is got and spent has room for four.
constexpr int kShopSlots = 4;
constexpr Vec2 kShopSize{104, 88};
/// Upright, the line stands this far below the top, under the wallet's three lines.
constexpr float kUprightShopsAt = 320.f;

/// Upright, the car stands between the line of what is got and spent and its name plate: see AddShopLine.
constexpr float kUprightCarTop = kUprightShopsAt + kShopSize.y + ui::kGap;

/// The room that the menus of the car leave it, which the camera frames it in: in the main menu between the line of
/// what is got and spent and the name plate, in the Garage and the Showroom between the wallet and the plate. Every
/// other menu leaves it the screen.
void FrameCar(MenuActiver& menus, Camera& camera) {
  Object& mainMenu = menus.Owner().Child(MenuActiver::kRootMenu);
  ViewWindow& framing = camera.Owner().Add<ViewWindow>();
  framing.camera = camera;
  framing.subject = kCarInView;
  const ui::Place& wide = kWholeScreensRoom;
  Object& window = ui::Group(mainMenu, "CarWindow", wide);
  ui::Upright(window, ui::Inside({0, kUprightAbovePlate, 0, kUprightCarTop}));
  // The Garage and the Showroom show the plate too, below the wallet's three lines.
  Object& beside = ui::Group(menus.Owner(), "CarWindowBesidePlate", wide.Hidden());
  ui::Upright(beside, ui::Inside({0, kUprightAbovePlate, 0, kUprightBelowWallet}));
  menus.OnMenuChanged.Bind(
      beside, [&beside](const std::string& shown) { beside.SetActive(shown == "Garage" || shown == "Showroom"); });
  framing.windows = {window.Get<Widget>(), beside.Get<Widget>()};
  // The camera's field suits a wide screen: an upright one sees as much across.
  camera.leastAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
}

void GatherRooms(Object& object, std::vector<Ref<Widget>>& rooms) {
  for (Object* child : object.Children()) {
    if (child->Name() == kCarRoom) rooms.emplace_back(child->Get<Widget>());
    GatherRooms(*child, rooms);
  }
}

/// The rooms that the screens leave the car go before the hub's own: the first shown frames it.
void FrameCarInScreensRooms(MenuActiver& menus, Camera& camera) {
  ViewWindow& framing = *camera.Owner().Get<ViewWindow>();
  std::vector<Ref<Widget>> rooms;
  GatherRooms(menus.Owner(), rooms);
  framing.windows.insert(framing.windows.begin(), rooms.begin(), rooms.end());
}

void AddMenuTile(Object& mainMenu, MenuActiver& menus, int slot, const std::string& menu, const char* caption,
                 SpritePtr icon) {
  const Vec2 across{float(slot % 2) * (kTileSize.x + ui::kGap), float(slot / 2) * (kTileSize.y + ui::kGap)};
  const ui::Place place{ui::kBottomLeft, Vec2{ui::kMargin} + across, kTileSize};
  const ui::ButtonLook look{
      .text = caption, .icon = std::move(icon), .stacked = true, .textSize = 19, .sound = button_sound::kOpen};
  Button& tile = ui::Button(mainMenu, "Open" + menu, place, look);
  tile.clicked.Bind(menus, &MenuActiver::OpenMenuByName, menu);
  const float fromMiddle = (float(slot) - 1.f) * (kUprightTileSize.x + ui::kGap);
  ui::Upright(tile.Owner(), {ui::kBottom, {fromMiddle, kUprightTilesAt}, kUprightTileSize});
}

/// The line below the wallet, as long as what it holds: from the right wide, in the middle upright.
Object& AddShopLine(Object& mainMenu) {
  const float room = kShopSlots * kShopSize.x + (kShopSlots - 1) * ui::kGap;
  Object& line = ui::Row(mainMenu, "Shops", {ui::kTopRight, {-ui::kMargin, -92}, {room, kShopSize.y}});
  line.Get<Layout>()->fitsContent = true;
  ui::Upright(line, {ui::kTop, {0, -kUprightShopsAt}, {room, kShopSize.y}});
  return line;
}

/// In the line of what is got and spent, after those added before it, named "Open" + `what`; what it does is the
/// caller's.
Button& AddLineButton(Object& mainMenu, const std::string& what, const char* caption, SpritePtr icon,
                      bool coloured = false) {
  ui::ButtonLook look{
      .text = caption, .tone = ui::Tone::kGlass, .stacked = true, .textSize = 17, .sound = button_sound::kOpen};
  (coloured ? look.picture : look.icon) = std::move(icon);
  return ui::Button(mainMenu.Child("Shops"), "Open" + what, ui::Sized(kShopSize.x, kShopSize.y), look);
}

Button& AddMenuButton(Object& mainMenu, MenuActiver& menus, const std::string& menu, const char* caption,
                      SpritePtr icon, bool coloured = false) {
  Button& button = AddLineButton(mainMenu, menu, caption, std::move(icon), coloured);
  button.clicked.Bind(menus, &MenuActiver::OpenMenuByName, menu);
  return button;
}

void AddPlay(Object& mainMenu) {
  Object& card = ui::Panel(mainMenu, "MapCard", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, kMapCardSize},
                           ui::colour::kPanel, 20);
  ui::Upright(card, {ui::kAlongBottom, {0, ui::kMargin}, {-2 * ui::kMargin, kMapCardSize.y}});
  Object& window = ui::Group(card, "Window", ui::Inside({8, 96, 8, 8}));
  window.Add<Mask>().cornerRadius = ui::kRadius;
  ui::Shape(window, "Postcard", ui::Inside(), art::Postcard(0)).fit = Image::Fit::kCover;
  ui::Shape(window, "Shade", {ui::kAlongTop, {}, {0, 64}}, ui::shape::Fade(true), ui::colour::kScrim);
  ui::Title(window, "MapName", {ui::kAlongTop, {0, -4}, {-24, 34}}, "RAREZAZ", 24, ui::kAlignLeft);
  Button& play = ui::Button(card, "Play", {ui::kBottom, {0, 8}, {284, 82}},
                            {.text = "PLAY", .icon = ui::icon::kPlay, .tone = ui::Tone::kPrimary, .textSize = 36});
  play.clicked.Bind([] { Loading::Open(scene_name::kRarezaz); });
  // Upright, PLAY leaves room beside it for the other places to play.
  constexpr Vec2 kMore{180, 82};
  constexpr float kUprightPlay = 250, kUprightPair = kUprightPlay + 8 + kMore.x;
  ui::Upright(play.Owner(), {ui::kBottom, {(kUprightPlay - kUprightPair) / 2, 8}, {kUprightPlay, kMore.y}});

  // The menu of the cars, with the other maps and modes and the garage's bays: a scene of its own. Wide, over the
  // map card; upright, beside PLAY. It keeps one size, which its face is laid out for.
  Button& more = ui::Button(card, "OpenMainMenu", {ui::kTopRight, {0, ui::kGap + kMore.y}, kMore},
                            {.text = "MAPS & CARS",
                             .icon = ui::icon::kMap,
                             .tone = ui::Tone::kInfo,
                             .textSize = 20,
                             .sound = button_sound::kOpen});
  ui::Upright(more.Owner(), {ui::kBottom, {(kUprightPair - kMore.x) / 2, 8}, kMore});
  more.clicked.Bind([] { Loading::Open(scene_name::kMainMenu); });
}

MenuActiver& AddMenus(Scene& scene, Camera& camera) {
  Object& screen = ui::Screen(scene.Add("Menus"), ui::order::kMenus);
  // So that lettering reads against any room.
  ui::Shape(screen, "TopShade", {ui::kAlongTop, {}, {0, 170}}, ui::shape::Fade(true),
            ui::colour::kScrim.WithAlpha(0.45f));
  ui::Shape(screen, "BottomShade", {ui::kAlongBottom, {}, {0, 220}}, ui::shape::Fade(), ui::colour::kScrim);

  MenuActiver& menus = ui::SafeArea(screen).Add<MenuActiver>();
  menus.menuName = menus.backMenu = MenuActiver::kRootMenu;
  Object& mainMenu = ui::Group(menus.Owner(), MenuActiver::kRootMenu);
  menus._menu.push_back({MenuActiver::kRootMenu, MenuActiver::kRootMenu, mainMenu});
  AddMenuTile(mainMenu, menus, 0, "Garage", "GARAGE", ui::icon::kGarage);
  AddMenuTile(mainMenu, menus, 1, "Showroom", "SHOWROOM", ui::icon::kShowroom);
  AddMenuTile(mainMenu, menus, 2, "Challenges", "CHALLENGES", ui::icon::kFlag);
  AddPlay(mainMenu);
  AddShopLine(mainMenu);
  FrameCar(menus, camera);
  return menus;
}

/// The player's name below the level bar, the story and the settings: all that is about the player.
void AddProfile(Scene& scene, Object& parent, Settings& settings) {
  Button& chip = ui::Button(parent.Child(MenuActiver::kRootMenu), "OpenName", PlayerPlace(0),
                            {.tone = ui::Tone::kGlass, .round = true, .sound = button_sound::kOpen});
  ui::Picture(chip.Owner(), "Icon", {ui::kLeft, {12, 0}, {26, 26}}, ui::icon::kPerson, ui::colour::kAmber);
  Text& name =
      ui::Label(chip.Owner(), "PlayerName", ui::Inside({46, 0, 16, 0}), "", {.size = 19, .align = ui::kAlignLeft});
  TextStyle literal = name.Style();
  literal.rich = false;
  name.SetStyle(literal);
  const FirstRun firstRun = AddFirstRun(scene, name);
  chip.clicked.Bind(firstRun.namePanel, &Object::SetActive, true);

  const ui::DialogParts dialog = AddSettingsDialog(scene, "SettingsPanel", "SETTINGS", settings);
  Button& open =
      ui::Button(parent, "OpenSettings", SettingsCorner(),
                 {.icon = ui::icon::kSettings, .tone = ui::Tone::kGlass, .round = true, .sound = button_sound::kOpen});
  open.clicked.Bind(dialog.root, &Object::SetActive, true);
  AddDeveloperTools(dialog.card, open);
  StandsUpright(
      ui::Button(dialog.body, "CloseSettings", SettingsAction(true),
                 {.text = "DONE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = button_sound::kBack}),
      true)
      .clicked.Bind(dialog.root, &Object::SetActive, false);
  Button& watch = StandsUpright(
      ui::Button(dialog.body, "WatchStory", SettingsAction(false), {.text = "THE STORY", .icon = ui::icon::kStory}),
      false);
  watch.clicked.Bind(dialog.root, &Object::SetActive, false);
  watch.clicked.Bind(firstRun.story, &StartingUI::HikayeyeBak);
}

/// The screens of the main menu and of the garage's tools, all run by one MenuUI.
void AddMainMenuPanels(Scene& scene, MenuActiver& menus) {
  MenuUI& menu = scene.Add("MenuUI").Add<MenuUI>();
  Object& mainMenu = menus.Owner().Child(MenuActiver::kRootMenu);
  Button& gifts = AddMenuButton(mainMenu, menus, "Gifts", "GIFTS", ui::picture::GiftBox(), true);
  AddMenuButton(mainMenu, menus, "Offers", "BUNDLES", ui::icon::kStar);
  Button& radio = AddMenuButton(mainMenu, menus, "Radio", "RADIO", ui::icon::kRadio);
  radio.clicked.Bind(menu, &MenuUI::MusicKontrol);
  // Boxes come from bundles and rewards too: the badge is counted again on every way back.
  menus.OnMenuChanged.Bind(menu, [&menu](const std::string&) { menu.GiftKontrol(); });
  AddUpgradesScreen(menus, menu);
  AddWashScreen(menus, menu);
  AddGiftsScreen(scene, menus, menu, gifts);
  AddRadioScreen(menus, menu);
  AddOffersScreen(menus);
}

}  // namespace

SceneBuild BuildHub(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kHubFrameRate;
  stage.manager._isCustomisation = true;
  co_yield 0.2f;
  Object& spawnPoint = AddWorkshop(scene);
  const WorkshopRigs rigs = AddWorkshopRigs(scene, spawnPoint);
  co_yield 0.7f;

  MenuActiver& menus = AddMenus(scene, stage.camera);
  cameras::AddHubCameras(scene, stage.camera, AddCarBrowser(scene, menus, spawnPoint), menus);
  AddWorkshopScreen(menus, AddGarageTools(scene, menus), rigs);
  AddClothesShop(scene, menus, spawnPoint);
  AddProfile(scene, menus.Owner(), stage.settings);
  AddMainMenuPanels(scene, menus);
  FrameCarInScreensRooms(menus, stage.camera);
  // Last, over the car's caption.
  AddChallengesScreen(menus.Owner(), menus);
  AddProfilePanel(scene, menus.Owner().Child(MenuActiver::kRootMenu));
  // Over the shop, which has no other in the hub.
  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin - 76, -ui::kMargin}});
  // Upright, below the level bar and the name (or a screen's heading), in three lines of two: three of the widest
  // chip would not fit the narrowest upright screen.
  ui::Upright(wallet, {ui::kTop, {0, -148}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
