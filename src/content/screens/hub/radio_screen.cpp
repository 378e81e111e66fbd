/*
 * Builds the radio screen, where the player buys radio stages, picks a track and listens to
 * samples. AddRadioScreen loads the stage prices into MenuUI, then adds the stage row and one item
 * per track. The builders store references to texts, markers and sound sources in MenuUI and bind
 * the buttons to its methods, so later changes on screen go through that object. A track's number
 * is the key that links its item, sleeve, clip and button arguments.
 */
#include "content/kit/sound/radio_tracks.h"
#include "content/screens/hub/menu_panels.h"
#include "content/screens/record_sleeves.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/table.h"
#include "engine/ui/slider.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"

using namespace engine;

namespace content::screens {
namespace {

const Vec2 kItemSize{160, 132};
// Five tracks across with four spaces of 10 make 840, and 20 on either side brings the card to
// 880.
constexpr float kCardWidth = 5 * 160 + 4 * 10 + 40;
/// Upright, the card stands below the wallet: the stage above its note, and the tracks three to a line, smaller.
constexpr Vec2 kUprightItemSize{134, 100};
// Three items of 134 and two spaces of 10 make 422, which is the card's 462 less the grid's inset
// of 40, so a wider item would no longer fit three to a line. Four lines take 400 + 30 = 430.
constexpr float kUprightWidth = 462, kUprightStageHeight = 80, kUprightTracksHeight = 4 * kUprightItemSize.y + 3 * 10;
constexpr float kUprightTracksAt = 58;  ///< Above the note on the phone's music shop, in two lines.
// From top to bottom: 16 + 80 + 10 + 430 + 58 = 594.
constexpr float kUprightCardHeight = 16 + kUprightStageHeight + 10 + kUprightTracksHeight + kUprightTracksAt;

// The row shows the stage reached, a bar for it, and at the right either the price button or the
// FULL marker.
void AddStageRow(Object& card, MenuUI& menu) {
  Object& row = ui::Panel(card, "Stage", {ui::kAlongTop, {0, -16}, {-32, 72}}, ui::colour::kCard, 12);
  ui::Upright(row, {ui::kAlongTop, {0, -16}, {-32, kUprightStageHeight}});
  ui::Upright(ui::Picture(row, "Icon", {ui::kLeft, {14, 0}, {36, 36}}, ui::icon::kRadio, ui::colour::kAmber).Owner(),
              {ui::kTopLeft, {14, -8}, {36, 36}});
  menu.musicStageText = ui::Label(row, "MusicStage", {ui::kLeft, {60, 12}, {200, 30}}, "Etap : 1",
                                  {.size = 20, .font = Font::kBlack, .align = ui::kAlignLeft});
  ui::Upright(menu.musicStageText->Owner(), {ui::kTopLeft, {60, -6}, {150, 28}});
  ui::Upright(
      ui::Label(
          row, "Capacity", {ui::kLeft, {60, -14}, {420, 24}}, "More stages, more tracks on the car radio",
          {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kMedium, .align = ui::kAlignLeft})
          .Owner(),
      {ui::kAlongBottom, {14, 4}, {-28, 22}});
  Slider& bar = ui::Slider(row, "MusicSlider", {ui::kLeft, {480, 0}, {200, 36}});
  ui::Upright(bar.Owner(), {ui::kTopLeft, {60, -36}, {190, 20}});
  // The slider serves as a gauge: it takes no input, and its handle is hidden so that it doesn't
  // look draggable.
  bar.interactable = false;
  bar.handle->Owner().SetActive(false);
  menu.musicSlider = bar;
  Button& buy = ui::Button(row, "MusicUpgrade", {ui::kRight, {-10, 0}, {170, 52}},
                           {.tone = ui::Tone::kConfirm, .round = true, .sound = ui::kSilent});
  buy.clicked.Bind(menu, &MenuUI::MusicUpgrade);
  ui::Picture(buy.Owner(), "Gold", {ui::kLeft, {12, 0}, {30, 30}}, ui::picture::Coin());
  menu.musicPriceText =
      ui::Label(buy.Owner(), "Price", ui::Inside({48, 0, 16, 0}), "",
                {.size = 22, .colour = ui::colour::kInk, .font = Font::kBlack, .align = ui::kAlignRight});
  menu.musicPriceButton = buy.Owner();
  // Shared by the buy button and the FULL marker, which also have equal places when wide. The
  // marker starts hidden and must be shown only in exchange for the button, or the two would
  // overlap.
  const ui::Place uprightBuy{ui::kTopRight, {-10, -8}, {150, 48}};
  ui::Upright(buy.Owner(), uprightBuy);
  Object& full = ui::Shape(row, "MusicMax", ui::Place{ui::kRight, {-10, 0}, {170, 52}}.Hidden(),
                           ui::shape::Plate(ui::colour::kAmber, 26))
                     .Owner();
  ui::Upright(full, uprightBuy);
  ui::Label(full, "Caption", ui::Inside(), "FULL", {.size = 22, .colour = ui::colour::kInk, .font = Font::kBlack});
  menu.musicMaxMarker = full;
}

// Expects `t` to be a valid index of musicTracks and Sounds, since both are written at that
// position without being resized.
void AddTrack(Object& grid, MenuUI& menu, int t) {
  TrackItem& track = menu.musicTracks[size_t(t)];
  Object& item = ui::Group(grid, fmt::format("Track{}", t), ui::Sized(kItemSize.x, kItemSize.y));
  ui::Upright(item, ui::Sized(kUprightItemSize.x, kUprightItemSize.y));
  track.item = item;
  // Reaches 4 units past the item on each side and is added before the button, so only an amber
  // rim shows around it.
  Object& chosenFrame =
      ui::Shape(item, "Chosen", ui::Inside(-4).Hidden(), ui::shape::Plate(ui::colour::kAmber, ui::kRadius + 4)).Owner();
  Button& choose =
      ui::Button(item, "Choose", ui::Inside(), {.tone = ui::Tone::kNeutral, .sound = button_sound::kSelect});
  // MusicSwitch is given the track number as text, while PlaySounds below gets it as a plain
  // number.
  choose.clicked.Bind(menu, &MenuUI::MusicSwitch, std::to_string(t));
  // Upright, the sleeve moves right of the preview button.
  ui::Upright(ui::Picture(choose.Owner(), "Sleeve", {ui::kTop, {0, -8}, {76, 76}}, RecordSleeve(t)).Owner(),
              {ui::kTopRight, {-8, -6}, {54, 54}});
  ui::Upright(ui::Label(choose.Owner(), "Title", {ui::kAlongBottom, {0, 4}, {-12, 40}}, sound::RadioTrack(t)->Name(),
                        {.size = ui::type::kCaption, .wraps = true})
                  .Owner(),
              {ui::kAlongBottom, {0, 2}, {-8, 38}});
  Object& tick = ui::Shape(item, "Tick", ui::Place{ui::kTopRight, {-6, -6}, {36, 36}}.Hidden(), ui::shape::Disc(),
                           ui::colour::kGreen)
                     .Owner();
  ui::Picture(tick, "Icon", ui::Inside(5), ui::icon::kCheck);
  // Frame and tick together mark the chosen track. Both start hidden, so no track looks chosen
  // until MenuUI shows them.
  track.marks = {chosenFrame, tick};
  // A neighbour of the choose button, not its child, and added later, so it lies on top of it. A
  // press here plays the sample without choosing the track.
  Button& preview =
      ui::Button(item, "Preview", {ui::kTopLeft, {4, -4}, {52, 52}},
                 {.icon = ui::icon::kPlay, .tone = ui::Tone::kGlass, .round = true, .sound = ui::kSilent});
  preview.clicked.Bind(menu, &MenuUI::PlaySounds, t);
  ui::Upright(preview.Owner(), {ui::kTopLeft, {4, -4}, {48, 48}});
  // Each item has a source of its own with its clip already set, so a preview needs only the
  // track's number.
  SoundSource& sample = item.Add<SoundSource>();
  sample.clip = sound::RadioTrack(t);
  sample.volume = 0.6f;
  menu.Sounds[size_t(t)] = sample;
}

}  // namespace

void AddRadioScreen(MenuActiver& menus, MenuUI& menu) {
  Object& screen = AddMenuScreen(menus, "Radio", "RADIO", MenuActiver::kRootMenu);
  Object& card = ui::Panel(screen, "RadioCard", {ui::kBottom, {0, 150}, {kCardWidth, 2 * kItemSize.y + 10 + 136}});
  ui::Upright(card, {ui::kTop, {0, -316}, {kUprightWidth, kUprightCardHeight}});
  const std::vector<int> stages = Table::Load("upgrades.json")["radioStages"].Ints();
  // Checked before the copy because std::ranges::copy doesn't resize its target: a longer list
  // would write past the end of musicPrices, and a shorter one would leave old values in it.
  if (stages.size() != menu.musicPrices.size())
    Table::Load("upgrades.json")["radioStages"].Reject("expected a price for each of three stages");
  std::ranges::copy(stages, menu.musicPrices.begin());
  AddStageRow(card, menu);
  Object& grid = ui::Grid(card, "Tracks", {ui::kAlongBottom, {0, 42}, {-40, 2 * kItemSize.y + 10}}, 10);
  grid.Get<Layout>()->align = {0, 1};
  // Begins above the two-line note, which takes up 6 + 46 = 52 of the 58 left below the grid.
  ui::Upright(grid, {ui::kAlongBottom, {0, kUprightTracksAt}, {-40, kUprightTracksHeight}}, 3);
  for (int t = 0; t < MenuUI::kTrackCount; ++t) AddTrack(grid, menu, t);
  Object& shop =
      ui::Label(card, "Shop", {ui::kAlongBottom, {0, 8}, {-40, 28}},
                "Tap a track to play it on the car radio. Buy more on your phone.",
                {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kMedium, .wraps = true})
          .Owner();
  ui::Upright(shop, {ui::kAlongBottom, {0, 6}, {-40, 46}});
}

}  // namespace content::screens
