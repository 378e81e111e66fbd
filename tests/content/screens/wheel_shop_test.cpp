// The wheel shop's first tyre and rim are the stock ones of the car on show, and their pictures say so.
#include "content/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/customisation/cart_shop.h"
#include "game/vehicles/facade/car_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class WheelShop : public EngineTest {
 protected:
  void SetUp() override {
    for (const char* key : {"HikayeGoruldu", "NameYazildimi", "SaveOlusturma", "SaveFix1", "StartMoneyEarned"}) {
      Preferences::SetInt(key, 1);
    }
    Preferences::SetInt("Vh_1", 1);  // A crawler on beadlocks beside the stock car's all-terrain tyres on steel.
    content::RegisterAll();
    Scenes::Load("KOV_Quorrin");
    RunSeconds(0.5f);
    shop_ = FindFirst<WheelCustomManager>(Include::kInactiveToo);
    ASSERT_TRUE(shop_);
  }

  const Sprite* Picture(int list, int item) const {
    return shop_->_contents.at(list)->Child(item).Child(cart_layout::kItemPicture).Get<Image>()->sprite.get();
  }

  Ref<WheelCustomManager> shop_;
};

TEST_F(WheelShop, TheStockTyreAndRimShowTheCarOnShowsOwnDesigns) {
  constexpr int kTyres = 0, kRims = 1;
  struct Case {
    const char* car;
    int tyre, rim;  ///< The catalogue's items that the car's stock ones are.
  };
  for (const Case& shown : {Case{"Vh_0", 1, 1}, Case{"Vh_1", 4, 4}}) {
    CarManager& browser = *FindFirst<CarManager>();
    for (int step = 0; step < 8 && !FindNamed(shown.car); ++step) {
      browser.ChangeGarageVehicle(1);
      RunSeconds(0.2f);
    }
    ASSERT_TRUE(FindNamed(shown.car)) << shown.car;
    EXPECT_EQ(Picture(kTyres, 0), Picture(kTyres, shown.tyre)) << shown.car;
    EXPECT_EQ(Picture(kRims, 0), Picture(kRims, shown.rim)) << shown.car;
    for (int other = 1; other < shop_->_contents.at(kTyres)->ChildCount(); ++other) {
      if (other != shown.tyre) {
        EXPECT_NE(Picture(kTyres, 0), Picture(kTyres, other)) << shown.car << " " << other;
      }
    }
  }
}

}  // namespace
