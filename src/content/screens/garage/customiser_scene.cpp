/*
 * Builds the whole customisation scene: the stage and workshop, the customiser that runs the
 * menus, the two cameras and every menu, with the wallet over them. BuildCustomiser does it in
 * steps, as later parts need earlier ones: the stand gives the cameras and the customiser their
 * position, and the framing must know its subject before a menu adds a window to it. The menus are
 * joined by name alone, so a button may name a menu that is built after it. The rows of the part
 * shops are not built here; the customiser is given BuildRow to make them.
 */
#include "content/screens/garage/customiser_scene.h"

#include "content/kit/ui/pictures.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/garage/customiser_panels.h"
#include "content/screens/hub/workshop.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/customiser.h"
#include "game/garage/sticker_menu.h"
#include "game/player/cameras/view_window.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

namespace content::screens {
using namespace customiser;

namespace {

constexpr int kFrameRate = 30;
constexpr int kStickers = 8;  ///< None and seven pictures.
// Serves as the menu's name, as the target of the main menu's tile and as the way back from each
// group, so the three cannot drift apart.
constexpr char kPartsMenu[] = "Parts";
// In the order of VHX_Customization::customiserParts, since one index reads both: a caption out of
// place would stand on another group's button and card.
constexpr std::array<const char*, 13> kPartCaptions{"FRONT BUMPER", "REAR BUMPER", "LIGHTS",  "SKIRTS", "ROOF",
                                                    "FENDERS",      "SNORKEL",     "EXHAUST", "PLATE",  "BODY TOP",
                                                    "BONNET",       "SPOILER",     "HORN"};
/// As wide as three fit on an upright phone.
const Vec2 kTile{146, 112};
// Three across take 3 * 150 + 2 * 8 = 466 of the 488 between the card's insets.
const Vec2 kPartTile{150, 64};
/// Upright, the groups stand three across, so that all thirteen show without a scroll and leave the car its room.
const Vec2 kUprightPartTile{138, 56};
// Thirteen groups, three across, make five rows: 60 + 5 * 56 + 4 * 8 + 20 = 392. Across, 3 * 138 +
// 2 * 8 = 430 is just the room inside the upright card.
const float kUprightPartsCard = 60 + 5 * kUprightPartTile.y + 4 * 8 + 20;
constexpr float kBelowLevelBar = -96;
// The wallet ends 110 + 3 * 48 + 2 * 8 = 270 below the top, so this leaves 10 under it and has to
// follow if the wallet moves.
constexpr float kBelowWallet = -280;  ///< Upright.

// The close-up camera's presets about the car: at rest behind it, then square to its left and its right flank, looking
// a little ahead of the middle, so that the car stands clear of the card at the left of the screen.
constexpr float kFlankDistance = 6.6f, kFlankHeight = 1.4f, kLookHeight = 0.8f, kLookAhead = 1.7f;
// Counted from the point that the cameras look at, not from the floor.
const Vec3 kRestPose{0, 2.2f, -7.f};

// Rows of the parts shop

constexpr float kRowHeight = 84;
// Two of these with a gap of 8 take 256 at the right of the row's 400, and the item takes 120 at
// the left, which leaves 24 between them.
const Vec2 kPriceButton{124, 52};

/// One row: 0 the item, 1 and 2 the prices, 3 owned, 4 selected, 5 the level lock.
void BuildRow(Object& row) {
  row.Add<Widget>().SetSizeOffset({400, kRowHeight});
  Button& item =
      ui::Button(row, "Item", {ui::kLeft, {0, 0}, {120, 76}}, {.tone = ui::Tone::kNeutral, .sound = ui::kSilent});
  // Made without a picture: the row is built before it is known which part it will show.
  ui::Picture(item.Owner(), "Picture", ui::Inside(6), nullptr);
  // Both prices start hidden, as do the marks below. The marks lie over the same end of the row as
  // the prices, so the two kinds cannot be shown together.
  const auto price = [&row](const char* name, float x, ui::Tone tone, SpritePtr currency) {
    ui::Button(row, name, ui::Place{ui::kRight, {x, 0}, kPriceButton}.Hidden(),
               {.text = "0",
                .picture = std::move(currency),
                .tone = tone,
                .round = true,
                .textSize = 20,
                .sound = ui::kSilent});
  };
  price("GoldPrice", -kPriceButton.x - 8, ui::Tone::kConfirm, ui::picture::Coin());
  price("TokenPrice", 0, ui::Tone::kInfo, ui::picture::Token());
  const auto mark = [&row](const char* name, std::string_view text, SpritePtr icon, Colour colour) {
    Object& badge = ui::Shape(row, name, ui::Place{ui::kRight, {0, 0}, {180, 52}}.Hidden(),
                              ui::shape::Plate(ui::colour::kGlass, 26))
                        .Owner();
    ui::Picture(badge, "Icon", {ui::kLeft, {12, 0}, {28, 28}}, std::move(icon), colour);
    ui::Label(badge, "Caption", ui::Inside({46, 0, 10, 0}), text, {.size = 18, .colour = colour, .font = Font::kBlack});
  };
  mark("Owned", "OWNED", ui::icon::kCheck, ui::colour::kText);
  mark("Selected", "FITTED", ui::icon::kCheckCircle, ui::colour::kAmber);
  mark("LevelLock", "", ui::icon::kLock, ui::colour::kMuted);
}

// Menus

void AddMainMenu(Object& screen, VHX_CustomizerExample& customiser, ViewWindow& framing) {
  // The root names itself as its way back, so going back never leads out of the menus by way of
  // this entry.
  Object& main = AddMenu(screen, customiser, VHX_CustomizerExample::kRootMenu, VHX_CustomizerExample::kRootMenu);
  // AddMenu leaves each menu hidden, and this is the one that the scene opens with.
  main.SetActive(true);
  ui::Title(main, "Heading", {ui::kTopLeft, {ui::kMargin + 206, -104}, {460, 56}}, "CUSTOMISE", 46, ui::kAlignLeft);
  ui::Upright(main.Child("Heading"), {ui::kTopRight, {-ui::kMargin, kBelowWallet}, {240, 64}});
  Button& back =
      ui::Button(main, "Back", {ui::kTopLeft, {ui::kMargin, kBelowLevelBar}, {190, 72}},
                 {.text = "BACK", .icon = ui::icon::kBack, .tone = ui::Tone::kGlass, .sound = button_sound::kBack});
  ui::Upright(back.Owner(), {ui::kTopLeft, {ui::kMargin, kBelowWallet}, {160, 64}});
  back.clicked.Bind(customiser, &VHX_CustomizerExample::OpenMenuByName, std::string(VHX_CustomizerExample::kBack));

  // Three tiles and the two gaps between them; a fourth tile would need a wider row.
  const float width = 3 * kTile.x + 2 * ui::kGap;
  Object& tiles = ui::Row(main, "Tiles", {ui::kBottomLeft, {ui::kMargin, ui::kMargin}, {width, kTile.y}});
  ui::Upright(tiles, {ui::kBottom, {0, ui::kMargin}, {width, kTile.y}});
  // The last word of each entry must equal a name given to AddMenu; "Tuning" and "Stickers" are
  // repeated from the functions that build those menus.
  for (const auto& [name, caption, icon, opens] :
       {std::tuple{"OpenParts", "PARTS", ui::icon::kWrench, kPartsMenu},
        std::tuple{"OpenTuning", "TUNING", ui::icon::kTune, "Tuning"},
        std::tuple{"OpenStickers", "STICKERS", ui::icon::kStar, "Stickers"}}) {
    ui::Button(tiles, name, ui::Sized(kTile.x, kTile.y),
               {.text = caption, .icon = icon, .stacked = true, .textSize = 20, .sound = button_sound::kOpen})
        .clicked.Bind(customiser, &VHX_CustomizerExample::OpenMenuByName, std::string(opens));
  }
  // Upright, the car stands between the back button and the tiles.
  AddCarWindow(main, framing, ui::kMargin + kTile.y + ui::kGap, -kBelowWallet + 64 + ui::kGap);
}

/// The thirteen groups, each a button "Open" + the menu's name.
void AddPartsMenu(Object& screen, VHX_CustomizerExample& customiser, ViewWindow& framing) {
  Object& parts = AddMenu(screen, customiser, kPartsMenu, VHX_CustomizerExample::kRootMenu);
  Object& card = AddCard(parts, "BODY PARTS", framing, kUprightPartsCard);
  Object& grid = ui::ScrollList(card, "Groups", ui::Inside({16, 16, 16, 60}), Layout::Flow::kGrid, 8).content->Owner();
  for (int group = 0; group < int(kPartCaptions.size()); ++group) {
    // AddPartMenus registers each group's menu under this same name, which is what makes the
    // button find it.
    const std::string name = VHX_Customization::customiserParts[size_t(group)];
    Button& open = ui::Button(
        grid, "Open" + name, ui::Sized(kPartTile.x, kPartTile.y),
        {.text = kPartCaptions[size_t(group)], .tone = ui::Tone::kGlass, .textSize = 17, .sound = button_sound::kOpen});
    ui::Upright(open.Owner(), ui::Sized(kUprightPartTile.x, kUprightPartTile.y));
    open.clicked.Bind(customiser, &VHX_CustomizerExample::OpenMenuByName, name);
  }
  AddCloseButton(parts, customiser, VHX_CustomizerExample::kRootMenu);
}

// One menu for each group, with an empty list that the customiser fills with rows. ItemMenus
// receives the names in the order of the groups.
void AddPartMenus(Object& screen, VHX_CustomizerExample& customiser, ViewWindow& framing) {
  for (int group = 0; group < int(kPartCaptions.size()); ++group) {
    const std::string name = VHX_Customization::customiserParts[size_t(group)];
    Object& menu = AddMenu(screen, customiser, name, kPartsMenu);
    Object& card = AddCard(menu, kPartCaptions[size_t(group)], framing);
    ui::ScrollList(card, "Items", ui::Inside({16, 16, 16, 60}), Layout::Flow::kColumn, 8);
    // The card already has its heading, so the list is moved ahead of it to become the card's
    // first child.
    card.Child("Items").SetSiblingIndex(0);
    // Asks for the way back instead of a menu by name; that way is kPartsMenu, given to AddMenu
    // above.
    AddCloseButton(menu, customiser, VHX_CustomizerExample::kBack);
    customiser.ItemMenus.push_back(name);
  }
}

/// What a purchase that is short opens: the way to the currency panel, or back to the top.
void AddShortMenu(Object& screen, VHX_CustomizerExample& customiser, const char* name, std::string_view text,
                  const char* page) {
  Object& menu = AddMenu(screen, customiser, name, VHX_CustomizerExample::kRootMenu);
  // A panel in the middle of the screen and not an AddCard, so this menu adds no window for the
  // car.
  Object& card = ui::Panel(menu, "Card", {ui::kCentre, {0, 0}, {440, 220}}, ui::colour::kPanel, 18);
  ui::Title(card, "Heading", {ui::kAlongTop, {0, -16}, {-32, 44}}, text, 30);
  Object& row = ui::Row(card, "Buttons", {ui::kAlongBottom, {0, 20}, {-40, 64}});
  ui::Button(row, "GetMore", ui::Sized(190, 64),
             {.text = "GET MORE", .icon = ui::icon::kCart, .tone = ui::Tone::kConfirm, .sound = button_sound::kOpen})
      .clicked.Bind([page] { KOV_TGGR::OnOpenTGGR.Raise(page); });
  ui::Button(row, "Close" + std::string(name), ui::Sized(190, 64),
             {.text = "OK", .icon = ui::icon::kCheck, .tone = ui::Tone::kGlass, .sound = button_sound::kBack})
      .clicked.Bind(customiser, &VHX_CustomizerExample::OpenMenuByName, std::string(VHX_CustomizerExample::kRootMenu));
}

// Makes the close-up camera, switched off, with the three places it can take. The sticker menu
// later adds the framing to the same camera, so this has to run first.
KOV_CustomCamera& AddCloseUpCamera(Scene& scene, Object& stand) {
  Object& rig = scene.Add("CloseUp");
  auto& closeUp = rig.Add<KOV_CustomCamera>();
  Object& eye = rig.AddChild("CustomCamera");
  Camera& camera = eye.Add<Camera>();

  camera.fieldOfView = 45;
  eye.SetActive(false);
  closeUp.CustomCamera = eye;
  // The presets count from this point, 0.8 above the stand, so a flank camera at 1.4 is 2.2 above
  // it and the rest pose is 3 above it.
  const Vec3 car = stand.Position() + kUp * kLookHeight;
  const auto preset = [&](const char* name, Vec3 from, float ahead) -> Ref<Object> {
    Object& mount = rig.AddChild(name, car + from);
    mount.LookAt(car + Vec3{0, 0, ahead});
    return mount;
  };
  // The order is a contract with the sticker menu: 0 rest, 1 left, 2 right. The look ahead changes
  // its sign between the flanks because the view is mirrored: from either side the camera turns by
  // about 14 degrees (1.7 across 6.6) towards the card, which puts the car on the other half of
  // the screen.
  closeUp.CameraTransforms = {preset("Rest", kRestPose, 0),
                              preset("LeftFlank", {-kFlankDistance, kFlankHeight, 0}, kLookAhead),
                              preset("RightFlank", {kFlankDistance, kFlankHeight, 0}, -kLookAhead)};
  return closeUp;
}

}  // namespace

// A coroutine: at each co_yield it hands a number to its caller and pauses, and its locals keep
// their values until it goes on.
SceneBuild BuildCustomiser(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kFrameRate;
  stage.manager._isCustomisation = true;
  co_yield 0.2f;
  Object& stand = AddWorkshop(scene);
  Qz::GameController& game = vehicles::AddGameController(scene, stand);
  game.isGamingMap = false;
  game.isCustomisation = true;
  co_yield 0.6f;

  auto& customiser = scene.Add("Customiser").Add<VHX_CustomizerExample>();
  customiser.CarDefPos = stand.Position();
  // The customiser gets the builder itself and can make as many rows as a group has parts.
  customiser.BuyButton = {"BuyButton", BuildRow};
  KOV_CustomCamera& closeUp = AddCloseUpCamera(scene, stand);

  // Belongs to the main camera. Its subject has to be set before the menus are added, as each
  // window copies it for the wide screen.
  ViewWindow& framing = stage.camera.Owner().Add<ViewWindow>();
  framing.camera = stage.camera;
  framing.subject = kCarInView;
  // The camera's field suits a wide screen: a narrow room sees as much across.
  stage.camera.leastAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;

  Object& screen = ui::SafeArea(ui::Screen(scene.Add("Menus"), ui::order::kMenus));
  AddMainMenu(screen, customiser, framing);
  AddPartsMenu(screen, customiser, framing);
  AddPartMenus(screen, customiser, framing);
  AddTuningMenu(screen, customiser, framing);
  // Needs the close-up camera from above, and adds to it the framing of the car's flank.
  AddStickerMenu(screen, customiser, closeUp, framing, kStickers);
  AddShortMenu(screen, customiser, VHX_CustomizerExample::kGoldsMenu, "NOT ENOUGH GOLD", KOV_TGGR::kCashPage);
  AddShortMenu(screen, customiser, VHX_CustomizerExample::kTokensMenu, "NOT ENOUGH TOKENS", KOV_TGGR::kTokenPage);

  // A screen of its own, one step above the shop's order, so that the balances stay in sight while
  // the shop is open.
  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin, -ui::kMargin}});
  // 160 high from 110 below the top, so it ends at 270. kUprightBelowWallet repeats the same sum
  // for the car's room, so the two must change together.
  ui::Upright(wallet, {ui::kTop, {0, -kUprightWalletTop}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
