/*
 * Tells the story page by page and then opens the name panel. OnStart and HikayeyeBak start
 * TellStory, which takes each page through TypeCaption and, except for the last, FadePicture.
 * HikayeHangisi is the page index they share, so only one telling may run at a time. The story's
 * end and the skip both finish in AskForNameOnce.
 */
#include "game/foundation/flow/starting_ui.h"

#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/first_run.h"
#include "game/foundation/saving/counters.h"
#include "game/foundation/ui/typewriter.h"

using namespace engine;

namespace {

constexpr float kRestingScale = 0.9f;
/// A caption stays whole for a second, or longer for a long one: a reader takes some 25 characters a second.
constexpr float kReadingSeconds = 1.f;
constexpr float kReadingSecondsPerCharacter = 0.04f;
constexpr float kFadeStepSeconds = 0.01f;
constexpr float kGrowthPerStep = 1.02f;
constexpr float kFadePerStep = 0.05f;
constexpr float kBetweenPagesSeconds = 2.f;

}  // namespace

void StartingUI::OnStart() {
  // Read once, so that both checks below go by the same answer whatever SetUpFromHub does in
  // between.
  const bool storySeen = SaveExtentions::IsSet(first_run::kStorySeenKey);
  if (!storySeen) {
    StoryPanel().SetActive(true);
    StartRoutine(TellStory());
  }
  first_run::SetUpFromHub();
  // Catches a player who left between the story and saving a name. On a first run the panel waits
  // for AskForNameOnce.
  if (storySeen && Preferences::GetInt(first_run::kNameSavedKey) != 1) NamePanel().SetActive(true);
}

void StartingUI::HikayeyiGec() {
  UI_Source->Stop();
  Rewind();
  StoryPanel().SetActive(false);
  AskForNameOnce();
}

void StartingUI::HikayeyeBak() {
  Rewind();
  StoryPanel().SetActive(true);
  StartRoutine(TellStory());
}

Routine StartingUI::TellStory() {
  for (;; ++HikayeHangisi) {
    co_await TypeCaption();
    // The last picture is not faded into the dark: with no page under it, the name is asked over it at once.
    if (HikayeHangisi >= kPageCount - 1) break;
    co_await FadePicture();
  }
  // The pictures' parent is the story panel, so this closes the whole story and not just the last
  // picture.
  Resimler.at(HikayeHangisi)->Owner().Parent()->SetActive(false);
  AskForNameOnce();
}

Routine StartingUI::TypeCaption() {
  UI_Source->Play();
  co_await TypeOut(ResimYazilar.at(HikayeHangisi), Yazilar.at(HikayeHangisi));
  UI_Source->Stop();
  const int length = CharacterCount(Yazilar.at(HikayeHangisi));
  // Up to 25 characters stay for one second; 60 characters stay for 60 * 0.04 = 2.4 seconds.
  co_await Seconds(std::max(kReadingSeconds, float(length) * kReadingSecondsPerCharacter));
}

Routine StartingUI::FadePicture() {
  const Ref<Image> picture = Resimler.at(HikayeHangisi);
  // From full alpha this takes about 20 steps, in which the scale grows from 0.9 to about 1.34.
  while (picture->alpha > 0.f) {
    picture->Owner().SetLocalScale(picture->Owner().LocalScale() * kGrowthPerStep);
    picture->alpha = std::max(0.f, picture->alpha - kFadePerStep);
    co_await Seconds(kFadeStepSeconds);
  }
  ResimYazilar.at(HikayeHangisi)->SetValue("");
  co_await Seconds(kBetweenPagesSeconds);
  picture->Owner().SetActive(false);
}

void StartingUI::Rewind() {
  // This has to come first: a telling still under way would go on changing the page, alpha and
  // captions after the reset.
  StopRoutines();
  HikayeHangisi = 0;
  // Every picture is restored, because a skip can leave one half faded and enlarged, and the pages
  // already told are inactive.
  for (const Ref<Image>& picture : Resimler) {
    picture->Owner().SetLocalScale(Vec3{kRestingScale});
    picture->alpha = 1.f;
    picture->Owner().SetActive(true);
  }
  for (const Ref<Text>& caption : ResimYazilar) caption->SetValue("");
}

void StartingUI::AskForNameOnce() {
  // A replay ends here too, so the panel depends on the claim and not on the story having been
  // told.
  if (SaveExtentions::ClaimOnce(first_run::kStorySeenKey)) NamePanel().SetActive(true);
}
