// The small parts of a car's rig that copy a wheel or another object, and the two centre-of-mass setters.
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/scene/template.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/facade/rig/axles.h"
#include "game/vehicles/facade/rig/centre_of_mass.h"
#include "game/vehicles/facade/rig/followers.h"
#include "game/vehicles/framework/look_at_transform.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A body held in place, without gravity, so that a wheel below it hangs at the end of its travel.
class RigParts : public EngineTest {
 protected:
  RigParts() {
    Physics::SetGravity({});
    chassis.Add<Body>(500.f).SetKinematic(true);
  }

  /// A wheel of the chassis at `position`, with its visible part beside it.
  WheelCollider& Corner(const std::string& name, Vec3 position) {
    Object& corner = chassis.AddChild(name, position);
    return corner.Add<WheelCollider>();
  }

  /// Runs frames until the last one run has a number that is a multiple of `n`.
  void RunThroughMultipleOf(int n) {
    // At least one frame is run, even if the current number is already a multiple: with n = 5, a
    // call at frame 10 ends at frame 15.
    do RunFrames(1);
    while (Time::Frame() % n != 0);
  }

  // Member initialisers run before the constructor's body, so the chassis exists when the body is
  // added to it.
  Object& chassis = NewObject("Chassis");
};

TEST_F(RigParts, StepFollowersCopyAfterEachStepAndRestWhileDisabled) {
  Object& target = NewObject("Target");
  WheelCollider& wheel = Corner("Wheel", {1, 0, 0});
  Object& hub = Build("Hub", [&](Object& root) { root.Add<SetPosByTarget>().Target = target; });
  Object& knuckle = chassis.AddChild("Knuckle", {}, {10, 20, 0});
  Build("", [&](Object&) { knuckle.Add<SetRotBySteerAngle>().wheelCollider = wheel; });

  target.SetPosition({3, 4, 5});
  wheel.steerAngle = 25.f;
  RunFrames(2);
  EXPECT_TRUE(Near(hub.Position(), {3, 4, 5}));
  // The steer angle goes into the local z alone; the knuckle's own 10 and 20 degrees about x and y
  // must survive.
  EXPECT_TRUE(Near(knuckle.LocalAngles(), {10, 20, 25}, 0.01f));

  // While inactive the hub keeps its last place. Once active again it goes to where the target is
  // now.
  hub.SetActive(false);
  target.SetPosition({-1, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(Near(hub.Position(), {3, 4, 5}));
  hub.SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(Near(hub.Position(), {-1, 0, 0}));
}

TEST_F(RigParts, TheYawFollowerTakesTheShortWayRound) {
  Object& follower = NewObject("Follower");
  follower.SetAngles({5, 0, 0});
  Object& leader = Build("Leader", [&](Object& root) { root.Add<YRotationSetter>().m_transform = follower; });
  leader.SetAngles({0, 350, 0});
  RunFrames(1);
  // The follower closes 2 × delta of the remaining angle in a frame. From 0 to 350 the short way
  // is -10 degrees, so with a delta of 1/60 s the first frame ends at about 359.67, not at 11.67.
  const float share = 2.f * Time::Delta();
  EXPECT_NEAR(follower.Angles().y, 360.f - 10.f * share, 0.01f);
  EXPECT_NEAR(follower.Angles().x, 5.f, 0.01f);
  RunSeconds(5);
  EXPECT_NEAR(DeltaAngle(follower.Angles().y, 350.f), 0.f, 0.01f);
}

TEST_F(RigParts, ADistantWheelTurnsOnlyEveryFifthFrameAndStaysWhereItIs) {
  WheelCollider& wheel = Corner("Wheel", {1, 0, 0});
  Object& view = NewObject("View");
  view.SetPosition({7, 7, 7});
  Build("Rotator", [&](Object& root) {
    auto& rotator = root.Add<WheelRotator>();
    rotator.wheelCollider = wheel;
    rotator.Wheel = view;
  });
  // Ending on a multiple of five puts the next update exactly five frames ahead: four frames must
  // leave the view as it was and the fifth must turn it.
  RunThroughMultipleOf(5);
  wheel.steerAngle = 30.f;
  RunFrames(4);
  EXPECT_NEAR(ToEuler(view.Rotation()).y, 0.f, 0.01f);
  RunFrames(1);
  EXPECT_NEAR(ToEuler(view.Rotation()).y, 30.f, 0.01f);
  EXPECT_TRUE(Near(view.Position(), {7, 7, 7}));
}

// The wheels take turns, one a frame, from index 1: the first frame poses wheel 1, the next three
// pose 2, 3 and 4, and the fifth wraps round to 0.
TEST_F(RigParts, ATrailerPosesOneOfItsFiveWheelsAFrameStartingWithTheSecond) {
  std::vector<Ref<Object>> views;
  auto& trailer = chassis.Add<KOV_TrailerController>();
  Build("", [&](Object&) {
    for (int i = 0; i < 5; ++i) {
      trailer.wheelColliders.push_back(Corner("Wheel", {float(i), 0, 0}));
      views.push_back(NewObject("View"));
      trailer.wheelViews.push_back(views.back());
    }
  });
  // Writes one mark for each wheel, '1' where the view sits on its hub. The views start at the
  // origin, and wheel 0 hangs below that point, so even its view is not counted before it has been
  // posed.
  const auto posed = [&] {
    std::string marks;
    for (int i = 0; i < 5; ++i)
      marks += glm::distance(views[i]->Position(), trailer.wheelColliders[i]->HubPosition()) < 1e-3f ? '1' : '0';
    return marks;
  };
  RunFrames(1);
  EXPECT_EQ(posed(), "01000");
  RunFrames(3);
  EXPECT_EQ(posed(), "01111");
  RunFrames(1);
  EXPECT_EQ(posed(), "11111");

  auto& short_ = NewObject("Short").Add<KOV_TrailerController>();
  // Three views but two colliders: the turn that falls to the third view must pass without reading
  // a collider that is not there, and leave that view at the origin.
  short_.wheelViews = {NewObject("A"), NewObject("B"), NewObject("C")};
  short_.wheelColliders = {trailer.wheelColliders[0], trailer.wheelColliders[1]};
  RunFrames(4);
  EXPECT_TRUE(Near(short_.wheelViews[1]->Position(), trailer.wheelColliders[1]->HubPosition()));
  EXPECT_TRUE(Near(short_.wheelViews[2]->Position(), {}));
}

TEST_F(RigParts, PosRotSettlesOnItsTargetThenRidesWithTheHub) {
  Object& target = NewObject("Target");
  target.SetPosition({0, 2, 0});
  Object& wheelObject = chassis.AddChild("Wheel", {1, 0, 0});
  wheelObject.Add<WheelCollider>();
  Ref<VHX_WheelCollider> vhx = wheelObject.Add<VHX_WheelCollider>();
  Object& arm = chassis.AddChild("Arm", {}, {0, 0, 15});
  Build("", [&](Object&) {
    auto& follower = arm.Add<PosRot>();
    follower.tr = target;
    follower.wheelcollider = vhx;
    follower.Vec = {0, 0.5f, 0};
  });
  // The follower changes over in time: after 20 frames it still sits on the target, and by frame
  // 30 it must sit on the hub plus its offset, 0.5 higher.
  RunFrames(20);
  EXPECT_TRUE(Near(arm.Position(), {0, 2, 0}));
  RunFrames(10);
  EXPECT_TRUE(Near(arm.Position(), vhx->wheelCollider()->HubPosition() + Vec3{0, 0.5f, 0}));
  EXPECT_NEAR(arm.LocalAngles().z, 15.f, 0.01f);
}

TEST_F(RigParts, ASuspensionArmReadsItsHub) {
  WheelCollider& wheel = Corner("Wheel", {1, 0, 0});
  wheel.centre = {0, 0.2f, 0};
  Object& arm = chassis.AddChild("Arm");
  Ref<VHX_SuspensionArm> suspension;
  Build("", [&](Object&) { (suspension = arm.Add<VHX_SuspensionArm>())->wheelcollider = wheel; });
  RunFrames(2);
  EXPECT_TRUE(Near(suspension->GetSuspension(), wheel.HubPosition()));
  // The height is taken in the wheel's own frame, where a hanging hub is below zero. The expected
  // distance is that height plus 0.1, so a hub at -0.3 would give -0.2.
  const float hubHeight = wheel.Owner().PointToLocal(wheel.HubPosition()).y;
  EXPECT_NEAR(suspension->GetSuspensionDistance(), hubHeight + 0.1f, 1e-4f);
  EXPECT_LT(hubHeight, 0.f);
  EXPECT_TRUE(Near(arm.Position(), chassis.Position()));
}

TEST_F(RigParts, PairedBonesFaceEachOtherInTheirFrames) {
  Object& upper = NewObject("Upper");
  Object& lower = NewObject("Lower");
  lower.SetPosition({0, -1, 1});
  auto& pair = chassis.Add<LookFriend>();
  pair.Transes = {{upper, lower}};
  // The pair is turned on frames whose number is a multiple of three. Starting from such a frame,
  // two more must change nothing after the lower bone moves, and the third must turn the upper one
  // to it.
  RunThroughMultipleOf(3);
  EXPECT_TRUE(Near(upper.Forward(), Normalized(Vec3{0, -1, 1})));
  EXPECT_TRUE(Near(lower.Forward(), Normalized(Vec3{0, 1, -1})));
  lower.SetPosition({1, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(Near(upper.Forward(), Normalized(Vec3{0, -1, 1})));
  RunFrames(1);
  EXPECT_TRUE(Near(upper.Forward(), {1, 0, 0}));
}

TEST_F(RigParts, APartLooksAtItsTargetInItsParentsAxesWithItsOffsets) {
  // With the chassis turned by 90 degrees, world +z is -x in its axes, so the look there is a yaw
  // of -90 and the two turns cancel. The roll offset of 90 then lays the shaft's up side onto
  // world -x.
  chassis.SetAngles({0, 90, 0});
  Object& target = NewObject("Target");
  target.SetPosition({0, 0, 5});
  Object& shaft = Build("Shaft", [&](Object& root) {
    auto& look = root.Add<Qz::LookAtTransform>();
    look.TargetTransform = target;
    look.RotationOffset = {0, 0, 90};
  });
  shaft.SetParent(&chassis);
  RunFrames(2);
  EXPECT_TRUE(Near(shaft.Forward(), {0, 0, 1}));
  EXPECT_TRUE(Near(shaft.Up(), Vec3{-1, 0, 0}));
}

TEST_F(RigParts, TheCentreOfMassIsSetOnceOrFollowsItsMarker) {
  Ref<Object> marker, follower;
  Object& car = Build("Car", [&](Object& root) {
    auto& body = root.Add<Body>(800.f);
    auto& once = root.Add<CenterOfMassSetter>();
    once.rb = body;
    once.COM = marker = root.AddChild("COM", {0, -0.4f, 0.2f});
  });
  Body& body = *car.Get<Body>();
  EXPECT_TRUE(Near(body.CentreOfMass(), {0, -0.4f, 0.2f}));
  RunFrames(2);
  // The setter removes itself once it has done its work, which is why moving the marker afterwards
  // must leave the centre of mass where it was.
  EXPECT_FALSE(car.Get<CenterOfMassSetter>());
  marker->SetLocalPosition({});
  RunFrames(1);
  EXPECT_TRUE(Near(body.CentreOfMass(), {0, -0.4f, 0.2f}));

  follower = Build("Follower", [&](Object& root) { root.Add<COM_Setter>().RB = body; });
  // This setter stays and reads its own place in the car's frame, so it has to be a child of the
  // car, and each later move must show after one frame.
  follower->SetParent(&car, Keep::kLocalPose);
  follower->SetLocalPosition({0, 0.1f, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(body.CentreOfMass(), {0, 0.1f, 0}));
  follower->SetLocalPosition({0, -0.6f, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(body.CentreOfMass(), {0, -0.6f, 0}));
}

TEST_F(RigParts, AGroundWithoutAPresetGetsTheDefaultFriction) {
  auto& wheels = NewObject("Wheels").Add<WheelProperties>();
  // Mud is listed twice to fix the rule for duplicates: the first entry wins, so 0.5 is returned
  // and not 0.1. Sand is in no entry and falls back to the default of 0.9.
  wheels.FrictionPresets = {{Qz::GroundType::Mud, 0.5f, 0.6f}, {Qz::GroundType::Mud, 0.1f, 0.1f}};
  wheels.DefaultFriction.ForwardFriction = 0.9f;
  EXPECT_EQ(wheels.GetFriction(Qz::GroundType::Mud).ForwardFriction, 0.5f);
  EXPECT_EQ(wheels.GetFriction(Qz::GroundType::Sand).ForwardFriction, 0.9f);
}

}  // namespace
