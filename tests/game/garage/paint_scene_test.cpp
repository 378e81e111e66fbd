// The paint scene's car provider and views, without the scene: the car is announced before it can be read, the
// provider takes both with it when it goes, and each view puts the car and the camera where it says; its shops refresh
// after their actions as their garage twins do or not, each as it should.
#include "game/garage/paint_scene.h"

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customisation/customiser_module.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PaintSceneTest : public EngineTest {};

TEST_F(PaintSceneTest, TheCarIsAnnouncedBeforeItCanBeReadAndForgottenWithItsProvider) {
  Object& provider = Build("Provider", [](Object& object) { object.Add<CustomCarManager>(); });
  Object& car = NewObject("Car");
  // The handler notes whether the provider still holds no car at the moment of the call. A single
  // true shows both the order and that the car is announced just once.
  std::vector<bool> seenEmpty;
  CustomCarManager::onCarSpawned.Bind([&](Object& spawned) {
    EXPECT_EQ(&spawned, &car);
    seenEmpty.push_back(!CustomCarManager::SpawnedCar());
  });
  provider.Get<CustomCarManager>()->SpawnPlayerCar(car);
  EXPECT_EQ(seenEmpty, std::vector<bool>{true});
  EXPECT_EQ(CustomCarManager::SpawnedCar().Get(), &car);

  // The car and the handler are static and could outlast the provider. The handler also refers to
  // this test's locals, so it has to be unbound before they go.
  provider.Destroy();
  RunFrames(1);
  EXPECT_FALSE(CustomCarManager::SpawnedCar());
  EXPECT_FALSE(CustomCarManager::onCarSpawned.HasHandler());
}

TEST_F(PaintSceneTest, EachViewPutsTheCarOnItsPoseAndTheCameraOnItsMount) {
  Object& provider = Build("Provider", [](Object& object) { object.Add<CustomCarManager>(); });
  Object& car = NewObject("Car");
  provider.Get<CustomCarManager>()->SpawnPlayerCar(car);
  Camera& camera = NewObject("Camera").Add<Camera>();
  Object& views = Build("Views", [&camera](Object& object) {
    Paint& paint = object.Add<Paint>();
    paint.defaultPoint = {{0, 0, 1}, Euler(0, 0, 0)};
    paint.paintPoint = {{0, 0, 2}, Euler(0, 30, 0)};
    paint.decalPoint = {{0, 0, 3}, Euler(0, 90, 0)};
    paint.defaultCamera = object.AddChild("Default", {5, 1, 0});
    paint.paintCamera = object.AddChild("Paint", {-5, 1, 0});
    paint.decalCamera = object.AddChild("Decal", {0, 1, -5});
    paint.sceneCamera = camera;
  });
  Paint& paint = *views.Get<Paint>();
  // Pose and mount differ from view to view, so a view that moved nothing would leave the values
  // of the case before it and fail.
  const struct {
    void (Paint::*show)();
    float z, yaw;
    const char* mount;
  } cases[] = {
      {&Paint::PaintMode, 2, 30, "Paint"}, {&Paint::DecalMode, 3, 90, "Decal"}, {&Paint::DefaultMode, 1, 0, "Default"}};
  for (const auto& c : cases) {
    (paint.*c.show)();
    EXPECT_NEAR(car.Position().z, c.z, 1e-5f);
    EXPECT_NEAR(car.Angles().y, c.yaw, 1e-3f);
    // The camera must become a child of the mount and also stand where it stands; the parent alone
    // would not show that, as a child can keep an offset.
    EXPECT_EQ(camera.Owner().Parent().Get(), &views.Child(c.mount));
    EXPECT_NEAR(glm::distance(camera.Owner().Position(), views.Child(c.mount).Position()), 0.f, 1e-5f);
  }
  provider.Destroy();
  RunFrames(1);
}

class PaintShopTest : public EngineTest {
 protected:
  template <class Shop>
  static Shop& ShopForCar(Object& car);
  template <class Shop>
  static std::array<bool, 4> RebuildsAfterEachAction(Object& car);
};

/// A shop of one list of three items and its row, for a car that takes parts, wheels and flags.
template <class Shop>
Shop& PaintShopTest::ShopForCar(Object& car) {
  Object& root = Build("Shop", [](Object& object) {
    Shop& shop = object.Add<Shop>();
    Object& content = object.AddChild("Items");
    for (int item = 0; item < 3; ++item) {
      Object& button = content.AddChild(fmt::format("Item{}", item));
      button.Add<Button>();
      for (int child = 0; child < 5; ++child) button.AddChild(fmt::format("Child{}", child));
      button.Child(cart_layout::kItemPrice).Add<Text>();
    }
    shop._contents = {content};
    Object& row = object.AddChild("Row");
    for (int child = 0; child < 5; ++child) row.AddChild(fmt::format("Child{}", child));
    shop._chartItems = {row};
    shop._chart = object.AddChild("Cart");
    shop._customUI = object.AddChild("Screen");
    Button& open = object.AddChild("Open").Add<Button>();
    // The opening button sits in a differently named field from shop to shop. The choice is made
    // at compile time, since with a plain if every branch would have to compile for each Shop. The
    // base test is also true for CustomManager itself.
    if constexpr (std::is_base_of_v<CustomManager, Shop>) {
      shop._partsButton = open;
    } else if constexpr (std::is_same_v<Shop, WheelManager> || std::is_same_v<Shop, FlagManager>) {
      shop._menuButton = open;
    } else {
      shop._thisMenuButton = open;
    }
    if constexpr (!std::is_base_of_v<CustomManager, Shop>) {
      // Prices run parallel to the three items: item 0 is free, and item 1 costs the 100 that the
      // purchase below puts in the cart. A shop that already has prices keeps them.
      if (shop._itemCosts.empty()) shop._itemCosts = {{"List", {0, 100, 100}}};
    }
  });
  Shop& shop = *root.Get<Shop>();
  // Hands the car over directly, as no CustomCarManager exists here, and only after Build, when
  // the shop has all its fields.
  shop.CarManager_OnCarChanged(car);
  return shop;
}

/// Each action on a shop, and whether the shop rebuilt its lists after it: the button that opens it, which only a
/// rebuild sets, is put out of reach before.
template <class Shop>
std::array<bool, 4> PaintShopTest::RebuildsAfterEachAction(Object& car) {
  Shop& shop = ShopForCar<Shop>(car);
  std::array<bool, 4> rebuilt{};
  // Shop is a template parameter, so without the word template the compiler would read the bracket
  // after Get as a comparison.
  Button& open = *shop.Owner().Child("Open").template Get<Button>();
  const auto after = [&open](auto act) {
    open.interactable = false;
    act();
    return open.interactable;
  };
  // Fills the cart by hand with item 1 in slot 0, the total equal to that slot's 100. Gold is set
  // again for each shop, so no purchase depends on what the shop before it left.
  rebuilt[0] = after([&shop] {
    Preferences::SetInt("GoldText", 1000);
    shop._chartCosts[0] = 100;
    shop._chartPartIndexes[0] = 1;
    shop._toplamCash = 100;
    shop.BuyParts(0);
  });
  rebuilt[1] = after([&shop] { shop.RemoveAllParts(); });
  rebuilt[2] = after([&shop] { shop.RemovePartsOnExit(); });
  rebuilt[3] = after([&shop] { shop.ReturnToMainMenu(); });
  EXPECT_FALSE(shop._chart->IsActiveSelf()) << "closing hides the cart";
  return rebuilt;
}

TEST_F(PaintShopTest, EachShopRefreshesAfterPayingClearingLeavingAndBackAsItsOwn) {
  Object& car = Build("Vh_0", [](Object& root) {
    auto& module = root.Add<KOV_Customisation::KOV_CustomiserModule>();
    module._templateRoot = root;
    using KOV_Customisation::CustomiserModules;
    module._customiserModules = {CustomiserModules::ChangableParts, CustomiserModules::ChangableWheels,
                                 CustomiserModules::FlagSetter};
  });
  using After = std::array<bool, 4>;  // purchase, clear, leave, back with an empty cart
  // Braces evaluate from left to right, so the six shops are built and driven one after another on
  // the same car before any row is compared.
  const std::pair<const char*, After> cases[] = {
      {"PartManager", RebuildsAfterEachAction<PartManager>(car)},
      {"WheelManager", RebuildsAfterEachAction<WheelManager>(car)},
      {"FlagManager", RebuildsAfterEachAction<FlagManager>(car)},
      {"CustomManager", RebuildsAfterEachAction<CustomManager>(car)},
      {"WheelCustomManager", RebuildsAfterEachAction<WheelCustomManager>(car)},
      {"FlagCustomManager", RebuildsAfterEachAction<FlagCustomManager>(car)},
  };
  // Rows follow the order of the cases. PartManager and WheelManager rebuild only on leaving, the
  // next three also after paying and clearing, and FlagCustomManager on going back as well.
  const After expected[] = {{false, false, true, false}, {false, false, true, false}, {true, true, true, false},
                            {true, true, true, false},   {true, true, true, false},   {true, true, true, true}};
  for (size_t shop = 0; shop < std::size(cases); ++shop) {
    EXPECT_EQ(cases[shop].second, expected[shop]) << cases[shop].first;
  }
}

}  // namespace
