/*
 * Reads the saved counters of a map, shows them as texts and bars, and pays a gift when the
 * progress reaches a band. SetPogressionSave only raises a counter in the preferences; the display
 * follows when OnUpdateVisuals is raised. Both panels listen to that event and read everything
 * afresh, so they hold no counts of their own. DetectSideMissionToVisual writes the side job count
 * that the completion widget reads for map 0, then raises the same event.
 */
#include "game/progression/map_progress.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/progression/balances.h"

using namespace engine;

namespace {

constexpr float kCountWidthPerCharacter = 60.f;

std::string Count(int value, int most) { return fmt::format("{}/{}", value, most); }

}  // namespace

void MapProgression::OnCreate() {
  Common::OnSetPogressionSave.Bind(this, &MapProgression::SetPogressionSave);
  Common::OnUpdateVisuals.Bind(this, &MapProgression::UpdateUI);
  UpdateUI();
}

void MapProgression::SetPogressionSave(int type) {
  if (type < 0 || type >= std::ssize(_progressionItems)) return;
  const std::string key = _mapName + _progressionItems[type].Slot;
  Preferences::SetInt(key, Preferences::GetInt(key) + 1);
}

// Weighs the counters by their maxima: 3 of 5 and 5 of 15 give 8 / 20 = 0.4. The counters are not
// capped here, so the result can pass 1.
float MapProgression::Progress() const {
  int total = 0, most = 0;
  for (const MapProgressionItem& item : _progressionItems) {
    total += Preferences::GetInt(_mapName + item.Slot);
    most += item.MaxCount;
  }
  return most > 0 ? float(total) / float(most) : 0.f;
}

void MapProgression::UpdateUI() {
  for (const MapProgressionItem& item : _progressionItems) {
    if (item.Text) item.Text->SetValue(Count(Preferences::GetInt(_mapName + item.Slot), item.MaxCount));
  }
  UpdateUITest(Progress());
}

void MapProgression::UpdateUITest(float fill) {
  if (_progressImage) _progressImage->SetFill(fill);
  PayGift(fill);
}

// Walks the bands from the highest down and handles the first one reached. A fill of 0.55 is 55 %,
// which misses 90 and meets 50, so it pays one mystery box.
void MapProgression::PayGift(float fill) {
  const float percent = fill * 100.f;
  constexpr Balance kGifts[] = {balance::kGiftBoxes, balance::kMysteryBoxes, balance::kTokens};
  // Only the band the progress is in: a band jumped over is never paid.
  for (int band = std::ssize(kBands) - 1; band >= 0; --band) {
    if (percent < kBands[band]) continue;
    const std::string paid = fmt::format("{}Gift{}", _mapName, band);
    // Stops here instead of trying the lower bands; otherwise the next refresh would pay a smaller
    // gift as well.
    if (Preferences::GetInt(paid) != 0) return;
    Preferences::SetInt(paid, 1);
    kGifts[band].Add(1);
    return ShowGift(band);
  }
}

void MapProgression::ShowGift(int band) {
  if (!_rewardPanel) return;
  _rewardPanel->SetActive(true);
  // A band without a sprite keeps the picture that the popup already has.
  if (band < std::ssize(_rewardSprites)) _rewardPanel->Child(0).Get<Image>()->sprite = _rewardSprites[band];
  TextExtentions::SetBoundX(TextExtentions::Set(*_rewardPanel->Child(1).Get<Text>(), "1"), kCountWidthPerCharacter);
}

void KOV_UIVisuals::OnStart() {
  // Leaves before binding, so a switched-off widget does not react to later refreshes either.
  if (Prefix_ID < 0) return;
  Common::OnUpdateVisuals.Bind(this, &KOV_UIVisuals::UpdateUI);
  UpdateUI();
}

void KOV_UIVisuals::UpdateUI() {
  const std::string map = std::to_string(Prefix_ID);
  const int trails = Preferences::GetInt(fmt::format("trail\\{}\\All", map));
  const int sideJobs = Preferences::GetInt(fmt::format("{}\\CompletedSideMisCount", map));
  const int cards = Preferences::GetInt(fmt::format("{}\\All\\SoruCard", map));
  const int flagTrails = Preferences::GetInt(fmt::format("{}\\All\\FlagTrail", map));
  const auto show = [](const Ref<Text>& text, int value, int most) {
    if (text) text->SetValue(Count(value, most));
  };
  show(TrailText, trails, TrailMaxCount);
  show(SideMisText, sideJobs, SideMisMaxCount);
  show(SoruCardText, cards, SoruCardMaxCount);
  show(FlagTrailText, flagTrails, FlagTrailMaxCount);
  const int sum = trails + sideJobs + cards + flagTrails;
  const int most = TrailMaxCount + SideMisMaxCount + SoruCardMaxCount + FlagTrailMaxCount;
  // A map whose maxima sum to 0 shows an empty bar and 0 % instead of dividing by zero.
  fillPercent = most > 0 ? 1.f / float(most) : 0.f;
  if (FillBar) FillBar->SetFill(fillPercent * float(sum));
  // Whole-number division rounds down: 7 of 30 reads 23%.
  if (FillText) FillText->SetValue(fmt::format("{}%", most > 0 ? sum * 100 / most : 0));
  // Sends the running totals at every refresh, not the number of new finds.
  Common::OnTrailChallenge.Raise(trails);
  Common::OnFlagTrailChallenge.Raise(flagTrails);
}

void DetectSideMissionToVisual::OnStart() { StartRoutine(Count()); }

Routine DetectSideMissionToVisual::Count() {
  co_await Seconds(kDelay);
  const auto done =
      std::ranges::count_if(SideMissionSlots, [](const std::string& slot) { return Preferences::GetInt(slot) == 1; });
  // Overwrites the count with a fresh one, so starting the scene again does not count a job twice.
  Preferences::SetInt("0\\CompletedSideMisCount", int(done));
  Common::OnUpdateVisuals.Raise();
}

namespace TextExtentions {

Text& Set(Text& text, std::string_view value) {
  text.SetValue(value);
  return text;
}

// Uses the text's present value, so the text must be set first. "1" at 60 units becomes 60 wide.
Text& SetBoundX(Text& text, float width) {
  const auto characters = std::ssize(text.Value());
  text.Owner().Get<Widget>()->SetSizeOffset({float(characters) * width, text.Owner().Get<Widget>()->SizeOffset().y});
  return text;
}

}  // namespace TextExtentions
