/*
 * Tries the winch, the carry rope, the attach buttons and the crane points on one small scene. The
 * fixture builds camera, manager, car and rig, seats the player and initialises the winch before a
 * test body starts. Tests then throw, attach or press, let frames run, and read the outcome from
 * rope ends, button pictures, tags and kinematic flags. Several checks run no frames between two
 * calls on purpose, to catch a state that has not settled.
 */
#include "engine/input/input_feed.h"
#include "engine/physics/rope.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/carry_rope.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/ropes/stuck_car.h"
#include "game/machines/tags.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "machine_test.h"

using namespace engine;

namespace {

// Ties end 0 to the rope's own object and leaves end 1 for the caller or the attaching code. The
// rope sits on a child of its own, so one parent can carry several.
Rope& AddRope(Object& parent) {
  Object& object = parent.AddChild("Rope");
  Rope& rope = object.Add<Rope>();
  rope.ends[0].anchor = object;
  return rope;
}

/// The player sits in a car without wheels at the origin. It has a winch, a carry rope and a detector that reaches 20
/// m.
struct Ropes : MachineTest {
  Ropes() {
    Build("Camera", [](Object& root) { root.SetTag(kMainCameraTag).Add<Camera>().Owner().SetPosition({0, 3, 0}); });
    Build("Manager", [&](Object& root) { AddManager(root); });
    Build("Car", [&](Object& root) {
      root.Add<Body>(1000.f).SetKinematic(true);
      car = root.Add<Qz::CarController>();
      car->overrideUpdates = true;
      auto& facade = root.Add<Qz::KOV_CarController>();
      facade.Car = car;
      facade.UseCarryRope = true;
      facade.CarryRope = root.Add<KOV_CarryRope>();
      // The connector shares its object with the rope it steers, which is how Hooked() finds that
      // rope again from carryEnd.
      facade.CarryRope->attachRBToCraneHook = carryEnd = AddRope(root).Owner().Add<AttachRBToCraneHook>();
      Object& detector = root.AddChild("Detector");
      detector.Add<Body>().SetKinematic(true);
      // AddTrigger hands back the object it was given, so it is the Marker that is switched off
      // here, while the detector above it stays active.
      AddTrigger(detector.AddChild("Marker"), 20.f).SetActive(false);
      detector.Add<AttachPointDetector>();
      AddWinch(root.AddChild("Winch"));
    });
    Build("Rig", [&](Object& root) {
      rig = root.Add<Qz::PlayerController>();
      input = root.AddChild("Input").Add<Qz::CarControllerInput>();
      rig->InitializeObjects = {input};
    });
    rig->EnterInCar(car);
    winch->Initialize();
    RunFrames(2);
  }

  void AddManager(Object& root) {
    manager = root.Add<RigidAttachManager>();
    manager->SpawnParent = root;
    for (int i = 0; i < 3; ++i) {
      Object& button = AddWidget(root, "Button").Owner();
      // The order of the children matters: ShownButtons() looks at child 1, the Release picture,
      // to tell a button that lets go from one that hooks.
      button.AddChild("Hook");
      button.AddChild("Release");
      manager->_points.emplace_back(button.Add<Button>());
    }
  }

  void AddWinch(Object& object) {
    winch = object.Add<KOV_CarVinch>();
    object.AddChild("Projector");
    winch->ropeParent = object.AddChild("RopeParent");
    winch->target = winch->ropeParent->AddChild("Hook", {0, 0, 0.5f});
    winch->target->AddChild("Look");
    winch->rope = AddRope(*winch->ropeParent);
    winch->rope->ends[1].anchor = winch->target;
    winch->TowedCarRope = AddRope(object);
    winch->OtherRigidRope = AddRope(object);
    winch->throwSound = winch->hookSound = winch->pullSound = object.Add<SoundSource>();
    winch->mask = kAllLayers;
  }

  /// Taps the middle of the screen, where a wall stands that far ahead.
  bool ThrowAtWall(float metres) {
    // The wall is built by the first throw and only moved by later ones. It is 1 m thick, so its
    // centre goes half a metre further than its face: for 9.5 the centre is at 10 and the near
    // face at 9.5.
    if (!wall) wall = Build("Wall", [](Object& root) { root.Add<BoxCollider>(Vec3{20, 20, 1}); });
    wall->SetPosition({0, 0, metres + 0.5f});
    InputFeed::Get().MoveMouse({640, 360});
    RunFrames(1);
    return winch->AttachTheVinch();
  }

  // Returns the point, not the crate. The loose body is on the crate above it, so tests reach it
  // with GetAbove<Body>().
  Object& LoadWithPoint(float x) {
    return Thing("Crate", {x, 0, 0},
                 [](Object& crate) {
                   AddTrigger(crate.AddChild("Point").SetTag(tag::kFreePoint), 0.1f).Add<AttachPoint>();
                 })
        .Child(0);
  }

  void Search(bool on) {
    RigidAttachManager::OnActiveSearch.Raise(on);
    RunFrames(4);
  }
  // Raises the click directly, whatever the button shows. The index is the button's place in the
  // row; which point it serves changes as offers come and go.
  void Press(size_t button) { manager->_points[button]->clicked.Raise(); }
  // One character for each button, in row order: '-' is hidden, 'o' is shown with its Release
  // picture off, 'x' is shown with it on. Two free offers and a hidden third button would read
  // "oo-".
  std::string ShownButtons() const {
    std::string shown;
    for (const Button* button : manager->_points) {
      shown += !button->Owner().IsActive() ? '-' : button->Owner().Child(1).IsActive() ? 'x' : 'o';
    }
    return shown;
  }
  // Null while the far end of the carry rope is tied to nothing.
  Object* Hooked() const { return carryEnd->Owner().Get<Rope>()->ends[1].anchor; }

  Ref<Qz::CarController> car;
  Ref<Qz::PlayerController> rig;
  Ref<Qz::CarControllerInput> input;
  Ref<KOV_CarVinch> winch;
  Ref<AttachRBToCraneHook> carryEnd;
  Ref<RigidAttachManager> manager;
  Ref<Object> wall;
};

TEST_F(Ropes, TheWinchReachesTenMetresAndReelsWhileTheAcceleratorIsDown) {
  // From the origin to a spot 3 m up and 9.6 m ahead is √(9 + 92.16), about 10.06 m, just too far.
  // At 9.5 m it is √(9 + 90.25), about 9.96 m, which is in reach.
  EXPECT_FALSE(ThrowAtWall(9.6f));  // The spot is 3 m up.
  ASSERT_TRUE(ThrowAtWall(9.5f));
  RunSeconds(3);
  EXPECT_TRUE(Near(winch->target->Position(), {0, 3, 9.5f}, 0.3f));
  EXPECT_FLOAT_EQ(winch->rope->stiffness, 0.5f);
  EXPECT_NEAR(winch->rope->lengthMultiplier, 0.55f, 1e-4f);

  input->SetAcceleration(1);
  RunFrames(2);
  input->SetAcceleration(0);
  RunFrames(3);
  // Taken three frames after the pedal is let go, so that the release has been noticed. The length
  // a second later must equal it exactly: reeling has stopped, not just slowed.
  const float reeled = winch->rope->lengthMultiplier;
  RunSeconds(1);
  EXPECT_LT(reeled, 0.5f);
  EXPECT_GT(reeled, 0.f);
  EXPECT_EQ(winch->rope->lengthMultiplier, reeled);
}

TEST_F(Ropes, AResetEndsTheFlightAndANewThrowOutlivesIt) {
  ASSERT_TRUE(ThrowAtWall(8));
  // The reset falls in mid-flight, and five frames later the hook must be back near its rest half
  // a metre ahead. The second throw then checks the other side: what ended the first flight must
  // not end the next.
  winch->ResetVinch();
  RunFrames(5);
  EXPECT_TRUE(Near(winch->target->Position(), {0, -0.0208f, 0.5417f}));
  ASSERT_TRUE(ThrowAtWall(8));
  RunSeconds(1);
  EXPECT_TRUE(winch->rope->IsRunning());
}

TEST_F(Ropes, AStuckCarIsTiedFromNearByAndAgainAfterItsRelease) {
  Object& stuck = Thing("Stuck", {20, 0, 0});
  StuckedClick& icon = *Build("Icon", [&](Object& root) {
                          // Parented with its local pose, the icon rides along when the stuck car
                          // is moved nearer below.
                          root.SetParent(&stuck, Keep::kLocalPose);
                          root.AddChild("Picture");
                          root.Add<StuckedClick>().attachPoint = stuck;
                        }).Get<StuckedClick>();
  int reports = 0;
  Common::OnStuckedClick.Bind([&] { ++reports; });
  icon.OnPointerClick({});
  // At exactly 20 m from the player's car the click is refused without a report; at 19.9 m it is
  // taken.
  EXPECT_EQ(reports, 0);

  stuck.SetPosition({19.9f, 0, 0});
  for (int round = 1; round <= 2; ++round) {
    icon.OnPointerClick({});
    // Both clicks of a round report, hence 2 after the first round and 4 after the second. The
    // reset that follows must leave the towed car tied, since that rope is not the winch's own.
    icon.OnPointerClick({});
    winch->ResetVinch();
    EXPECT_EQ(winch->TowedCarRope->ends[1].body, stuck.Get<Body>());
    EXPECT_TRUE(winch->TowedCarRope->IsRunning());
    winch->AttachVinchToPoint(nullptr);
    icon.DetachRope();
    EXPECT_EQ(reports, 2 * round);
  }
}

TEST_F(Ropes, ALoadLetGoOrSwappedWhileSettlingMovesAgain) {
  Object &first = LoadWithPoint(2), &second = LoadWithPoint(3);
  carryEnd->AttachToPoint(&first);
  EXPECT_TRUE(first.GetAbove<Body>()->IsKinematic());
  // No frame has run since the first attachment, so the first load is swapped while it is still
  // held kinematic. Both bodies must be loose at the end, not just the one attached last.
  carryEnd->AttachToPoint(&second);
  carryEnd->AttachToPoint(nullptr);
  EXPECT_FALSE(first.GetAbove<Body>()->IsKinematic());
  EXPECT_FALSE(second.GetAbove<Body>()->IsKinematic());
}

TEST_F(Ropes, ButtonsServeThePointsTheyStandOverAsOffersComeAndGo) {
  // Four points compete for three buttons, so one of them has to go without.
  Object &first = LoadWithPoint(2), &second = LoadWithPoint(4), &third = LoadWithPoint(6);
  LoadWithPoint(7);
  RunFrames(4);
  EXPECT_EQ(ShownButtons(), "---");
  Search(true);
  EXPECT_EQ(ShownButtons(), "ooo");

  Press(2);
  EXPECT_EQ(Hooked(), &third);
  // Dropping the first point moves the others down a place: the hooked third now stands under
  // button 1, and the free points show no button while a load hangs.
  manager->RemoveAttachPoint(first);
  EXPECT_EQ(ShownButtons(), "-x-");
  Search(false);
  // With the search over only the hooked point is left, so it moves to button 0. Pressing 0 now
  // lets go what pressing 2 had hooked.
  EXPECT_EQ(ShownButtons(), "x--");
  Press(0);
  EXPECT_EQ(Hooked(), nullptr);
  EXPECT_EQ(ShownButtons(), "---");

  Search(true);
  Press(1);
  EXPECT_EQ(Hooked(), &second);
  // Leaving the car must let the load go and hide the buttons, yet keep the point itself active
  // for a later visit.
  rig->ExitFromCar();
  EXPECT_EQ(Hooked(), nullptr);
  EXPECT_EQ(ShownButtons(), "---");
  EXPECT_TRUE(second.IsActive());
}

TEST_F(Ropes, ACranePointOffersItselfUntilItIsDelivered) {
  const Template button{"Button", [](Object& root) { root.Add<Button>(); }};
  Object& point = Thing(tag::kFreePoint, {0, 0, 5}, [&](Object& root) {
    auto& indicator = root.Add<AttachPointTargetIndicator>();
    indicator.SpawnObject = indicator.DetachObject = button;
  });
  const Ref<AttachPointTargetIndicator> indicator = point.Get<AttachPointTargetIndicator>();
  // The hook reaches 6 m and the point lies 5 m away, so the overlap finds it and its tag turns
  // from free to busy.
  Build("Hook", [](Object& root) { AddTrigger(root, 6.f).Add<OverlapSphereForCraneAttach>(); });
  RunFrames(4);
  ASSERT_TRUE(point.HasTag(tag::kBusyPoint));
  indicator->AttachButton()->clicked.Raise();
  EXPECT_EQ(Hooked(), &point);
  // The button is asked for again instead of being kept from the first click, so this click goes
  // to whichever one stands there after the hooking.
  indicator->AttachButton()->clicked.Raise();
  EXPECT_EQ(Hooked(), nullptr);

  indicator->AbsoluteDetach();
  // The point is still within the hook's reach, so ten frames give it ample chance to be offered
  // again; a delivered point must not be.
  RunFrames(10);
  EXPECT_FALSE(indicator->AttachButton());
}

TEST_F(Ropes, ALoadHookedByTheCraneTruckKeepsTheButtonThatLetsItGo) {
  const Template button{"Button", [](Object& root) { root.Add<Button>(); }};
  const auto cranePoint = [&](Vec3 at) {
    return Thing(tag::kFreePoint, at,
                 [&](Object& root) {
                   auto& indicator = root.Add<AttachPointTargetIndicator>();
                   indicator.SpawnObject = indicator.DetachObject = button;
                 })
        .Get<AttachPointTargetIndicator>();
  };
  const Ref<AttachPointTargetIndicator> hooked = cranePoint({0, 0, 4}), other = cranePoint({0, 0, 5});
  Object& truck = car->Owner();
  auto& crane = truck.Add<CraneTruckController>();
  Object& hook = AddTrigger(truck.AddChild("Hook"), 6.f);
  hook.Add<Body>().SetKinematic(true);
  AttachRBToCraneHook& craneEnd = AddRope(truck).Owner().Add<AttachRBToCraneHook>();
  craneEnd.isCrane = true;
  hook.Add<OverlapSphereForCraneAttach>().ropeConnector = craneEnd;
  crane.rope = craneEnd.Owner().Get<Rope>();
  const Ref<CraneTruckInput> controls =
      Build("Controls", [](Object& root) { root.Add<CraneTruckInput>(); }).Get<CraneTruckInput>();
  // Links the attach event to the crane's controls, the route by which a clicked point gets to
  // craneEnd.
  RigidAttachManager::OnAttachToPoint.Bind(*controls, &CraneTruckInput::AttachCraneToPoint);
  RunFrames(4);
  ASSERT_TRUE(hooked->AttachButton() && other->AttachButton());

  hooked->AttachButton()->clicked.Raise();
  // Checked before a frame runs: the other offer goes within the click itself.
  EXPECT_FALSE(other->AttachButton());
  // Both points are still inside the hook's sphere during these frames, so this shows that further
  // overlaps do not take the release button from the hooked load.
  RunFrames(4);
  EXPECT_EQ(craneEnd.HookedPoint(), &hooked->Owner());
  EXPECT_TRUE(hooked->Owner().HasTag(tag::kBusyPoint));
  ASSERT_TRUE(hooked->AttachButton());
  hooked->AttachButton()->clicked.Raise();
  EXPECT_EQ(craneEnd.HookedPoint(), nullptr);
  // Letting go frees the load but leaves the crane's own rope running.
  EXPECT_TRUE(craneEnd.Owner().Get<Rope>()->IsRunning());
}

}  // namespace
