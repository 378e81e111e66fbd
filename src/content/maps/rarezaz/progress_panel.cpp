/*
 * Builds the progress card beside the big map and wires it to the two components that drive it.
 * MapProgression receives a progress bar, one count label per entry of kCounters and a gift notice
 * on a screen of its own; KOV_UIVisuals receives the fill bar and the labels for cards and
 * completion. The widgets are made first and then handed over by reference, so the builder itself
 * only sets starting texts such as "0/0".
 */
#include "content/maps/rarezaz/progress_panel.h"

#include "content/kit/ui/widgets.h"
#include "engine/scene/scenes.h"
#include "game/foundation/relays/object_relays.h"
#include "game/progression/map_progress.h"

namespace content::rarezaz {

using namespace engine;

namespace {

// The rows are built kWidth - 32 = 248 units wide, which is the card less kInside, 16 units, on
// both sides. The 32 is written out, so a change to either value has to be carried through by
// hand.
constexpr float kWidth = 280.f, kRowHeight = 40.f;
constexpr int kCards = 10;
/// How long the gift's notice stays up, in seconds.
constexpr float kGiftShownFor = 4.f;

// One counted kind of progress. The slot is the key given to MapProgression and also names the
// row's object, so "Jobs" makes "JobsRow"; `most` is the count passed along as its goal.
struct Counter {
  const char* slot;
  const char* caption;
  SpritePtr icon;
  int most;
};

/// By the progress type that raises them: the haul jobs, the mine shafts, the toolboxes.
const Counter kCounters[] = {{"Jobs", "Jobs", ui::icon::kMission, 2},
                             {"Shafts", "Mine shafts", ui::icon::kConstruction, 1},
                             {"Items", "Toolboxes", ui::icon::kWrench, 5}};

// Returns the count label rather than the row, because that is the part the progress components
// keep hold of.
Text& AddRow(Object& parent, std::string name, const SpritePtr& icon, std::string_view caption) {
  Object& row = ui::Group(parent, std::move(name), ui::Sized(kWidth - 32, kRowHeight));
  ui::Picture(row, "Icon", {ui::kLeft, {0, 0}, {30, 30}}, icon, ui::colour::kAmber);
  ui::Label(row, "Caption", {ui::kLeft, {42, 0}, {140, kRowHeight}}, caption, {.align = ui::kAlignLeft});
  return ui::Label(row, "Count", {ui::kRight, {}, {80, kRowHeight}}, "0/0",
                   {.font = Font::kBlack, .align = ui::kAlignRight});
}

// The notice is left inactive and handed to MapProgression as its reward panel. Its icon starts
// without a picture; the candidates go into _rewardSprites.
void AddGiftNotice(Scene& scene, MapProgression& progress) {
  Object& hud = ui::SafeArea(ui::Screen(scene.Add("MapGiftScreen"), ui::order::kNotices));
  Object& gift = ui::Panel(hud, "MapGift", {ui::kTop, {0, -96}, {360, 112}}, ui::colour::kGlass, 20);
  ui::Picture(gift, "Icon", {ui::kLeft, {14, 0}, {84, 84}}, nullptr);
  ui::Label(gift, "Count", {ui::kLeft, {104, -20}, {60, 40}}, "1",
            {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignLeft});
  ui::Title(gift, "Caption", {ui::kTopLeft, {104, -12}, {240, 40}}, "MAP GIFT!", ui::type::kHeading, ui::kAlignLeft);
  ui::PopIn(gift);
  auto& hide = gift.Add<OnEnableTrigger>();
  hide.delayTime = kGiftShownFor;
  hide.OnEnableEvent.Bind(gift, &Object::SetActive, false);
  gift.SetActive(false);
  progress._rewardPanel = gift;
  progress._rewardSprites = {ui::picture::GiftBox(), ui::picture::MysteryBox(), ui::picture::Token()};
}

}  // namespace

void AddProgressPanel(Scene& scene) {
  // The map's screen must already be among the scene's roots, with MapPanel below it: both lookups
  // are dereferenced at once.
  Object& panel = *(*std::ranges::find(scene.Roots(), "MapScreen", &Object::Name))->FindBelow("MapPanel");
  Object& area = panel.Child(0);
  Object& card =
      ui::Panel(area, "MapProgress", {ui::kRight, {-ui::kMargin, -40}, {kWidth, 420}}, ui::colour::kPanel, ui::kRadius);
  // Wide, the two blocks stand one over the other; upright, side by side, their rows narrower.
  constexpr float kUprightWidth = ui::kUprightDialogWidth, kInside = 16.f;
  constexpr float kUprightBlock = (kUprightWidth - 2 * kInside - ui::kGap) / 2;
  ui::Upright(card, {ui::kBottom, {0, ui::kMargin}, {kUprightWidth, kUprightProgressHeight}});
  Object& blocks = ui::Column(card, "Rows", ui::Inside(kInside), 6);
  ui::Upright(blocks, ui::Inside(kInside), 2);
  const auto block = [&](std::string name, int rows) -> Object& {
    // Title, bar, rows and the gaps of 6 between them. Three rows give 40 + 14 + 120 + 24 = 198,
    // exactly what the upright card's 230 leaves inside its two margins of 16; a fourth row needs
    // a taller card.
    const float height = 40 + 14 + rows * kRowHeight + (rows + 1) * 6;
    Object& column = ui::Column(blocks, std::move(name), ui::Sized(kWidth - 32, height), 6);
    column.Get<Layout>()->fillsAcross = true;
    return ui::Upright(column, ui::Sized(kUprightBlock, height));
  };

  Object& column = block("Progress", int(std::size(kCounters)));
  ui::Title(column, "Title", ui::Sized(kWidth - 32, 40), "PROGRESS", ui::type::kHeading, ui::kAlignLeft);
  // Each on an object of its own that is always active, so that it counts while the map is closed.
  auto& progress = scene.Add("MapProgression").Add<MapProgression>();
  progress._mapName = "Rarezaz";
  progress._progressImage = ui::Bar(column, "ProgressBar", ui::Sized(kWidth - 32, 14));
  for (const Counter& counter : kCounters) {
    progress._progressionItems.push_back(
        {counter.slot, AddRow(column, std::string(counter.slot) + "Row", counter.icon, counter.caption), counter.most});
  }
  AddGiftNotice(scene, progress);

  Object& completion = block("Completion", 2);
  ui::Title(completion, "Completion", ui::Sized(kWidth - 32, 40), "COMPLETION", ui::type::kHeading, ui::kAlignLeft);
  auto& visuals = scene.Add("MapCompletion").Add<KOV_UIVisuals>();
  visuals.Prefix_ID = 0;
  visuals.SoruCardMaxCount = kCards;
  visuals.FillBar = ui::Bar(completion, "FillBar", ui::Sized(kWidth - 32, 14), ui::colour::kGreen);
  visuals.SoruCardText = AddRow(completion, "CardsRow", ui::icon::kHelp, "Cards");
  visuals.FillText = AddRow(completion, "FillRow", ui::icon::kFlag, "Done");
}

}  // namespace content::rarezaz
