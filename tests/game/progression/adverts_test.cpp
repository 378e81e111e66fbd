/*
 * Plays an advert service through loading, showing, watching and closing, and checks which
 * requests are paid. A case is a list of steps that Do turns into requests, waits or a press of
 * the close button. Each request carries its own number into its callback, so the paid list tells
 * which requests were rewarded and in what order. The service is reached through its static
 * Instance, which is why a frame runs after building it.
 */
#include "game/progression/adverts.h"

#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr float kLoad = 2.f, kWatch = 5.f;

class AdvertServiceTest : public EngineTest {
 protected:
  AdvertServiceTest() {
    Build("Ads", [](Object& ads) { ads.Add<AdsManager>().timings = {kLoad, kWatch}; });
    RunFrames(1);
  }

  /// What a player does, one step of a case.
  enum class Step { kRequest, kWaitLoad, kWatchToEnd, kWatchAWhile, kClose };

  void Do(Step step) {
    switch (step) {
      case Step::kRequest:
        // The number is taken when the request is made, not when it is paid, so a dropped request
        // leaves a gap, as in {1, 3}.
        return AdsManager::Instance->OdulluReklamiCagir([this, request = ++requests] { paid.push_back(request); });
      case Step::kWaitLoad:
        return RunSeconds(kLoad + 0.2f);
      case Step::kWatchToEnd:
        return RunSeconds(kWatch + 0.2f);
      case Step::kWatchAWhile:
        return RunSeconds(kWatch / 2);
      case Step::kClose:
        // With no advert on screen there is no button to press, and the step only lets two frames
        // pass.
        if (const Ref<Object> close = FindNamed("CloseAdvert")) close->Get<Button>()->clicked.Raise();
        return RunFrames(2);
    }
  }

  static bool Shown() { return bool(FindNamed("Advert")); }

  int requests = 0;
  std::vector<int> paid;  ///< The requests whose callback ran, in order.
};

TEST_F(AdvertServiceTest, ShowsOnlyALoadedAdvertAndPaysOnlyTheOneWatchedToTheEnd) {
  using enum Step;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> paid;
    bool shownAtEnd;
  };
  // In the first case loading finishes during the wait, yet nothing shows: a request made too
  // early is not kept for later.
  const Case cases[] = {
      {"before the first load", {kRequest, kWatchToEnd}, {}, false},
      {"loaded", {kWaitLoad, kRequest, kWatchToEnd}, {1}, true},
      {"watched and closed", {kWaitLoad, kRequest, kWatchToEnd, kClose}, {1}, false},
      // The shown advert is used: the next request only loads another, and the one after shows it.
      {"after a shown one", {kWaitLoad, kRequest, kWatchToEnd, kClose, kRequest, kWatchToEnd}, {1}, false},
      {"the one after that",
       {kWaitLoad, kRequest, kWatchToEnd, kClose, kRequest, kWaitLoad, kRequest, kWatchToEnd},
       {1, 3},
       true},
      {"closed early", {kWaitLoad, kRequest, kWatchAWhile, kClose, kWatchToEnd}, {}, false},
      // Closed early, the callback is never run, not even by the next advert: that one pays its own.
      {"closed early, then another",
       {kWaitLoad, kRequest, kWatchAWhile, kClose, kRequest, kWaitLoad, kRequest, kWatchToEnd},
       {3},
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // The constructor has already built a service, so each case starts over with a fresh one and
    // request numbers from 1.
    Restart();
    requests = 0;
    paid.clear();
    Build("Ads", [](Object& ads) { ads.Add<AdsManager>().timings = {kLoad, kWatch}; });
    RunFrames(1);
    for (const Step step : each.steps) Do(step);
    EXPECT_EQ(paid, each.paid);
    EXPECT_EQ(Shown(), each.shownAtEnd);
  }
}

TEST_F(AdvertServiceTest, ASecondServiceRemovesItselfAndTheFirstGoesOn) {
  // The first service's advert is loaded before the second appears, so the request below can show
  // it without another load.
  RunSeconds(kLoad + 0.2f);
  const Ref<AdsManager> first = AdsManager::Instance;
  Build("Ads", [](Object& ads) { ads.Add<AdsManager>(); });
  RunFrames(2);
  EXPECT_EQ(AdsManager::Instance, first);
  Do(Step::kRequest);
  Do(Step::kWatchToEnd);
  EXPECT_EQ(paid, std::vector<int>{1});
}

}  // namespace
