#include "content/vehicles/vehicle.h"
#include "engine/physics/wheel.h"
#include "engine/scene/resources.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/feedback/car_lighting.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "proving_ground.h"

using namespace engine;

namespace {

class Towing : public ProvingGround {
 protected:
  Towing() { Park("Vh_0"); }

  /// With its coupling at that offset from the car's tow ball.
  Qz::TrailerController& ParkTrailer(Vec3 offset, float yaw = 0.f) {
    const Quat heading = Euler(0, yaw, 0);
    const Vec3 coupling = content::vehicles::Dimensions::Read(content::vehicles::Row("Trailer")).hitch;
    const Vec3 position = Flattened(car->TrailerConnectorPosition->Position() + offset - heading * coupling);
    return *Instantiate(content::vehicles::BedTrailer(), position, heading).Get<Qz::TrailerController>();
  }
  /// The market's trailers: a row of the vehicles' table and the template that the market sells.
  static constexpr std::pair<const char*, const char*> kMarketTrailers[] = {
      {"Trailer", "Trailer_0"}, {"DumpTrailer", "Trailer_1"}, {"FlatTrailer", "Trailer_2"}};

  /// A fresh car with that trailer coupled behind it, its engine running.
  Object& HitchedTo(const char* key, const char* resource) {
    Park("Vh_0");
    const Template made = *Resources::Load<Template>(resource);
    const Vec3 coupling = content::vehicles::Dimensions::Read(content::vehicles::Row(key)).hitch;
    Object& trailer = Instantiate(made, Flattened(car->TrailerConnectorPosition->Position() - coupling), {});
    RunSeconds(0.5f);
    car->TryConnectDisconnectTrailer();
    RunSeconds(2);
    Start();
    return trailer;
  }
  /// The first car as it starts, on that ground, with the bed trailer coupled behind it, its engine running. Forward
  /// is uphill.
  Qz::TrailerController& PairOn(Qz::GroundType type, float degrees) {
    Pave(type, degrees);
    Park("Vh_0");
    const Quat slope = ground->Rotation();
    const Vec3 coupling = content::vehicles::Dimensions::Read(content::vehicles::Row("Trailer")).hitch;
    const Vec3 position = car->TrailerConnectorPosition->Position() - slope * coupling + ground->Up() * 0.05f;
    Object& trailer = Instantiate(content::vehicles::BedTrailer(), position, slope);
    RunSeconds(0.5f);
    car->TryConnectDisconnectTrailer();
    RunSeconds(2);
    Start();
    return *trailer.Get<Qz::TrailerController>();
  }
  float Gap(const Qz::TrailerController& trailer) const {
    return glm::distance(car->TrailerConnectorPosition->Position(), trailer.TrailerConnectorPosition->Position());
  }
};

TEST_F(Towing, CouplesFollowsThroughBendsAndStaysBehindOnceUncoupled) {
  Qz::TrailerController& trailer = ParkTrailer({0.6f, 0, -1.1f}, 15);
  std::vector<Object*> announced;
  Common::OnRomorkAttachDetach.Bind(car, [&](Object* coupled) { announced.push_back(coupled); });
  RunSeconds(1);
  ASSERT_TRUE(car->CanConnectTrailer());
  car->TryConnectDisconnectTrailer();
  RunSeconds(3);
  EXPECT_LT(Gap(trailer), 0.05f);
  EXPECT_TRUE(Near(Position(), {}, 0.3f)) << "the trailer comes to the car";

  Start();
  Pedals(1, 0);
  for (const float steer : {0.f, 0.f, 1.f, -1.f, 0.f, 0.f}) {
    driver->steer = steer;
    EXPECT_FALSE(RunUntil([&] { return Gap(trailer) > 0.1f || Angle(trailer.Owner().Up(), kUp) > 12.f; }, 2));
  }
  EXPECT_GT(Speed(), 15.f);
  EXPECT_LT(Angle(trailer.Owner().Forward(), car->Owner().Forward()), 4.f);

  driver->handBrake = true;
  ASSERT_TRUE(RunUntil([&] { return Speed() < 0.05f; }, 8));
  car->TryConnectDisconnectTrailer();
  RunSeconds(1);
  const Vec3 left = trailer.Owner().Position();
  driver->handBrake = false;
  RunSeconds(3);
  EXPECT_TRUE(Near(trailer.Owner().Position(), left, 0.1f));
  EXPECT_FALSE(car->CanConnectTrailer());
  EXPECT_EQ(announced, (std::vector<Object*>{&trailer.Owner(), nullptr}));
}

TEST_F(Towing, ATrailerBrushedWhileTowingCannotBeCoupledFromAfar) {
  Qz::TrailerController& towed = ParkTrailer({0, 0, -0.2f});
  RunSeconds(0.5f);
  car->TryConnectDisconnectTrailer();
  Qz::TrailerController& brushed = ParkTrailer({1.5f, 0, 0}, -90);
  RunSeconds(0.5f);
  ASSERT_EQ(car->NearestTrailer(), &brushed);
  brushed.Owner().SetPosition({50, 0, 0});
  RunSeconds(0.5f);

  car->TryConnectDisconnectTrailer();
  car->TryConnectDisconnectTrailer();
  EXPECT_EQ(car->ConnectedTrailer(), &towed);
}

TEST_F(Towing, ATornHitchUncouplesAndTakesTheLightsWithIt) {
  Qz::TrailerController& trailer = ParkTrailer({0, 0, -0.2f});
  trailer.JointConfig.BrakeForce = 60000.f;
  RunSeconds(0.5f);
  car->TryConnectDisconnectTrailer();
  RunSeconds(3);
  car->Owner().Get<Qz::CarLighting>()->SwitchMainLights();
  ASSERT_TRUE(trailer.CarLighting->MainLightsIsOn());

  trailer.RB()->SetVelocity(kForward * -30.f);
  RunSeconds(0.5f);
  EXPECT_FALSE(car->ConnectedTrailer() || trailer.ConnectedToCar());
  EXPECT_FALSE(trailer.CarLighting->MainLightsIsOn());
}

/// Each trailer of the market behind the first car at 17 m/s: the throttle lifted, full lock one way, the other way and
/// back, then straight on, as a player does with the keys. It must keep far from its hitch's stop and come back in
/// line.
TEST_F(Towing, EveryTrailerFollowsAnSBendAtSpeedWithTheThrottleLifted) {
  constexpr float kStop = 75.f;  // The hitch's yaw limit.
  for (const auto& [key, resource] : kMarketTrailers) {
    SCOPED_TRACE(key);
    Object& trailer = HitchedTo(key, resource);
    Pedals(1, 0);
    ASSERT_TRUE(RunUntil([&] { return Speed() > 17.f; }, 20));
    Pedals(0, 0);

    const auto swing = [&] { return Angle(Flattened(trailer.Forward()), Flattened(car->Owner().Forward())); };
    float widest = 0.f;
    for (const auto& [steer, seconds] : {std::pair{1.f, 0.6f}, {-1.f, 1.2f}, {1.f, 0.6f}, {0.f, 3.f}}) {
      driver->steer = steer;
      RunUntil([&] { return (widest = std::max(widest, swing())), false; }, seconds);
    }
    EXPECT_LT(widest, kStop / 2);
    EXPECT_LT(swing(), 8.f) << "back in line";
    trailer.Destroy();
  }
}

/// Each trailer of the market, backed by a newcomer: with the wheel held at full lock it folds only to its drawbar's
/// stop, where car and trailer still back round together; a short reverse with the wheel straight brings it back in
/// line, and so does driving on.
TEST_F(Towing, EveryTrailerBackedWithTheWheelTurnedStopsShortOfLockingAndComesBackInLine) {
  constexpr float kStop = 55.f;  // Past this, backing, the drawbar presses hard on its stop.
  for (const auto& [key, resource] : kMarketTrailers) {
    for (const float lock : {1.f, -1.f}) {
      SCOPED_TRACE(fmt::format("{} steered {}", key, lock));
      Object& trailer = HitchedTo(key, resource);
      const auto fold = [&] { return Angle(Flattened(trailer.Forward()), Flattened(car->Owner().Forward())); };

      driver->steer = lock;
      Pedals(0, 1);
      float widest = 0.f;
      RunUntil([&] { return (widest = std::max(widest, fold())), false; }, 10);
      EXPECT_GT(widest, kStop - 15.f) << "it should fold towards the stop";
      EXPECT_LT(widest, kStop + 2.f);
      EXPECT_LT(Speed(), -0.5f) << "car and trailer still back together";

      driver->steer = 0;
      const Vec3 from = Position();
      EXPECT_TRUE(RunUntil([&] { return fold() < 8.f; }, 6)) << "a straight reverse leaves it at " << fold();
      EXPECT_LT(glm::distance(Position(), from), 6.f) << "metres backed to bring it in line";

      // Folded again, it comes back in line by driving on.
      driver->steer = lock;
      RunSeconds(3);
      driver->steer = 0;
      Pedals(1, 0);
      EXPECT_TRUE(RunUntil([&] { return fold() < 8.f; }, 8)) << "driving on leaves it at " << fold();
      trailer.Destroy();
    }
  }
}

/// A newcomer pulling away with the bed trailer on loose ground, in the drive the first car starts with, never having
/// touched 4x4: the speed 2.5 s after flooring it, with the tyres gripping rather than spinning. Driving the front pair
/// alone it made 5.2 m/s on the level, 1.2 up 10 degrees and rolled back up 15 and 20; on all four wheels it makes 9.2,
/// 5.4, 3.4 and 1.6, its driven wheels never turning more than 1.2 times as fast as the ground passes.
TEST_F(Towing, TheFirstCarPullsTheBedTrailerAwayOnLooseGroundAndUpSlopesWithoutSpinningItsWheels) {
  for (const auto& [degrees, least] : {std::pair{0.f, 8.f}, {10.f, 4.5f}, {15.f, 2.8f}, {20.f, 1.2f}}) {
    SCOPED_TRACE(fmt::format("{} degrees", degrees));
    Qz::TrailerController& trailer = PairOn(Qz::GroundType::Ground, degrees);
    EXPECT_TRUE(car->AwdToggle()) << "it starts in 4x4";
    const float wheelRadius = car->_wheels[0].wheel->radius;
    Pedals(1, 0);
    float spin = 0.f;
    RunUntil(
        [&] {
          const float passing = Speed() / (2.f * kPi * wheelRadius) * 60.f;  // Revolutions a minute.
          for (const Qz::WheelEntry& wheel : car->_wheels) {
            if (wheel.power && passing > 10.f) spin = std::max(spin, wheel.wheel->Rpm() / passing);
          }
          return false;
        },
        2.5f);
    EXPECT_GT(Speed(), least);
    EXPECT_LT(spin, 1.5f) << "times as fast as the ground, at most";
    trailer.Owner().Destroy();
  }
}

/// The handbrake pulls up car and trailer nearly as short as the car alone (9.3 m/s² from 10 m/s against 9.6; while the
/// trailer let go of its brake below 5 m/s, the pair stopped at 7.9 against 9.4), and a pair stopped on a steep slope
/// stays put, held by its handbrake or left by its driver.
TEST_F(Towing, TheHandbrakeHoldsTheTrailerTooAtAnySpeedAndOnASlope) {
  const auto stoppingRate = [&] {
    Pedals(1, 0);
    EXPECT_TRUE(RunUntil([&] { return Speed() > 10.f; }, 20));
    Pedals(0, 0);
    driver->handBrake = true;
    const float from = Speed();
    int frames = 0;
    for (; Speed() > 0.05f && frames < 300; ++frames) RunFrames(1);
    const float seconds = float(frames) / 60.f;
    driver->handBrake = false;
    return from / seconds;
  };
  Park("Vh_0");
  Start();
  const float alone = stoppingRate();
  Qz::TrailerController& towed = PairOn(Qz::GroundType::Asphalt, 0);
  EXPECT_GT(stoppingRate(), 0.95f * alone) << "the car alone stops at " << alone << " m/s²";
  towed.Owner().Destroy();

  for (const float degrees : {32.f, -32.f}) {
    SCOPED_TRACE(fmt::format("{} degrees uphill", degrees));
    Qz::TrailerController& trailer = PairOn(Qz::GroundType::Ground, degrees);
    driver->handBrake = true;
    RunSeconds(2);
    const Vec3 stood = Position();
    RunSeconds(4);
    EXPECT_LT(glm::distance(Position(), stood), 0.05f) << "held by the handbrake";
    car->CarControl = nullptr;
    RunSeconds(4);
    EXPECT_LT(glm::distance(Position(), stood), 0.1f) << "left by its driver";
    trailer.Owner().Destroy();
  }
}

}  // namespace
