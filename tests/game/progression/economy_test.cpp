/*
 * Checks how prices are taken, how rewards and sums reach the saved balances, and how the currency
 * panel sells its packs and prints amounts. The buy helpers and the panel work on the same
 * preferences, so a purchase is judged by the balance left and by the events raised. The panel
 * hooks itself to static events when initialised and must release them when destroyed.
 */
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/ui/menus.h"
#include "game/progression/balances.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using PaymentTest = EngineTest;

TEST_F(PaymentTest, PaysOnlyARealPriceThatTheBalanceCovers) {
  struct Case {
    bool (*buy)(int);
    const char* key;
    int before, price, after;
  };
  using namespace BuyHelpers;
  // BuyWithToken takes a token for each full 4000 of the price, but at least one: 3999 and 7999
  // cost 1, 12000 costs 3, and 8000 is refused with 1 in hand. BuyWithTokenNorm takes its price in
  // tokens as it is.
  const Case cases[] = {
      {BuyWithCash, "GoldText", 500, 500, 0},   {BuyWithCash, "GoldText", 500, 501, 500},
      {BuyWithCash, "GoldText", 500, 0, 500},   {BuyWithCash, "GoldText", INT_MIN, 1, INT_MIN},
      {BuyWithToken, "TokenText", 5, 3999, 4},  {BuyWithToken, "TokenText", 5, 7999, 4},
      {BuyWithToken, "TokenText", 3, 12000, 0}, {BuyWithToken, "TokenText", 1, 8000, 1},
      {BuyWithToken, "TokenText", 0, 10, 0},    {BuyWithToken, "TokenText", 5, 0, 5},
      {BuyWithTokenNorm, "TokenText", 5, 5, 0}, {BuyWithTokenNorm, "TokenText", 5, 0, 5},
  };
  for (const Case& each : cases) {
    Preferences::SetInt(each.key, each.before);
    // A paid row changes its balance and a refused one doesn't, so the expected result follows
    // from the two numbers.
    EXPECT_EQ(each.buy(each.price), each.after != each.before) << each.key << each.price;
    EXPECT_EQ(Preferences::GetInt(each.key), each.after) << each.key << each.price;
  }
}

TEST_F(PaymentTest, RewardsReachTheirKeysAndSumsStopAtTheLimits) {
  const char* keys[] = {"GoldText",         "TokenText",   "GearText",     "RepairKit",
                        "PlayerMysteryBox", "PlayerChest", "PlayerGiftBox"};
  // Each type gets a different amount, so two swapped keys would show. -1 and 7 lie just outside
  // the seven kinds.
  for (int type = -1; type <= 7; ++type) balance::Of(ERewardType(type)).Add(10 + type);
  for (int type = 0; type < 7; ++type) EXPECT_EQ(Preferences::GetInt(keys[type]), 10 + type);
  EXPECT_FALSE(Preferences::Has(""));
  EXPECT_EQ(NameOf(PickupItemType::MysteryBox), "MysteryBox");

  BuyHelpers::GiveMoney(INT_MAX);
  EXPECT_EQ(balance::kGold.Get(), INT_MAX);
  // The first sum brings INT_MAX to -1, the second would pass the lower limit, and the third
  // starts on it.
  for (int i = 0; i < 3; ++i) BuyHelpers::GiveMoney(INT_MIN);
  EXPECT_EQ(balance::kGold.Get(), INT_MIN);
}

class CurrencyPanelTest : public EngineTest {
 protected:
  CurrencyPanelTest() {
    // fuelPage is a child of the panel and must be declared after it; both exist by the time this
    // body runs.
    panel.Owner().Add<MenuActiver>()._menu = {{"Fuel", "", fuelPage}};
    panel.GoldText = AddPart<Text>(panel.Owner());
    panel.GoldFiyat = {2, 0};
    panel.GoldAdet = {9000, 1};
    panel.GearFiyat = panel.FuelFiyat = {5000, 0};
    panel.GearAdet = panel.FuelAdet = {3, 1};
    panel.Initialize();
  }

  KOV_TGGR& panel = AddHidden(NewObject("Screen")).Add<KOV_TGGR>();
  Object& fuelPage = AddHidden(panel.Owner());
};

TEST_F(CurrencyPanelTest, PaysTheBonusOnceOpensFromHidingAndTakesItsHooksAlong) {
  // The second call must not pay again: 5000 of bonus and 7345 make 12345, shown as 12.3K.
  panel.Initialize();
  balance::kGold.Add(7345);
  // The panel is still hidden here, so its hook has to be in place from Initialize and not from
  // being shown.
  KOV_TGGR::OnOpenTGGR.Raise("Fuel");
  EXPECT_TRUE(fuelPage.IsActive());
  EXPECT_EQ(panel.GoldText->Value(), "12.3K");

  panel.Owner().Destroy();
  RunFrames(1);
  EXPECT_FALSE(KOV_TGGR::OnOpenTGGR.HasHandler() || KOV_TGGR::OnTGGRKontrolEvent.HasHandler());
}

TEST_F(CurrencyPanelTest, SellsAndRefusesPacks) {
  Tally bought(Common::OnPlayUIButtonSound), refused(Common::OnPlayUIInteractSound), restocked(Common::OnUpdateTGGR);
  // The bonus of 5000 buys exactly one fuel pack; the second is refused.
  panel.FuelSatinAl(0);
  panel.FuelSatinAl(0);
  panel.GearSatinAl(1);
  EXPECT_EQ(panel.GoldText->Value(), "0");
  EXPECT_EQ(Preferences::GetInt("FuelText"), 3);
  EXPECT_EQ(balance::kGear.Get(), 1) << "a free pack is given";

  balance::kTokens.Set(3);
  // The first pack takes 2 of the 3 tokens and the next is refused for want of one. The gold pack
  // priced 0 is refused as well, unlike the free gear pack.
  for (const int pack : {0, 0, 1}) panel.GoldSatinAl(pack);
  EXPECT_EQ(balance::kGold.Get(), 9000);
  EXPECT_EQ(balance::kTokens.Get(), 1);
  EXPECT_EQ((std::array{bought.count, refused.count, restocked.count}), (std::array{3, 3, 1}));
}

TEST(BalanceText, IsCompactFromAThousand) {
  // One decimal is kept, so 1049 still reads 1.0K, and negative values are not shortened.
  for (const auto& [value, text] :
       {std::pair{999, "999"}, {1000, "1.0K"}, {1049, "1.0K"}, {25000, "25.0K"}, {-2000, "-2000"}}) {
    EXPECT_EQ(KOV_TGGR::FormatNumber(float(value)), text);
  }
}

TEST(AmountText, GroupsThousandsExactly) {
  // Inner groups keep their zeros: 100005 is 100.005, not 100.5.
  for (const auto& [value, text] : {std::pair<std::int64_t, const char*>{950, "950"},
                                    {1500, "1.500"},
                                    {11000, "11.000"},
                                    {100005, "100.005"},
                                    {1234567, "1.234.567"},
                                    {-2575, "-2.575"}}) {
    EXPECT_EQ(MoneyText::Amount(value), text);
  }
}

}  // namespace
