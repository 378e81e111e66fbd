#include "content/vehicles/machines/forklift.h"
#include "content/vehicles/machines/harvester.h"
#include "content/vehicles/vehicle.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/facade/roster.h"
#include "proving_ground.h"

using namespace engine;

namespace {

struct Driven {
  std::string key;
  Template (*make)(const std::string& key);
  bool fast;  ///< It goes at 20 m/s, so it must stop from there within 30 m.

  friend void PrintTo(const Driven& driven, std::ostream* out) { *out << driven.key; }
};

Template RosterCar(const std::string& key) { return content::vehicles::Car(key); }
Template Forklift(const std::string&) { return content::vehicles::Forklift(); }
Template Harvester(const std::string&) { return content::vehicles::Harvester(); }

std::vector<Driven> EveryDrivenVehicle() {
  std::vector<Driven> all;
  for (const KOV_Vehicles::Entry& entry : KOV_Vehicles::kRoster) all.push_back({entry.key, RosterCar, true});
  all.push_back({"Forklift", Forklift, false});
  all.push_back({"Harvester", Harvester, false});
  return all;
}

constexpr float kTestSpeed = 20.f;  ///< m/s
constexpr float kLongestStop = 30.f;

/// Brakes and lifting off, measured on dry asphalt with the car going straight in the drive it starts with, so
/// two-wheel drive for most.
class Stopping : public ProvingGround, public testing::WithParamInterface<Driven> {
 protected:
  KOV_GearBoxModule& Gearbox() const { return *car->Owner().Get<KOV_GearBoxModule>(); }

  /// Brings it up to speed with the engine running; false when it cannot get there. A car whose top gear ends a
  /// little short of 20 m/s is let go that fast, which its brakes do not notice.
  bool RunUpTo(float speed) {
    Park(GetParam().make(GetParam().key));
    float& top = Gearbox()._maxVelocitiesForGears.back();
    if (GetParam().fast) top = std::max(top, speed + 1.f);
    Start();
    Pedals(1, 0);
    const bool there = RunUntil([&] { return Speed() >= speed; }, 40);
    Pedals(0, 0);
    return there;
  }

  /// What it can reach: 20 m/s for a car, near its top speed for a slow machine.
  float TestSpeed() {
    Park(GetParam().make(GetParam().key));
    return GetParam().fast ? kTestSpeed : Gearbox()._maxVelocitiesForGears.back() * 0.98f;
  }

  /// Metres and seconds until it stands, with these pedals from now on.
  std::pair<float, float> StopWith(float throttle, float brake, float limit) {
    Pedals(throttle, brake);
    const Vec3 from = Position();
    float seconds = 0.f;
    while (Speed() > 0.1f && seconds < limit) {
      RunFrames(1);
      seconds += 1.f / 60.f;
    }
    Vec3 travelled = Position() - from;
    travelled.y = 0.f;
    return {glm::length(travelled), seconds};
  }

  /// Mean m/s² over `seconds` with no pedal pressed.
  float CoastingDeceleration(float seconds) {
    const float before = Speed();
    RunSeconds(seconds);
    return (before - Speed()) / seconds;
  }
};

TEST_P(Stopping, BrakesFirmlyWithoutLockingAndCoastsGently) {
  const float speed = TestSpeed();

  ASSERT_TRUE(RunUpTo(speed));
  const float from = Speed();
  const auto [metres, seconds] = StopWith(0, 1, 10);
  const float braking = from / seconds;
  EXPECT_GT(braking, GetParam().fast ? 6.5f : 4.f) << metres << " m in " << seconds << " s from " << from << " m/s";
  EXPECT_LT(braking, 9.5f) << "harder than tyres that keep turning can brake";
  if (GetParam().fast) {
    EXPECT_LT(metres, kLongestStop);
  }
  EXPECT_LT(std::abs(DeltaAngle(0, car->Owner().Angles().y)), 3.f) << "it should stop straight";

  ASSERT_TRUE(RunUpTo(speed));
  const float coasting = CoastingDeceleration(2);
  EXPECT_GT(coasting, 0.3f) << "it should slow down when the throttle is lifted";
  EXPECT_LT(coasting, 1.5f) << "lifting off is not braking";
}

TEST_P(Stopping, StandsOnASlopeWithTheEngineRunningAndDrivesUpIt) {
  Pave(Qz::GroundType::Ground, 12);
  Park(GetParam().make(GetParam().key));
  Start();
  RunSeconds(1);
  const Vec3 standing = Position();
  RunSeconds(5);
  EXPECT_TRUE(Near(Position(), standing, 0.05f));
  if (!GetParam().fast) return;  // The heavy machines roll back a little before their drive takes up.
  Pedals(1, 0);
  RunSeconds(3);
  EXPECT_GT(Position().z, standing.z + 1.f);
}

INSTANTIATE_TEST_SUITE_P(Each, Stopping, testing::ValuesIn(EveryDrivenVehicle()),
                         [](const auto& info) { return info.param.key; });

}  // namespace
