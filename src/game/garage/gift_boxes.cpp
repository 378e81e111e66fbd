/*
 * Gives out, opens and pays for the gift boxes of the menu. Opening runs as a chain of timed
 * steps: GiftsAnim takes the box and starts the shake, GiftsAnimOdul draws and pays the reward,
 * GiftsAnimOdulStop shrinks the card and GiftsClosed resets the panel. GiftWhich carries the entry
 * number from step to step, and openingGift_ stays set until the last one, so that only one chain
 * runs at a time. Entries count from 4, while the arrays count from 0.
 */
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"

using namespace engine;

namespace {

constexpr int kFirstEntry = 4;
constexpr int kGold = 0, kGear = 1, kKits = 2, kTokens = 3;
constexpr float kShakeDegrees = 12.f;
constexpr float kShakeRate = 24.f;  ///< Radians a second.

// The integer division rounds down to a multiple of 50: a draw of 1234 gives 24, and so 1200.
int GoldPrize() { return Dice().Range(250, 1500) / 50 * 50; }
int Handful() { return Dice().Range(1, 11); }

}  // namespace

// The badge is turned off first and on again by whichever kind is held, so one kind with boxes is
// enough.
void MenuUI::GiftKontrol(int) {
  NotiGift->SetActive(false);
  for (size_t k = 0; k < Gifts.size(); ++k) {
    const GiftEntry& entry = Gifts[k];
    const int held = balance::Of(pickups[k]).Get();
    entry.counter->SetValue(std::to_string(held));
    if (held > 0) NotiGift->SetActive(true);
    entry.emptyCover->SetActive(held <= 0);
    entry.openButton->interactable = held > 0;
    entry.emptyIcon->SetActive(held <= 0);
  }
}

void MenuUI::AdsGift(int entry) {
  const int k = entry - kFirstEntry;
  if (k < 0 || k >= std::ssize(Gifts)) return;
  balance::Of(pickups[size_t(k)]).Add(1);
  TGGRKontrol();
  GiftKontrol();
}

void MenuUI::CashGift() {
  balance::kGold.Add(kCashGift);
  TGGRKontrol();
}

void MenuUI::GiftsAnim(int entry) {
  const int k = entry - kFirstEntry;
  // One box at a time: a second would take over the first one's reward.
  if (openingGift_ || k < 0 || k >= std::ssize(Gifts) || balance::Of(pickups[size_t(k)]).Get() <= 0) return;
  openingGift_ = true;
  const GiftEntry& gift = Gifts[size_t(k)];
  GiftsBG->SetActive(true);
  gift.closedBox->SetActive(true);
  StartRoutine(Shake(gift.closedBox));
  GiftWhich = entry;
  // The previous opening shrank the card to nothing; without this the next reward would be
  // invisible.
  rewardCard->SetLocalScale(Vec3{1.f});
  balance::Of(pickups[size_t(k)]).Add(-1);
  GiftKontrol();
  // Must follow GiftKontrol, which makes the button of each kind still held interactable again.
  for (const GiftEntry& other : Gifts) other.openButton->interactable = false;
  CallAfter("GiftsAnimOdul", shakeSeconds, &MenuUI::GiftsAnimOdul);
}

Routine MenuUI::Shake(Ref<Object> box) {
  const float start = Time::Now();
  while (box && box->IsActive() && Time::Now() - start < shakeSeconds) {
    const float t = Time::Now() - start;
    // The swing grows with time: halfway through the shake it reaches at most 6 of the 12 degrees.
    box->SetLocalAngles({0, 0, kShakeDegrees * (t / shakeSeconds) * std::sin(t * kShakeRate)});
    co_await NextFrame();
  }
}

void MenuUI::GiftsAnimOdul() {
  rewardPanel->SetActive(true);
  const int k = GiftWhich - kFirstEntry;
  if (k >= 0 && k < std::ssize(Gifts)) Gifts[size_t(k)].closedBox->SetActive(false);
  int kind = -1, amount = 0;
  // The entry number is compared with the enumerator's own value, so the two must agree; an entry
  // that matches none leaves kind at -1 and pays nothing.
  if (GiftWhich == int(PickupItemType::Chest)) {
    kind = kGear, amount = Handful();
  } else if (GiftWhich == int(PickupItemType::MysteryBox)) {
    const float r = Dice().Range(0.f, 100.f);
    // The bounds are cumulative: 45 is past 30 but within 60, so it gives gear, and only a draw
    // above 90 gives tokens.
    kind = r <= 30 ? kGold : r <= 60 ? kGear : r <= 90 ? kKits : kTokens;
    amount = kind == kGold ? GoldPrize() : kind == kTokens ? Dice().Range(0, 6) : Handful();
  } else if (GiftWhich == int(PickupItemType::GiftBox)) {
    const float r = Dice().Value();
    kind = r <= 0.3f ? kGold : r <= 0.6f ? kGear : kKits;
    amount = kind == kGold ? GoldPrize() : Handful();
  }
  if (kind >= 0) {
    // The order must match kGold to kTokens, as kind also indexes the icons and texts.
    static constexpr std::array<Balance, kRewardKinds> kPaid{balance::kGold, balance::kGear, balance::kRepairKits,
                                                             balance::kTokens};
    kPaid[size_t(kind)].Add(amount);
    rewardIcons[size_t(kind)]->SetActive(true);
    rewardTexts[size_t(kind)]->SetValue("+ " + std::to_string(amount));
    Common::OnPlayUIInteractSound.Raise(interact_sound::kGift);
  }
  TGGRKontrol();
  CallAfter("GiftsAnimOdulStop", showSeconds, &MenuUI::GiftsAnimOdulStop);
}

void MenuUI::GiftsAnimOdulStop() {
  const int k = GiftWhich - kFirstEntry;
  // The shake stops at whatever tilt its last frame had, so the box is set upright for its next
  // opening.
  if (k >= 0 && k < std::ssize(Gifts)) Gifts[size_t(k)].closedBox->SetLocalAngles({});
  TweenScale(*rewardCard, Vec3{0.f}, closeSeconds).Then(this, &MenuUI::GiftsClosed);
}

void MenuUI::GiftsClosed() {
  GiftsBG->SetActive(false);
  rewardPanel->SetActive(false);
  for (const Ref<Object>& icon : rewardIcons) icon->SetActive(false);
  for (const GiftEntry& entry : Gifts) entry.closedBox->SetActive(false);
  openingGift_ = false;
  // Gives back the buttons that GiftsAnim turned off, for the kinds still held.
  GiftKontrol();
}
