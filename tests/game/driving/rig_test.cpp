/*
 * Brings the player's car into a scene by each route, a game controller, a manual spawn, a loader
 * and an online spawn, and checks its name, its place and who controls it. The chosen car is an
 * index kept in Preferences, so a test writes it before the spawn that reads it. Begin then stores
 * the spawned car in the fixture's own field, which is what Position and Speed read.
 */
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/input/input_feed.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/rig/scene_start.h"
#include "game/vehicles/framework/settings.h"
#include "game/vehicles/framework/vehicle_loader.h"
#include "proving_ground.h"

using namespace engine;
using Qz::GameController;
using Qz::PlayerController;

namespace {

class SceneStart : public ProvingGround {
 protected:
  /// The rig has only its input, so that no camera or interface is needed.
  SceneStart() {
    Qz::B::ResourcesSettings().PlayerControllerPrefab_ForMobile = {
        "Rig", [](Object& root) {
          auto& input = root.AddChild("Input").Add<Qz::CarControllerInput>();
          input.UseKeys = true;
          root.Add<PlayerController>().InitializeObjects = {input};
        }};
  }

  GameController& Begin(bool openMap) {
    Object& start = NewObject("Start").SetTag("Respawn");
    start.SetPosition({20, 0, 30});
    Build("GameController", [&](Object& object) {
      auto& game = object.Add<GameController>();
      game.isGamingMap = openMap;
      // Other scenes get no list of start positions, yet the car is still expected at the same
      // place, the object tagged "Respawn".
      if (openMap) game.StartPositions = {start};
    });
    RunSeconds(1);
    car = GameController::Instance->PlayerCar1;
    return *GameController::Instance;
  }
};

TEST_F(SceneStart, AnOpenMapSpawnsTheSelectedCarBesideThoseThatStandThere) {
  Park("Vh_2");
  // The index counts roster entries and is not the number in the name: 1 is "Vh_4", 2 is "Vh_2"
  // and 3 is "Vh_5".
  Preferences::SetInt("SelectedKOVVehicle", 1);
  const GameController& game = Begin(true);
  EXPECT_EQ(car->Owner().Name(), "Vh_4");
  EXPECT_EQ(Preferences::GetString("SelectedKOVVehicleName"), "Vh_4");
  EXPECT_TRUE(Near(Position(), {20, 0, 30}, 0.1f));
  EXPECT_EQ(game.AllCars.size(), 2u);
  EXPECT_EQ(game.GetVehicleByName("Vh_2")->Owner().Name(), "Vh_2");
  // On an open map the rig is not made until the player gets in.
  EXPECT_FALSE(PlayerController::Instance);
}

TEST_F(SceneStart, AnyOtherSceneBindsTheRigAtOnceAndABadSelectionIsTheFirstCar) {
  // An index past the end of the roster must fall back to entry 0, "Vh_0".
  Preferences::SetInt("SelectedKOVVehicle", 99);
  Begin(false);
  EXPECT_TRUE(Near(Position(), {20, 0, 30}, 0.1f));
  EXPECT_EQ(PlayerController::Instance->Owner().Name(), "PlayerController_Vh_0");
  EXPECT_TRUE(car->IsPlayerVehicle && car->CarControl);
}

TEST_F(SceneStart, ThePlayerGetsInDrivesByKeyAndGetsOut) {
  Begin(true);
  std::string heard;
  Common::OnArabaEnterExit.Bind(car, [&](Qz::CarController* entered) { heard += entered ? "hub-in " : "hub-out "; });
  car->OnEnterExitAction.Bind([&](bool entered) { heard += entered ? "car-in " : "car-out "; });
  car->EnterInCar();
  // This can be bound only after EnterInCar, which brings the rig into being on an open map.
  PlayerController::Instance->OnExitAction.Bind([&] { heard += "rig-out "; });
  car->StartEngine();
  InputFeed::Get().SetKey(Key::kW, true);
  EXPECT_TRUE(RunUntil([&] { return Speed() > 4.f; }, 4));

  // W is still held down while F is pressed, so coming to rest also shows that the keys no longer
  // drive the car.
  InputFeed::Get().SetKey(Key::kF, true);
  RunSeconds(2);
  // Getting in is announced by the hub first and then the car; getting out goes the other way,
  // car, rig and hub last.
  EXPECT_EQ(heard, "hub-in car-in car-out rig-out hub-out ");
  EXPECT_FALSE(car->EngineIsOn() || car->CarControl || car->IsPlayerVehicle);
  EXPECT_NEAR(Speed(), 0.f, 0.1f);
}

TEST_F(SceneStart, AManualSpawnPlacesTheCarAndAnnouncesIt) {
  int announced = 0;
  Build("GameController", [&](Object& object) {
    auto& game = object.Add<GameController>();
    game.manualSpawnCar = game.isGamingMap = true;
    object.Add<ManualSpawnMainCar>().SpawnTrans = object.AddChild("Place", {-7, 0, 9});
    // Bound while the controller is being built, ahead of the frames in which the car spawns;
    // otherwise the announcement would be missed and the car field would stay empty.
    GameController::OnPlayerCarSpawned.Bind(game, [&](Qz::CarController* spawned) {
      car = spawned;
      ++announced;
    });
  });
  RunSeconds(1);
  ASSERT_EQ(announced, 1);
  EXPECT_TRUE(Near(Position(), {-7, 0, 9}, 0.1f));
}

TEST_F(SceneStart, TheLoaderWaitsUntilItIsToldWhere) {
  Preferences::SetInt("SelectedKOVVehicle", 3);
  Ref<Object> loaded;
  VehicleLoader loader(false, nullptr, [&](Object& spawned) { loaded = spawned; });
  loader.VehicleLoad(NewObject("Host").Add<ScriptedDriver>());
  // The load has been asked for but has no place yet, so these frames must pass without a spawn.
  RunFrames(5);
  EXPECT_FALSE(loaded);
  loader.SetSpawnabe(NewObject("Place"));
  RunFrames(2);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Name(), "Vh_5");
}

TEST_F(SceneStart, AnOnlineSpawnBecomesThePlayersCarUnderTheSelectedName) {
  Preferences::SetInt("SelectedKOVVehicle", 2);
  GameController& game = Begin(true);
  // Both stand well away from the start at x = 20, where Begin has already spawned a car.
  // SetOnlineCar must put this one in that car's place as PlayerCar1, and the other player's car
  // must not take it over.
  Object& mine = Instantiate(content::vehicles::Car("Vh_2"), {-20, 0, 0}, {});
  Object& theirs = Instantiate(content::vehicles::Car("Vh_2"), {-30, 0, 0}, {});
  game.SetOnlineCar(mine);
  game.SetOtherOnlineCar(theirs);
  EXPECT_EQ(&game.PlayerCar1->Owner(), &mine);
  EXPECT_EQ(mine.Name(), "Vh_2");
  EXPECT_EQ(theirs.Name(), "Vh_2");
}

}  // namespace
