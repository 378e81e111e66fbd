// The small helpers around a crane's loads, pulleys and markers, the keyboard test arm, and the scene's way to the
// crane truck's controls.
#include "game/machines/cranes/load_helpers.h"

#include "engine/input/input_feed.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/cranes/loader_crane.h"
#include "game/vehicles/framework/car_controller.h"
#include "machine_test.h"

using namespace engine;

namespace {

using LoadHelpers = MachineTest;

TEST_F(LoadHelpers, FollowersKeepToTheirMarkAndStayUpright) {
  Object& mark = NewObject("Mark");
  Object& hook = Build("Hook", [&](Object& root) {
    root.Add<PosSetter>().trans = mark;
    root.Add<UpRotation>();
  });
  // The mark is moved after the hook was built, so the position has to be followed while running
  // and not just copied at the start. The tilt on three axes makes sure the upright pose is
  // restored, not merely kept.
  mark.SetPosition({1, 2, 3});
  hook.SetAngles({30, 40, 50});
  RunFrames(1);
  EXPECT_TRUE(Near(hook.Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(hook.Up(), kUp));
}

TEST_F(LoadHelpers, APulleyDrawsItsBodyAfterItWithALag) {
  Object& load = Thing("Load", {0, 0, 0});
  Object& pulley = Build("Pulley", [&](Object& root) { root.Add<PulleyRB>().rb = load.Get<Body>(); });
  // One frame runs first, so that the pulley's jump to 10 comes after it has started.
  RunFrames(1);
  pulley.SetPosition({0, 10, 0});
  RunSeconds(0.1f);
  const float early = load.Position().y;
  EXPECT_GT(early, 0.f);
  // After 0.1 s the load has to be moving but still below 2 of the 10 m: a body set straight to
  // the pulley's place would fail here, and one that never caught up would fail after the five
  // seconds.
  EXPECT_LT(early, 2.f);
  RunSeconds(5);
  EXPECT_NEAR(load.Position().y, 10.f, 0.1f);
}

TEST_F(LoadHelpers, ACopiedVelocityIsReachedGraduallyAndScaled) {
  Object& leader = Thing("Leader", {0, 0, 0});
  Object& follower = Thing("Follower", {0, 0, 20});
  Build("Copier", [&](Object& root) {
    auto& copier = root.Add<VelocityCopier>();
    copier.from = leader.Get<Body>();
    copier.fromTo = follower.Get<Body>();
    // A weight of 0.5 makes the goal half the leader's speed: 4 becomes 2. After 0.1 s the
    // follower may have reached no more than 1, so the speed cannot be copied in one go.
    copier.copiedWeight = 0.5f;
  });
  leader.Get<Body>()->SetVelocity({4, 0, 0});
  RunSeconds(0.1f);
  const float early = follower.Get<Body>()->Velocity().x;
  EXPECT_GT(early, 0.1f);
  EXPECT_LT(early, 1.f);
  RunSeconds(4);
  EXPECT_NEAR(follower.Get<Body>()->Velocity().x, 2.f, 0.05f);
}

/// A heap that was seen asleep looks every 60th frame, one that was seen awake every 10th.
TEST_F(LoadHelpers, AHeapIsClampedOnItsFramesAndPutToSleepWhenSlow) {
  // The fast body keeps the heap awake while the slow one, at 0.1, lies under the sleep threshold
  // of 0.2. Both are checked in the same look at frame 60.
  Object& fast = Thing("Fast", {0, 0, 0});
  Object& slow = Thing("Slow", {5, 0, 0});
  Ref<VelocityClamperManyObject> clamper;
  Build("Heap", [&](Object& root) {
    clamper = root.Add<VelocityClamperManyObject>();
    clamper->rigids = {fast.Get<Body>(), slow.Get<Body>()};
    clamper->clampeLinearFactor = 1.f;
    clamper->clampeAngularFactor = 0.5f;
    clamper->sleepThreesold = 0.2f;
  });
  // Runs up to an absolute frame number, because the clamper's looks fall on multiples of 60 or
  // 10. If that frame has already passed it does nothing, so the setup must take fewer than 59
  // frames.
  const auto runTo = [&](int frame) {
    while (Time::Frame() < frame) RunFrames(1);
  };
  runTo(59);
  fast.Get<Body>()->SetVelocity({6, -3, 0});
  slow.Get<Body>()->SetVelocity({0.1f, 0, 0});
  runTo(60);
  // Each axis is clamped on its own and keeps its sign: 6, -3 becomes 1, -1. Scaling the whole
  // vector to length 1 would give about 0.89, -0.45 instead.
  EXPECT_TRUE(Near(fast.Get<Body>()->Velocity(), {1, -1, 0}, 0.01f));
  EXPECT_TRUE(slow.Get<Body>()->IsSleeping());

  fast.Get<Body>()->SetVelocity({6, 0, 0});
  // The heap was seen awake at frame 60, so its next look is at 70. Frame 69 must still show the
  // full speed of 6.
  runTo(69);
  EXPECT_NEAR(fast.Get<Body>()->Velocity().x, 6.f, 0.01f);
  runTo(70);
  EXPECT_NEAR(fast.Get<Body>()->Velocity().x, 1.f, 0.01f);
}

TEST_F(LoadHelpers, TheItemCounterAnnouncesTheLastNeededAndEveryOneAfter) {
  auto& counter = NewObject("Counter").Add<GetPoint>();
  counter.requiredCount = 2;
  int finished = 0;
  counter.RequirementFinishedEvent.Bind([&] { ++finished; });
  counter.GetItem();
  EXPECT_EQ(finished, 0);
  counter.GetItem();
  counter.GetItem();
  // Two are needed, so the second and third items each raise the event, while the count itself
  // runs on past the requirement to 3.
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(counter.currentItemCount, 3);
}

TEST_F(LoadHelpers, MaterialsSwapOnAllChangersOrOnTheOneATriggerMet) {
  const auto first = std::make_shared<Material>(), second = std::make_shared<Material>();
  // Both changers share the same two materials, so the checks can compare pointers to see which
  // one a renderer uses.
  const auto changer = [&](const std::string& name) -> MaterialChanger& {
    Object& object = NewObject(name);
    object.Add<MeshRenderer>();
    MaterialChanger& changer = object.Add<MaterialChanger>();
    changer.FirstMaterial = first;
    changer.SecondMaterial = second;
    return changer;
  };
  MaterialChanger& left = changer("Left");
  MaterialChanger& right = changer("Right");
  auto& manager = NewObject("Manager").Add<MaterialChangeManager>();
  manager.changers = {left, right};
  // Passing false puts the second material on both changers.
  manager.ChangeMaterials(false);
  EXPECT_EQ(left.Owner().Get<MeshRenderer>()->material, second);
  EXPECT_EQ(right.Owner().Get<MeshRenderer>()->material, second);

  auto& sender = NewObject("Relay").Add<ObjectSender>();
  // The sender carries the object a trigger met, and the manager finds the changer to act on
  // through it. Right goes back to the first material while left keeps the second.
  sender.other = right.Owner();
  manager.ChangeMaterial(sender);
  EXPECT_EQ(left.Owner().Get<MeshRenderer>()->material, second);
  EXPECT_EQ(right.Owner().Get<MeshRenderer>()->material, first);
}

TEST_F(LoadHelpers, TheTestArmSlidesByKeyWithinItsSegmentsLimits) {
  Ref<Object> segment;
  Build("Arm", [&](Object& root) {
    segment = root.AddChild("Segment");
    // The two numbers are the segment's lowest and highest position along z.
    root.Add<Crane_Arm>().craneArm = {{segment, 0.f, 1.5f}};
  });
  InputFeed::Get().SetKey(Key::kW, true);
  RunSeconds(1);
  EXPECT_NEAR(segment->LocalPosition().z, 1.f, 0.05f);
  // The arm slides at about 1 m a second, so a second more would bring it to 2; the limit holds it
  // at 1.5.
  RunSeconds(1);
  EXPECT_NEAR(segment->LocalPosition().z, 1.5f, 1e-4f);
  InputFeed::Get().SetKey(Key::kW, false);
  // With no key down the segment stays where it is instead of sliding back.
  RunSeconds(1);
  EXPECT_NEAR(segment->LocalPosition().z, 1.5f, 1e-4f);
  InputFeed::Get().SetKey(Key::kS, true);
  // The way back from 1.5 takes half of these three seconds, and the rest press the arm against
  // its lower limit of 0.
  RunSeconds(3);
  EXPECT_NEAR(segment->LocalPosition().z, 0.f, 1e-4f);
}

TEST_F(LoadHelpers, TheSceneKnowsTheCraneTruckThePlayerSitsIn) {
  Ref<CraneTruckController> crane;
  Object& truck = Build("Truck", [&](Object& root) {
    root.Add<Body>().SetKinematic(true);
    root.Add<Qz::CarController>().overrideUpdates = true;
    crane = root.Add<CraneTruckController>();
  });
  Object& car = Build("Car", [&](Object& root) {
    root.Add<Body>().SetKinematic(true);
    root.Add<Qz::CarController>().overrideUpdates = true;
  });
  auto& scene = NewObject("SceneVehicles").Add<KOV_SceneVehicles>();
  // The scene's vehicles must be reachable through the static instance before any car is entered.
  EXPECT_EQ(KOV_SceneVehicles::instance.Get(), &scene);
  Common::OnArabaEnterExit.Raise(truck.Get<Qz::CarController>());
  EXPECT_EQ(scene.craneTruckController, crane);
  // Entering a car without a crane has to clear the remembered controller, or the controls would
  // go on working the truck that was left.
  Common::OnArabaEnterExit.Raise(car.Get<Qz::CarController>());
  EXPECT_FALSE(scene.craneTruckController);
  // A null car is a valid argument of this event and must leave no crane behind.
  Common::OnArabaEnterExit.Raise(nullptr);
  EXPECT_FALSE(scene.craneTruckController);
}

}  // namespace
