// What a physics step costs on a full map: a square kilometre of hills with 3,000 trunks and rocks, 300 triggers,
// 200 loose bodies of which 20 are kept awake, and ten or forty cars driving round.
// A car that is stuck against a trunk is put somewhere else.
#include "engine/physics/physics.h"

#include <ctime>

#include "../tests/engine/physics/test_vehicle.h"
#include "engine/core/random.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

constexpr int kStatics = 3000, kTriggers = 300, kLoose = 200, kAwake = 20;
constexpr float kStep = 0.02f;

// Broad hills up to 8 high with ripples of 0.15 on top. BuildMap gives this function to the
// terrain and RandomPlace adds to it, so scattered things follow the same ground.
float HeightAt(float x, float z) {
  return 8 * std::sin(x * 0.02f) * std::cos(z * 0.017f) + 0.15f * std::sin(x * 0.5f) * std::sin(z * 0.6f);
}

/// Processor time, which a busy machine disturbs less than it does the clock.
double Milliseconds() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

// x is drawn before z because declarators run in order. Two calls written as arguments of one
// function could run in either order, and a seed would no longer fix the map.
Vec3 RandomPlace(Random& random, float height) {
  const float x = random.Range(-450.f, 450.f), z = random.Range(-450.f, 450.f);
  return {x, HeightAt(x, z) + height, z};
}

Object& Scatter(Random& random, float height) {
  Object& object = NewObject("Thing");
  object.SetPosition(RandomPlace(random, height));
  return object;
}

void BuildMap(Random& random) {
  // 513 samples a side leave 512 gaps of 1000 / 512, about 1.95 m, which add up to the full
  // kilometre.
  AddTerrain(513, 1000.f / 512, HeightAt);
  // A pass adds one trunk and one rock, so 1,500 passes make the 3,000 statics.
  for (int i = 0; i < kStatics / 2; ++i) {
    Scatter(random, 3).Add<CapsuleCollider>(0.3f, 7.f);
    std::vector<Vec3> rock(24);
    // Height is squashed to a third of the width (0.4 against 1.2), which makes flat rocks.
    for (Vec3& point : rock) point = random.InSphere() * Vec3{1.2f, 0.4f, 1.2f};
    Scatter(random, 0).Add<ConvexCollider>(rock);
  }
  for (int i = 0; i < kTriggers; ++i) Scatter(random, 0).Add<BoxCollider>(Vec3(10)).SetTrigger(true);
  for (int i = 0; i < kLoose; ++i) {
    Object& crate = Scatter(random, 0.8f);
    crate.Add<BoxCollider>();
    Body& body = crate.Add<Body>(40.f);
    // The first 20 crates never fall asleep, so the solver has a steady load whatever the other
    // 180 do.
    if (i < kAwake) body.SetSleepThreshold(0);
  }
  Physics::SyncPoses();
}

TestVehicle AddCar(Random& random) {
  const TestVehicle car = TestVehicle::Make(kCar, RandomPlace(random, 0.5f));
  car.object->AddChild("Cabin", {0, 1.4f, 0}).Add<BoxCollider>(Vec3{1.5f, 0.5f, 1.5f});
  car.object->AddChild("Hitch", {0, 0, -2}).Add<SphereCollider>(0.5f).SetTrigger(true);
  car.object->AddChild("Detector").Add<SphereCollider>(8.f).SetTrigger(true);
  for (SprungWheel* wheel : car.wheels) {
    wheel->visual = car.object->AddChild("Look");
    wheel->Owner().Add<WheelCollider>();
  }
  car.Steer(8);
  // `mutable` lets the step keep its own stuckFor for this car. `random` is held by reference, so
  // the generator must live for as long as steps run.
  EachStep::Do([car, &random, stuckFor = 0.f]() mutable {
    car.Cruise(8);
    // Slow steps add 0.02 s each, so about 50 in a row make the second that counts as stuck. One
    // step at speed 1 or more starts the count again, while rolling backwards counts as slow.
    stuckFor = car.ForwardSpeed() < 1 ? stuckFor + kStep : 0;
    if (stuckFor < 1) return;
    stuckFor = 0;
    car.object->SetPose(RandomPlace(random, 1.2f), {});
  });
  return car;
}

double MeasureStep(int carCount) {
  constexpr int kSettlingSteps = 300, kSteps = 1000;
  Runtime runtime;
  Random random(1);
  double start = Milliseconds();
  BuildMap(random);
  const double building = Milliseconds() - start;
  std::vector<TestVehicle> cars;
  for (int i = 0; i < carCount; ++i) cars.push_back(AddCar(random));
  // 300 steps of 0.02 s give crates and cars six untimed seconds to drop and get going.
  for (int step = 0; step < kSettlingSteps; ++step) runtime.RunFrame(kStep);

  start = Milliseconds();
  for (int step = 0; step < kSteps; ++step) runtime.RunFrame(kStep);
  const double perStep = (Milliseconds() - start) / kSteps;
  // Shows whether the time was spent on moving cars: they cruise at 8, and above 4 counts as
  // driving.
  const auto driving = std::ranges::count_if(cars, [](const TestVehicle& car) { return car.ForwardSpeed() > 4; });
  fmt::print("physics: {} cars ({} still driving at the end): {:.3f} ms a step; the map's colliders took {:.0f} ms\n",
             carCount, driving, perStep, building);
  return perStep;
}

}  // namespace

int main() {
  // Four times the cars may cost up to five times as much: 1.2 ms and 4.8 ms would print 4.0.
  const double ten = MeasureStep(10), forty = MeasureStep(40);
  fmt::print("physics: ten cars {:.3f} ms (target 1.5), forty {:.1f} times that (target 5)\n", ten, forty / ten);
}
