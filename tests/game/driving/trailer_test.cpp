#include "content/vehicles/vehicle.h"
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

}  // namespace
