/*
 * Drives the roster's vehicles and the motorbike over level, sloping and soft ground, into bends
 * and against a wall, and checks how they move. Roster runs its tests once for each index into
 * kRoster, while Motorbike uses ProvingGround as it is. A driving test paves first if it needs
 * other ground, then parks, starts and presses the pedals, because Park takes the ground's
 * rotation and Start puts a driver on the car just parked.
 */
#include "content/vehicles/vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel.h"
#include "engine/render/camera.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/bike_controller.h"
#include "game/vehicles/framework/wheel.h"
#include "proving_ground.h"

using namespace engine;
using Qz::GroundType;

namespace {

class Roster : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  std::string Key() const { return KOV_Vehicles::kRoster[GetParam()].key; }
  const KOV_GearBoxModule& Gearbox() const { return *car->Owner().Get<KOV_GearBoxModule>(); }
  float TopSpeed() const { return Gearbox()._maxVelocitiesForGears.back(); }

  // Each call lays new ground and parks a new car, so a run inherits no speed from the one before.
  // The result is the speed after ten seconds of full throttle, which need not be the top speed.
  float SpeedAfterARunOn(GroundType type) {
    Pave(type);
    Park(Key());
    Start();
    Pedals(1, 0);
    RunSeconds(10);
    return Speed();
  }
};

TEST_P(Roster, PullsAwayReachesTopGearBrakesAndReverses) {
  Park(Key());
  EXPECT_NEAR(Position().y, 0.f, 0.03f) << "it should rest at the height it was drawn for";
  Start();
  Pedals(1, 0);
  RunSeconds(2);
  EXPECT_GT(Speed(), 3.f);
  ASSERT_TRUE(RunUntil([&] { return Speed() > TopSpeed() * 0.97f; }, 20));
  EXPECT_EQ(Gearbox().CurrentGear(), 4);
  EXPECT_NEAR(Position().x, 0.f, 1.f);
  RunSeconds(2);
  EXPECT_LT(Speed(), TopSpeed() + 0.2f);
  EXPECT_FALSE(Gearbox().ChangingGear()) << "the dashboard would show neutral at top speed";

  Pedals(0, 1);
  // The time allowed grows with the top speed: a car that does 28 m/s gets 8 s, a mean braking of
  // about 3.5 m/s².
  ASSERT_TRUE(RunUntil([&] { return Speed() < 0.f; }, TopSpeed() / 3.5f));
  EXPECT_LT(std::abs(DeltaAngle(0, car->Owner().Angles().y)), 5.f);
  RunSeconds(4);
  EXPECT_NEAR(Speed(), -Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kLowGear], 0.6f);
}

TEST_P(Roster, SwervesAtHalfAndAtFullSpeedWithoutRollingOrSpinning) {
  for (const float share : {0.5f, 0.97f}) {
    Park(Key());
    Start();
    // Serves both as the condition of the wait and as the governor in the frame loop: the throttle
    // is 1 below the target speed and 0 from it on. With a top speed of 30 and a share of 0.5 it
    // switches at 15 m/s.
    const auto holdSpeed = [&] {
      driver->throttle = Speed() < TopSpeed() * share;
      return driver->throttle == 0.f;
    };
    ASSERT_TRUE(RunUntil(holdSpeed, 20));
    for (const float steer : {1.f, -1.f}) {
      driver->steer = steer;
      float tilt = 0.f, slide = 0.f;
      for (int frame = 0; frame < 150; ++frame) {
        holdSpeed();
        RunFrames(1);
        tilt = std::max(tilt, Tilt());
        slide = std::max(slide, std::abs(car->VelocityAngle()));
      }
      // Multiplying by the steer lets one check cover both ways: a yaw rate of -0.5 at steer -1
      // counts as 0.5.
      EXPECT_GT(car->RB()->AngularVelocity().y * steer, 0.2f) << share;
      EXPECT_LT(tilt, 10.f) << share;
      EXPECT_LT(slide, 20.f) << share;
    }
  }
}

TEST_P(Roster, StaysParkedOnASlope) {
  Pave(GroundType::Ground, 20);
  Park(Key());
  RunSeconds(2);
  const Vec3 parked = Position();
  RunSeconds(10);
  EXPECT_TRUE(Near(Position(), parked, 0.02f));
}

TEST_P(Roster, IsSlowedBySandAndMoreByMudButNotStopped) {
  const float asphalt = SpeedAfterARunOn(GroundType::Asphalt);
  const float sand = SpeedAfterARunOn(GroundType::Sand);
  const float mud = SpeedAfterARunOn(GroundType::Mud);
  EXPECT_LT(sand, asphalt * 0.8f);
  EXPECT_LT(mud, sand * 0.6f);
  EXPECT_GT(mud, 1.f);
}

// Run into a wall and held there with the pedal down on a dirt yard, it is never dead: the drive works until the
// wheels spin and the engine revs, and the reverse pedal backs it away at once.
TEST_P(Roster, AgainstAWallTheWheelsSpinAndItBacksAwayAtOnce) {
  Pave(GroundType::Ground);
  Park(Key());
  Build("Wall", [](Object& wall) {
    wall.SetLayer(layer::kDefault).SetLocalPosition({0, 0, 9});
    wall.Add<BoxCollider>(Vec3{8, 4, 1}, Vec3{0, 2, 0});
  });
  Start();
  Pedals(1, 0);
  RunSeconds(6);
  ASSERT_LT(std::abs(Speed()), 0.3f) << "held by the wall";
  float tread = 0.f;
  for (const Qz::WheelEntry& entry : car->_wheels) {
    // The factor is 2π/60, from revolutions a minute to radians a second: 60 rpm on a radius of
    // 0.35 m is 2.2 m/s. Starting from zero, the maximum ignores wheels that turn backwards.
    if (entry.power) tread = std::max(tread, entry.wheel->Rpm() * entry.wheel->radius * 0.10472f);
  }
  EXPECT_GT(tread, 1.f) << "m/s of the fastest powered tread";
  EXPECT_GT(car->EngineRPM(), car->MinRPM() + 1500.f);
  Pedals(0, 1);
  RunSeconds(1);
  EXPECT_LT(Speed(), -0.5f) << "it should back away at once";
}

INSTANTIATE_TEST_SUITE_P(Each, Roster, testing::Range(0, int(KOV_Vehicles::kRoster.size())),
                         [](const auto& info) { return std::string(KOV_Vehicles::kRoster[info.param].key); });

using Motorbike = ProvingGround;

TEST_F(Motorbike, StandsRidesAndLeansIntoBends) {
  Park(content::vehicles::Motorbike());
  RunSeconds(3);
  EXPECT_LT(Tilt(), 2.f);
  Start();
  Pedals(1, 0);
  ASSERT_TRUE(RunUntil([&] { return Speed() > 14.f; }, 10));
  driver->steer = 1;
  RunSeconds(2);
  EXPECT_GT(car->RB()->AngularVelocity().y, 0.2f);
  // The y of the right side is minus the sine of the lean, so -0.1 asks for about 6 degrees.
  EXPECT_LT(car->Owner().Right().y, -0.1f) << "it should lean to the right";
  driver->steer = 0;
  RunSeconds(3);
  EXPECT_LT(Tilt(), 5.f);
  EXPECT_FALSE(car.As<Qz::BikeController>()->InCrash());
}

TEST_F(Motorbike, TheForkTurnsAboutTheSteeringHeadAndKeepsHoldOfTheWheel) {
  Object& eye = NewObject("Camera").SetTag(kMainCameraTag);
  eye.Add<Camera>();
  eye.SetPose({5, 1.5f, 0}, Euler(10, 270, 0));
  Park(content::vehicles::Motorbike());
  const auto& bike = *car.As<Qz::BikeController>();
  Start();
  driver->steer = 1;
  RunSeconds(1);
  // The fork must be well turned first: near straight ahead, even a wrong steering axis would
  // leave it close to the hub.
  ASSERT_GT(std::abs(bike.CurrentSteerAngle()), 10.f);
  const Vec3 hub = bike.FrontWheel().WheelCollider()->HubPosition();
  EXPECT_LT(glm::distance(bike.FrontFork->Position(), hub), 0.03f);
}

TEST_F(Motorbike, CrashesOnAHardJoltUntilItIsReset) {
  Park(content::vehicles::Motorbike());
  const Ref<Qz::BikeController> bike = car.As<Qz::BikeController>();
  car->RB()->SetVelocity(kForward * 9.f);
  RunFrames(2);
  EXPECT_FALSE(bike->InCrash());
  // The first jump, from rest to 9 m/s, is tolerated; this one adds about 11 m/s and must count as
  // a crash, so the limit lies between the two.
  car->RB()->SetVelocity(kForward * 20.f);
  RunFrames(2);
  EXPECT_TRUE(bike->InCrash() && bike->BlockControl);
  bike->ResetVehicle();
  RunSeconds(2);
  EXPECT_FALSE(bike->InCrash() || bike->BlockControl);
}

}  // namespace
