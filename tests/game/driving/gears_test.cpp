#include "engine/physics/collider.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "proving_ground.h"

using namespace engine;

namespace {

class Gears : public ProvingGround {
 protected:
  Gears() { Park("Vh_0"); }

  const KOV_GearBoxModule& Gearbox() const { return *car->Owner().Get<KOV_GearBoxModule>(); }
};

TEST_F(Gears, TheRevolutionsClimbWithSpeedInEachGearAndDropAtEachChangeUp) {
  std::vector<int> heard;
  car->OnChangeGearAction.Bind([&](int gear) { heard.push_back(gear); });
  Start();
  Pedals(1, 0);
  const float top = Gearbox()._maxVelocitiesForGears.back();
  float lastRpm = car->EngineRPM();
  int lastGear = Gearbox().CurrentGear();
  std::vector<float> drops;
  bool everCutOff = false;
  while (Speed() < top * 0.97f) {
    ASSERT_LT(heard.size(), 20u) << "it should not hunt between gears";
    RunFrames(1);
    ASSERT_EQ(car->CurrentGear(), KOV_GearBoxModule::CarGearOf(Gearbox().CurrentGear()));
    everCutOff = everCutOff || (car->InCutOff() && Speed() > 3.f);
    if (Gearbox().CurrentGear() > lastGear) {
      RunSeconds(0.4f);  // The revolutions settle to the new gear.
      drops.push_back(lastRpm - car->EngineRPM());
    } else {
      EXPECT_GT(car->EngineRPM(), lastRpm - 30.f) << "falling in gear " << lastGear << " at " << Speed() << " m/s";
    }
    lastGear = Gearbox().CurrentGear();
    lastRpm = car->EngineRPM();
  }
  ASSERT_EQ(drops.size(), 2u);
  for (const float drop : drops) EXPECT_GT(drop, 800.f) << "a change up should be heard in the revolutions";
  EXPECT_EQ(heard, (std::vector{2, 3, 4})) << "into first from neutral, then two changes up";
  EXPECT_FALSE(everCutOff) << "on the limiter while driving";
  RunSeconds(1);
  EXPECT_GT(car->EngineRPM(), 5000.f) << "near its top, in top gear";
  EXPECT_LT(car->EngineRPM(), car->Engine.CutOffRPM);

  // In top gear the revolutions are the wheels' through the gear, so they follow the speed down.
  Pedals(0, 0);
  const float before = car->EngineRPM();
  const float speedBefore = Speed();
  RunSeconds(1);
  EXPECT_NEAR(car->EngineRPM() / before, Speed() / speedBefore, 0.08f);
}

TEST_F(Gears, TheEngineWorksAgainstAWallInsteadOfIdling) {
  Build("Wall", [](Object& wall) {
    wall.SetLayer(layer::kDefault).SetLocalPosition({0, 0, 5});
    wall.Add<BoxCollider>(Vec3{6, 4, 1}, Vec3{0, 2, 0});
  });
  Start();
  RunSeconds(1);
  const float idle = car->EngineRPM();
  Pedals(1, 0);
  RunSeconds(4);
  EXPECT_LT(std::abs(Speed()), 0.1f) << "against the wall";
  EXPECT_GT(car->EngineRPM(), idle + 1500.f);
  EXPECT_FALSE(car->InCutOff());
  EXPECT_GT(car->EngineLoad(), -0.1f);
  Pedals(0, 0);
  RunSeconds(2);
  EXPECT_NEAR(car->EngineRPM(), idle, 50.f);
}

TEST_F(Gears, LowGearLampDialAndGearAgreeAfterReversing) {
  Start();
  car->SetLowGearControl(true);
  Pedals(0, 1);
  RunSeconds(2);
  ASSERT_LT(Speed(), -1.f);
  EXPECT_EQ(Gearbox().CurrentGear(), KOV_GearBoxModule::kReverse);
  EXPECT_EQ(car->CurrentGear(), Qz::CarController::kReverseGear);

  Pedals(1, 0);
  ASSERT_TRUE(RunUntil([&] { return Speed() > 1.f; }, 5));
  RunSeconds(3);
  EXPECT_TRUE(car->LowGearToggle());
  EXPECT_EQ(Gearbox().CurrentGear(), KOV_GearBoxModule::kLowGear);
  EXPECT_EQ(car->CurrentGear(), KOV_GearBoxModule::kLowGear);
  EXPECT_NEAR(Speed(), Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kLowGear], 0.3f) << "held to low gear";

  car->SetLowGearControl(false);
  RunSeconds(4);
  EXPECT_GT(Gearbox().CurrentGear(), KOV_GearBoxModule::kLowGear);
  EXPECT_GT(Speed(), Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kLowGear] + 1.f);
}

// A short press of either pedal from rest, held as long as a tap: the car answers as much backwards as forwards.
TEST_F(Gears, ReverseAnswersAShortPressAsPromptlyAsForward) {
  constexpr float kTap = 0.2f;
  const auto tapFromRest = [&](float throttle, float reverse) {
    Pedals(0, 0);
    RunSeconds(1.5f);
    Pedals(throttle, reverse);
    RunSeconds(kTap);
    return Speed();
  };
  Start();
  RunSeconds(1);
  const float forward = tapFromRest(1, 0);
  const float backward = tapFromRest(0, 1);
  ASSERT_GT(forward, 0.1f);
  EXPECT_LT(backward, -0.9f * forward) << "forward reached " << forward << " m/s";
  EXPECT_EQ(Gearbox().CurrentGear(), KOV_GearBoxModule::kReverse);
}

// Low range backs at a crawl, well below ordinary reversing, however long the pedal is held.
TEST_F(Gears, LowRangeReversesSlowly) {
  const float low = Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kLowGear];
  const float crawl = Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kReverse];
  ASSERT_LT(crawl, low);
  Start();
  car->SetLowGearControl(true);
  Pedals(0, 1);
  float fastest = 0.f;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    fastest = std::min(fastest, Speed());
  }
  EXPECT_LT(fastest, -0.8f * crawl) << "it should back at all";
  EXPECT_GT(fastest, -crawl - 0.2f) << "low range reversed at " << -fastest * 3.6f << " km/h";
}

// Backing down a slope with the pedal held, the car stays at the reverse's limit instead of running away from it.
TEST_F(Gears, ReversingDownhillIsHeldToTheReverseLimit) {
  Pave(Qz::GroundType::Ground, 12);  // Forward is uphill.
  Park("Vh_0");
  const float limit = Gearbox()._maxVelocitiesForGears[KOV_GearBoxModule::kLowGear];
  Start();
  RunSeconds(1);
  Pedals(0, 1);
  float fastest = 0.f;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    fastest = std::min(fastest, Speed());
  }
  EXPECT_LT(fastest, -0.8f * limit) << "it should back at all";
  EXPECT_GT(fastest, -limit - 0.3f) << "reversed at " << -fastest * 3.6f << " km/h";
}

}  // namespace

// Held by the water at about the speed where first gear ends, a little over and a little under as it surges, as in a
// river, the gearbox changes up once and stays there instead of hunting, with the dial in neutral at each change.
TEST_F(Gears, ACarHeldAboutAGearsTopSpeedDoesNotHuntBetweenGears) {
  int changes = 0;
  car->OnChangeGearAction.Bind([&](int) { ++changes; });
  Start();
  Pedals(1, 0);
  const float top = Gearbox()._maxVelocitiesForGears.at(KOV_GearBoxModule::kFirstGear);
  Body& body = *car->RB();
  int neutral = 0;
  for (int frame = 0; frame < 900; ++frame) {
    RunFrames(1);
    const float held = top * (frame / 40 % 2 ? 0.97f : 1.03f);
    const Vec3 velocity = body.Velocity();
    if (glm::length(velocity) > held) body.SetVelocity(velocity * (held / glm::length(velocity)));
    if (Speed() > top * 0.9f) neutral += Gearbox().ChangingGear() ? 1 : 0;
  }
  EXPECT_GT(Speed(), top * 0.9f);
  EXPECT_LE(changes, 2) << "into first, then up once";
  EXPECT_LT(neutral, 90) << "frames about that speed with the dial in neutral";
}
