// The trailer market's strip of three trailers: stepping stops at the ends, buying needs the gold and does not choose,
// choosing needs the trailer, and the strip eases toward the trailer in the middle.
#include "game/garage/trailer_market.h"

#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class TrailerMarketTest : public EngineTest {
 protected:
  TrailerMarketTest() {
    Object& root = Build("Market", [](Object& object) {
      TrailerMarket& market = object.Add<TrailerMarket>();
      market.fiyatlar = {8, 12, 20};
      market.fiyatText = object.AddChild("Price").Add<Text>();
      Object& strip = object.AddChild("content");
      market.content = strip.Add<Widget>();
      for (int trailer = 0; trailer < 3; ++trailer) strip.AddChild("Trailer").AddChild("NotOwned");
      Object& actions = object.AddChild("buyButton");
      for (const char* child : {"Buy", "Select", "Selected"}) actions.AddChild(child);
      market.buyButton = actions;
    });
    market = *root.Get<TrailerMarket>();
    RunFrames(1);
  }

  /// Which of buy, select and the selected mark show, and the badge of the trailer in the middle.
  std::string Shown() const {
    std::string shown;
    for (int child = 0; child < 3; ++child) shown += market->buyButton->Child(child).IsActiveSelf() ? "1" : "0";
    return shown + (market->content->Owner().Child(market->currentIndex).Child(0).IsActiveSelf() ? "+badge" : "");
  }

  Ref<TrailerMarket> market;
};

TEST_F(TrailerMarketTest, StepsBuysAndChoosesTheTrailerInTheMiddle) {
  EXPECT_EQ(Preferences::GetInt(TrailerMarket::kSelectedKey, TrailerMarket::kNone), TrailerMarket::kNone);
  struct Step {
    const char* what;
    int gold;  ///< Set before the step; -1 leaves it.
    void (*act)(TrailerMarket&);
    int index;
    const char* price;
    const char* shown;
  };
  const Step steps[] = {
      {"opens on the first", -1, [](TrailerMarket&) {}, 0, "8K", "100+badge"},
      {"stops at the start", -1, [](TrailerMarket& m) { m.ChangeTrailer(-1); }, 0, "8K", "100+badge"},
      {"steps on", -1, [](TrailerMarket& m) { m.ChangeTrailer(1); }, 1, "12K", "100+badge"},
      {"choosing needs the trailer", -1, [](TrailerMarket& m) { m.SelectTrailer(); }, 1, "12K", "100+badge"},
      {"short of gold", 11999, [](TrailerMarket& m) { m.TrailerSatinAl(); }, 1, "12K", "100+badge"},
      {"bought, not chosen", 12000, [](TrailerMarket& m) { m.TrailerSatinAl(); }, 1, "12K", "010"},
      {"chosen", -1, [](TrailerMarket& m) { m.SelectTrailer(); }, 1, "12K", "001"},
      {"stops at the end", -1, [](TrailerMarket& m) { m.ChangeTrailer(5); }, 2, "20K", "100+badge"},
      {"another owned one", -1,
       [](TrailerMarket& m) {
         Preferences::SetInt(TrailerMarket::OwnedKey(0), 1);
         m.ChangeTrailer(-2);
       },
       0, "8K", "010"},
  };
  for (const Step& step : steps) {
    if (step.gold >= 0) Preferences::SetInt("GoldText", step.gold);
    step.act(*market);
    EXPECT_EQ(market->currentIndex, step.index) << step.what;
    EXPECT_EQ(market->fiyatText->Value(), step.price) << step.what;
    EXPECT_EQ(Shown(), step.shown) << step.what;
  }
  EXPECT_EQ(Preferences::GetInt("GoldText"), 0);
  EXPECT_EQ(Preferences::GetInt(TrailerMarket::kSelectedKey), 1);
}

TEST_F(TrailerMarketTest, TheStripCoversAFifthOfTheWayEachSecondAsARate) {
  market->ChangeTrailer(1);
  const float before = market->content->AnchoredPosition().x;
  RunFrames(1);
  // At 60 frames a second a frame covers a twelfth of what is left.
  const float goal = TrailerMarket::kSpacing;
  EXPECT_NEAR(market->content->AnchoredPosition().x - before, (goal - before) / 12.f, 0.01f);
  RunSeconds(3);
  EXPECT_NEAR(market->content->AnchoredPosition().x, goal, 1.f);
  EXPECT_NEAR(market->content->Owner().Child(1).LocalScale().x, TrailerMarket::kMiddleScale, 0.01f);
  EXPECT_NEAR(market->content->Owner().Child(0).LocalScale().x, TrailerMarket::kSideScale, 0.01f);
}

}  // namespace
