/*
 * Builds the ways from the cars' menu to a map, all under one "MapSelector" object whose children
 * are switched on and off in turn. A fun map's card trades the chooser for that map's stage panel,
 * while the mission panel's play buttons swap the entry shown below them. Clicks write the choice
 * into the KOV_MapSelector on that object, and the level and free drive buttons also open the
 * mission scene. Children are reached by number, so the order in which AddMapMenus and its helpers
 * create them must be kept.
 */
#include "content/screens/garage/map_menus.h"

#include <fmt/format.h>

#include <array>

#include "content/kit/ui/widgets.h"
#include "content/screens/art/illustrations.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/modes/map_selection.h"

using namespace engine;

namespace content::screens {
namespace {

// One fun map: the scene name its card hands to the selector, the title on both its card and its
// stage panel, and where that panel lies among the selector's children.
struct FunMap {
  const char* scene;
  const char* title;
  int panel;  ///< The selector's child.
  const char* panelName;
};
// The order matters. Entry i takes picture i and is built as children 2 + 2i (card) and 3 + 2i
// (stage panel), so the three panel numbers have to be 3, 5 and 7. Otherwise a card would open the
// wrong child.
const std::array<FunMap, art::kFunMapCards> kFunMaps{{
    {scene_name::kFunCoast, "SEASIDE DUNES", KOV_MapSelector::kCoastPanel, "CoastStages"},
    {scene_name::kFunWood, "STONY WOOD", KOV_MapSelector::kWoodPanel, "WoodStages"},
    {scene_name::kFunTrain, "RAILWAY HALT", KOV_MapSelector::kTrainPanel, "TrainStages"},
}};
/// The selector's children that make the chooser: its backdrop, then each map's card just before its stage panel.
constexpr std::array kChooserParts{0, 2, 4, 6};
// AddMapMenus adds the mission panel right after the backdrop, child 0, and before the first card,
// child 2.
constexpr int kMissionMenuChild = 1;

constexpr int kStages = 5;
constexpr int kStars = 3;
constexpr int kMissionMaps = 5;
constexpr int kLevels = 3;

const Vec2 kCardSize{360, 300}, kUprightCard{440, 160};
/// Upright, the cards stand in a column over the back button, under the heading.
constexpr float kUprightBottom = 112.f;
constexpr int kLastCard = art::kFunMapCards - 1;
/// The top of the mission maps' card, upright.
constexpr float kUprightMissionCard = 612.f;
// The 160 is kUprightCard.y written out, because a Vec2 that is only const cannot feed a constexpr
// value. Change both together, or the heading no longer clears the top card.
constexpr float kUprightHeading = kUprightBottom + art::kFunMapCards * (160 + ui::kGap);
const Vec2 kStageSize{136, 160};
const Vec2 kLevelSize{144, 150};
const Vec2 kBackSize{190, 76};
constexpr float kHeadingDown = -100.f;

// Returns the button with no action bound, since BACK leads to different places: from a stage
// panel to the chooser, from the chooser and the mission panel to the main menu.
Button& AddBack(Object& parent) {
  return ui::Button(parent, "Back", {ui::kBottomLeft, Vec2{ui::kMargin}, kBackSize},
                    {.text = "BACK", .icon = ui::icon::kBack, .tone = ui::Tone::kGlass, .sound = button_sound::kBack});
}

// Switches the backdrop and the cards as one and leaves the stage panels and the mission panel as
// they are, so a caller that moves to or from a panel has to switch that panel itself.
void ShowChooser(Object& selector, bool shown) {
  for (const int part : kChooserParts) selector.Child(part).SetActive(shown);
}

/// A dark rounded cover with a padlock, over what is not open yet.
void AddLock(Object& button, const ui::Place& place, float iconSize) {
  // The stage and level buttons look this cover up again by the name "Lock" to hide it where they
  // start open.
  Object& lock = ui::Shape(button, "Lock", place, ui::shape::Box(ui::kRadius), ui::colour::kScrim).Owner();
  ui::Picture(lock, "Padlock", {ui::kCentre, {}, Vec2{iconSize}}, ui::icon::kLock, ui::colour::kMuted);
}

// The fun maps

/// Stage button i: its number, then its stars (child 1) and its lock (child 2). Stage 0 is open to begin with.
void AddStageButton(Object& stages, KOV_MapSelector& selector, int stage) {
  // The caption counts from 1, the object's name and the click from 0: Stage2 reads "3" and passes
  // 2 to SetMapStage.
  Button& button = ui::Button(stages, fmt::format("Stage{}", stage), ui::Sized(kStageSize.x, kStageSize.y),
                              {.text = fmt::format("{}", stage + 1), .textSize = 52, .sound = button_sound::kOpen});
  Object& face = button.Owner();
  Object& stars = ui::Row(face, "Stars", {ui::kBottom, {0, 16}, {120, 34}}, 4);
  for (int star = 0; star < kStars; ++star)
    ui::Picture(stars, fmt::format("Star{}", star), ui::Sized(34, 34).Hidden(), ui::picture::Star());
  AddLock(face, ui::Inside(), 48);
  // One flag drives both the cover and the button, so a stage that looks locked cannot be pressed
  // either.
  const bool open = stage == 0;
  face.Child("Lock").SetActive(!open);
  button.interactable = open;
  button.clicked.Bind(selector, &KOV_MapSelector::SetMapStage, stage);
}

/// The selector's child `map.panel`: the stage list is Card / Body / Stages, the panel's first child three times.
void AddStagePanel(Object& selector, KOV_MapSelector& chooser, const FunMap& map, int index) {
  Object& panel = ui::Scrim(selector, map.panelName, false);
  // Five buttons and four gaps, 680 plus the gaps, with 36 to spare on each side of the card.
  // Upright, the row wraps after three, giving lines of three and two, hence the height of two
  // rows.
  const float listWidth = kStages * kStageSize.x + (kStages - 1) * ui::kGap;
  Object& card = ui::Panel(panel, "Card", {ui::kCentre, {0, 20}, {listWidth + 72, 440}});
  ui::Upright(card, {ui::kBottom, {0, 112}, {470, 540}});
  const float twoRows = 2 * kStageSize.y + ui::kGap;
  // Made before the picture and the title so that it stays the card's first child, on the path to
  // the stage list.
  Object& body = ui::Group(card, "Body", {ui::kAlongBottom, {0, 28}, {-48, kStageSize.y}});
  ui::Upright(body, {ui::kAlongBottom, {0, 24}, {-36, twoRows}});
  Object& stages = ui::Row(body, "Stages", ui::Inside());
  ui::Upright(stages, {ui::kCentre, {}, {3 * kStageSize.x + 2 * ui::kGap, twoRows}}, 3);
  for (int stage = 0; stage < kStages; ++stage) AddStageButton(stages, chooser, stage);
  Object& picture = ui::Shape(card, "Picture", {ui::kAlongTop, {0, -16}, {-32, 150}}, art::FunMapCard(index)).Owner();
  picture.Get<Image>()->fit = Image::Fit::kCover;
  ui::Upright(picture, {ui::kAlongTop, {0, -16}, {-32, 100}});
  Object& title = ui::Title(card, "Title", {ui::kAlongTop, {0, -180}, {-48, 44}}, map.title, ui::type::kTitle).Owner();
  ui::Upright(title, {ui::kAlongTop, {0, -124}, {-48, 44}});
  AddBack(panel).clicked.Bind([panel = Ref<Object>(panel), selector = Ref<Object>(selector)] {
    panel->SetActive(false);
    ShowChooser(*selector, true);
  });
}

/// A map's card in the chooser, the selector's child just before its stage panel.
void AddMapCard(Object& selector, KOV_MapSelector& chooser, const FunMap& map, int index) {
  // With three cards, index 1 stands in the middle and 0 and 2 one step to its left and right.
  // Upright, the count runs from the bottom: card 2 sits at 112, card 0 two steps of 160 plus a
  // gap above it.
  const float across = float(index - 1) * (kCardSize.x + 2 * ui::kGap);
  const float up = kUprightBottom + float(kLastCard - index) * (kUprightCard.y + ui::kGap);
  Object& card = ui::Panel(selector, fmt::format("FunMap{}", index),
                           ui::Place{ui::kCentre, {across, -10}, kCardSize}.Hidden(), ui::colour::kCard);
  ui::Upright(card, {ui::kBottom, {0, up}, kUprightCard});
  // The 64 at the bottom keeps the picture off the name, which takes up the card from 10 to 54.
  ui::Shape(card, "Picture", ui::Inside({10, 64, 10, 10}), art::FunMapCard(index)).fit = Image::Fit::kCover;
  ui::Title(card, "Name", {ui::kAlongBottom, {0, 10}, {-24, 44}}, map.title, ui::type::kHeading);
  // The whole card is the button. It is not made by ui::Button, so its click sound has to be added
  // by hand.
  Button& button = card.Add<Button>();
  ui::AddClickSound(button, button_sound::kOpen);
  button.clicked.Bind(chooser, &KOV_MapSelector::SetMapName, std::string(map.scene));
  button.clicked.Bind([selector = Ref<Object>(selector), panel = map.panel] {
    ShowChooser(*selector, false);
    selector->Child(panel).SetActive(true);
  });
}

// The mission maps

/// Level button j of a map: its number, its lock (child 1) and its passed tick (child 2). Level 0 is open.
void AddLevelButton(Object& levels, KOV_MapSelector& chooser, int map, int level) {
  Button& button = ui::Button(levels, fmt::format("Level{}", level), ui::Sized(kLevelSize.x, kLevelSize.y),
                              {.text = fmt::format("{}", level + 1), .textSize = 52, .sound = button_sound::kOpen});
  Object& face = button.Owner();
  // The lock goes in before the tick, which keeps them at children 1 and 2.
  AddLock(face, ui::Inside(), 48);
  Object& tick =
      ui::Shape(face, "Tick", {ui::kTopRight, {-8, -8}, {40, 40}}, ui::shape::Disc(), ui::colour::kGreen).Owner();
  ui::Picture(tick, "Check", ui::Inside(6), ui::icon::kCheck, ui::colour::kText);
  tick.SetActive(false);
  const bool open = level == 0;
  face.Child("Lock").SetActive(!open);
  button.interactable = open;
  // The level button sets the map as well as the level, because map 0's entry is on show before
  // any play button has been pressed to choose it.
  button.clicked.Bind(chooser, &KOV_MapSelector::SetMissionMapIndex, map);
  button.clicked.Bind(chooser, &KOV_MapSelector::SetMissionLevelIndex, level);
  button.clicked.Bind([] { Loading::Open(scene_name::kMissionMaps); });
}

/// Map m's entry: its levels, Body / List / Levels, the entry's first child three times; then free driving.
Object& AddMissionMap(Object& card, KOV_MapSelector& chooser, int map) {
  // The 110 at the top clears the play buttons, which end 88 below the card's edge.
  Object& entry = ui::Group(card, fmt::format("Map{}", map), ui::Inside({24, 24, 24, 110}));
  ui::Upright(entry, {ui::kAlongBottom, {0, 24}, {-48, 300}});
  // 206 high: the levels take the lower 150 and the name the top 44, with 12 between. In the
  // upright entry of 300 that leaves 22 above the free drive button's 72. List is made before the
  // name to stay Body's first child.
  Object& body = ui::Group(entry, "Body", {ui::kAlongTop, {}, {0, kLevelSize.y + 56}});
  Object& list = ui::Group(body, "List", {ui::kAlongBottom, {}, {0, kLevelSize.y}});
  const float levelsWidth = kLevels * kLevelSize.x + (kLevels - 1) * ui::kGap;
  Object& levels = ui::Row(list, "Levels", {ui::kCentre, {}, {levelsWidth, kLevelSize.y}});
  for (int level = 0; level < kLevels; ++level) AddLevelButton(levels, chooser, map, level);
  ui::Title(body, "Name", {ui::kAlongTop, {}, {0, 44}}, fmt::format("MAP {}", map + 1), ui::type::kHeading);
  Button& free = ui::Button(entry, fmt::format("FreeMap{}", map), {ui::kBottom, {}, {300, 72}},
                            {.text = "FREE DRIVE", .icon = ui::icon::kCar, .tone = ui::Tone::kPrimary});
  free.clicked.Bind(chooser, &KOV_MapSelector::SetMissionMapIndex, map);
  free.clicked.Bind(chooser, &KOV_MapSelector::SetMissionFreeMode, true);
  free.clicked.Bind([] { Loading::Open(scene_name::kMissionMaps); });
  // Matches the state before any press: one entry showing, the others waiting for their play
  // button.
  entry.SetActive(map == 0);
  return entry;
}

/// Play button m, with its lock at child 0: it shows map m's levels. Maps 2 to 4 come with the bundles.
void AddPlayButton(Object& playButtons, KOV_MapSelector& chooser, KOV_MissionMapSelector& missions, int map) {
  // Given no text here, so that the lock can be child 0; the caption is added after it as a label.
  Button& button =
      ui::Button(playButtons, fmt::format("PlayMap{}", map), ui::Sized(140, 64), {.tone = ui::Tone::kInfo});
  Object& face = button.Owner();
  Object& lock =
      ui::Shape(face, "Lock", {ui::kTopRight, {6, 6}, {30, 30}}, ui::shape::Disc(), ui::colour::kAmber).Owner();
  ui::Picture(lock, "Padlock", ui::Inside(5), ui::icon::kLock, ui::colour::kInk);
  ui::Label(face, "Label", ui::Inside(6), fmt::format("MAP {}", map + 1), {ui::type::kHeading, ui::colour::kText});
  const bool open = map < KOV_MissionMapSelector::kStandardMap;
  lock.SetActive(!open);
  button.interactable = open;
  button.clicked.Bind(chooser, &KOV_MapSelector::SetMissionMapIndex, map);
  // The list is read at the press, not now: it is still empty when the play buttons are made. Each
  // press leaves just the entry whose index equals map active.
  button.clicked.Bind(missions, [&missions, map] {
    for (int other = 0; other < int(missions.MissionMaps.size()); ++other)
      missions.MissionMaps[size_t(other)]->SetActive(other == map);
  });
}

void AddMissionMenu(Object& selector, KOV_MapSelector& chooser, Object& menu) {
  Object& panel = ui::Scrim(selector, "MissionMapMenu", false);
  auto& missions = panel.Add<KOV_MissionMapSelector>();
  ui::Title(panel, "Heading", {ui::kTop, {0, kHeadingDown}, {500, 50}}, "MISSION MAPS");
  ui::Upright(panel.Child("Heading"), {ui::kBottom, {0, kUprightMissionCard + ui::kGap}, {500, 50}});
  Object& card = ui::Panel(panel, "Card", {ui::kCentre, {0, -30}, {860, 440}});
  // Upright, the card is 612 - 112 = 500 high. The entries reach up to 324, which leaves 176 for
  // the two rows of play buttons and the 24 above them.
  ui::Upright(card, {ui::kBottom, {0, kUprightBottom}, {490, kUprightMissionCard - kUprightBottom}});
  const float playWidth = kMissionMaps * 140 + (kMissionMaps - 1) * ui::kGap;
  Object& playButtons = ui::Row(card, "PlayButtons", {ui::kTop, {0, -24}, {playWidth, 64}});
  ui::Upright(playButtons, {ui::kTop, {0, -24}, {3 * 140 + 2 * ui::kGap, 2 * 64 + ui::kGap}}, 3);
  missions.PlayButtons = playButtons;
  for (int map = 0; map < kMissionMaps; ++map) AddPlayButton(playButtons, chooser, missions, map);
  // Pushed in map order, since a play button finds its entry by index.
  for (int map = 0; map < kMissionMaps; ++map) missions.MissionMaps.push_back(AddMissionMap(card, chooser, map));
  AddBack(panel).clicked.Bind([panel = Ref<Object>(panel), menu = Ref<Object>(menu)] {
    panel->SetActive(false);
    menu->SetActive(true);
  });
}

}  // namespace

MapMenus AddMapMenus(Object& screen, Object& menu) {
  Object& selector = ui::Group(screen, "MapSelector");
  auto& chooser = selector.Add<KOV_MapSelector>();
  chooser.MenuUI = menu;
  Object& backdrop = ui::Scrim(selector, "FunMaps", false);
  ui::Title(backdrop, "Heading", {ui::kTop, {0, kHeadingDown}, {500, 50}}, "FUN MAPS");
  ui::Upright(backdrop.Child("Heading"), {ui::kBottom, {0, kUprightHeading}, {500, 50}});
  AddBack(backdrop).clicked.Bind([selector = Ref<Object>(selector), menu = Ref<Object>(menu)] {
    ShowChooser(*selector, false);
    menu->SetActive(true);
  });
  // Has to come between the backdrop and the loop: added later, it would shift every card and
  // stage panel down by one child.
  AddMissionMenu(selector, chooser, menu);
  for (int map = 0; map < int(kFunMaps.size()); ++map) {
    AddMapCard(selector, chooser, kFunMaps.at(size_t(map)), map);
    AddStagePanel(selector, chooser, kFunMaps.at(size_t(map)), map);
  }
  // Copied into both callbacks, which are called after this function has returned.
  const Ref<Object> selectorRef = selector, menuRef = menu;
  return {
      .openFunMaps =
          [selectorRef, menuRef] {
            menuRef->SetActive(false);
            ShowChooser(*selectorRef, true);
          },
      .openMissionMaps =
          [selectorRef, menuRef] {
            menuRef->SetActive(false);
            selectorRef->Child(kMissionMenuChild).SetActive(true);
          },
  };
}

}  // namespace content::screens
