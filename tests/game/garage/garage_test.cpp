// The garage without its scenery: four bays over a catalogue of three plain cars. Stored bays and a selection that
// the catalogue does not hold read as empty bays and car 0, taps while the bays fill neither bring a moved car back
// nor fill a bay twice, and a dealer car without a card is refused.
#include "game/garage/garage.h"

#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/progression/balances.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/settings.h"
#include "support/engine_test.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr int kBays = 4;
constexpr int kCars = 3;

std::string CarName(int index) { return "Car" + std::to_string(index); }
std::string BayKey(int bay) { return "GarageSlot" + std::to_string(bay); }

class GarageTest : public EngineTest {
 protected:
  void SetUp() override {
    std::vector<Template>& catalogue = Qz::B::GameSettings().AvailableVehicles;
    saved_ = catalogue;
    catalogue.clear();
    for (int car = 0; car < kCars; ++car) catalogue.push_back({CarName(car), [](Object&) {}});
  }
  void TearDown() override {
    Qz::B::GameSettings().AvailableVehicles = saved_;
    Garage::garageType = Garage::kBays;
  }

  /// Opens the garage on `view` and runs its first frame; every bay but the first is bought.
  void Open(int view = Garage::kBays) {
    for (int bay = 1; bay < kBays; ++bay) Preferences::SetInt(BayKey(bay) + Garage::kLockedSuffix, 1);
    Garage::garageType = view;
    Object& root = Build("Garage", [](Object& scene) {
      Garage& garage = scene.Add<Garage>();
      CustomCameraScript& camera = scene.AddChild("Camera").Add<CustomCameraScript>();
      for (int bay = 0; bay < kBays; ++bay) {
        camera.tarnses.emplace_back(scene.AddChild("CameraAt", {5.f * float(bay), 2, -4}));
        garage.garageSlots.push_back(
            {.saveSlot = BayKey(bay), .spawnPos = scene.AddChild("Bay", {5.f * float(bay), 0, 0}), .gold_fiyat = 100});
      }
      garage.garageCamera = camera;
      garage.selectButton = scene.AddChild("SelectVehicle").Add<Button>();
      garage.selectParent = scene.AddChild("BayControls");
      Object& buy = scene.AddChild("BuyGarageSlot");
      buy.AddChild("Icon");
      buy.AddChild("Price").Add<Text>();
      garage.buyButton = buy;
      garage.BuySpawnTransform = scene.AddChild("Stand");
    });
    garage = *root.Get<Garage>();
    RunFrames(1);
  }
  void FillBays() {
    ASSERT_TRUE(RunUntil([this] { return !garage->IsFillingBays(); }, 5.f));
  }

  /// The catalogue index in each bay, and how many of each car stand in the scene.
  std::vector<int> Bays() const {
    std::vector<int> held;
    for (const GarageVehicle& bay : garage->garageSlots) held.push_back(bay.car ? bay.carIndex : -1);
    return held;
  }
  static std::vector<int> Standing() {
    std::vector<int> count(kCars, 0);
    for (const Ref<Object>& object : FindObjects()) {
      for (int car = 0; car < kCars; ++car) count[size_t(car)] += object->Name() == CarName(car);
    }
    return count;
  }

  Ref<Garage> garage;

 private:
  std::vector<Template> saved_;
};

TEST_F(GarageTest, StoredBaysAndASelectionOutsideTheCatalogueReadAsEmptyBaysAndCarZero) {
  Preferences::SetInt(BayKey(0), 7);
  Preferences::SetInt(BayKey(1), 0);
  Preferences::SetInt(BayKey(2), -5);
  Preferences::SetInt(BayKey(3), 2);
  Preferences::SetInt(KOV_Vehicles::kSelectionKey, 9);
  Open();
  FillBays();
  EXPECT_EQ(Bays(), (std::vector{-1, 0, -1, 2}));
  EXPECT_EQ(Standing(), (std::vector{1, 0, 1}));
  // Car 0 is the one driven, so the camera opens on its bay and offers nothing to pick there.
  EXPECT_EQ(garage->garageCamera->i, 1);
  EXPECT_FALSE(garage->selectButton->Owner().IsActiveSelf());
  garage->garageCamera->ChangeDirection(1);
  garage->garageCamera->ChangeDirection(1);
  EXPECT_TRUE(garage->selectButton->Owner().IsActiveSelf()) << "car 2 is not the one driven";
}

TEST_F(GarageTest, TapsWhileTheBaysFillNeverBringAMovedCarBackNorFillABayTwice) {
  for (int bay = 0; bay < kCars; ++bay) Preferences::SetInt(BayKey(bay), bay);
  Open();
  ASSERT_TRUE(garage->IsFillingBays());
  // Car 2 waits for bay 2 as the player moves it into bay 0; then car 1 goes into bay 3 before bay 1 is reached.
  garage->MoveToGarage(2);
  garage->garageCamera->SetLocation(3);
  garage->MoveToGarage(1);
  FillBays();
  EXPECT_EQ(Bays(), (std::vector{2, -1, -1, 1}));
  EXPECT_EQ(Standing(), (std::vector{0, 1, 1}));
  for (int bay = 0; bay < kBays; ++bay) {
    EXPECT_EQ(Preferences::GetInt(BayKey(bay)), Bays()[size_t(bay)]) << bay;
  }
}

TEST_F(GarageTest, ADealerCarWithoutACardIsRefusedWithItsSound) {
  Preferences::SetInt(std::string(balance::kGold.key), 100000);
  Preferences::SetInt(std::string(balance::kTokens.key), 100000);
  Open(Garage::kCarBuy);
  Tally refused(Common::OnPlayUIInteractSound), bought(Common::OnPlayUIButtonSound);
  ASSERT_EQ(garage->CurrentBuyIndex, kCars - 1);
  ASSERT_FALSE(garage->carInfo);
  for (const int currency : {0, 1}) garage->BuyVehicle(currency);
  RunFrames(2);
  EXPECT_EQ(refused.count, 2);
  EXPECT_EQ(bought.count, 0);
  EXPECT_EQ(Preferences::GetInt(CarName(kCars - 1)), 0);
  EXPECT_EQ(balance::kGold.Get(), 100000);
  EXPECT_EQ(balance::kTokens.Get(), 100000);
  EXPECT_EQ(Garage::garageType, Garage::kCarBuy) << "the garage was not reopened on its bays";
}

}  // namespace
