/*
 * Runs the garage menu's radio panel, where stages raise how many owned tracks may be chosen and
 * tracks are toggled in and out of the choice. Preferences hold the state: upgrades and taps write
 * there first, and the refresh methods then redraw the widgets from what is stored. A refresh of
 * the stage also stores the capacity that the toggling reads later. Previews run apart from this,
 * on the sound sources and one delayed stop.
 */
#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"

using namespace engine;

namespace {

constexpr char kStageKey[] = "Music";
constexpr char kCapacityKey[] = "MusicCount";
// Track numbers joined by commas, such as "2,5". The count below is stored separately, so a change
// to one needs the matching change to the other.
constexpr char kChosenKey[] = "MusicHangileri";     ///< "Which ones".
constexpr char kChosenCountKey[] = "MusicKacTane";  ///< "How many".
constexpr int kMaxStage = 3;

struct MusicStage {
  int capacity;
  const char* text;
  float fill;
};
// Indexed by the stage reached, 0 to 3, so there is one entry more than there are upgrades.
constexpr std::array<MusicStage, kMaxStage + 1> kStages{
    {{1, "Etap : 1", 0.2f}, {3, "Etap : 2", 0.5f}, {6, "Etap : 3", 0.7f}, {10, "Etap : FULL", 1.f}}};

std::string Join(const std::vector<std::string>& pieces) {
  std::string joined;
  for (const std::string& piece : pieces) joined += (joined.empty() ? "" : ",") + piece;
  return joined;
}

}  // namespace

bool MenuUI::OwnsTrack(int track) { return Preferences::GetInt(fmt::format("Music{}", track)) == 1; }

void MenuUI::MusicUpgrade() {
  const int stage = Preferences::GetInt(kStageKey);
  // The range is tested before the spending, so at the last stage no gold is taken and no price
  // past the upgrades is read. Leaving stage 1 costs musicPrices[1] and leads to a capacity of 6.
  if (stage >= 0 && stage < kMaxStage && balance::kGold.TrySpend(musicPrices[size_t(stage)])) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kGift);
    Preferences::SetInt(kStageKey, stage + 1);
  }
  TGGRKontrol();
  MusicKontrol();
}

void MenuUI::MusicKontrol() {
  const int stage = Preferences::GetInt(kStageKey);
  if (stage >= 0 && stage <= kMaxStage) {
    const MusicStage& shown = kStages[size_t(stage)];
    // The capacity is derived from the stage and stored again on each refresh, so MusicSwitch
    // depends on this having run after an upgrade.
    Preferences::SetInt(kCapacityKey, shown.capacity);
    musicStageText->SetValue(shown.text);
    musicSlider->SetValueSilently(shown.fill);
    const bool full = stage == kMaxStage;
    musicPriceButton->SetActive(!full);
    musicMaxMarker->SetActive(full);
    if (!full) musicPriceText->SetValue(MoneyText::Short(musicPrices[size_t(stage)]));
  }
  Kontrol();
  MusicSelectKontrol();
}

void MenuUI::Kontrol() {
  for (int t = 0; t < kTrackCount; ++t) {
    if (musicTracks[size_t(t)].item) musicTracks[size_t(t)].item->SetActive(OwnsTrack(t));
  }
}

Routine MenuUI::VKontrol() {
  // The time limit is tested before each wait. If it runs out, the routine ends without refreshing
  // the panel.
  for (float waited = 0; !carController; waited += Time::Delta()) {
    if (waited >= kCarWait) {
      LogError("Vehicle Is Not Found in MenuUI : VKontrol Method");
      co_return;
    }
    co_await NextFrame();
  }
  MusicKontrol();
}

void MenuUI::MusicSelectKontrol() {
  Muzikler = Split(Preferences::GetString(kChosenKey), ',');
  for (int t = 0; t < kTrackCount; ++t) {
    // Every track's marks, so that one no longer chosen loses them.
    const bool chosen = std::ranges::find(Muzikler, std::to_string(t)) != Muzikler.end();
    for (const Ref<Object>& mark : musicTracks[size_t(t)].marks) {
      if (mark) mark->SetActive(chosen);
    }
  }
}

void MenuUI::MusicSwitch(const std::string& track) {
  const std::optional<int> number = ParseInt(track);
  // Only owned tracks are offered; the phone's music shop sells the others.
  if (!number || !OwnsTrack(*number)) return;
  const int chosen = Preferences::GetInt(kChosenCountKey);
  const int capacity = Preferences::GetInt(kCapacityKey);
  Muzikler = Split(Preferences::GetString(kChosenKey), ',');
  const bool listed = std::ranges::find(Muzikler, track) != Muzikler.end();
  // At capacity a tap can only take a track out. With a capacity of 3 and "2,5" chosen, tapping 7
  // stores "2,5,7" and count 3; tapping 4 then changes nothing, and tapping 5 leaves "2,7" and
  // count 2.
  if (chosen >= capacity) {
    if (listed) MusicSelectKontrol2(track);
  } else if (chosen <= 0) {
    // The first track replaces the stored text rather than being appended, which keeps a leading
    // comma out of the list.
    Preferences::SetString(kChosenKey, track);
    Preferences::SetInt(kChosenCountKey, chosen + 1);
  } else if (listed) {
    MusicSelectKontrol2(track);
  } else {
    Preferences::SetString(kChosenKey, Preferences::GetString(kChosenKey) + "," + track);
    Preferences::SetInt(kChosenCountKey, chosen + 1);
  }
  MusicSelectKontrol();
  LogInfo("radio: {}", Preferences::GetString(kChosenKey));
}

// Takes a track out of the stored choice. The count drops without a look at the list, so callers
// must first make sure that the track is listed.
void MenuUI::MusicSelectKontrol2(const std::string& track) {
  Preferences::SetInt(kChosenCountKey, Preferences::GetInt(kChosenCountKey) - 1);
  std::vector<std::string> others = Split(Preferences::GetString(kChosenKey), ',');
  std::erase(others, track);
  Preferences::SetString(kChosenKey, Join(others));
}

void MenuUI::PlaySounds(int track) {
  // The stop left over from an earlier preview has to go first, or it would cut the new track
  // short.
  CancelCalls("StopSounds");
  StopSounds();
  if (track < 0 || track >= kTrackCount || !Sounds[size_t(track)]) return;
  Sounds[size_t(track)]->Play();
  CallAfter("StopSounds", previewSeconds, &MenuUI::StopSounds);
}

void MenuUI::StopSounds() {
  for (const Ref<SoundSource>& preview : Sounds) {
    if (preview) preview->Stop();
  }
}
