/*
 * Puts a single car through its engine, gears, sound, lamps, fuel and ground sensing. The fixture
 * parks it afresh for each test, which then presses pedals or sets a part's state directly, lets
 * simulated time run and reads the result back. Time moves only through the frame and second
 * helpers, so a check straight after a call sees the state before any update. Several tests use
 * pairs of checks on either side of a limit to pin down when a change happens.
 */
#include "content/vehicles/vehicle.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/layers.h"
#include "game/player/hud/engine_off_hint.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/drivetrain/ground_detection.h"
#include "game/vehicles/drivetrain/ground_entity.h"
#include "game/vehicles/effects/damage/damageable_object.h"
#include "game/vehicles/framework/feedback/car_sfx.h"
#include "game/vehicles/framework/feedback/light_object.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "proving_ground.h"

using namespace engine;
using Qz::GroundType;

namespace {

// Parks the car named Vh_0 and offers two measures. BurntIn gives the fuel lost over some frames,
// positive as the tank falls. MovesUnderThrottle waits up to two seconds for 0.5 m/s and leaves
// the throttle pressed when it returns.
class Car : public ProvingGround {
 protected:
  Car() { Park("Vh_0"); }

  KOV_FuelModule& Tank() const { return *car->Owner().Get<KOV_FuelModule>(); }
  float BurntIn(int frames) {
    const float before = Tank().FuelAmount;
    RunFrames(frames);
    return before - Tank().FuelAmount;
  }
  bool MovesUnderThrottle() {
    Pedals(1, 0);
    return RunUntil([&] { return Speed() > 0.5f; }, 2);
  }
};

TEST_F(Car, ADrownedEngineNeitherStartsNorDrives) {
  car->SetEngineStalled(true);
  Start();
  EXPECT_FALSE(car->EngineIsOn());
  EXPECT_FALSE(MovesUnderThrottle());

  car->SetEngineStalled(false);
  // The engine is asked to start again once the stall is cleared. The throttle is still down from
  // the check above.
  car->StartEngine();
  EXPECT_TRUE(MovesUnderThrottle());
}

TEST_F(Car, AWreckedEngineNeitherStartsNorDrives) {
  // A fresh damageable part stands in as the engine's and is killed, so the engine alone is
  // wrecked and the car's own parts stay whole.
  car->EngineDamageableObject = car->Owner().AddChild("Wreck").Add<Qz::DamageableObject>();
  car->EngineDamageableObject->Kill();
  Start();
  EXPECT_FALSE(car->EngineIsOn());
  EXPECT_FALSE(MovesUnderThrottle());
}

// An engine too damaged to pull says so while the throttle is pressed, and for a while after; a repair ends it.
TEST_F(Car, ADamagedEngineTellsTheDriverWhyTheCarHardlyPulls) {
  Start();
  Object& hud = NewObject("Hud");
  auto& input = hud.Add<Qz::CarControllerInput>();
  input.Initialize(car.Get());
  // The pedals are the script's, as a pad's or the touch controls' would be.
  car->CarControl = driver;
  auto& hint = hud.Add<DriveTroubleHint>();
  hint.input = input;
  hint.overturned = hud.AddChild("Overturned");
  hint.damaged = hud.AddChild("Damaged");
  hint.ping = hud.AddChild("Ping");
  // All are switched off first, so one found active later was switched on by the hint.
  for (Object* part : {hint.overturned.Get(), hint.damaged.Get(), hint.ping.Get()}) part->SetActive(false);
  // Presses the throttle for a while and lifts it, with one more frame so that the hint sees the
  // lifted pedal.
  const auto throttle = [&](float seconds) {
    Pedals(1, 0);
    RunSeconds(seconds);
    Pedals(0, 0);
    RunFrames(1);
  };

  // A dent that leaves most of its pull says nothing.
  Qz::DamageableObject& engine = *car->EngineDamageableObject;
  // 30% damage must stay quiet and 60% must warn, so the limit lies between the two.
  engine.SetDamage(engine.Health * 0.3f);
  throttle(0.5f);
  EXPECT_FALSE(hint.damaged->IsActive());
  engine.SetDamage(engine.Health * 0.6f);
  throttle(0.5f);
  EXPECT_TRUE(hint.damaged->IsActive());
  EXPECT_TRUE(hint.ping->IsActive());
  EXPECT_FALSE(hint.overturned->IsActive());
  // Half a second short of showFor after the pedal is lifted, the hint is still up; the further
  // second below takes it half a second past, and it is gone.
  RunSeconds(hint.showFor - 0.5f);
  EXPECT_TRUE(hint.damaged->IsActive());
  RunSeconds(1.f);
  EXPECT_FALSE(hint.damaged->IsActive());

  car->RestoreVehicle();
  RunSeconds(1.f);
  // The same press that raised the hint before now leaves it down, because the damage is gone.
  throttle(0.5f);
  EXPECT_FALSE(hint.damaged->IsActive());
}

TEST_F(Car, StoppingCancelsAStartAndASecondStartIsIgnored) {
  int starts = 0;
  car->OnStartEngineAction.Bind([&] { ++starts; });
  car->StartEngine();
  car->StartEngine();
  RunSeconds(0.25f);
  // A quarter of a second brings a quarter of MinRPM, so the stop below lands in the middle of the
  // start.
  EXPECT_NEAR(car->EngineRPM(), car->MinRPM() / 4, 30.f);
  car->StopEngine();
  // Long enough for the start to have completed had it not been cancelled.
  RunSeconds(1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(car->EngineIsOn());
}

TEST_F(Car, TheGearLockRunsDown) {
  car->NextGear();
  car->NextGear();
  // Two requests in the same moment reach gear 1, not 2: the first shift locks out the second
  // until the lock has run down.
  EXPECT_EQ(car->CurrentGear(), 1);
  RunSeconds(0.4f);
  car->NextGear();
  EXPECT_EQ(car->CurrentGear(), 2);
}

TEST_F(Car, TheEngineIsHeardInLayersAndFallsSilent) {
  const auto& layers = car->Owner().GetBelow<Qz::CarSFX>()->EngineSources();
  ASSERT_EQ(layers.size(), 3u);
  Start();
  // Only the outer layers are checked: the first sounds at idle and the last at high revs, while
  // the middle one may overlap either.
  EXPECT_TRUE(layers[0]->IsPlaying() && !layers[2]->IsPlaying());
  Pedals(1, 0);
  RunSeconds(6);
  EXPECT_TRUE(!layers[0]->IsPlaying() && layers[2]->IsPlaying());
  EXPECT_LE(car->EngineRPM(), car->MaxRPM());
  car->StopEngine();
  RunSeconds(2);
  EXPECT_TRUE(std::ranges::none_of(layers, [](SoundSource* layer) { return layer->IsPlaying(); }));
}

TEST_F(Car, BrakeLampsFollowThePedalUnlessBroken) {
  auto lamps = car->Owner().GetAllBelow<Qz::LightObject>();
  // Leaves the brake lamps alone in the list. Two are needed, one to break and one to show that
  // the pedal still lights the rest.
  std::erase_if(lamps, [](Qz::LightObject* lamp) { return lamp->CarLightType != Qz::CarLightType::Brake; });
  ASSERT_GE(lamps.size(), 2u);
  lamps[0]->Kill();
  Start();
  Pedals(1, 0);
  RunSeconds(2);
  Pedals(0, 1);  // Moving forward, so it brakes rather than reverses.
  RunFrames(3);
  EXPECT_TRUE(!lamps[0]->LightIsOn() && lamps[1]->LightIsOn());
  Pedals(0, 0);
  RunFrames(3);
  EXPECT_FALSE(lamps[1]->LightIsOn());
}

TEST_F(Car, BurnsMoreWithEveryEffortAndNothingWhenOff) {
  // A small round rate makes the sums easy: 100 frames at 0.001 burn 0.1 when idling in two-wheel
  // drive.
  Tank()._decreasePercent = 0.001f;
  EXPECT_EQ(BurntIn(100), 0.f);
  Start();
  car->SetAwdControl(false);  // It starts in 4x4; from two-wheel drive each effort adds its share.
  EXPECT_NEAR(BurntIn(100), 0.1f, 0.02f);
  Pave(GroundType::Mud);
  car->SetAwdControl(true);
  car->SetLowGearControl(true);
  RunSeconds(1);
  // Mud, four-wheel drive and low gear together make it four times the idle burn, 0.4 instead of
  // 0.1.
  EXPECT_NEAR(BurntIn(100), 0.4f, 0.02f);
  Pedals(1, 0);
  RunSeconds(3);
  // Under throttle the burn grows with speed: at 5 m/s, 100 frames would take 0.4 + 5 * 0.4 = 2.4.
  EXPECT_NEAR(BurntIn(100), 0.4f + Speed() * 0.4f, 0.05f);
}

TEST_F(Car, AnEmptyTankStopsTheEngine) {
  int warnings = 0;
  Common::OnOutOfFuel.Bind(car, [&] { ++warnings; });
  Start();
  Tank().FuelAmount = 0.001f;
  RunSeconds(1);
  // The second above runs on well after the last drop is burnt, yet the warning comes once and not
  // each frame.
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(MovesUnderThrottle());
}

TEST_F(Car, FuelOutlivesTheCarEvenOneThatNeverStarted) {
  Tank().FuelAmount = 12.5f;
  Park("Vh_4");
  Object& glimpsed = Instantiate(content::vehicles::Car("Vh_0"));
  // It takes the first car's name, which begins the key its fuel is stored under. Switched off and
  // destroyed before a frame runs, it never starts, and its going must not overwrite the stored
  // 12.5.
  glimpsed.SetName("Vh_0");
  glimpsed.SetActive(false);
  glimpsed.Destroy();
  Park("Vh_0");
  EXPECT_EQ(Tank().FuelAmount, 12.5f);

  Tank().Refuel();
  // Refuelling stores the full tank at once, without waiting for the car to go.
  EXPECT_EQ(Preferences::GetFloat("Vh_0FuelAmount"), Tank().Fuel);
  // A stored amount beyond the tank's capacity is cut down to a full tank when the car loads it.
  Preferences::SetFloat("Vh_4FuelAmount", 1e30f);
  Park("Vh_4");
  EXPECT_EQ(Tank().FuelAmount, Tank().Fuel);
}

TEST_F(Car, TheGroundIsWhatTheCarStandsOnNotABridgeOverIt) {
  const auto& probe = *car->Owner().Get<KOV_CarGroundDetection>();
  Build("Bridge", [](Object& deck) {
    // The deck is 0.2 thick, so it spans 2.5 to 2.7: over the car at first, and just under it once
    // the car is set at 2.7.
    deck.SetLayer(layer::kGround).SetLocalPosition({0, 2.6f, 0});
    deck.Add<BoxCollider>(Vec3{8, 0.2f, 8});
    deck.Add<Qz::ObjectGroundEntity>().GroundType = GroundType::Mud;
  });
  RunFrames(2);
  EXPECT_EQ(probe.GroundLayer(), GroundType::Asphalt);
  car->Owner().SetPosition({0, 2.7f, 0});
  RunFrames(2);
  EXPECT_EQ(probe.GroundLayer(), GroundType::Mud) << "on the bridge";
}

// The map's parked cars cost no probe a frame: a car asleep keeps its ground, and looks again once it is moved.
TEST_F(Car, AParkedCarKeepsItsGroundUntilItWakes) {
  const auto& probe = *car->Owner().Get<KOV_CarGroundDetection>();
  Body& body = *car->Owner().Get<Body>();
  ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 10));
  EXPECT_EQ(probe.GroundLayer(), GroundType::Asphalt);
  // The ground changes under a sleeping car, so a probe still reading asphalt has not looked
  // again. Lifting the car slightly wakes it.
  ground->Get<Qz::ObjectGroundEntity>()->GroundType = GroundType::Mud;
  RunFrames(3);
  ASSERT_TRUE(body.IsSleeping());
  EXPECT_EQ(probe.GroundLayer(), GroundType::Asphalt);
  car->Owner().SetPosition(Position() + Vec3{0, 0.05f, 0});
  RunFrames(2);
  EXPECT_EQ(probe.GroundLayer(), GroundType::Mud);
}

TEST_F(Car, TheTerrainLookupStaysInsideItsTable) {
  const Object& terrain = Build("Terrain", [](Object& object) {
    object.SetLocalPosition({10, 0, 10});
    auto& entity = object.Add<Qz::TerrainGroundEntity>();
    entity.GroundConfigs = {{"", 1, GroundType::Sand}, {"", 2, GroundType::Mud}, {"", 3, GroundType::Gravel}};
    // Two cells a side, starting at (10, 10), with z running fastest: x cell 0 and z cell 1 is
    // entry 1, texture 2, Mud. Entry 2 names texture 9, which no config has, so it falls back to
    // Asphalt.
    entity.DominateTextures = {1, 2, 9, 3};
    entity.SplatmapWidth = 2;
  });
  const auto typeAt = [&](float x, float z) { return Qz::GroundDetection::GroundAt(terrain, {x, 0, z}).GroundType; };
  EXPECT_EQ(typeAt(10.5f, 11.5f), GroundType::Mud);
  EXPECT_EQ(typeAt(11.5f, 10.5f), GroundType::Asphalt);
  // Positions far outside are held to the nearest edge cell: entry 0 here and entry 3 below.
  // Unclamped, they would index outside the table.
  EXPECT_EQ(typeAt(-1e9f, 0), GroundType::Sand);
  EXPECT_EQ(typeAt(12, 1e9f), GroundType::Gravel);
}

}  // namespace
