/*
 * Builds the cards of the customisation scene and binds their controls to the customiser: helpers
 * that other menus share, then the tuning menu and the sticker menu. A menu starts as a hidden
 * group that AddMenu registers with the customiser under a name, and buttons open it by that name.
 * AddCard adds the card and also a window that tells the camera's framing where the car may stand
 * while the menu is open. The framing's subject must be set before that, because AddCarWindow
 * reads it. The sticker menu frames a second camera, the close-up one, in the same way.
 */
#include "content/screens/garage/customiser_panels.h"

#include "content/kit/ui/item_icons.h"
#include "content/kit/ui/pictures.h"
#include "content/screens/hub/garage_tools.h"
#include "content/vehicles/items/paint_items.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/customisation/changable_wheel.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/customiser.h"
#include "game/garage/sticker_menu.h"
#include "game/player/cameras/view_window.h"
#include "game/progression/buy_helpers.h"

using namespace engine;
using Customiser = VHX_CustomizerExample;

namespace content::screens::customiser {

// The name is the key that buttons pass to OpenMenuByName, so it must match theirs to the letter.
// The group fills the screen and starts hidden; a menu that should show at once has to be switched
// on by its maker.
Object& AddMenu(Object& screen, Customiser& customiser, const std::string& name, const std::string& backTo) {
  Object& menu = ui::Group(screen, name, ui::Inside().Hidden());
  customiser.customMenus.push_back({.name = name, .backMenuName = backTo, .menu = menu});
  return menu;
}

// With the default height of 436 the upright card ends at kUprightCardBottom + 436, and the car's
// window starts one gap above that and stops at kUprightBelowWallet from the top. A taller card
// therefore takes its extra height from the car's room.
Object& AddCard(Object& menu, std::string_view heading, ViewWindow& framing, float uprightHeight) {
  Object& card = ui::Panel(menu, "Card", {ui::kTopLeft, {ui::kMargin, kCardTop}, kCard}, ui::colour::kPanel, 18);
  ui::Upright(card, {ui::kBottom, {0, kUprightCardBottom}, {kUprightCardWidth, uprightHeight}});
  ui::Title(card, "Heading", {ui::kAlongTop, {0, -10}, {-32, 40}}, heading, 28, ui::kAlignLeft);
  AddCarWindow(menu, framing, kUprightCardBottom + uprightHeight + ui::kGap, kUprightBelowWallet);
  return card;
}

// On a wide screen the window is anchored to the subject's own shares with no offset and no size
// added, so it covers just the subject and asks for no shift. Upright it spans the full width
// between the two insets. Each call adds one more window to the framing.
void AddCarWindow(Object& menu, ViewWindow& framing, float bottom, float top, std::string name) {
  const Rect wide = framing.subject;
  Object& window = ui::Group(menu, std::move(name), {{wide.min, wide.max, {0.5f, 0.5f}}, {}, {}});
  ui::Upright(window, ui::Inside({0, bottom, 0, top}));
  framing.windows.emplace_back(window.Get<Widget>());
}

// Named after the menu, so that the names differ: "CloseTuning" for the menu "Tuning".
void AddCloseButton(Object& menu, Customiser& customiser, const std::string& opens) {
  ui::Button(menu, "Close" + menu.Name(), {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
             {.text = "BACK", .icon = ui::icon::kBack, .sound = button_sound::kBack})
      .clicked.Bind(customiser, &Customiser::OpenMenuByName, opens);
}

namespace {

// Tuning

constexpr float kLineHeight = 64, kLineGap = 8, kCaptionWidth = 104, kSliderWidth = 150;
// Wide, an item leaves 8 of the line's 64 free; upright it is as high as the line, 45.
constexpr float kItemSide = 56;
/// Upright the lines are closer, so that the card leaves the car its room: the ends' captions and four lines of
/// sliders fill the tab's panel.
constexpr float kUprightLineHeight = 45, kUprightItemSide = 45, kUprightPanelTop = 116;
const Vec2 kTab{140, 52};

/// A tab's panel, below the tabs and above Save and Reset.
Object& AddTabPanel(Object& card, const char* name) {
  // The insets run left, bottom, right, top. The actions end 16 + 60 = 76 above the card's bottom
  // and the tabs 58 + 52 = 110 below its top, so 84 and 124 clear both, as does the upright 116.
  Object& panel = ui::Column(card, name, ui::Inside({16, 84, 16, 124}), kLineGap);
  ui::Upright(panel, ui::Inside({16, 84, 16, kUprightPanelTop}));
  // The lines are made with a width of 0 and rely on this to stretch to the panel's width.
  panel.Get<Layout>()->fillsAcross = true;
  return panel;
}

// The caption takes the first kCaptionWidth of the line; whatever a caller adds has to start after
// it.
Object& AddLine(Object& panel, const std::string& name, std::string_view caption) {
  Object& line = ui::Group(panel, name, ui::Sized(0, kLineHeight));
  ui::Upright(line, ui::Sized(0, kUprightLineHeight));
  ui::Label(line, "Caption", {ui::kLeft, {0, 0}, {kCaptionWidth, 40}}, caption,
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft});
  return line;
}

/// The wheel items of one kind, in a row that scrolls.
void AddItems(Object& panel, Customiser& customiser, const char* name, const char* caption, int list, int count,
              void (Customiser::*change)(int)) {
  Object& line = AddLine(panel, name, caption);
  // The anchors run the full width of the line with the pivot at the left, so an offset of 104 and
  // a width of -104 cover the line from 104 to its end.
  const ui::Anchor rest{{0, 0.5f}, {1, 0.5f}, {0, 0.5f}};  // From after the caption to the line's end.
  Object& scroll =
      ui::ScrollList(line, "Items", {rest, {kCaptionWidth, 0}, {-kCaptionWidth, kItemSide}}, Layout::Flow::kRow, 6)
          .Owner();
  ui::Upright(scroll, {rest, {kCaptionWidth, 0}, {-kCaptionWidth, kUprightItemSide}});
  // The buttons go into the scroll view's content and not the view itself, so that they move when
  // it scrolls.
  Object& row = scroll.Get<ScrollView>()->content->Owner();
  const std::vector<SpritePtr> icons = WheelItemIcons(list, count);
  // The index does three jobs: it picks the icon, makes the name ("Tyre0", "Tyre1") and is the
  // number that `change` receives. WheelItemIcons must therefore give at least `count` icons, in
  // the list's order. A count of 0 leaves the caption with an empty row.
  for (int item = 0; item < count; ++item) {
    Button& button =
        ui::Button(row, fmt::format("{}{}", name, item), ui::Sized(kItemSide, kItemSide),
                   {.picture = icons[size_t(item)], .tone = ui::Tone::kGlass, .sound = button_sound::kSelect});
    ui::Upright(button.Owner(), ui::Sized(kUprightItemSide, kUprightItemSide));
    button.clicked.Bind(customiser, change, item);
  }
}

// Describes one line with its two sliders, front and rear. The member pointers name the
// customiser's fields that will hold the sliders and the setters that the sliders call, so a new
// line needs only a new entry in a table. `range` holds the least value in x and the most in y.
struct SliderLine {
  const char* name;
  const char* caption;
  Vec2 range;
  Ref<Slider> Customiser::*front;
  Ref<Slider> Customiser::*rear;
  void (Customiser::*setFront)(float);
  void (Customiser::*setRear)(float);
};

// Sizes are scales of the wheel's look; camber is in degrees, travel in metres and the damper's rate in newtons for
// each metre a second.
const SliderLine kSizeLines[] = {
    {"Width",
     "WIDTH",
     {0.8f, 1.5f},
     &Customiser::frontWheelWidth,
     &Customiser::rearWheelWidth,
     &Customiser::SetFrontWheelWidth,
     &Customiser::SetRearWheelWidth},
    {"Size",
     "SIZE",
     {0.8f, 1.3f},
     &Customiser::frontWheelRadius,
     &Customiser::rearWheelRadius,
     &Customiser::SetFrontWheeRadius,
     &Customiser::SetRearWheeRadius},
    {"Rim",
     "RIM",
     {0.f, 1.f},
     &Customiser::frontRimRadius,
     &Customiser::rearRimRadius,
     &Customiser::SetFrontRimSize,
     &Customiser::SetRearRimSize},
    {"Camber",
     "CAMBER",
     {-8.f, 8.f},
     &Customiser::frontCamber,
     &Customiser::rearCamber,
     &Customiser::SetFrontCamber,
     &Customiser::SetRearCamber},
};
// The damper's limits are the customiser's own constants, so a change there reaches the slider
// too.
const SliderLine kSpringLines[] = {
    {"Travel",
     "TRAVEL",
     {0.1f, 0.6f},
     &Customiser::frontSuspensionDistances,
     &Customiser::rearSuspensionDistances,
     &Customiser::SetFrontSuspensionDistancesBySlider,
     &Customiser::SetRearSuspensionDistancesBySlider},
    {"Damper",
     "DAMPER",
     {Customiser::kDamperLeast, Customiser::kDamperMost},
     &Customiser::frontSuspensionDampers,
     &Customiser::rearSuspensionDampers,
     &Customiser::SetFrontSuspensionsSpringDamperBySlider,
     &Customiser::SetRearSuspensionsSpringDamperBySlider},
};

// The front slider covers 104 to 254 of the line and the rear one 266 to 416, within the 430 that
// an upright card of 462 leaves between its insets. The heads use the same sums and must move with
// them. Upright, the heads, four lines and four gaps need 24 + 4 * 45 + 4 * 8 = 236, just what the
// card's 436 leaves after 84 and 116, so a fifth line would not fit.
void AddSliders(Object& panel, Customiser& customiser, std::span<const SliderLine> lines) {
  Object& heads = ui::Group(panel, "Ends", ui::Sized(0, 24));
  ui::Label(heads, "Front", {ui::kLeft, {kCaptionWidth, 0}, {kSliderWidth, 24}}, "FRONT",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
  ui::Label(heads, "Rear", {ui::kLeft, {kCaptionWidth + kSliderWidth + 12, 0}, {kSliderWidth, 24}}, "REAR",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
  for (const SliderLine& line : lines) {
    Object& row = AddLine(panel, line.name, line.caption);
    for (const auto& [end, x, field, set] :
         {std::tuple{"Front", kCaptionWidth, line.front, line.setFront},
          std::tuple{"Rear", kCaptionWidth + kSliderWidth + 12, line.rear, line.setRear}}) {
      Slider& slider = ui::Slider(row, std::string(end) + line.name, {ui::kLeft, {x, 0}, {kSliderWidth, 44}});
      // Set before the handler is bound, so that nothing the range does to the slider's value can
      // reach the customiser.
      slider.SetRange(line.range.x, line.range.y);
      slider.changed.Bind(customiser, set);
      // The customiser keeps the slider in the field that the table names.
      customiser.*field = slider;
    }
  }
}

}  // namespace

void AddTuningMenu(Object& screen, Customiser& customiser, ViewWindow& framing) {
  Object& menu = AddMenu(screen, customiser, "Tuning", Customiser::kRootMenu);
  Object& card = AddCard(menu, "TUNING", framing);
  Object& tabs = ui::Row(card, "Tabs", {ui::kAlongTop, {0, -58}, {-32, kTab.y}}, 8);
  // Tabs gather at the left; the actions further down gather at the right.
  tabs.Get<Layout>()->align = {0, 0.5f};

  Object& wheels = AddTabPanel(card, "WheelItems");
  const auto data = ChangableWheelData::GetOrCreateInstance();
  const auto count = [&data](const auto& items) { return data ? int(items.size()) : 0; };
  // The number picks the list that WheelItemIcons draws and has to agree with the handler beside
  // it: 0 treads, 1 rims, 2 lettering, 3 covers.
  AddItems(wheels, customiser, "Tyre", "TYRE", 0, count(data->tireTreads), &Customiser::ChangeTire);
  AddItems(wheels, customiser, "RimItem", "RIM", 1, count(data->rimMeshes), &Customiser::ChangeRim);
  AddItems(wheels, customiser, "Lettering", "LETTERING", 2, count(data->tireDiffuseMaps), &Customiser::ChangeTireWord);
  AddItems(wheels, customiser, "Cover", "COVER", 3, count(data->rimCovers), &Customiser::ChangeCover);
  Object& sizes = AddTabPanel(card, "WheelSizes");
  AddSliders(sizes, customiser, kSizeLines);
  Object& springs = AddTabPanel(card, "Springs");
  AddSliders(springs, customiser, kSpringLines);
  // The fields' names do not tell what they hold here: the wheel items, the sizes and the springs.
  // The first stays on and the other two are switched off, so the menu opens on the wheel items.
  customiser.wheelsMenu = wheels;
  customiser.configurationMenu = sizes;
  customiser.steeringAssistancesMenu = springs;
  sizes.SetActive(false);
  springs.SetActive(false);

  for (const auto& [name, caption, panel] :
       {std::tuple{"OpenWheelItems", "WHEELS", &wheels}, std::tuple{"OpenWheelSizes", "SIZES", &sizes},
        std::tuple{"OpenSprings", "SPRINGS", &springs}}) {
    // The handler holds the panel through a Ref and tests it at each click. Only a panel that is
    // hidden is passed to OpenMenu.
    ui::Button(tabs, name, ui::Sized(kTab.x, kTab.y),
               {.text = caption, .tone = ui::Tone::kGlass, .textSize = 18, .sound = button_sound::kSelect})
        .clicked.Bind(customiser, [&customiser, target = Ref<Object>(*panel)] {
          // A tab stays open when tapped again.
          if (target && !target->IsActiveSelf()) customiser.OpenMenu(*target);
        });
  }

  Object& actions = ui::Row(card, "Actions", {ui::kAlongBottom, {0, 16}, {-32, 60}}, 12);
  actions.Get<Layout>()->align = {1, 0.5f};
  ui::Button(actions, "Reset", ui::Sized(150, 60),
             {.text = "RESET", .icon = ui::icon::kReplay, .tone = ui::Tone::kGlass, .sound = button_sound::kBack})
      .clicked.Bind(customiser, &Customiser::ResetStats);
  ui::Button(actions, "Save", ui::Sized(150, 60),
             {.text = "SAVE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = button_sound::kBought})
      .clicked.Bind(customiser, &Customiser::SaveStats);
  AddCloseButton(menu, customiser, Customiser::kRootMenu);
}

namespace {

// Stickers

const Vec2 kSticker{100, 148};
// Four columns and two rows make eight places, as many as the customiser's scene asks for.
constexpr int kStickerColumns = 4;
// The side buttons end at 58 + 56 = 114, so the grid starts 12 below them.
constexpr float kStickersAt = 126;  ///< Below the card's top.
// 126 + 2 * 148 + 8 + 16 = 446: the grid's start, its two rows with the gap between them, and 16
// under it. A third row would need both this and the grid's size changed.
const float kUprightStickerCard = kStickersAt + 2 * kSticker.y + 8 + 16;
const Vec2 kSide{150, 56};
constexpr float kOpenSeconds = 0.25f;
/// Where the car's flank stands in the close-up camera's view of a wide screen, in shares of it.
const Rect kFlankInView{{0.3f, 0.2f}, {0.95f, 0.76f}};

/// 0 choose, 1 and 2 buy, 3 owned, 4 chosen.
Object& AddSticker(Object& grid, int i, SpritePtr picture) {
  Object& item = ui::Group(grid, fmt::format("Sticker{}", i), ui::Sized(kSticker.x, kSticker.y));
  // The choice takes the top 92 of 148. In the 56 left below, the two prices, each 26 high, stand
  // at 0 and 28; the owned and chosen marks share the middle of that space. The children must be
  // added in the order given above, as their numbers depend on it.
  Button& choose = ui::Button(item, "Choose", {ui::kTop, {0, 0}, {kSticker.x, 92}},
                              {.tone = ui::Tone::kGlass, .sound = button_sound::kSelect});
  // Without a picture the item gets a cross: it is the choice of no sticker.
  if (picture) {
    ui::Picture(choose.Owner(), "Picture", ui::Inside(10), std::move(picture));
  } else {
    ui::Picture(choose.Owner(), "None", ui::Inside(24), ui::icon::kClose, ui::colour::kMuted);
  }
  // Hidden until the menu finds the sticker for sale: an owned one keeps them hidden on every visit.
  const auto buy = [&item](const char* name, float y, ui::Tone tone, SpritePtr currency) {
    ui::Button(item, name, ui::Place{ui::kBottom, {0, y}, {kSticker.x, 26}}.Hidden(),
               {.text = "0",
                .picture = std::move(currency),
                .tone = tone,
                .round = true,
                .textSize = 15,
                .sound = ui::kSilent});
  };
  buy("GoldBuy", 28, ui::Tone::kConfirm, ui::picture::Coin());
  buy("TokenBuy", 0, ui::Tone::kInfo, ui::picture::Token());
  ui::Label(item, "Owned", ui::Place{ui::kBottom, {0, 12}, {kSticker.x, 28}}.Hidden(), "OWNED",
            {.size = 16, .colour = ui::colour::kMuted, .font = Font::kBlack});
  Object& chosen = ui::Group(item, "Chosen", ui::Place{ui::kBottom, {0, 12}, {kSticker.x, 28}}.Hidden());
  ui::Picture(chosen, "Icon", {ui::kLeft, {4, 0}, {24, 24}}, ui::icon::kCheckCircle, ui::colour::kAmber);
  ui::Label(chosen, "Caption", ui::Inside({30, 0, 0, 0}), "ON CAR",
            {.size = 16, .colour = ui::colour::kAmber, .font = Font::kBlack});
  return item;
}

/// Upright, the close-up camera shows the flank in the room above the card, as the main camera shows the car.
void FrameCloseUp(Object& menu, KOV_CustomCamera& closeUp) {
  // The close-up needs its camera object already made, with its Camera on it. It gets a ViewWindow
  // of its own, since the one passed around for the menus belongs to the main camera.
  Object& eye = *closeUp.CustomCamera;
  Camera& camera = *eye.Get<Camera>();
  ViewWindow& framing = eye.Add<ViewWindow>();
  framing.camera = camera;
  // Must come before AddCarWindow, which copies the subject for the wide screen's window.
  framing.subject = kFlankInView;
  camera.leastAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  // AddCard has already put a "CarWindow" in this menu for the main camera, so this one has
  // another name.
  AddCarWindow(menu, framing, kUprightCardBottom + kUprightStickerCard + ui::kGap, kUprightBelowWallet, "FlankWindow");
}

/// The stickers' grid slides in once a side is chosen.
std::shared_ptr<AnimationClip> OpenClip() {
  // Grows the grid from 94% to full size in a quarter of a second. The empty path stands for the
  // object that holds the player, here the grid, and the name is the one KOV_DecalUI knows the
  // clip by.
  auto clip = std::make_shared<AnimationClip>(KOV_DecalUI::kOpenClip, kOpenSeconds, Playback::kOnce);
  clip->Scale("", Keys({{0.f, Vec3{0.94f}}, {kOpenSeconds, Vec3{1.f}}}));
  return clip;
}

}  // namespace

// `closeUp` must have its presets in the order rest, left, right. The lists of stickers and of
// prices are filled side by side, so that one index serves them all, with the empty choice at 0.
void AddStickerMenu(Object& screen, Customiser& customiser, KOV_CustomCamera& closeUp, ViewWindow& framing,
                    int stickers) {
  Object& menu = AddMenu(screen, customiser, "Stickers", Customiser::kRootMenu);
  Object& card = AddCard(menu, "STICKERS", framing, kUprightStickerCard);
  FrameCloseUp(menu, closeUp);
  auto& decals = card.Add<KOV_DecalUI>();

  Object& sides = ui::Row(card, "Sides", {ui::kAlongTop, {0, -58}, {-32, kSide.y}}, 8);
  sides.Get<Layout>()->align = {0, 0.5f};
  for (const auto& [side, name, caption] : {std::tuple{0, "LeftSide", "LEFT"}, std::tuple{1, "RightSide", "RIGHT"}}) {
    Button& button =
        ui::Button(sides, name, ui::Sized(kSide.x, kSide.y),
                   {.text = caption, .tone = ui::Tone::kGlass, .textSize = 18, .sound = button_sound::kSelect});
    Object& highlight =
        ui::Shape(button.Owner(), "Highlight", ui::Inside().Hidden(), ui::shape::Frame(14, 4), ui::colour::kAmber)
            .Owner();
    // Moved to the front of the button's children, ahead of the caption.
    highlight.SetSiblingIndex(0);
    button.clicked.Bind(decals, &KOV_DecalUI::SelectSide, side);
    // Preset 0 is the camera's rest, so side 0, the left, opens preset 1 and side 1 opens preset
    // 2.
    button.clicked.Bind(closeUp, &KOV_CustomCamera::CustomCameraOpen, side + 1);
    decals.Sides.emplace_back(button.Owner());
  }

  Object& grid = ui::Grid(card, "Items",
                          {ui::kTop, {0, -kStickersAt}, {kStickerColumns * kSticker.x + 3 * 8, 2 * kSticker.y + 8}}, 8);
  auto& player = grid.Add<ClipPlayer>();
  player.clips = {OpenClip()};
  // The clip waits until it is played, and does not run each time the menu is shown.
  player.playOnEnable = false;
  decals.anim = player;
  const std::vector<int> prices = Table::Load("customiser.json")["stickerPrices"].Ints();
  const auto pictures = vehicles::DecalImages();
  for (int i = 0; i < stickers; ++i) {
    // Sticker 0 has no picture, so sticker 1 takes picture 0. Eight stickers need seven pictures;
    // with fewer, `at` throws.
    SpritePtr picture = i == 0 ? nullptr : ui::picture::Sticker(pictures.at(size_t(i - 1)));
    decals.Stickers.emplace_back(AddSticker(grid, i, std::move(picture)));
    // Stickers past the end of the list cost as much as its last entry: with three prices,
    // stickers 2 to 7 all take the third. The list must hold at least one price, or `at` throws.
    const int gold = prices.at(std::min(size_t(i), prices.size() - 1));
    decals.GoldFiyat.push_back(float(gold));
    decals.TokenFiyat.push_back(float(BuyHelpers::ConvertToToken(gold)));
  }

  // AddCloseButton would only change the menu; this button also has to close the close-up camera,
  // which it does first.
  ui::Button(menu, "CloseStickers", {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
             {.text = "BACK", .icon = ui::icon::kBack, .sound = button_sound::kBack})
      .clicked.Bind(customiser, [&customiser, &closeUp] {
        closeUp.CustomCameraClose();
        customiser.OpenMenuByName(Customiser::kRootMenu);
      });
}

}  // namespace content::screens::customiser
