/*
 * Drives CarManager through a hand-built hub: the garage steps through owned cars, the showroom
 * sells them, and a dialog stands between a buy button and the sale. Tests write balances,
 * ownership and selection to Preferences, call Open, then open a menu by name, which decides the
 * cars on offer. Results are read from the active cars, the widget texts, the stored values and
 * the names collected from OnCarChanged.
 */
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/ui/menus.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// The references stay empty until Open has run, so a test calls it before touching browser or
// menus.
class CarBrowserTest : public EngineTest {
 protected:
  void Open() {
    for (const std::string key : {"Vh_0", "Vh_4", "Vh_2", "Vh_5", "Vh_8", "Vh_100"}) {
      // The build function is empty, so a car here is just a named object. The key is captured by
      // value because the factory may run after the loop variable is gone.
      Resources::Register<Template>(KOV_Vehicles::kResourceFolder + key, [key] {
        return Template{key, [](Object&) {}};
      });
    }
    Object& hub = Build("Hub", [this](Object& root) {
      browser = root.AddChild("Browser").Add<CarManager>();
      browser->_spawnPoint = root;
      browser->_menuActiver = menus = root.Add<MenuActiver>();
      menus->_menu = {{"MainMenu"}, {"Garage"}, {"Showroom"}};
      for (int view = 0; view < 2; ++view) {
        browser->_prevButtons[view] = AddWidget(root, "Previous").Owner().Add<Button>();
        browser->_nextButtons[view] = AddWidget(root, "Next").Owner().Add<Button>();
        browser->_showKnobs[view] = root.AddChild("Markers");
        // Eight markers exceed the cars a test owns, so the surplus has to be hidden: with three
        // cars, marker 3 is inactive.
        for (int i = 0; i < 8; ++i) browser->_showKnobs[view]->AddChild("Marker").AddChild("Light");
      }
      for (Ref<Object>* buy : {&browser->_buyGoldButton, &browser->_buyTokenButton}) {
        *buy = AddWidget(root, "Buy").Owner().Add<Button>().Owner();
        for (int i = 0; i < 4; ++i) AddWidget(**buy, "Text").Owner().Add<Text>();
      }
      browser->_purchaseDialog = AddWidget(root, "Dialog").Owner();
      browser->_purchaseDialog->SetActive(false);
      browser->_purchaseQuestion = AddWidget(*browser->_purchaseDialog, "Question").Owner().Add<Text>();
      browser->_confirmPurchaseButton = AddWidget(*browser->_purchaseDialog, "Confirm").Owner().Add<Button>();
      browser->_topUpButton = AddWidget(*browser->_purchaseDialog, "TopUp").Owner().Add<Button>();
    });
    CarManager::OnCarChanged.Bind(hub, [this](Object& car) { announced.push_back(car.Name()); });
    RunFrames(3);
  }
  // Joins the active cars' names without a separator, so equality with one key also proves that no
  // other car is visible.
  std::string Shown() {
    RunFrames(2);
    std::string names;
    for (const Object* car : browser->Owner().Children()) names += car->IsActive() ? car->Name() : "";
    return names;
  }

  Ref<CarManager> browser;
  Ref<MenuActiver> menus;
  std::vector<std::string> announced;
};

TEST_F(CarBrowserTest, TheGarageStepsThroughTheOwnedCars) {
  // Vh_0 has no entry yet counts as owned, so the garage holds Vh_0, Vh_5 and Vh_8 in that order.
  for (const char* key : {"Vh_5", "Vh_8"}) Preferences::SetInt(key, 1);
  Preferences::SetInt(KOV_Vehicles::kSelectionKey, 5);
  Open();
  menus->OpenMenuByName("Garage");
  EXPECT_EQ(Shown(), "Vh_8");
  EXPECT_TRUE(browser->_showKnobs[0]->Child(2).Child(0).IsActive());
  EXPECT_FALSE(browser->_showKnobs[0]->Child(3).IsActive());
  // Stepping wraps: next from the last car gives Vh_0, then previous twice gives Vh_8 and Vh_5.
  // The car stepped to also becomes the stored choice.
  browser->_nextButtons[0]->clicked.Raise();
  EXPECT_EQ(Shown(), "Vh_0");
  browser->_prevButtons[0]->clicked.Raise();
  browser->_prevButtons[0]->clicked.Raise();
  EXPECT_EQ(Shown(), "Vh_5");
  EXPECT_EQ(KOV_Vehicles::GetPlayerVehicleKey(), "Vh_5");
}

TEST_F(CarBrowserTest, TheShowroomSellsAndReturnsToTheSelection) {
  // 99 is not the index of a car. The showroom then starts at Vh_0, which is why one step back
  // lands on Vh_100.
  Preferences::SetInt(KOV_Vehicles::kSelectionKey, 99);
  Preferences::SetInt("GoldText", 99999);
  Open();
  std::string offered;
  KOV_TGGR::OnOpenTGGR.Bind(browser, [&offered](const std::string& page) { offered = page; });
  menus->OpenMenuByName("Showroom");
  browser->ChangeVehicle(-1);
  EXPECT_EQ(browser->_buyGoldButton->Child(3).Get<Text>()->Value(), "100.000");
  // The price is 100000 and the balance 99999, so nothing is bought and the Cash page is requested
  // instead.
  browser->BuyVehicle(0);
  EXPECT_EQ(offered, "Cash");
  EXPECT_FALSE(Preferences::Has("Vh_100"));

  browser->ChangeVehicle(1);
  browser->ChangeVehicle(1);
  EXPECT_EQ(Shown(), "Vh_4");
  browser->BuyVehicle(0);
  // Buying an owned car again costs nothing: 99999 - 11000 leaves 88999 after both calls.
  browser->BuyVehicle(0);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 88999);
  EXPECT_FALSE(browser->_buyGoldButton->IsActive());

  browser->ChangeVehicle(1);
  EXPECT_EQ(Shown(), "Vh_2");
  announced.clear();
  // Vh_2 was only looked at, so the main menu goes back to Vh_4, the car just bought, and
  // announces it once.
  menus->OpenMenuByName("MainMenu");
  EXPECT_EQ(Shown(), "Vh_4");
  EXPECT_EQ(announced, std::vector<std::string>{"Vh_4"});
}

TEST_F(CarBrowserTest, ABuyButtonAsksWithThePriceOrSaysWhatIsMissing) {
  Preferences::SetInt("GoldText", 11500);
  Preferences::SetInt("TokenText", 1);
  Open();
  menus->OpenMenuByName("Showroom");
  browser->ChangeVehicle(1);
  // Argument 0 asks in gold and 1 in tokens. Asking only fills the dialog; balance and ownership
  // stay untouched until the confirm button is clicked.
  browser->AskToBuy(0);
  EXPECT_TRUE(browser->_purchaseDialog->IsActive());
  EXPECT_EQ(browser->_purchaseQuestion->Value(), "Buy the Drover for 11.000 gold?");
  EXPECT_TRUE(browser->_confirmPurchaseButton->Owner().IsActive());
  EXPECT_FALSE(browser->_topUpButton->Owner().IsActive());
  EXPECT_EQ(Preferences::GetInt("GoldText"), 11500);
  EXPECT_FALSE(Preferences::Has("Vh_4"));

  browser->AskToBuy(1);
  EXPECT_EQ(browser->_purchaseQuestion->Value(),
            fmt::format("The Drover costs {} tokens. You need {} tokens more.", BuyHelpers::ConvertToToken(11000),
                        BuyHelpers::ConvertToToken(11000) - 1));
  EXPECT_FALSE(browser->_confirmPurchaseButton->Owner().IsActive());
  EXPECT_TRUE(browser->_topUpButton->Owner().IsActive());

  browser->ChangeVehicle(1);
  browser->AskToBuy(0);
  EXPECT_EQ(browser->_purchaseQuestion->Value(), "The Wayfarer costs 12.000 gold. You need 500 gold more.");
  browser->ChangeVehicle(-1);
  browser->AskToBuy(0);
  // The click buys what was asked last, the Drover for gold: 11500 - 11000 leaves 500.
  browser->_confirmPurchaseButton->clicked.Raise();
  EXPECT_FALSE(browser->_purchaseDialog->IsActive());
  EXPECT_EQ(Preferences::GetInt("GoldText"), 500);
  EXPECT_EQ(Preferences::GetInt("Vh_4"), 1);
}

}  // namespace
