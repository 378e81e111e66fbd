/*
 * Puts joints and ropes under loads whose outcome can be worked out by hand, runs the simulation
 * for some seconds and compares angle, force or position with that result. The joint tests set a
 * joint's fields and then call Connect, with another body or with null to hold to a fixed place.
 * The rope tests share a 4 m rope that starts at an object in the origin, and each ties the ends
 * it needs.
 */
#include "engine/physics/joint.h"

#include "engine/physics/rope.h"
#include "physics_test.h"

using namespace engine;

namespace {

using JointTest = PhysicsTest;

TEST_F(JointTest, HingeStopsAtItsLimitAndItsSpringFindsTheTarget) {
  Body& door = AddCrate({0.5f, 0, 0}, 10);
  HingeJoint& hinge = door.Owner().Add<HingeJoint>();
  // This puts the hinge at the world's origin, so the door's centre circles it at half a metre.
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = kUp;
  hinge.useLimits = true;
  hinge.maxAngle = 60;
  hinge.Connect(nullptr);
  door.SetAngularVelocity({0, 8, 0});
  RunSeconds(2);
  EXPECT_NEAR(hinge.Angle(), 60, 1);
  EXPECT_TRUE(Near(door.Position(), AngleAxis(60, kUp) * Vec3{0.5f, 0, 0}, 0.01f));
  hinge.useSpring = true;
  hinge.spring = {100, 30, 20};
  RunSeconds(3);
  EXPECT_NEAR(hinge.Angle(), 20, 1);
}

TEST_F(JointTest, BreaksOnlyAboveItsBreakForceAndSaysSoOnce) {
  Body& load = AddCrate({}, 100);
  const Ref<FixedJoint> joint = load.Owner().Add<FixedJoint>();
  int breaks = 0;
  // 100 kg pull with 981 N and hold; the later 120 kg pull with 1177 N and break it.
  joint->breakForce = 1100;
  joint->broke.Bind([&] { ++breaks; });
  joint->Connect(nullptr);
  RunSeconds(2);
  EXPECT_TRUE(Near(joint->Force(), {0, 981, 0}, 5));
  EXPECT_TRUE(Near(load.Position(), {}));
  load.SetMass(120);
  RunSeconds(1);
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(joint);
  EXPECT_LT(load.Position().y, -4);
}

TEST_F(JointTest, ConnectedBodyFeelsItsShareAndDoesNotCollide) {
  for (float share : {0.f, 1.f}) {
    Restart();
    // The crates are 1 m wide and half a metre apart, so they overlap and would push each other
    // away if they collided.
    Body &carrier = AddCrate({}).SetUsesGravity(false), &part = AddCrate({0, -0.5f, 0});
    FixedJoint& joint = part.Owner().Add<FixedJoint>();
    joint.connectedMassScale = share;
    joint.Connect(&carrier);
    RunSeconds(1);
    // Gravity pulls one of two equal masses: at a share of 1 both fall at g / 2, at 0 the carrier
    // feels nothing.
    EXPECT_NEAR(carrier.Velocity().y, -9.81f / 2 * share, 0.1f);
    EXPECT_TRUE(Near(part.Position() - carrier.Position(), {0, -0.5f, 0}, 0.005f));
    carrier.Owner().Destroy();
    RunSeconds(1);
    EXPECT_LT(part.Velocity().y, -9);
  }
}

class RopeTest : public PhysicsTest {
 protected:
  RopeTest() {
    rope.ends[0].anchor = rope.Owner();
    rope.length = 4;
  }

  Rope& rope = NewObject("Jib").Add<Rope>();
};

TEST_F(RopeTest, HangingLoadComesToRestAtEveryStep) {
  for (float step : {0.002f, 0.02f, 0.04f}) {
    Time::SetPhysicsStep(step);
    Body& load = AddCrate({2, -3, 0}, 500);
    rope.ends[1].anchor = load.Owner().AddChild("Eye", {0, 0.5f, 0});
    ASSERT_TRUE(RunUntil([&] { return load.IsSleeping(); }, 20)) << step;
    EXPECT_TRUE(Near(load.Position(), {0, -4.5f, 0}, 0.03f));
    EXPECT_NEAR(rope.Tension(), 500 * 9.81f, 50);
    load.Owner().Destroy();
  }
}

TEST_F(RopeTest, PullsBothWaysNeverPushesAndLetsGoOfADestroyedEnd) {
  Body &first = AddCrate({}).SetUsesGravity(false), &second = AddCrate({3, 0, 0}).SetUsesGravity(false);
  rope.ends = {RopeEnd{.body = first}, RopeEnd{.body = second}};
  second.SetVelocity({2, 0, 0});
  // By now they are 3 + 2 * 0.4 = 3.8 m apart, so the rope is still slack.
  RunSeconds(0.4f);
  EXPECT_EQ(first.Speed(), 0);
  RunSeconds(1);
  // Once taut, it shares the momentum between equal masses: 2 m/s becomes 1 m/s each, without a
  // rebound.
  EXPECT_TRUE(Near(first.Velocity(), {1, 0, 0}, 0.05f));
  EXPECT_TRUE(Near(second.Velocity(), {1, 0, 0}, 0.05f));
  second.Owner().Destroy();
  first.SetVelocity({-5, 0, 0});
  RunSeconds(2);
  EXPECT_TRUE(Near(first.Velocity(), {-5, 0, 0}, 0.1f));
  EXPECT_NEAR(rope.Particles().back().y, -4, 1.5f);
}

TEST_F(RopeTest, RetiedWhileItHoldsALoadItDropsThatOneAndDrawsTheNext) {
  Body& first = AddCrate({0, -4.5f, 0}, 500);
  rope.ends[1].anchor = first.Owner().AddChild("Eye", {0, 0.5f, 0});
  ASSERT_TRUE(RunUntil([&] { return first.IsSleeping(); }, 10));
  Body& second = AddCrate({6, -4.5f, 0}, 500).SetUsesGravity(false);
  rope.ends[1].anchor = second.Owner().AddChild("Eye", {0, 0.5f, 0});
  // About 7.2 m, far more than the rope's length, so it has to reel the load in.
  const float before = glm::distance(second.Position(), rope.Owner().Position());
  RunSeconds(1);
  EXPECT_LT(first.Position().y, -9);
  EXPECT_GT(first.Velocity().y, -9.81f * 1.05f);
  const float drawn = before - glm::distance(second.Position(), rope.Owner().Position());
  EXPECT_GT(drawn, 0.5f);
  EXPECT_LT(drawn, rope.reelSpeed * 1.1f);
}

TEST_F(RopeTest, SleepingLoadFollowsAJibThatCreeps) {
  Body& load = AddCrate({0, -4, 0}, 500);
  rope.ends[1].body = load;
  ASSERT_TRUE(RunUntil([&] { return load.IsSleeping(); }, 5));
  EachStep::Do([&] { rope.Owner().SetPosition(rope.Owner().Position() + kUp * 1e-4f); });
  // 500 steps of 0.1 mm lift the jib by 0.05 m, too little in any one step to be seen as a jolt.
  RunSeconds(10);
  EXPECT_NEAR(load.Position().y, -3.95f, 0.005f);
}

TEST_F(RopeTest, ChainSagsWhenSlackLiesOnTheGroundAndIsStraightWhenTaut) {
  rope.ends[1].anchor = rope.Owner().AddChild("Far", {3, 0, 0});
  rope.particleCount = 15;
  RunSeconds(3);
  // The middle of 15 particles; a 4 m chain between ends 3 m apart sags by 1.18 m.
  EXPECT_TRUE(Near(rope.Particles()[7], {1.5f, -1.18f, 0}, 0.15f));
  AddBlock({0, -1.3f, 0}, {20, 1, 20});
  rope.groundLayers = kAllLayers;
  RunSeconds(1);
  EXPECT_NEAR(rope.Particles()[7].y, -0.8f + rope.thickness / 2, 0.01f);
  // 2 m of rope across 3 m is taut.
  rope.lengthMultiplier = 0.5f;
  RunFrames(1);
  rope.ends[1].anchor->SetPosition({0, 0, 6});
  // No step runs after the move, so the particles must follow the anchor when they are read.
  EXPECT_TRUE(Near(rope.Particles()[7], {0, 0, 3}));
}

}  // namespace
