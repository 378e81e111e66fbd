// What a scene may place to start the player somewhere: a seat at the start, the character's start point, a transport
// place for the car, a seat for a car of the second package, and the test keys that start and stop an engine.
#include "content/vehicles/vehicle.h"
#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/player/hud/press_button.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/transport_car.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/rig/scene_start.h"
#include "on_foot_fixture.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class StartPlaces : public YardTest {
 protected:
  StartPlaces() {
    // Adding the flag counts entries only; getting out adds 0.
    Common::OnEnterInCar.Bind([this](bool entered) { entries += entered; });
    RunSeconds(1);
  }
  // The handler captures this fixture while the event is static, so it must be unbound before the
  // fixture is gone.
  ~StartPlaces() override { Common::ClearAllBindings(); }

  Object& SpawnCar(Vec3 position) { return Instantiate(content::vehicles::Car("Vh_2"), position, {}); }
  // Compares the object itself, so another car of the same kind doesn't pass. Without a rig or a
  // vehicle the answer is false.
  bool Drives(const Object& car) const {
    const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
    return rig && rig->Vehicle() && &rig->Vehicle()->Owner() == &car;
  }

  Object& body = Build("Character", [](Object& root) { content::characters::BuildWalker(root, kWaterLevel); });
  CharCont& character() const { return *body.Get<CharCont>(); }
  int entries = 0;
};

TEST_F(StartPlaces, ASeatAtTheStartWaitsForALateCarAndSeatsThePlayerOnce) {
  NewObject("Start").Add<ManualCarEnter>();
  // No car exists yet, so the seat has to keep waiting instead of giving up.
  RunSeconds(2);
  EXPECT_EQ(entries, 0);
  Qz::GameController& game = *Qz::GameController::Instance;
  Object& place = NewObject("Place");
  place.SetPosition({6, 0.1f, 0});
  // SpawnCar works as a routine, so calling it isn't enough: the game has to run it over the
  // following frames.
  game.StartRoutine(game.SpawnCar(place));
  RunSeconds(3);
  ASSERT_TRUE(game.PlayerCar1);
  const Object& car = game.PlayerCar1->Owner();
  EXPECT_TRUE(Drives(car));
  EXPECT_EQ(entries, 1);

  // The player is already driving, so another start must neither seat them again nor change the
  // car.
  NewObject("Second start").Add<ManualCarEnter>();
  RunSeconds(2);
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(Drives(car));
}

TEST_F(StartPlaces, TheCharacterStartsWhereTheSceneSays) {
  Object& start = NewObject("CharacterStart");
  start.SetPose({4, 0, -3}, Euler(0, 120, 0));
  Build("Start", [&](Object& root) { root.Add<SetCharacterTransforms>().CharacterStartTrans = start; });
  RunFrames(2);
  EXPECT_TRUE(Near(body.Position(), {4, 0, -3}, 0.1f));
  EXPECT_NEAR(body.Angles().y, 120.f, 0.5f);
}

TEST_F(StartPlaces, ATransportTakesTheCarThereWithTheHandbrakeOnAndBringsItBack) {
  Object& car = SpawnCar({6, 0.1f, 0});
  Qz::GameController::Instance->PlayerCar1 = car.Get<Qz::CarController>();
  Object& canvas = NewObject("Canvas");
  Build("Handbrake", [&](Object& root) {
    root.SetParent(&canvas);
    auto& handbrake = root.Add<Qz::KOV_Handbrake>();
    handbrake.On = AddHidden(root, "On");
    handbrake.Off = AddHidden(root, "Off");
  });
  RunSeconds(2);
  const Vec3 parked = car.Position();
  Qz::KOV_Handbrake::instance->HandbrakeResetOnAcceleration();
  ASSERT_FALSE(Qz::KOV_Handbrake::instance->Toggle());

  TransportCar& place = NewObject("Ferry").Add<TransportCar>();
  place.Owner().SetPose({-20, 0.1f, 30}, Euler(0, 90, 0));
  place.Transport(true);
  EXPECT_TRUE(Qz::KOV_Handbrake::instance->Toggle());
  EXPECT_TRUE(Near(car.Position(), {-20, 0.1f, 30}));
  // The car already stands at the place, so this call replaces the remembered parking spot with
  // the place itself. That is why Transport(false) below returns it to z = 30 and not to where it
  // was first parked.
  place.Transport(true);
  car.SetPosition({-20, 0.1f, 40});
  place.Transport(false);
  EXPECT_TRUE(Near(car.Position(), {-20, 0.1f, 30}));
  EXPECT_GT(glm::distance(car.Position(), parked), 10.f);
}

TEST_F(StartPlaces, TheTestKeysStartAndStopTheEngineOnlyWhereARedCarStands) {
  Object& car = SpawnCar({6, 0.1f, 0});
  car.Add<Qz::KOV_Car>();
  Qz::CarController& controller = *car.Get<Qz::CarController>();
  controller.EnterInCar();
  // Getting in may leave the engine running, so it is stopped to begin from a known state.
  controller.StopEngine();
  // Holds the key for a single frame, then waits with it released.
  const auto press = [&](Key key) {
    InputFeed::Get().SetKey(key, true);
    RunFrames(1);
    InputFeed::Get().SetKey(key, false);
    RunSeconds(2);  // The starter takes its time.
  };
  press(Key::kB);
  EXPECT_FALSE(controller.EngineIsOn());
  // This tagged object is all that changes between the two presses of the same key.
  NewObject("Red").SetTag("RedCar");
  press(Key::kB);
  EXPECT_TRUE(controller.EngineIsOn());
  press(Key::kM);
  EXPECT_FALSE(controller.EngineIsOn());
}

TEST_F(StartPlaces, ASecondPackageSeatTakesTheCharacterOnceItsCarIsThePlayers) {
  // The truck must not become the player's car by itself, because the test first checks that the
  // seat stays empty and then assigns the car by hand.
  auto& manager = *Build("VHX", [](Object& root) {
                     root.Add<VHX_SceneManager>().registerFirstVehicleAsPlayer = false;
                   }).Get<VHX_SceneManager>();
  Ref<CarInOut> seat;
  Object& car = Build("Truck", [&](Object& root) {
    root.SetPosition({0, 1, 8});
    // Kinematic, so the truck stays exactly at (0, 1, 8) and the positions below can be worked out
    // from it.
    root.Add<Body>(1000.f).SetKinematic(true);
    root.Add<VHX_CarControllerV3>();
    seat = root.AddChild("Seat").Add<CarInOut>();
    seat->BinmeYeri = root.AddChild("Cab", {0.4f, 0.6f, 0.2f});
    seat->CikisYeri = root.AddChild("Door", {-2, -1, 0});
  });
  RunSeconds(1);
  EXPECT_EQ(body.Parent(), nullptr);
  manager.activePlayerVehicle = car.Get<VHX_CarControllerV3>();
  RunFrames(2);
  EXPECT_EQ(body.Parent(), seat->BinmeYeri.Get());
  // The truck's position plus the cab's offset: (0, 1, 8) + (0.4, 0.6, 0.2).
  EXPECT_TRUE(Near(body.Position(), {0.4f, 1.6f, 8.2f}));
  EXPECT_TRUE(character().inCar);

  // False means getting out. The character lands at the door, (0, 1, 8) + (-2, -1, 0) = (-2, 0,
  // 8), which is at ground level.
  seat->KarakterBinme(false);
  RunFrames(1);
  EXPECT_EQ(body.Parent(), nullptr);
  EXPECT_FALSE(character().inCar);
  EXPECT_TRUE(Near(body.Position(), {-2, 0, 8}, 0.1f));
}

}  // namespace
