// The phone's gold counter, music shop and simple level list.
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/indexing.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/phone/level_rewards.h"
#include "game/missions/phone/phone.h"

using namespace engine;

namespace {

std::string MusicKey(int track) { return "Music" + std::to_string(track); }
bool OwnsTrack(int track) { return Preferences::GetInt(MusicKey(track)) == 1; }

}  // namespace

void Telefon::ShowGold() {
  shownGold_ = balance::kGold.Get();
  if (Para) Para->Child(0).Get<Text>()->SetValue(MoneyText::Balance(float(shownGold_)));
}

void Telefon::GoldCollected() {
  // The pickup has paid already: a coin its 15, a card's gold face its 250. Adding one more here paid every find one
  // gold above its worth, and only on maps with a phone.
  StartRoutine(SetGoldTextAnim());
}

Routine Telefon::SetGoldTextAnim() {
  constexpr std::int64_t kGoldPerFrame = 10;
  if (!Para) co_return;
  const Ref<Text> counter = Para->Child(0).Get<Text>();
  const std::int64_t target = std::max(balance::kGold.Get(), 0);
  // The counter reads in thousands, so it counts from the number it last showed rather than from its text.
  while (shownGold_ != target) {
    co_await NextFrame();
    shownGold_ = std::clamp<std::int64_t>(shownGold_ + kGoldPerFrame, 0, target);
    counter->SetValue(MoneyText::Balance(float(shownGold_)));
  }
}

void Telefon::ParaAnim(int prizeGold) {
  balance::kGold.Add(prizeGold);
  const auto anywhere = [&] {
    return CenterPos->Position() + Vec3{Dice().Range(-250.f, 250.f), Dice().Range(-200.f, 200.f), 0.f};
  };
  for (const Ref<Object>& coin : Paralar) {
    const auto arrive = [this, coin] {
      coin->SetActive(false);
      ShowGold();
      Para->SetLocalScale(Vec3{1.25f});
      TweenScale(*Para, Vec3{1.f}, 0.5f);
    };
    coin->SetActive(true);
    coin->SetPosition(anywhere());
    TweenPosition(*coin, anywhere(), 0.5f).Then(this, [this, coin, arrive] {
      TweenPosition(*coin, Para->Position(), 1.f).Then(this, arrive);
    });
  }
}

void Telefon::MusicsControl() {
  bool ownsAll = true;
  for (int track = 0; track < std::ssize(MusicFiyat); ++track) {
    const MusicRow& shown = Musics.at(size_t(track));
    shown.row->SetActive(!OwnsTrack(track));
    shown.price->SetValue(std::to_string(MusicFiyat[size_t(track)]));
    ownsAll &= OwnsTrack(track);
  }
  OtherExtentions::SetActive(AllMusicOwned, ownsAll);
}

void Telefon::MusicHangisiGoldF(int p) {
  if (!HasIndex(MusicFiyat, p) || OwnsTrack(p) || !balance::kGold.TrySpend(MusicFiyat[size_t(p)])) return;
  Preferences::SetInt(MusicKey(p), 1);
  ShowGold();
  MusicsControl();
}

void Telefon::LevelsControl() {
  for (int row = 0; row < std::ssize(Levels); ++row) {
    const LevelRow& shown = Levels[size_t(row)];
    const bool passed = level_row::IsPassed(row), claimed = level_row::IsClaimed(row, level_row::kFree);
    shown.bar->SetFill(level_row::Progress(row));
    shown.lock->SetActive(!passed);
    shown.claim->interactable = passed && !claimed;
    if (!passed) continue;
    shown.background->sprite = claimed ? ReceivedSprite : ToBeReceivedSprite;
    shown.received->SetActive(claimed);
    if (!claimed) shown.icon->colour = kWhite;
  }
}

void Telefon::LevelsOdul(int row) {
  if (!HasIndex(Levels, row) || !level_row::Claim(row, level_row::kFree)) return;
  // Paid together with the flag, so that leaving during the show loses nothing; the counter follows at its end.
  balance::kGold.Add(500);
  LevelsControl();
  StartRoutine(OpenGift(Levels[size_t(row)].icon->Owner().Position()));
}

Routine Telefon::OpenGift(Vec3 from) {
  GiftBox->SetActive(true);
  GiftBox->SetPosition(from);
  GiftBox->SetLocalScale(Vec3{1.f});
  TweenScale(*GiftBox, Vec3{3.f}, 1.f);
  TweenLocalPosition(*GiftBox, {}, 1.f);
  co_await Seconds(1.f);
  GiftBox->Get<ClipPlayer>()->Play();
  co_await Seconds(2.5f);
  GiftBox->SetActive(false);
  Gift->SetActive(true);
  Gift->SetPosition(GiftBox->Position());
  Common::OnPlayUIInteractSound.Raise(interact_sound::kGift);
  co_await Seconds(2.f);
  TweenPosition(*Gift, Para->Position(), 1.f);
  co_await Seconds(1.f);
  Gift->SetActive(false);
  ShowGold();
}
