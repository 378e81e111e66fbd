// Rewarded adverts: what the player watches instead of paying. Odul is a reward, gecis an interstitial (a pass-through
// advert, which this game never shows), reklam an advert and cagir "call up".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/adverts.h"
#include "engine/scene/component.h"
#include "engine/ui/widget.h"

enum class ERewardType;

/// The one advert service of a run. Its object outlives every scene; a second one, made when its scene is loaded again,
/// removes itself. It keeps one rewarded advert loaded or loading.
class AdsManager : public engine::Component {
 public:
  static inline engine::Ref<AdsManager> Instance;  ///< None before the first one is made.

  std::string rewardedUnit;  ///< The game's own unit.
  std::string testUnit;      ///< The network's public unit for trying it out.
  bool test = false;         ///< The first request, at the start, asks for the test unit.
  engine::AdvertTimings timings;

  std::function<void()> Odul;  ///< The reward of the advert being shown. Replaced by each new request.
  std::unique_ptr<engine::RewardedAdvert> rewardedAd;
  bool rewardLoaded = false;  ///< An advert was shown and has not paid yet.

  /// Shows the loaded advert and runs `callback` once it was watched to the end. When none is loaded it starts
  /// loading one and never calls back: the player simply asks again later.
  void OdulluReklamiCagir(std::function<void()> callback);
  /// Runs `continuation` at once: no interstitial is ever shown.
  void GecisReklamiCagir(const std::function<void()>& continuation);
  void ShowBanner() {}
  void HideBanner() {}
  bool IsReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

  void RequestRewarded(const std::string& unit);
  void OnRewardEarned();

  bool duplicate_ = false;
};

/// Asks for a rewarded advert from a scene's binding, and raises `OnAdFinished` when it paid.
class OdulluReklamTrigger : public engine::Component {
 public:
  engine::Event<> OnAdFinished;

  void TriggerRewardedAd();
};

/// A chance of an interstitial: none is shown, so nothing is seen.
class GecisReklamiTrigger : public engine::Component {
 public:
  float RandomPercent = 0.f;  ///< 0..1: the share of calls skipped; 0 skips none.

  void TriggerIntersitialAd();
};

/// The same, with `OnInterstitialFinished` raised at once when it is not skipped.
class OdulluGecisTrigger : public engine::Component {
 public:
  engine::Event<> OnInterstitialFinished;
  float RandomPercent = 0.f;

  void TriggerIntersitialAd();
};

/// An offer that pays an amount of a balance for one advert watched to the end, as the currency panel's token card.
/// While no advert is loaded it says so, since a tap then only asks for one.
class AdvertOffer : public engine::Component {
 public:
  static constexpr float kLoadingAlpha = 0.45f;

  ERewardType reward{};
  int amount = 1;
  engine::Ref<engine::WidgetGroup> button;  ///< Dimmed while loading; still tappable, to ask again after a failure.
  engine::Ref<engine::Object> loading;      ///< Shown while loading.

  void Watch();

 private:
  void OnEnabled() override { ShowReady(Ready()); }
  void OnFrame() override;
  static bool Ready() { return AdsManager::Instance && AdsManager::Instance->IsReady(); }
  void ShowReady(bool ready);

  bool ready_ = false;
};
