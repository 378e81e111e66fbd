#include "content/maps/fun/fun_screens.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/relays/object_relays.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/modes/fun_maps.h"

namespace content::fun {

using namespace engine;

namespace {

constexpr Vec2 kResultSize{600, 540}, kGameOverSize{540, 380};
/// Upright, the cards are narrower and stand lower, clear of the clock.
constexpr Vec2 kUprightResultSize{480, 540}, kUprightGameOverSize{480, 380};
constexpr float kUprightBelowMiddle = 160;
constexpr float kStar = 84, kStarGap = 20, kBoxIcon = 50;
/// The stage's picture, a strip the stars stand on.
constexpr Vec2 kPicture{420, 104};
constexpr float kRespectTop = kPicture.y + 48, kRespectHeight = 170;

/// Below the wallet's counters, where an upright screen has room at the left.
constexpr float kUprightClockTop = 330;

/// The countdown's pill at the top, in the middle of the screen.
void AddClock(Object& hud, FunGameManager& manager) {
  Object& pill = ui::Panel(hud, "ZamanPanel", {ui::kTop, {0, -ui::kMargin}, {170, 64}}, ui::colour::kGlass, 32);
  ui::Upright(pill, {ui::kTopLeft, {ui::kMargin, -kUprightClockTop}, {170, 64}});
  ui::Picture(pill, "Icon", {ui::kLeft, {16, 0}, {34, 34}}, ui::icon::kTimer, ui::colour::kAmber);
  manager.ZamanText = ui::Label(pill, "ZamanText", {ui::kRight, {-18, 0}, {100, 56}}, "",
                                {.size = ui::type::kHeading, .font = Font::kBlack, .outlined = true});
  manager.clock = pill;
}

Button& AddMenuButton(Object& parent, std::string name, float fromBottom, FunGameManager& manager) {
  Button& button = ui::Button(parent, std::move(name), {ui::kBottom, {0, fromBottom}, {300, 68}},
                              {.text = "MAIN MENU", .icon = ui::icon::kHome, .tone = ui::Tone::kConfirm});
  button.clicked.Bind(manager, &FunGameManager::LoadLevel);
  return button;
}

/// The result: the stars on the stage's picture (child 0 of the body) over the stage's title (child 1), then the
/// summary `Respect`: a rule, a caption, the map's name, the share completed and the boxes found, and the gift box
/// that every win brings.
void AddResult(Object& screen, FunGameManager& manager) {
  ui::DialogParts result = ui::Dialog(screen, "MissionCompletedUI", "STAGE COMPLETE", kResultSize);
  ui::Upright(result.card, {ui::kCentre, {0, -kUprightBelowMiddle}, kUprightResultSize});
  // Until the stage's picture comes, the strip is the card's own colour.
  Image& picture =
      ui::Shape(result.body, "Stars", {ui::kTop, {0, 0}, kPicture}, ui::shape::Box(ui::kRadius), ui::colour::kCard);
  picture.fit = Image::Fit::kCover;
  Object& stars = picture.Owner();
  constexpr float kFirstStar = (kPicture.x - 3 * kStar - 2 * kStarGap) / 2;
  for (int k = 0; k < 3; ++k) {
    ui::Picture(stars, fmt::format("Star{}", k),
                {ui::kLeft, {kFirstStar + float(k) * (kStar + kStarGap), 0}, {kStar, kStar}, false},
                ui::picture::Star());
  }
  manager.Stars = stars;
  ui::Label(result.body, "StageTitle", {ui::kTop, {0, -kPicture.y - 6}, {400, 36}}, "STAGE",
            {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack});

  Object& respect = ui::Group(result.body, "Respect", {ui::kTop, {0, -kRespectTop}, {420, kRespectHeight}});
  ui::Shape(respect, "Rule", {ui::kTop, {0, 0}, {400, 2}}, nullptr, kWhite.WithAlpha(0.08f));
  ui::Label(respect, "Caption", {ui::kTop, {0, -10}, {400, 26}}, "YOUR RUN",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
  ui::Label(respect, "MapName", {ui::kTop, {0, -38}, {400, 34}}, "", {.size = ui::type::kHeading});
  ui::Label(respect, "Percent", {ui::kTop, {0, -76}, {400, 40}}, "", {.colour = ui::colour::kMuted, .wraps = true});
  // The boxes found, at the left of the line below, and the gift box that every win brings at its right.
  Object& boxes =
      ui::Row(respect, "Boxes", {ui::kBottomLeft, {20, 0}, {3 * kBoxIcon + 2 * ui::kGap, kBoxIcon}}, ui::kGap);
  ui::Picture(boxes, "GiftBox", ui::Sized(kBoxIcon, kBoxIcon).Hidden(), ui::picture::GiftBox());
  ui::Picture(boxes, "MysteryBox", ui::Sized(kBoxIcon, kBoxIcon).Hidden(), ui::picture::MysteryBox());
  ui::Picture(boxes, "Chest", ui::Sized(kBoxIcon, kBoxIcon).Hidden(), ui::picture::Chest());
  manager.Respect = respect;

  Object& gift = ui::Group(result.body, "GiftReward",
                           {ui::kTop, {100, -(kRespectTop + kRespectHeight - kBoxIcon)}, {200, kBoxIcon}});
  ui::Picture(gift, "Icon", {ui::kLeft, {}, {44, 44}}, ui::picture::GiftBox());
  ui::Label(gift, "Amount", {ui::kRight, {}, {150, 44}}, "+1 GIFT BOX",
            {.size = ui::type::kBody, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignLeft});
  AddMenuButton(result.body, "ResultMenuButton", 0, manager);
  manager.MissionCompletedUI = result.root;
}

void AddGameOver(Object& screen, FunGameManager& manager) {
  ui::DialogParts over = ui::Dialog(screen, "GameOverUI", "TIME'S UP", kGameOverSize);
  ui::Upright(over.card, {ui::kCentre, {0, -kUprightBelowMiddle}, kUprightGameOverSize});
  ui::Picture(over.body, "Icon", {ui::kTop, {0, 0}, {72, 72}}, ui::icon::kTimer, ui::colour::kRed);
  ui::Label(over.body, "About", {ui::kTop, {0, -84}, {420, 64}},
            "The clock ran out before the last point. Pick the stage again from the menu.",
            {.colour = ui::colour::kMuted, .wraps = true});
  AddMenuButton(over.body, "GameOverMenuButton", 0, manager);
  // Once the time is up, the world stands still behind the panel.
  over.root.Add<OnEnableTrigger>().OnEnableEvent.Bind(manager, &FunGameManager::SetTimeScale);
  manager.GameOverUI = over.root;
}

}  // namespace

FunGameManager& AddFunScreen(Scene& scene, std::string_view mapName) {
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("FunScreen"), ui::order::kMenus));
  auto& manager = screen.Add<FunGameManager>();
  manager._map_name = std::string(mapName);
  AddClock(screen, manager);
  AddResult(screen, manager);
  AddGameOver(screen, manager);
  return manager;
}

}  // namespace content::fun
