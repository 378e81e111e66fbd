/*
 * Builds the objects that a playable scene needs before its own content. AddStage makes the common
 * set and returns references to the parts that later code has to reach. AddPausedStage adds the
 * wallet and the pause to that set, and the mode and map stages differ from there in where the
 * pause leads and whether there is a phone. The Stage is passed along by value, but what it refers
 * to belongs to the scene.
 */
#include "content/screens/stage.h"

#include "content/kit/sound/interface_sounds.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/common/level_bar.h"
#include "content/screens/common/settings_panels.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/storage/table.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/settings.h"
#include "game/foundation/ui/back_key.h"
#include "game/foundation/ui/notices.h"
#include "game/foundation/ui/ui_sound_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/adverts.h"
#include "game/progression/currency_panel.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace content::screens {
namespace {

Camera& AddMainCamera(Scene& scene) {
  Object& object = scene.Add("Main Camera").SetTag(kMainCameraTag);
  object.Add<SoundListener>();
  Camera& camera = object.Add<Camera>();
  // The map's icons are on a layer of their own, which this camera leaves out so that they don't
  // show up in the driving view.
  camera.layers &= ~MaskOf(layer::kMapIcons);
  return camera;
}

// Gives Settings both ends of the main view: the camera and the full-screen image that shows its
// picture.
Settings& AddSettings(Scene& scene, Camera& camera) {
  Object& view = ui::Screen(scene.Add("View"), ui::order::kView);
  Settings& settings = view.Add<Settings>();
  settings._mainCamera = camera;
  settings._renderTextureCanvas = ui::Group(view, "_renderTextureCanvas").Add<RawImage>();
  return settings;
}

void AddSounds(Scene& scene) {
  using sound::Cue, sound::InterfaceSound;
  Object& object = scene.Add("Interface Sounds");
  // They hold with the pause like every other sound.
  const auto source = [&]() -> SoundSource& { return object.Add<SoundSource>(); };
  UI_SounManager& sounds = object.Add<UI_SounManager>();
  sounds.UI_Source = source();
  sounds.UI_InteractSource = source();
  sounds.OneShotSource = source();
  // In the order of the numbers in ui_sounds.h.
  for (const Cue cue : {Cue::kSelect, Cue::kOpen, Cue::kBack, Cue::kPurchase, Cue::kRemove}) {
    // A clip is found by its place in the list, so a cue put in the middle would shift the sounds
    // of all that follow.
    sounds.UI_ButtonClips.push_back(InterfaceSound(cue));
  }
  for (const Cue cue : {Cue::kUpgrade, Cue::kUnlock, Cue::kBadge, Cue::kFanfare, Cue::kRefused}) {
    sounds.UI_InteractClips.push_back(InterfaceSound(cue));
  }
  // These go by key instead of by number, so their order is free.
  sounds.ClipInfos = {{sound_key::kFuel, InterfaceSound(Cue::kFuel)},
                      {sound_key::kRepair, InterfaceSound(Cue::kRepair)},
                      {sound_key::kPickups, InterfaceSound(Cue::kPickup)}};
}

// The manager sits on the holder and not on the panel, so hiding the panel doesn't switch the
// manager off. The panel is returned for a map to move.
Object& AddRewardNotice(Object& screen) {
  Object& holder = ui::Group(screen, "Rewards");
  KOV_NotificationManager& manager = holder.Add<KOV_NotificationManager>();
  // At the very top, over the compass for its moment, so that it never hides a dialog's title below it; a map with a
  // line of popups gives it a place there instead.
  Object& panel = ui::Panel(holder, "RewardNotice", ui::Place{ui::kTop, {0, -12}, {420, 104}}.Hidden());
  ui::Upright(panel, {ui::kTop, {0, -12}, {216, 72}});
  // The notice lies over the top of the screen and must not swallow presses meant for what is
  // beneath.
  panel.Get<Image>()->catches = Graphic::Catch::kNothing;
  ui::PopIn(panel);
  // The left inset clears the gift, which ends at 18 + 68 = 86. What remains of the width is 420 -
  // 96 - 16 = 308, the width of the rows; upright it is 216 - 62 - 8 = 146. Change the panel, the
  // insets and the rows together.
  Object& rows = ui::Column(panel, "Rows", ui::Inside({.left = 96, .bottom = 8, .right = 16, .top = 8}), 0);
  ui::Upright(rows, ui::Inside({.left = 62, .bottom = 4, .right = 8, .top = 4}));
  Object& titleRow = ui::Group(rows, "TitleRow", ui::Sized(308, 34).Hidden());
  ui::Upright(titleRow, ui::Sized(146, 26));
  manager.title = ui::Label(titleRow, "Title", ui::Inside(), "");
  Object& amountRow = ui::Group(rows, "AmountRow", ui::Sized(308, 44).Hidden());
  ui::Upright(amountRow, ui::Sized(146, 38));
  manager.amount =
      ui::Label(amountRow, "Amount", ui::Inside(), "", {ui::type::kTitle, ui::colour::kAmber, Font::kBlack});
  Object& gift = ui::Picture(panel, "Gift", {ui::kLeft, {18, 0}, {68, 68}}, ui::picture::GiftBox()).Owner();
  ui::Upright(gift, {ui::kLeft, {10, 0}, {44, 44}});
  manager.gift = gift;
  manager.panel = panel;
  return panel;
}

/// Made in every scene, so that any scene can be the first; the one made first stays for the run.
void AddAdverts(Scene& scene) {
  const Table table = Table::Load("adverts.json");
  AdsManager& adverts = scene.Add("AdsManager").Add<AdsManager>();
  adverts.rewardedUnit = table["rewardedUnit"].String();
  adverts.testUnit = table["testUnit"].String();
  adverts.test = table["test"].Bool();
  adverts.timings = {.loadSeconds = table["loadSeconds"].Float(), .watchSeconds = table["watchSeconds"].Float()};
}

}  // namespace

// The manager has to come first. The camera must exist before the settings, which take a reference
// to it.
Stage AddStage(Scene& scene) {
  KOV_SceneManager& manager = scene.Add("Scene Manager").Add<KOV_SceneManager>();
  manager.Owner().Add<BackKey>();
  AddAdverts(scene);
  Camera& camera = AddMainCamera(scene);
  Settings& settings = AddSettings(scene, camera);
  AddSounds(scene);
  // The level bar and the reward notice share this screen, inside the safe area, so both keep
  // clear of a notch.
  Object& notices = ui::SafeArea(ui::Screen(scene.Add("Notices"), ui::order::kNotices));
  LevelSystem& levels = AddLevelBar(notices);
  Object& reward = AddRewardNotice(notices);
  return {manager, camera, settings, AddCurrencyPanel(ui::Screen(scene.Add("Shop"), ui::order::kShop)), levels, reward};
}

namespace {

/// The stage, with the wallet at the top and the pause button in the top right corner.
Stage AddPausedStage(Scene& scene, const PauseExit& exit) {
  Stage stage = AddStage(scene);
  Object& wallet = AddWallet(ui::SafeArea(stage.shop.Owner()), stage.shop, {ui::kTop, {0, -ui::kMargin}});
  // Upright, in two lines of three.
  ui::Upright(wallet, {ui::kTop, {0, -ui::kMargin}, {3 * 172 + 2 * 8, 104}}, 3);
  // AddStage leaves `otherwise` unset, since the pause it leads to is only made here.
  stage.manager.Owner().Get<BackKey>()->otherwise = AddPause(scene, stage.settings, exit);
  return stage;
}

}  // namespace

Stage AddModeStage(Scene& scene) { return AddPausedStage(scene, {scene_name::kMainMenu, "MAIN MENU"}); }

Stage AddMapStage(Scene& scene, bool withPhone) {
  Stage stage = AddPausedStage(scene, {scene_name::kHub, "WORKSHOP"});
  // Without the phone, `stage.phone` stays null and the level system gets no button, so code that
  // takes any stage has to check.
  if (!withPhone) return stage;
  // A screen of its own, one step above the HUD's order, keeps the button over the HUD.
  Object& notices = ui::SafeArea(ui::Screen(scene.Add("PhoneButton"), ui::order::kHud + 1));
  stage.phone = &ui::Button(notices, "OpenPhone", {ui::kTopLeft, {ui::kMargin + 3, -100}, {64, 64}},
                            {.icon = ui::icon::kPhone, .tone = ui::Tone::kGlass, .round = true, .sound = 1});
  // Upright, left of the pause button: the tools take the line below the level bar.
  ui::Upright(stage.phone->Owner(), {ui::kTopRight, {-ui::kMargin - 64 - 8, 8 - ui::kMargin}, {64, 64}});
  stage.levels.Telefon = stage.phone->Owner();
  return stage;
}

// Registers a way to make the texture, not the texture itself. It has to run before a stage asks
// for that name.
void RegisterStageResources() {
  Resources::Register<RenderTexture>("Main Render Texture", [] { return std::make_shared<RenderTexture>(); });
}

}  // namespace content::screens
