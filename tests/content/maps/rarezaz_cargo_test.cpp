// Rarezaz as a player in the middle of a job finds it: where the arrow leads on foot, where a rescue leaves a car and
// a boat, whose save a placed machine keeps, and what the load card shows at the farm's drop-off point.
#include "content/catalogue.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz_fixture.h"
#include "content/screens/phone/mission_screens.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/hud/load_prompt.h"
#include "game/missions/mission_controller.h"
#include "game/player/hud/control_panel.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Each test opens Rarezaz, brings a vehicle into some situation through the helpers here, and then
// reads what the game made of it: positions, couplings, saved values or what a button shows.
// Getting in and out, rescues and unloading go through the game's own components and buttons,
// while Put moves a car directly. The game's shared instances are read after OpenRarezaz, and
// saved values that the start should find are written before it. The helpers run the game on for a
// while after acting, because the results are only read once things have settled.
class RarezazCargo : public RarezazTest {
 protected:
  static Qz::CarController& Named(std::string_view name) {
    const Ref<Object> object = FindNamed(name);
    EXPECT_TRUE(object) << name;
    return *object->Get<Qz::CarController>();
  }

  void GetIn(Qz::CarController& car) {
    car.Owner().GetBelow<KOV_VehicleChanger>()->SetEnterCar();
    RunSeconds(0.5f);
    // This ends GetIn alone: a test that called it goes on, with the failure recorded.
    ASSERT_TRUE(car.CarControl) << car.Owner().Name() << " has nobody in it";
  }

  void GetOut() {
    FindFirst<Qz::CarControllerInput>()->TryExitFromCar();
    RunSeconds(1.f);
  }

  /// Sets a car down at rest, turned to `yaw`; a coupled trailer follows behind it.
  void Put(Qz::CarController& car, Vec3 place, float yaw) {
    // Let go a little above the ground, so that the wheels drop onto it and do not start inside
    // it.
    car.Owner().SetPose(content::rarezaz::OnGround(place) + kUp * 0.6f, Euler(0, yaw, 0));
    car.RB()->SetVelocity({});
    if (Qz::TrailerController* trailer = car.ConnectedTrailer()) {
      // Must follow the car's own move, as the trailer's place is worked out from the car's new
      // position and heading. Left behind, it would still be coupled to a car far away.
      trailer->Owner().SetPose(car.Owner().Position() - car.Owner().Forward() * 6.f, car.Owner().Rotation());
      trailer->RB()->SetVelocity({});
    }
    RunSeconds(1.f);
  }

  void Rescue() {
    KOV_InteractManager::Instance->ResqueCar();
    // Time for the rescue to finish and the vehicle to come to rest before its position is read.
    RunSeconds(2.f);
  }
};

TEST_F(RarezazCargo, OnFootTheArrowLeadsToThePlayersOwnCarNotToTheMachineDrivenLast) {
  OpenRarezaz();
  Qz::CarController& own = *Qz::GameController::Instance->OwnCar;
  KOV_MissionController::Instance->SetActiveMissionGO("StoneMine");
  RunSeconds(0.2f);
  GetIn(Named("Harvester"));
  GetOut();
  // Without this the last check could pass for the wrong reason, with the own car still counted as
  // the one driven last.
  ASSERT_EQ(Qz::GameController::Instance->PlayerCar1.Get(), &Named("Harvester")) << "the harvester was not driven";
  EXPECT_EQ(MissionHelper_Arrow::instance->target().Get(), &own.Owner());
}

TEST_F(RarezazCargo, EveryPlacedMachineHasANameOfItsOwnSoThePlayersTipperKeepsItsSave) {
  // The selection is saved as a place in the roster, not as a key, so the key's index is looked up
  // here.
  const int tipper = int(std::ranges::find(KOV_Vehicles::kRoster, std::string_view("Vh_8"), &KOV_Vehicles::Entry::key) -
                         std::begin(KOV_Vehicles::kRoster));
  Preferences::SetInt("Vh_8", 1);
  Preferences::SetInt("SelectedKOVVehicle", tipper);
  // The tank is saved under the vehicle's name followed by FuelAmount, so a placed machine that
  // bore a roster key as its name would share the player's save.
  Preferences::SetFloat("Vh_8FuelAmount", 12.f);
  OpenRarezaz();
  const Qz::CarController& own = *Qz::GameController::Instance->OwnCar;
  ASSERT_EQ(own.Owner().Name(), "Vh_8");
  for (const Ref<Qz::CarController>& car : FindAll<Qz::CarController>()) {
    if (car == &own) continue;
    for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster) EXPECT_NE(car->Owner().Name(), entry.key);
  }
  EXPECT_FLOAT_EQ(own.Owner().GetBelow<KOV_FuelModule>()->FuelAmount, 12.f);
  const Ref<KOV_FuelModule> placed = Named("Tipper").Owner().GetBelow<KOV_FuelModule>();
  // The player's tank was set low, at 12, so that a placed tipper with its own fuel can be told
  // from one that reads the save.
  EXPECT_GT(placed->FuelAmount, 12.f) << "the placed tipper reads the player's tank";
}

TEST_F(RarezazCargo, ARescueTakesTheBoatBackOntoTheWaterAtItsJetty) {
  OpenRarezaz();
  Qz::CarController& boat = Named("Boat");
  GetIn(boat);
  Put(boat, content::rarezaz::Spot("JettyFoot").position + Vec3{-8, 0, 4}, 0);  // Up on the beach.
  Rescue();
  const Vec3 at = boat.Owner().Position();
  EXPECT_LT(glm::distance(at, content::rarezaz::Spot("Boat").position), 2.f);
  // The ground under the boat must lie at least half a metre below the water; the next check makes
  // sure that the boat has not sunk to it.
  EXPECT_LT(content::rarezaz::GroundHeight({at.x, at.z}), content::rarezaz::kWaterLevel - 0.5f) << "on land";
  EXPECT_GT(at.y, content::rarezaz::kWaterLevel - 1.f);
}

TEST_F(RarezazCargo, ARescueMidJobLeavesTheCarTrailerAndLoadNearTheJob) {
  OpenRarezaz();
  Qz::CarController& car = *Qz::GameController::Instance->OwnCar;
  GetIn(car);
  Qz::TrailerController& trailer = *FindNamed("Trailer")->Get<Qz::TrailerController>();
  // Five metres ahead of the trailer and turned the same way, the car stands where it can couple.
  // Nothing is hitched yet, so Put moves the car alone.
  Put(car, trailer.Owner().Position() + trailer.Owner().Forward() * 5.f, trailer.Owner().Angles().y);
  // Set back onto the coupling, the car may have hitched by itself.
  if (!car.ConnectedTrailer()) FindFirst<Qz::CarControllerInput>()->ConnectTrailer();
  RunSeconds(0.5f);
  ASSERT_EQ(car.ConnectedTrailer(), &trailer) << "the bed trailer did not couple";
  const Vec3 job = content::rarezaz::Spot("StoneMineDropOff").position + Vec3{0, 0, -30};
  // Now that the trailer is coupled, Put brings it along.
  Put(car, job, 0);
  // Rolled over on its side with the car, as after a slope taken too fast.
  for (Object* rolled : {&car.Owner(), &trailer.Owner()}) rolled->SetRotation(rolled->Rotation() * Euler(0, 0, 90));
  RunSeconds(1.f);
  // A trailer that had righted itself by now would make the last check below prove nothing about
  // the rescue.
  ASSERT_GT(Angle(trailer.Owner().Up(), kUp), 45.f) << "the trailer did not stay on its side";
  Rescue();
  const Vec3 at = car.Owner().Position();
  EXPECT_LT(glm::distance(at, job), 60.f);
  // Together with the limit of 60 m from the job, this tells a rescue on the spot from one that
  // returns the car to the station.
  EXPECT_GT(glm::distance(at, content::rarezaz::Spot("RescueStation").position), 200.f) << "sent home";
  EXPECT_EQ(car.ConnectedTrailer(), &trailer);
  EXPECT_LT(glm::distance(trailer.Owner().Position(), at), 9.f);
  EXPECT_LT(Angle(trailer.Owner().Up(), kUp), 10.f) << "the trailer was left on its side";
}

TEST_F(RarezazCargo, TheLoadCardShowsBalesAndCaneAtTheFarmAndTheirDeliveryCompletesIt) {
  OpenRarezaz();
  Qz::TrailerController& trailer = *FindNamed("LoaderTrailer")->Get<Qz::TrailerController>();
  TrailerLoad& load = *trailer.Owner().GetBelow<TrailerLoad>();
  const Ref<ResourceManager> prompt = FindFirst<ResourceManager>();
  const Vec3 dropOff = content::rarezaz::Spot("BaleDropOff").position;
  for (const QuestType type : {QuestType::Hay, QuestType::SugarCane}) {
    SCOPED_TRACE(NameOf(type));
    // Back outside the drop-off for each type, so that loading happens away from it and the
    // trailer arrives afresh with the second cargo too.
    trailer.Owner().SetPose(content::rarezaz::OnGround(dropOff + Vec3{0, 0, -25}) + kUp * 0.5f, {});
    RunSeconds(0.5f);
    for (int bale = 0; bale < 6; ++bale) load.StackEnviroLoads(type, &Scenes::Active().Add("Bale"));
    ASSERT_EQ(load.loadCount, 6);
    trailer.Owner().SetPose(content::rarezaz::OnGround(dropOff) + kUp * 0.5f, {});
    RunSeconds(0.5f);
    ASSERT_TRUE(prompt->_unLoadButton->Owner().IsActive()) << "no unload offered";
    EXPECT_EQ(prompt->_resourceImage->sprite, content::screens::CargoIcon(type));
    // Guards against both types falling back on the icon for no cargo, which the check above would
    // not notice if CargoIcon gave the same one.
    EXPECT_NE(prompt->_resourceImage->sprite, content::screens::CargoIcon(QuestType::None));
    prompt->_unLoadButton->clicked.Raise();
    RunSeconds(0.2f);
    // Each type has its own count, the shared key with the type's name added; the key without a
    // type is checked after both deliveries.
    EXPECT_EQ(Preferences::GetInt(std::string("CiftlikBalyalari") + std::string(NameOf(type))), 6);
    EXPECT_EQ(load.loadCount, 0);
  }
  EXPECT_EQ(Preferences::GetInt("CiftlikBalyalari"), 1);
}

}  // namespace

// However the engine stops or starts (a rescue, water, an empty tank, a start that fails), the button offers the other.
TEST_F(RarezazCargo, TheStartButtonFollowsTheEngine) {
  OpenRarezaz();
  Qz::CarController& car = *Qz::GameController::Instance->OwnCar;
  GetIn(car);
  KOV_InteractManager& panel = *KOV_InteractManager::Instance;
  // The first child of the button is what shows that a start is offered. It is looked up on every
  // call, so each check sees the button as it is then.
  const auto offersStart = [&] { return panel.StartStopButton->Owner().Child(0).IsActiveSelf(); };
  EXPECT_TRUE(offersStart());
  panel.StartStopEngine();
  RunSeconds(2.f);
  ASSERT_TRUE(car.EngineIsOn());
  EXPECT_FALSE(offersStart());
  // Stopped on the car itself, past the panel, so the button can only be right if it follows the
  // engine and not its own presses.
  car.StopEngine();
  RunFrames(1);
  EXPECT_TRUE(offersStart());
  panel.StartStopEngine();
  RunSeconds(2.f);
  EXPECT_TRUE(car.EngineIsOn()) << "one press starts it again";
  EXPECT_FALSE(offersStart());
  Rescue();
  // Whether the engine runs after a rescue is left open; the button only has to agree with it, and
  // an engine still starting counts as running.
  EXPECT_EQ(offersStart(), !(car.EngineIsOn() || car.EngineIsStarting()));
}
