/*
 * Keeps one advert manager across scenes, loads a rewarded advert through it and runs a stored
 * callback when the reward is earned. The triggers and the offer reach it through Instance and do
 * nothing while that is null. A rewarded request made before an advert is ready starts a load and
 * drops its callback, so the player has to ask again. The interstitial path shows no advert and
 * just runs its continuation.
 */
#include "game/progression/adverts.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"

using namespace engine;

namespace {

/// Whether a call with that chance of being skipped goes ahead.
bool GoesAhead(float randomPercent) { return randomPercent == 0.f || Dice().Value() >= randomPercent; }

}  // namespace

void AdsManager::OnCreate() {
  if (Instance && Instance != this) {
    // OnStart may still run on the object being destroyed; the flag keeps it from loading a second
    // advert.
    duplicate_ = true;
    Owner().Destroy();
    return;
  }
  Instance = this;
  Owner().KeepAcrossScenes();
  RewardedAdvert::SetTimings(timings);
}

void AdsManager::OnStart() {
  if (!duplicate_) RequestRewarded(test ? testUnit : rewardedUnit);
}

void AdsManager::OnDestroyed() {
  // A destroyed duplicate leaves the first manager in place.
  if (Instance == this) Instance = nullptr;
}

void AdsManager::OdulluReklamiCagir(std::function<void()> callback) {
  if (!IsReady()) return RequestRewarded(rewardedUnit);
  rewardLoaded = true;
  // Stored before Show, so OnRewardEarned finds it however soon the reward comes.
  Odul = std::move(callback);
  rewardedAd->Show();
}

void AdsManager::GecisReklamiCagir(const std::function<void()>& continuation) {
  if (continuation) continuation();
}

void AdsManager::RequestRewarded(const std::string& unit) {
  rewardedAd = std::make_unique<RewardedAdvert>(unit);
  rewardedAd->rewardEarned.Bind(this, &AdsManager::OnRewardEarned);
  rewardedAd->Load();
}

void AdsManager::OnRewardEarned() {
  if (!Odul) return;
  rewardLoaded = false;
  Odul();
}

void OdulluReklamTrigger::TriggerRewardedAd() {
  if (!AdsManager::Instance) return;
  // The advert may outlast this trigger, so the callback holds a Ref and tests it before raising.
  AdsManager::Instance->OdulluReklamiCagir([finished = Ref<OdulluReklamTrigger>(this)] {
    if (finished) finished->OnAdFinished.Raise();
  });
}

void GecisReklamiTrigger::TriggerIntersitialAd() {
  if (GoesAhead(RandomPercent) && AdsManager::Instance) AdsManager::Instance->GecisReklamiCagir({});
}

void OdulluGecisTrigger::TriggerIntersitialAd() {
  if (!GoesAhead(RandomPercent) || !AdsManager::Instance) return;
  AdsManager::Instance->GecisReklamiCagir([this] { OnInterstitialFinished.Raise(); });
}

void AdvertOffer::Watch() {
  if (!AdsManager::Instance) return;
  // Copies of the reward and amount let the payment go through after the offer itself is gone.
  AdsManager::Instance->OdulluReklamiCagir([reward = reward, amount = amount] {
    balance::Of(reward).Add(amount);
    KOV_TGGR::OnTGGRKontrolEvent.Raise();
  });
}

void AdvertOffer::OnFrame() {
  if (Ready() != ready_) ShowReady(!ready_);
}

void AdvertOffer::ShowReady(bool ready) {
  ready_ = ready;
  if (button) button->alpha = ready ? 1.f : kLoadingAlpha;
  if (loading) loading->SetActive(!ready);
}
