/*
 * Builds the mission maps' interface out of ui widgets and wires its buttons. AddMissionHud and
 * AddFreeDriveBanner lay the same chip and home button on a screen of their own, hide its root and
 * hand that root back, so that the caller decides when it shows. AddResultPanels puts the results
 * component on a screen, then AddPassed and AddFailed store their dialogs in it. Leaving, retrying
 * and going on to the next mission all open a scene through Loading, so no mission is reset in
 * place.
 */
#include "content/maps/mission_maps/mission_screens.h"

#include <fmt/format.h>

#include "content/kit/ui/icons.h"
#include "content/kit/ui/pictures.h"
#include "content/kit/ui/widgets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/ui/back_key.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/modes/mission_maps.h"

namespace content::mission_maps {
using namespace engine;

namespace {

constexpr float kChipWidth = 380.f;
constexpr float kChipHeight = 84.f;
/// Below the level bar in the top left corner, clear of the car's buttons along the top; on an upright screen below
/// the wallet, whose row is under those buttons there.
constexpr float kChipTop = -100.f, kUprightChipTop = -240.f;

// Offsets run down from the top left corner, so `top` is negative: at -100 the chip covers -100 to
// -184.
ui::Place ChipAt(float top) { return {ui::kTopLeft, {ui::kMargin, top}, {kChipWidth, kChipHeight}}; }
// Right of the chip and centred on its height: (84 - 64) / 2 is 10, so beside a chip at -100 the
// button covers -110 to -174.
ui::Place MenuButtonAt(float top) {
  return {ui::kTopLeft, {ui::kMargin + kChipWidth + ui::kGap, top - (kChipHeight - 64) / 2}, {64, 64}};
}

// Takes both of its places from the same tops as AddMenuButton, so the two stay side by side when
// the screen turns upright.
Object& AddChip(Object& screen, std::string name) {
  Object& chip = ui::Panel(screen, std::move(name), ChipAt(kChipTop), ui::colour::kGlass);
  ui::Upright(chip, ChipAt(kUprightChipTop));
  return chip;
}
constexpr Vec2 kPanelSize{560, 460};
constexpr Vec2 kActionSize{230, 72};

void BackToMenu() { Loading::Open(scene_name::kMainMenu); }
// Serves both NEXT and RETRY: the scene is built again and shows whichever mission the selector
// then holds.
void PlayAgain() { Loading::Open(scene_name::kMissionMaps); }

/// Beside the chip.
Button& AddMenuButton(Object& screen, std::string name) {
  // The button must carry a BackButton, since the result of Get is used straight away below.
  Button& button =
      ui::Button(screen, std::move(name), MenuButtonAt(kChipTop),
                 {.icon = ui::icon::kHome, .tone = ui::Tone::kGlass, .round = true, .sound = button_sound::kBack});
  button.clicked.Bind(&BackToMenu);
  // The back key pauses, as on every map, rather than leaving the mission at once: the pause panel leads out too.
  button.Owner().Get<BackButton>()->SetEnabled(false);
  ui::Upright(button.Owner(), MenuButtonAt(kUprightChipTop));
  return button;
}

// Wide enough for exactly two actions, 2 * 230 plus the gap; a third button needs a wider row, and
// the panel is 560 across.
Object& AddActions(Object& body) {
  return ui::Row(body, "Actions", {ui::kBottom, {0, 0}, {2 * kActionSize.x + ui::kGap, kActionSize.y}});
}

void AddPassed(Object& screen, PassedFailedManager& results, MissonLevelSelector& selector) {
  const ui::DialogParts dialog = ui::Dialog(screen, "Passed", "MISSION PASSED", kPanelSize);
  results.Passed = dialog.root;
  // The offsets stack downwards with 12 between neighbours: the tick ends at 4 + 96 = 100, the
  // text runs from 112 to 152, and the reward starts at 164.
  ui::Picture(dialog.body, "Tick", {ui::kTop, {0, -4}, {96, 96}}, ui::icon::kCheckCircle, ui::colour::kGreen);
  ui::Label(dialog.body, "PassedText", {ui::kTop, {0, -112}, {440, 40}}, "Level complete!",
            {.colour = ui::colour::kMuted, .wraps = true});
  ui::Counter(dialog.body, "Reward", {ui::kTop, {0, -164}, {180, 52}}, ui::picture::Coin(),
              fmt::format("+{}", PassedFailedManager::kReward));
  Object& actions = AddActions(dialog.body);
  Button& next = ui::Button(actions, "NextMission", ui::Sized(kActionSize.x, kActionSize.y),
                            {.text = "NEXT", .icon = ui::icon::kForward, .tone = ui::Tone::kConfirm});
  // Bound before PlayAgain: the choice has to move on before the scene is opened again, or the
  // same mission would come back.
  next.clicked.Bind(selector, &MissonLevelSelector::SetNextMission);
  next.clicked.Bind(&PlayAgain);
  ui::Button(actions, "PassedBack", ui::Sized(kActionSize.x, kActionSize.y),
             {.text = "MENU", .icon = ui::icon::kHome, .sound = button_sound::kBack})
      .clicked.Bind(&BackToMenu);
}

// Needs no selector, because a retry keeps the chosen mission. The text gives the one cause of
// failure that the levels set up, leaving the car; another cause would need its own words.
void AddFailed(Object& screen, PassedFailedManager& results) {
  const ui::DialogParts dialog = ui::Dialog(screen, "Failed", "MISSION FAILED", kPanelSize);
  results.Failed = dialog.root;
  ui::Picture(dialog.body, "Cross", {ui::kTop, {0, -4}, {96, 96}}, ui::icon::kClose, ui::colour::kRed);
  ui::Label(dialog.body, "FailedText", {ui::kTop, {0, -112}, {440, 80}},
            "You left the car. Stay at the wheel until the mission is done.",
            {.colour = ui::colour::kMuted, .wraps = true});
  Object& actions = AddActions(dialog.body);
  ui::Button(actions, "Retry", ui::Sized(kActionSize.x, kActionSize.y),
             {.text = "RETRY", .icon = ui::icon::kRefresh, .tone = ui::Tone::kPrimary})
      .clicked.Bind(&PlayAgain);
  ui::Button(actions, "FailedBack", ui::Sized(kActionSize.x, kActionSize.y),
             {.text = "MENU", .icon = ui::icon::kHome, .sound = button_sound::kBack})
      .clicked.Bind(&BackToMenu);
}

}  // namespace

MissionHud AddMissionHud(Scene& scene) {
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("MissionHud"), ui::order::kHud + 1));
  Object& chip = AddChip(screen, "MissionChip");
  // Both texts start empty and are filled by the events of the stages. In the chip's 84 the title
  // takes 8 to 42 from the top and the hint 44 to 76, so a larger font has no room to spare.
  Text& title = ui::Title(chip, "MissionTitle", {ui::kTop, {0, -8}, {kChipWidth - 32, 34}}, "", 28.f);
  Text& hint = ui::Label(chip, "StageHint", {ui::kBottom, {0, 8}, {kChipWidth - 32, 32}}, "",
                         {.colour = ui::colour::kAmber, .wraps = true});
  AddMenuButton(screen, "LeaveMission");
  screen.Root().SetActive(false);
  // The root goes out rather than the safe area inside it, as hiding the root takes the chip and
  // the menu button along.
  return {screen.Root(), title, hint};
}

// Made once for each map, with its index in the object's name. Its texts are final here, so the
// selector has nothing but the root to switch.
Object& AddFreeDriveBanner(Scene& scene, int map, std::string_view name) {
  Object& screen = ui::SafeArea(ui::Screen(scene.Add(fmt::format("FreeDrive{}", map)), ui::order::kHud + 1));
  Object& chip = AddChip(screen, "FreeChip");
  ui::Title(chip, "FreeTitle", {ui::kTop, {0, -8}, {kChipWidth - 32, 34}}, name, 28.f);
  ui::Label(chip, "FreeHint", {ui::kBottom, {0, 8}, {kChipWidth - 32, 32}}, "Free drive: go where you like",
            {.colour = ui::colour::kAmber});
  AddMenuButton(screen, "LeaveFreeDrive");
  screen.Root().SetActive(false);
  return screen.Root();
}

PassedFailedManager& AddResultPanels(Scene& scene, MissonLevelSelector& selector) {
  Object& screen = ui::Screen(scene.Add("MissionResults"), ui::order::kMenus);
  // Sits on the screen, not on a dialog, and comes before both panels because each writes its root
  // into it. Levels bind their passed and failed events to it, so it must exist before they are
  // built.
  auto& results = screen.Add<PassedFailedManager>();
  AddPassed(screen, results, selector);
  AddFailed(screen, results);
  return results;
}

}  // namespace content::mission_maps
