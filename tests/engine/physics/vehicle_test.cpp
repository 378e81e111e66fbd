// What the game asks of its physics, for a car and a truck at the shortest, the usual and the longest step.
#include "engine/physics/joint.h"
#include "engine/physics/rope.h"
#include "physics_test.h"

using namespace engine;

namespace {

constexpr std::array kSteps{0.002f, 0.02f, 0.04f};

/// The largest that a measure has been in any step since.
class Peak {
 public:
  // The script holds this object's address, so a Peak must stay where it was built. Measuring
  // starts with the next step, which lets a test settle first and create its Peak afterwards.
  explicit Peak(std::function<float()> measure)
      : script_(EachStep::Do([this, measure = std::move(measure)] { value = std::max(value, measure()); })) {}
  // The script's object stays in the scene after the Peak is gone; left enabled, it would write to
  // a dead object in the next step.
  ~Peak() { script_.SetEnabled(false); }

  // Starts far below zero because some measures stay negative, such as the depth of a landing that
  // never uses up the springs.
  float value = -1e9f;

 private:
  EachStep& script_;
};

class VehicleTest : public PhysicsTest, public testing::WithParamInterface<std::tuple<VehicleKind, float>> {
 protected:
  VehicleTest() { Time::SetPhysicsStep(std::get<1>(GetParam())); }

  const VehicleKind kind = std::get<0>(GetParam());
};

// Test names may hold only letters and digits and must be unique, so the step is given in whole
// milliseconds: 0.02 s gives CarAt20ms.
std::string NameOfRow(const testing::TestParamInfo<VehicleTest::ParamType>& row) {
  return fmt::format("{}At{}ms", std::get<0>(row.param).name, RoundToInt(std::get<1>(row.param) * 1000));
}

INSTANTIATE_TEST_SUITE_P(Table, VehicleTest, testing::Combine(testing::Values(kCar, kTruck), testing::ValuesIn(kSteps)),
                         NameOfRow);

TEST_P(VehicleTest, BrakedOnASlopeNeitherCreepsNorShakes) {
  AddSlope(25);
  // The ground rises along z, so a negative pitch lifts the nose to match it.
  const Quat uphill = Euler(-25, 0, 0);
  // One faces up the slope and one stands across it, so the brakes hold the first along its tyres
  // and the second is held by sideways grip.
  const std::array vehicles{TestVehicle::Make(kind, {-10, 0, 0}, uphill),
                            TestVehicle::Make(kind, {10, 0, 0}, uphill * Euler(0, 90, 0))};
  for (const TestVehicle& vehicle : vehicles) {
    vehicle.Brake();
    vehicle.body->SetSleepThreshold(0);  // Sleep would hide a creep.
  }
  // Lets the springs settle, so that neither the starting places nor the peak include that motion.
  RunSeconds(4);
  const std::array starts{vehicles[0].Position(), vehicles[1].Position()};
  const Peak shake([&] {
    const auto motion = [](const Body& body) { return body.Speed() + glm::length(body.AngularVelocity()); };
    return std::max(motion(*vehicles[0].body), motion(*vehicles[1].body));
  });
  RunSeconds(30);
  // The shake limit alone would let a steady 0.002 m/s pass, which is 6 cm in 30 seconds; the
  // distance check catches that.
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(Near(vehicles[i].Position(), starts[i], 0.01f)) << i;
  EXPECT_LT(shake.value, 0.002f);
}

TEST_P(VehicleTest, SitsWhereSpringsAndWeightSayAndFallsAsleep) {
  AddFloor();
  // Starts 0.3 m too high, so it has to bounce and come to rest by itself.
  const TestVehicle vehicle = TestVehicle::Make(kind, {0, 0.3f, 0});
  ASSERT_TRUE(RunUntil([&] { return vehicle.body->IsSleeping(); }, 6));
  // For the car, a quarter of the weight is 3679 N on a spring of 10000 / 0.3 N/m, a sag of 0.11
  // m; the tolerance is 2% of that, about 2 mm.
  EXPECT_NEAR(vehicle.Position().y, kind.RideHeight(), 0.02f * kind.Sag());
  for (const SprungWheel* wheel : vehicle.wheels) {
    EXPECT_NEAR(wheel->Compression() * kind.kTravel, kind.Sag(), 0.02f * kind.Sag());
    EXPECT_NEAR(wheel->GroundHit()->load, kind.Weight() / 4, 0.02f * kind.Weight() / 4);
  }
  // The body is asleep here, so the torque has to wake it.
  vehicle.Drive(2);
  RunSeconds(1);
  EXPECT_GT(vehicle.ForwardSpeed(), 1);
}

TEST_P(VehicleTest, RunsStraightUnsteered) {
  // 257 samples 2 m apart reach 256 m from the origin, enough for the 200 m run.
  AddTerrain(257, 2.f, [](float, float) { return 0.f; });
  const TestVehicle vehicle = TestVehicle::Make(kind);
  EachStep::Do([&] { vehicle.Cruise(25); });
  ASSERT_TRUE(RunUntil([&] { return vehicle.Position().z > 200; }, 15));
  EXPECT_LT(std::abs(vehicle.Position().x), 0.5f);
}

TEST_P(VehicleTest, CrossesTerrainSeamsAtSpeedWithoutAKick) {
  AddSlope(5);
  const Quat slope = Euler(-5, 0, 0);
  // The heading of 20 degrees takes the wheels over the edges of the terrain's cells at a slant,
  // not all at once.
  const TestVehicle vehicle = TestVehicle::Make(kind, slope * Vec3{-20, 0, -55}, slope * Euler(0, 20, 0));
  vehicle.body->SetVelocity(vehicle.object->Forward() * 30.f);
  // Gravity along 5 degrees takes 0.86 m/s², so this just about holds the speed.
  vehicle.Drive(1);
  RunSeconds(1.5f);
  // Speed at right angles to the slope, which is zero on a smooth ride.
  const Peak kick([&] { return std::abs(glm::dot(vehicle.body->Velocity(), slope * kUp)); });
  // Damper force as a share of the load that the wheel carries at rest.
  const Peak jolt([&] { return std::abs(vehicle.wheels[0]->DamperForce()) / (kind.Weight() / 4); });
  RunSeconds(2);
  EXPECT_GT(vehicle.ForwardSpeed(), 29);
  EXPECT_LT(kick.value, 0.01f);
  EXPECT_LT(jolt.value, 0.03f);
}

TEST_P(VehicleTest, ClimbsAStepFromRest) {
  AddFloor();
  // `edge` is where the front tyres' foremost points are at the start, so the step touches them
  // and there is no run-up. For the car it is 1.35 + 0.4 = 1.75 m away and 0.24 m high.
  const float height = 0.6f * kind.radius, edge = kind.wheelbase / 2 + kind.radius;
  AddBlock({0, height / 2, edge + 20}, {10, height, 40});
  const TestVehicle vehicle = TestVehicle::Make(kind);
  // Full torque only below 1 m/s, so that it climbs by force and not by momentum.
  EachStep::Do([&] { vehicle.Drive(vehicle.ForwardSpeed() < 1 ? 9.f : 0.f); });
  const Peak launch([&] { return vehicle.body->Velocity().y; });
  // The rear wheels are half a wheelbase behind the origin, so by then they too are well past the
  // edge.
  ASSERT_TRUE(RunUntil([&] { return vehicle.Position().z > edge + kind.wheelbase; }, 10));
  EXPECT_NEAR(vehicle.Position().y, height + kind.RideHeight(), 0.03f);
  EXPECT_LT(launch.value, 1.5f);
}

TEST_P(VehicleTest, LandsADrop) {
  AddTerrain(33, 2.f, [](float, float) { return 0.f; });
  const TestVehicle vehicle = TestVehicle::Make(kind, {0, 5, 0});
  // With its springs fully pressed the origin is one radius above the ground, so a positive depth
  // means the wheels have sunk in. It lands at almost 10 m/s, which is 0.4 m in the longest step
  // and more than the springs' whole travel.
  const Peak depth([&] { return kind.radius - vehicle.Position().y; });
  const Peak rebound([&] { return vehicle.body->Velocity().y; });
  RunSeconds(4);
  EXPECT_LT(depth.value, 0.02f);
  EXPECT_LT(rebound.value, 1.5f);
  EXPECT_TRUE(Near(vehicle.Position(), {0, kind.RideHeight(), 0}, 0.05f));
  EXPECT_LT(vehicle.Tilt(), 0.5f);
}

TEST_P(VehicleTest, IsStoppedByAThinWall) {
  AddFloor();
  AddBlock({0, 3, 20}, {20, 6, 0.1f});
  const TestVehicle vehicle = TestVehicle::Make(kind);
  // At 40 m/s it moves 1.6 m in the longest step, sixteen times the wall's thickness, so a test of
  // places alone could miss the wall.
  vehicle.body->SetVelocity({0, 0, 40});
  const Peak farthest([&] { return vehicle.Position().z; });
  RunSeconds(3);
  // The nose is half a length ahead of the origin. The wall's near face is at 19.95, which leaves
  // about half a metre for the impact.
  EXPECT_LT(farthest.value, 20.5f - kind.Length() / 2);
  EXPECT_LT(vehicle.body->Speed(), 2);
}

TEST_P(VehicleTest, StaysCalmWhileAScriptOverwritesItsVelocity) {
  AddFloor();
  const TestVehicle vehicle = TestVehicle::Make(kind);
  vehicle.Drive(8);
  vehicle.Steer(5);
  EachStep::Do([&] {
    Vec3 local = vehicle.object->DirectionToLocal(vehicle.body->Velocity());
    // Only the forward part is replaced; the sideways and vertical parts stay as the physics left
    // them.
    local.z = 8;
    vehicle.body->SetVelocity(vehicle.object->DirectionToWorld(local));
  });
  RunSeconds(3);
  // Taken once the turn is steady; the wobble is measured from this rate, so a constant turn
  // counts as none.
  const float yawRate = vehicle.body->AngularVelocity().y;
  const Peak wobble([&] { return glm::distance(vehicle.body->AngularVelocity(), kUp * yawRate); });
  const Peak hop([&] { return std::abs(vehicle.Position().y - kind.RideHeight()); });
  RunSeconds(5);
  // Without a real turn the two limits below would prove little.
  EXPECT_GT(yawRate, 0.05f);
  EXPECT_LT(wobble.value, 0.02f);
  EXPECT_LT(hop.value, 0.03f);
}

TEST_P(VehicleTest, IsWinchedUpASlopeAtAWalk) {
  AddSlope(30);
  const Quat uphill = Euler(-30, 0, 0);
  const TestVehicle vehicle = TestVehicle::Make(kind, {}, uphill);
  Rope& rope = vehicle.object->Add<Rope>();
  rope.ends[0].anchor = vehicle.object->AddChild("Winch", {0, 0, kind.Length() / 2});
  rope.ends[1].anchor = NewObject("Tree");
  rope.ends[1].anchor->SetPosition(rope.ends[0].anchor->Position() + uphill * kForward * 10.f);
  rope.length = 5;
  // 5 m times 2 is the 10 m between winch and tree, so the rope starts just taut.
  rope.lengthMultiplier = 2;
  rope.stiffness = 0.5f;
  // Takes 0.5 m off the wanted length in each step and reaches zero after about 20, far faster
  // than a walk. The rope itself has to limit the speed.
  EachStep::Do([&] { rope.lengthMultiplier = std::max(rope.lengthMultiplier - 0.1f, 0.f); });
  const Peak speed([&] { return vehicle.body->Speed(); });
  RunSeconds(8);
  EXPECT_LE(speed.value, 2);
  EXPECT_TRUE(Near(rope.ends[0].anchor->Position(), rope.ends[1].anchor->Position(), 0.3f));
}

/// A vehicle with a trailer of its own mass, hitched as the game does it.
class TowingTest : public VehicleTest {
 protected:
  // Has to run before the first step: until then the car and the trailer stand in the same place
  // and there is no floor. The trailer moves before Connect, so the two anchors are exactly `gap`
  // apart when the joint is made.
  void Hitch(float gap) {
    AddFloor();
    trailer.object->SetPosition(car.Position() - kForward * (2 * reach + gap));
    joint.axis = kUp;
    joint.anchor = kForward * reach;
    joint.connectedAnchor = -kForward * reach;
    joint.linear[1] = Motion::kLimited;
    // As wide as the gap, so the joint is not strained at the start.
    joint.linearLimit = gap;
    joint.linearLimitSpring = {1e7f, 1e6f};
    joint.angular = {{{Motion::kLimited, -100, 100}, {Motion::kLimited, -20, 20}, {Motion::kLimited, -13, 13}}};
    joint.breakForce = joint.breakTorque = 5e6f;
    joint.Connect(car.body);
  }
  float Gap() const {
    // Reads connectedAnchor, which Hitch sets, so call Hitch first.
    return glm::distance(car.object->PointToWorld(*joint.connectedAnchor), trailer.object->PointToWorld(joint.anchor));
  }

  // The members below depend on this order: the joint is added to the trailer's object. For the
  // car, the reach is 3.1 / 2 + 0.8 = 2.35 m.
  const float reach = kind.Length() / 2 + 0.8f;
  const TestVehicle car = TestVehicle::Make(kind);
  const TestVehicle trailer = TestVehicle::Make<WheelCollider>(kind);
  SixAxisJoint& joint = trailer.object->Add<SixAxisJoint>();
};

INSTANTIATE_TEST_SUITE_P(Table, TowingTest, testing::Combine(testing::Values(kCar, kTruck), testing::ValuesIn(kSteps)),
                         NameOfRow);

TEST_P(TowingTest, HitchHoldsThroughASlalomAndInReverse) {
  // A tandem, as a trailer's axles are.
  for (SprungWheel* wheel : trailer.wheels) wheel->centre.z = -0.7f * wheel->Owner().LocalPosition().z;
  Hitch(0);
  // The script below holds this by reference, so changing it later puts the car into reverse.
  float speed = 10;
  EachStep::Do([&] {
    car.Cruise(speed);
    // The slalom swings 15 degrees to each side about every 4.2 seconds, then gives way to almost
    // straight steering before the car reverses.
    car.Steer(Time::Now() < 12 ? 15 * std::cos(Time::Now() * 1.5f) : 0.5f);
  });
  const Peak gap([&] { return Gap(); });
  const Peak swing([&] { return std::abs(joint.Angles().x); });
  RunSeconds(14);
  EXPECT_GT(car.ForwardSpeed(), 8);
  // Shows that the slalom really bent the hitch; on a straight line the gap would prove nothing.
  EXPECT_GT(swing.value, 8);
  speed = -3;
  RunSeconds(6);
  EXPECT_LT(car.ForwardSpeed(), -1);
  EXPECT_LT(gap.value, 0.03f);
  EXPECT_LT(trailer.Tilt(), 10);
}

TEST_P(TowingTest, HitchMadeApartClosesAtALimitedSpeed) {
  Hitch(1.5f);
  car.Brake();
  // Now the joint is 1.5 m beyond its limit and has to pull the trailer in. The car is braked, so
  // the trailer does most of the moving.
  joint.linearLimit = 0;
  const Peak speed([&] { return glm::distance(trailer.body->Velocity(), car.body->Velocity()); });
  RunSeconds(0.5f);
  // Still open after half a second: it must not snap shut.
  EXPECT_GT(Gap(), 0.4f);
  RunSeconds(1.5f);
  EXPECT_LT(Gap(), 0.01f);
  EXPECT_LT(speed.value, joint.closingSpeed * 1.1f);
}

TEST_P(TowingTest, TrailerFollowsATeleportWithoutForce) {
  Hitch(0);
  car.Drive(3);
  RunSeconds(2);
  car.Drive(0);
  car.body->SetVelocity({});
  car.object->SetPose({100, kind.RideHeight(), -50}, Euler(0, 90, 0));
  // Checked before any step runs, so setting the car's pose must itself have carried the trailer
  // along. After the quarter turn forward is +x, which puts the trailer 2 * reach lower in x.
  EXPECT_TRUE(Near(trailer.body->Position(), {100 - 2 * reach, kind.RideHeight(), -50}, 0.01f));
  EXPECT_EQ(trailer.body->Speed(), 0);
  const Peak force([&] { return glm::length(joint.Force()); });
  RunSeconds(1);
  EXPECT_LT(force.value, 0.02f * kind.Weight());
  EXPECT_LT(trailer.body->Speed(), 0.01f);
  EXPECT_LT(Gap(), 0.01f);
}

class HandCalculationTest : public PhysicsTest, public testing::WithParamInterface<VehicleKind> {
 protected:
  /// Checks what `measure` gives at each step against `expected`, and the three against each other.
  void ExpectAtEveryStep(float expected, const std::function<float(const TestVehicle&)>& measure) {
    std::vector<float> results;
    for (float step : kSteps) {
      Restart();
      Time::SetPhysicsStep(step);
      AddFloor();
      results.push_back(measure(TestVehicle::Make(GetParam())));
      EXPECT_NEAR(results.back(), expected, 0.1f * expected) << "at a step of " << step;
    }
    // Each result may be 10% off, so 3.7 and 4.3 would both pass for 4; this ratio also catches a
    // result that drifts with the step. It needs positive results.
    EXPECT_LT(std::ranges::max(results) / std::ranges::min(results), 1.05f);
  }
};

INSTANTIATE_TEST_SUITE_P(Table, HandCalculationTest, testing::Values(kCar, kTruck),
                         [](const auto& row) { return row.param.name; });

TEST_P(HandCalculationTest, Acceleration) {
  ExpectAtEveryStep(4, [&](const TestVehicle& vehicle) {
    vehicle.Drive(4);
    RunSeconds(4);
    return vehicle.ForwardSpeed() / 4;
  });
}

TEST_P(HandCalculationTest, BrakingDistance) {
  // Speed squared over twice the friction times g, with a friction of 1: 400 / 19.62 = 20.4 m,
  // covered in about 2 seconds. Each wheel's brake could hold the whole weight, so grip sets the
  // distance, not torque.
  ExpectAtEveryStep(20 * 20 / (2 * 9.81f), [&](const TestVehicle& vehicle) {
    vehicle.body->SetVelocity({0, 0, 20});
    vehicle.Brake();
    RunSeconds(4);
    return vehicle.Position().z;
  });
}

TEST_P(HandCalculationTest, TurningRadius) {
  // The front wheels' circle, 15.5 m for the car. At 6 m/s that takes about 2.3 m/s² sideways, far
  // below the grip, so the tyres hardly slip.
  ExpectAtEveryStep(GetParam().wheelbase / std::sin(10 * kDegToRad), [&](const TestVehicle& vehicle) {
    vehicle.Steer(10);
    EachStep::Do([&] { vehicle.Cruise(6); });
    RunSeconds(6);
    return vehicle.body->Speed() / vehicle.body->AngularVelocity().y;
  });
}

using WheelTest = PhysicsTest;

TEST_F(WheelTest, ColliderBesideAModelReportsItAndAddsNoForce) {
  const Collider& floor = AddFloor();
  const TestVehicle car = TestVehicle::Make(kCar);
  WheelCollider& twin = car.wheels[0]->Owner().Add<WheelCollider>();
  // Would stop the car if this wheel acted on it, and a second spring at one corner would tilt it.
  twin.brakeTorque = 1e5f;
  twin.visual = car.object->AddChild("Look");
  int hits = 0;
  car.wheels[0]->touched.Bind([&](const WheelHit& hit) { hits += hit.collider == &floor; });
  car.Drive(2);
  RunSeconds(1);
  car.Drive(0);
  RunSeconds(2);
  // One touch in each of the 150 steps of 0.02 s in 3 seconds.
  EXPECT_EQ(hits, 150);
  EXPECT_LT(car.Tilt(), 0.1f);
  EXPECT_NEAR(twin.Rpm() / 60 * 2 * kPi * kCar.radius, car.ForwardSpeed(), 0.02f);
  EXPECT_GT(car.ForwardSpeed(), 1.4f);
  EXPECT_NEAR(twin.GroundHit()->load, kCar.Weight() / 4, 100);
  EXPECT_NEAR(twin.visual->Position().y, kCar.radius, 0.002f);
}

TEST_F(WheelTest, RollsOverALogAndARock) {
  AddFloor();
  NewObject("Log").Add<CapsuleCollider>(0.15f, 6.f, Vec3{0, 0.1f, 4}, Axis3::kX);
  // Its peak is 0.25 m high at x = 0.85, half the car's track, right in the path of wheel 1. The
  // log's top is as high: 0.1 + 0.15.
  NewObject("Rock").Add<ConvexCollider>(
      std::vector<Vec3>{{0.4f, 0, 9.6f}, {1.3f, 0, 9.6f}, {0.4f, 0, 10.4f}, {1.3f, 0, 10.4f}, {0.85f, 0.25f, 10}});
  const TestVehicle car = TestVehicle::Make(kCar);
  EachStep::Do([&] { car.Cruise(2); });
  const Peak overLog([&] { return car.wheels[0]->HubPosition().y; });
  // Counts only from z = 7, when both axles are past the log, or the log's peak would hide the
  // rock's.
  const Peak overRock([&] { return car.Position().z > 7 ? car.wheels[1]->HubPosition().y : 0; });
  ASSERT_TRUE(RunUntil([&] { return car.Position().z > 14; }, 12));
  EXPECT_NEAR(overLog.value, kCar.radius + 0.25f, 0.03f);
  EXPECT_NEAR(overRock.value, kCar.radius + 0.25f, 0.06f);
}

TEST_F(WheelTest, PushesBackOnWhatItStandsOn) {
  // Without friction below the raft, only the car pushes it, so their momenta must cancel out.
  AddFloor().SetFriction(0);
  Body& raft = AddBlock({0, 0.25f, 0}, {6, 0.5f, 30}).Owner().Add<Body>(3000.f);
  const TestVehicle car = TestVehicle::Make(kCar, {0, 0.5f, 0});
  car.Drive(2);
  RunSeconds(2);
  EXPECT_GT(car.ForwardSpeed(), 3);
  EXPECT_NEAR(raft.Velocity().z * raft.Mass(), -car.body->Velocity().z * kCar.mass, 50);
}

TEST_F(WheelTest, SleepingCarFollowsARisingPadAndALargerRadius) {
  Object& pad = AddBlock({0, -0.5f, 0}, {10, 1, 10}).Owner();
  const TestVehicle car = TestVehicle::Make(kCar);
  ASSERT_TRUE(RunUntil([&] { return car.body->IsSleeping(); }, 3));
  // The pad scales about its centre at -0.5, so its top rises from 0 to 0.1. Nothing touches the
  // car's body, which has to wake by itself.
  pad.SetLocalScale({1, 1.2f, 1});
  RunSeconds(3);
  EXPECT_NEAR(car.Position().y, kCar.RideHeight() + 0.1f, 0.005f);
  for (SprungWheel* wheel : car.wheels) wheel->radius += 0.1f;
  RunSeconds(3);
  EXPECT_NEAR(car.Position().y, kCar.RideHeight() + 0.2f, 0.005f);
}

TEST_F(WheelTest, RoughDriveAmongCratesRepeatsExactly) {
  const auto drive = [&] {
    Restart();
    AddTerrain(65, 2.f, [](float x, float z) { return 0.3f * std::sin(x * 0.7f) * std::sin(z * 0.5f); });
    std::vector<Body*> bodies;
    for (int i = 0; i < 20; ++i) {
      // Five layers of four crates, across the car's path.
      const int column = i % 4, layer = i / 4;
      bodies.push_back(&AddCrate({float(column) - 1.5f, 1.f + float(layer), 15}, 20, 0.8f));
    }
    const TestVehicle car = TestVehicle::Make(kCar, {0, 0.3f, 0});
    car.Drive(3);
    RunSeconds(5);
    // Makes sure that the car got as far as the crates.
    EXPECT_GT(car.Position().z, 15);
    std::vector<Vec3> places{car.Position()};
    for (const Body* body : bodies) places.push_back(body->Position());
    return places;
  };
  // Compares every coordinate exactly, without a tolerance, so even a difference in the last bit
  // fails.
  EXPECT_EQ(drive(), drive());
}

}  // namespace
