#include "content/screens/garage/menu_scene.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/common/motion.h"
#include "content/screens/garage/map_menus.h"
#include "content/screens/garage/parkour_levels.h"
#include "content/screens/garage/trailer_market_panel.h"
#include "content/screens/hub/workshop.h"
#include "content/screens/stage.h"
#include "engine/render/camera.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/scene_opener.h"
#include "game/online/launcher.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr int kMenuFrameRate = 30;
// From the corner by the lift, over the stand to the bench and the door: the room the hub shows from its middle.
constexpr Vec3 kEye{-11.5f, 3.1f, 10.5f};
constexpr Vec3 kLookAt{1.f, 1.2f, -6.f};
const Vec2 kTileSize{196, 112};
/// Each line has room for five tiles: the maps and modes to drive, and what is done to the cars.
constexpr int kTilesALine = 5;
constexpr int kUprightColumns = 3;
const Vec2 kUprightTile{118, 84};

engine::Button& AddTile(Object& tiles, const char* name, const char* caption, SpritePtr icon) {
  auto& tile = ui::Button(
      tiles, name, ui::Sized(kTileSize.x, kTileSize.y),
      {.text = caption, .icon = std::move(icon), .stacked = true, .textSize = 20, .sound = button_sound::kOpen});
  // Upright, three tiles stand side by side in a line.
  ui::Upright(tile.Owner(), ui::Sized(kUprightTile.x, kUprightTile.y));
  return tile;
}

/// A tile that opens a scene of the cars, remembering the way back here.
void AddSceneTile(Object& tiles, const char* name, const char* caption, SpritePtr icon, const char* scene) {
  AddTile(tiles, name, caption, std::move(icon)).clicked.Bind([scene] { VHX_CarSelectionExample::OpenScene(scene); });
}

/// A line of tiles over the bottom of the screen, `line` lines up from it; upright, a grid of three columns.
Object& AddTileLine(Object& menu, const char* name, int line) {
  const float width = kTilesALine * kTileSize.x + (kTilesALine - 1) * ui::kGap;
  const float up = ui::kMargin + line * (kTileSize.y + ui::kGap);
  Object& tiles = ui::Row(menu, name, {ui::kBottomLeft, {ui::kMargin, up}, {width, kTileSize.y}});
  tiles.Get<Layout>()->align = {0, 0.5f};
  const float uprightWidth = kUprightColumns * kUprightTile.x + (kUprightColumns - 1) * ui::kGap;
  const float uprightHeight = 2 * kUprightTile.y + ui::kGap;
  const float uprightUp = ui::kMargin + line * (uprightHeight + ui::kGap);
  ui::Upright(tiles, {ui::kBottom, {0, uprightUp}, {uprightWidth, uprightHeight}}, kUprightColumns);
  return tiles;
}

constexpr int kOnlineMaps = 3;
const Vec2 kOnlinePanelSize{440, 250};
constexpr float kOnlinePadding = 20;

void AddSpinner(Object& parent, Launcher& launcher) {
  Object& spinner = ui::Group(parent, "loaderAnime", {ui::kTopRight, {-kOnlinePadding, -12}, {40, 40}});
  ui::Shape(spinner, "Ring", ui::Inside(), ui::shape::Disc(), ui::colour::kAmber);
  ui::Shape(spinner, "Notch", {ui::kTop, {0, -4}, {10, 14}}, ui::shape::Disc(), ui::colour::kPanel);
  Spin(spinner, 240);
  launcher.loaderAnime = spinner.Add<LoaderAnime>();
  spinner.SetActive(false);
}

/// Online play: a map to choose, the connect button, what the connection is doing, and the spinner while it works.
/// Upright, it stands between the wallet and the tiles.
void AddOnlinePanel(Object& menu) {
  Object& panel = ui::Panel(menu, "OnlinePanel", {ui::kTopRight, {-ui::kMargin, -190}, kOnlinePanelSize});
  ui::Upright(panel, {ui::kTop, {0, -340}, {kOnlinePanelSize.x - 40, 248}});
  auto& launcher = panel.Add<Launcher>();
  const float inner = -2 * kOnlinePadding;
  ui::Title(panel, "Heading", {ui::kAlongTop, {0, -10}, {inner, 40}}, "ONLINE", 28, ui::kAlignLeft);
  AddSpinner(panel, launcher);
  Object& controls = ui::Group(panel, "controlPanel", {ui::kAlongTop, {0, -56}, {inner, 124}});
  launcher.controlPanel = controls;
  Object& maps = ui::Row(controls, "Maps", {ui::kAlongTop, {}, {0, 56}});
  for (int map = 1; map <= kOnlineMaps; ++map) {
    ui::Button(maps, fmt::format("OnlineMap{}", map), ui::Sized(112, 56),
               {.text = fmt::format("MAP {}", map), .icon = ui::icon::kMap, .tone = ui::Tone::kGlass, .textSize = 20})
        .clicked.Bind([map] { VHX_CarSelectionExample::SelectOnlineMap(map); });
  }
  ui::Button(controls, "Connect", {ui::kAlongBottom, {}, {0, 56}},
             {.text = "CONNECT", .icon = ui::icon::kGlobe, .tone = ui::Tone::kPrimary})
      .clicked.Bind(launcher, &Launcher::Connect);
  launcher.feedbackText = ui::Label(panel, "feedbackText", {ui::kAlongBottom, {0, 10}, {inner, 58}}, "",
                                    {ui::type::kBody - 4, ui::colour::kText, Font::kMedium, ui::kAlignTopLeft});
}

}  // namespace

SceneBuild BuildMainMenu(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kMenuFrameRate;
  co_yield 0.2f;
  AddWorkshop(scene);
  co_yield 0.7f;
  Object& eye = stage.camera.Owner();
  eye.SetPosition(kEye);
  eye.LookAt(kLookAt);

  Object& screen = ui::SafeArea(ui::Screen(scene.Add("Menus"), ui::order::kMenus));
  Object& menu = ui::Group(screen, "MenuUI");
  const MapMenus mapMenus = AddMapMenus(screen, menu);
  ui::Shape(menu, "Shade", {ui::kAlongBottom, {}, {0, 260}}, ui::shape::Fade(), ui::colour::kScrim);
  ui::Title(menu, "Heading", {ui::kTopLeft, {ui::kMargin + 206, -104}, {500, 56}}, "WORKSHOP", 46, ui::kAlignLeft);
  ui::Upright(menu.Child("Heading"), {ui::kTopLeft, {ui::kMargin + 206, -104}, {250, 56}});
  // The maps and modes, nearest the thumb; the cars above them.
  Object& maps = AddTileLine(menu, "Maps", 0);
  AddTile(maps, "OpenRarezaz", "RAREZAZ", ui::icon::kMap).clicked.Bind([] { Loading::Open(scene_name::kRarezaz); });
  AddTile(maps, "OpenFunMaps", "FUN MAPS", ui::icon::kStar).clicked.Bind(mapMenus.openFunMaps);
  AddTile(maps, "OpenMissionMaps", "MISSIONS", ui::icon::kMission).clicked.Bind(mapMenus.openMissionMaps);
  AddTile(maps, "OpenParkour", "PARKOUR", ui::icon::kFlag).clicked.Bind(AddParkourLevels(scene, menu));
  AddTile(maps, "OpenTutorial", "TUTORIAL", ui::icon::kIdea).clicked.Bind([] { Loading::Open(scene_name::kTutorial); });
  Object& cars = AddTileLine(menu, "Cars", 1);
  AddSceneTile(cars, "OpenGarageScene", "MY GARAGE", ui::icon::kGarage, scene_name::kGarage);
  AddSceneTile(cars, "OpenCarBuy", "DEALER", ui::icon::kShowroom, scene_name::kCarBuy);
  AddSceneTile(cars, "OpenCustomiser", "CUSTOMISE", ui::icon::kWrench, scene_name::kCustomisation);
  AddSceneTile(cars, "OpenTuneYard", "TUNE YARD", ui::icon::kTune, scene_name::kTuneYard);
  AddTile(cars, "OpenTrailers", "TRAILERS", ui::icon::kTrailer).clicked.Bind(AddTrailerMarket(screen, menu));
  // Below the level bar.
  ui::Button(menu, "Back", {ui::kTopLeft, {ui::kMargin, -96}, {190, 72}},
             {.text = "BACK", .icon = ui::icon::kBack, .tone = ui::Tone::kGlass, .sound = button_sound::kBack})
      .clicked.Bind([] { Loading::Open(scene_name::kHub); });
  AddOnlinePanel(menu);

  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin - 76, -ui::kMargin}});
  ui::Upright(wallet, {ui::kTop, {0, -180}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
