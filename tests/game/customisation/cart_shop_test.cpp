// The cart shop: rows, totals, refusal, paying and a car change; the price format; the grip of a tread.
#include "game/customisation/cart_shop.h"

#include <tuple>

#include "engine/physics/wheel.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/grip_bars.h"
#include "game/progression/buy_helpers.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr int kPoles = 13, kCloths = 9;
constexpr int kChildrenOfAnItem = 5, kChildrenOfARow = 5;

Object& WithChildren(Object& parent, const std::string& name, int count) {
  Object& object = parent.AddChild(name);
  for (int child = 0; child < count; ++child) object.AddChild(fmt::format("Child{}", child));
  return object;
}

/// The flag shop with its own prices, items and rows, and no car: its keys are the lists' names alone.
class CartShopTest : public EngineTest {
 protected:
  FlagCustomManager& shop =
      Build("Flag Shop", [](Object& root) {
        auto& shop = root.Add<FlagCustomManager>();
        for (const auto& [list, items] : {std::pair{"Poles", kPoles}, {"Cloths", kCloths}}) {
          Object& content = root.AddChild(list);
          for (int item = 0; item < items; ++item) {
            WithChildren(content, fmt::format("Item{}", item), kChildrenOfAnItem);
          }
          shop._contents.emplace_back(content);
          shop._chartItems.emplace_back(WithChildren(root, std::string(list) + "Row", kChildrenOfARow));
        }
      }).GetOrAdd<FlagCustomManager>();

  void Tap(const std::string& list, int item) {
    shop.MenuActiver_OnMenuChanged(list);
    shop.ChangePart(item);
    shop.BuyControlPart(item);
  }
};

TEST_F(CartShopTest, RowsTotalsRefusalAndPaying) {
  Tap("_StickFlag", 1);
  EXPECT_EQ(shop._chartPartIndexes[0], 1);
  EXPECT_EQ(shop._toplamCash, 1000);
  EXPECT_EQ(Preferences::GetInt("_StickFlag", -1), -1) << "a priced item is saved before it is paid";
  // An item that every player owns is selected at once and takes the list's row out.
  Tap("_StickFlag", 4);
  EXPECT_EQ(shop._chartPartIndexes[0], -1);
  EXPECT_EQ(shop._toplamCash, 0);
  EXPECT_EQ(Preferences::GetInt("_StickFlag", -1), 4);
  // One row per list: another item of the list replaces its row.
  Tap("_StickFlag", 2);
  Tap("_StickFlag", 3);
  Tap("_ClothFlag", 1);
  EXPECT_EQ(shop._chartPartIndexes, (std::vector<int>{3, 1}));
  EXPECT_EQ(shop._toplamCash, 2000);

  Preferences::SetInt("GoldText", 1500);
  shop.BuyParts(0);
  EXPECT_EQ(shop._chartPartIndexes, (std::vector<int>{3, 1})) << "a refused payment keeps the cart";
  EXPECT_EQ(shop._toplamCash, 2000);
  EXPECT_EQ(Preferences::GetInt("GoldText", 0), 1500);
  EXPECT_EQ(Preferences::GetInt("_StickFlag3", 0), 0);

  Preferences::SetInt("GoldText", 5000);
  shop.BuyParts(0);
  EXPECT_EQ(Preferences::GetInt("GoldText", 0), 3000);
  EXPECT_EQ(Preferences::GetInt("_StickFlag3", 0), 1);
  EXPECT_EQ(Preferences::GetInt("_StickFlag", -1), 3);
  EXPECT_EQ(Preferences::GetInt("_ClothFlag1", 0), 1);
  EXPECT_EQ(Preferences::GetInt("_ClothFlag", -1), 1);
  EXPECT_EQ(shop._chartPartIndexes, (std::vector<int>{-1, -1}));
  EXPECT_EQ(shop._toplamCash, 0);
  // Bought, the item is owned: tapping it again selects it and makes no row.
  Tap("_StickFlag", 1);
  Tap("_StickFlag", 3);
  EXPECT_EQ(shop._toplamCash, 0);
  EXPECT_EQ(Preferences::GetInt("_StickFlag", -1), 3);

  // Tokens pay the token price of the total.
  Preferences::SetInt("TokenText", 5);
  Tap("_ClothFlag", 2);
  shop.BuyParts(1);
  EXPECT_EQ(Preferences::GetInt("TokenText", 0), 5 - BuyHelpers::ConvertToToken(1000));
  EXPECT_EQ(Preferences::GetInt("_ClothFlag2", 0), 1);
}

TEST_F(CartShopTest, AnotherCarEmptiesTheCartAndLeavingForgetsTheWayBack) {
  Object& first = Build("Vh_0", [](Object&) {});
  Object& second = Build("Vh_4", [](Object&) {});
  shop.CarManager_OnCarChanged(first);
  Tap("_StickFlag", 1);
  shop.CarManager_OnCarChanged(first);
  EXPECT_EQ(shop._toplamCash, 1000) << "the same car shown again keeps its cart";
  shop.CarManager_OnCarChanged(second);
  EXPECT_EQ(shop._toplamCash, 0);
  EXPECT_EQ(shop._chartPartIndexes, (std::vector<int>{-1, -1}));

  // Back with a filled cart, then leave: a later purchase must not close the shop.
  Tap("_StickFlag", 1);
  shop.ReturnToMainMenu();
  EXPECT_TRUE(shop._requestBackToMainMenu);
  shop.RemovePartsOnExit();
  EXPECT_FALSE(shop._requestBackToMainMenu);
}

TEST_F(CartShopTest, EveryItemSaysItsPriceOrThatItIsFreeOrOwned) {
  for (const Ref<Object>& content : shop._contents) {
    for (Object* item : content->Children()) {
      item->Add<Button>();
      item->Child(cart_layout::kItemPrice).Add<Text>();
    }
  }
  Preferences::SetInt("_StickFlag2", 1);
  // A car that takes flags, with no name: the keys are the lists' names alone.
  shop.CarManager_OnCarChanged(Build("Car", [](Object& root) {
    auto& module = root.Add<KOV_Customisation::KOV_CustomiserModule>();
    module._templateRoot = root;
    module._customiserModules = {KOV_Customisation::CustomiserModules::FlagSetter};
  }));
  // The list, the item, and what its button says under the picture.
  const std::tuple<int, int, const char*> cases[] = {{0, 0, "FREE"}, {0, 1, "1.000"}, {0, 2, "OWNED"},
                                                     {0, 4, "FREE"}, {1, 3, "FREE"},  {1, 4, "1.000"}};
  for (const auto& [list, item, caption] : cases) {
    const Object& price = shop._contents[list]->Child(item).Child(cart_layout::kItemPrice);
    EXPECT_EQ(price.Get<Text>()->Value(), caption) << list << " " << item;
    EXPECT_TRUE(price.IsActiveSelf());
  }
  // Bought, it is owned.
  Preferences::SetInt("GoldText", 1000);
  Tap("_ClothFlag", 4);
  shop.BuyParts(0);
  EXPECT_EQ(shop._contents[1]->Child(4).Child(cart_layout::kItemPrice).Get<Text>()->Value(), "OWNED");
}

TEST(PriceFormat, GroupsThousandsWithDots) {
  for (const auto& [gold, shown] : {std::pair{950, "950"},
                                    {1000, "1.000"},
                                    {1500, "1.500"},
                                    {12000, "12.000"},
                                    {13500, "13.500"},
                                    {1250000, "1.250.000"},
                                    {5, "05"}}) {
    EXPECT_EQ(CartShop::FormatPrice(gold), shown) << gold;
  }
}

class TreadGripTest : public EngineTest {};

TEST_F(TreadGripTest, EachTreadKeepsItsShareOfTheGroundsGrip) {
  auto& tyres = Build("Car", [](Object& root) {
                  auto& tyres = root.Add<KOV_WheelController>();
                  tyres._groundTypes = {Qz::GroundType::Default, Qz::GroundType::Mud};
                  TyreFriction road, mud;
                  road.forward.peakGrip = road.sideways.peakGrip = 1.2f;
                  mud.forward.peakGrip = mud.sideways.peakGrip = 0.6f;
                  tyres._frictions = {std::make_shared<TyreFriction>(road), std::make_shared<TyreFriction>(mud)};
                  std::array<float, Qz::kGroundTypeCount> stock, chevron;
                  stock.fill(1.f);
                  chevron.fill(0.9f);
                  chevron[int(Qz::GroundType::Mud)] = 1.25f;
                  tyres.treadGrips = {stock, chevron};
                }).GetOrAdd<KOV_WheelController>();
  EXPECT_FLOAT_EQ(tyres.FrictionOn(Qz::GroundType::Mud, 0).forward.peakGrip, 0.6f);
  EXPECT_FLOAT_EQ(tyres.FrictionOn(Qz::GroundType::Mud, 1).forward.peakGrip, 0.75f);
  EXPECT_FLOAT_EQ(tyres.FrictionOn(Qz::GroundType::Mud, 1).sideways.peakGrip, 0.75f);
  // Ground without an entry of its own grips as Default, by the tread's share of that ground.
  EXPECT_FLOAT_EQ(tyres.FrictionOn(Qz::GroundType::Asphalt, 1).forward.peakGrip, 1.2f * 0.9f);
  // A tread the table lacks grips as the ground alone.
  EXPECT_FLOAT_EQ(tyres.FrictionOn(Qz::GroundType::Mud, 7).forward.peakGrip, 0.6f);

  // The shop's bars read the very grip that driving uses.
  auto& chevron =
      Build("Chevron", [](Object& root) { root.Add<WheelCustomItem>().tread = 1; }).GetOrAdd<WheelCustomItem>();
  chevron.ReadFrom(tyres, {Qz::GroundType::Mud});
  ASSERT_EQ(chevron.frictionPreset.size(), 1u);
  const TyreFriction driven = tyres.FrictionOn(Qz::GroundType::Mud, 1);
  EXPECT_FLOAT_EQ(chevron.frictionPreset[0].ForwardFriction, driven.forward.peakGrip * driven.forward.stiffness);
  EXPECT_FLOAT_EQ(chevron.frictionPreset[0].SidewaysFriction, driven.sideways.peakGrip * driven.sideways.stiffness);
}

}  // namespace
