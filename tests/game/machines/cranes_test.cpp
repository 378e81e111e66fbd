/*
 * Puts the crane machines through short scenes and checks where their parts and loads end up. The
 * machines are built from bare child objects wired into the controllers' fields, then ordered
 * about by method calls or by keys set on the input feed. Loads are caught and handed over through
 * triggers, so after a hook or load is placed some frames must run before the result can be read.
 * A Ref turns false once its object is gone, which is how a consumed load is noticed.
 */
#include "engine/input/input_feed.h"
#include "engine/physics/rope.h"
#include "engine/render/lines.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/cranes/fetch_arm.h"
#include "game/machines/cranes/gantry.h"
#include "game/machines/cranes/load_helpers.h"
#include "game/machines/cranes/loader_crane.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "machine_test.h"

using namespace engine;

namespace {

// A crane truck with a player at the wheel and the control screen beside it. The arm starts at a
// pitch of 10 degrees and may go to 30, so the tests read their progress from that starting value.
struct CraneTruck : MachineTest {
  CraneTruck() {
    Object& root = Build("Truck", [&](Object& root) {
      root.Add<Body>().SetKinematic(true);
      root.Add<Qz::CarController>().overrideUpdates = true;
      truck = root.Add<CraneTruckController>();
      truck->CabinTransform = root.AddChild("Cabin");
      truck->MainArmTransform = root.AddChild("Arm", {}, {10, 0, 0});
      truck->mainArmMaxAngle = 30;
      truck->rope = root.Add<Rope>();
    });
    // The player enters the car before the controls are made, and the controls are given no
    // reference to the truck: they have to find it through the car the player sits in.
    NewObject("Rig").Add<Qz::PlayerController>().EnterInCar(root.Get<Qz::CarController>());
    controls = NewObject("Controls").Add<CraneTruckInput>();
  }
  float Pitch() const { return truck->MainArmTransform->LocalAngles().x; }

  Ref<CraneTruckController> truck;
  Ref<CraneTruckInput> controls;
};

TEST_F(CraneTruck, MovesInRealTimeRunsOnAndStopsAtItsLimits) {
  // Game time is slowed to a tenth, yet the arm must still cover 9 degrees, from 10 to 19. An arm
  // driven by scaled time would fall far short of that.
  Time::SetScale(0.1f);
  controls->CraneMainArmRotation(1);
  RunSeconds(1);
  controls->ButtonUp();
  // These two seconds let the arm run on after the button is released and come to rest before it
  // is measured.
  RunSeconds(2);
  EXPECT_NEAR(Pitch(), 19.f, 0.25f);

  // Half a stick's travel is still inside the dead zone, so the pitch stays at 19. At -0.51 the
  // stick counts, and the arm then climbs until its 30 degree limit holds it.
  controls->CraneMotorL(0, -0.5f);
  RunSeconds(1);
  EXPECT_NEAR(Pitch(), 19.f, 0.25f);
  controls->CraneMotorL(0, -0.51f);
  controls->CraneMotorR(0, 1);
  RunSeconds(5);
  EXPECT_NEAR(Pitch(), 30.f, 0.01f);
  // The right stick was pushed for the same five seconds, which takes the rope down to its
  // shortest multiplier, 0.1.
  EXPECT_FLOAT_EQ(truck->rope->lengthMultiplier, 0.1f);
}

TEST_F(CraneTruck, TheSticksWorkAgainAfterTheControlsWereClosedInUse) {
  controls->CraneMotorL(0, -1);
  // Closing the controls with the stick still pushed means no release ever arrives. Unless closing
  // clears the stick, the same push afterwards would change nothing and the arm would stay at 10
  // instead of reaching 16.
  controls->Owner().SetActive(false);
  controls->Owner().SetActive(true);
  controls->CraneMotorL(0, -1);
  RunSeconds(1);
  EXPECT_NEAR(Pitch(), 16.f, 0.25f);
}

/// The hook is at the origin, and the bed, with room for one bale and one other load, 10 m ahead.
struct Loader : MachineTest {
  Loader() {
    Build("Hook", [&](Object& root) {
      root.AddChild("Mount");
      root.Add<Body>().SetKinematic(true);
      hook = AddTrigger(root).Add<KOV_CraneHook>();
      hook->attachSound = root.Add<SoundSource>();
      hook->mask = kAllLayers;
    });
    Build("Bed", [&](Object& root) {
      AddTrigger(root.SetTag(tag::kTrailerBed)).SetPosition({0, 0, 10});
      bed = hook->loaderTrailer = root.Add<TrailerLoad>();
      bed->hookTrans = hook->Owner();
      bed->AttachPoints = {root.AddChild("Point")};
      bed->Hays = {root.AddChild("Hay")};
      bed->Hays[0]->SetActive(false);
    });
    // Counts the reports of a loaded cargo, so that a bale reported twice, or a refused one
    // reported at all, shows up.
    Common::OnKargoYuklendi.Bind([this] { ++reports; });
  }

  // Lays a load at the origin and brings the hook there to take it. Without a type the load gets
  // no CustomLoad. The uneven scale of 2, 1, 3 lets a test tell a scale set outright from one that
  // was multiplied. If the hook is already full, the returned load is simply left lying.
  Ref<Object> PickUp(std::string_view tag, std::optional<QuestType> type) {
    const Ref<Object> load = Thing(tag, {}, [&](Object& root) {
      root.AddChild("Marker");
      root.SetLocalScale({2, 1, 3});
      if (type) root.Add<CustomLoad>().myQuestType = *type;
    });
    MoveHookTo({});
    return load;
  }
  // The frames after the move give the triggers time to report the contact and the hook or bed
  // time to act on it.
  void MoveHookTo(Vec3 position) {
    hook->Owner().SetPosition(position);
    RunFrames(4);
  }

  Ref<KOV_CraneHook> hook;
  Ref<TrailerLoad> bed;
  int reports = 0;
};

TEST_F(Loader, ABaleCountsOnceAndOneTooManyStaysOnTheHook) {
  const Ref<Object> first = PickUp(tag::kHay, QuestType::Hay);
  // A bale is set to 1.2 on every axis whatever its scale was, while other loads are shrunk in
  // proportion: boat parts of 2, 1, 3 become 1.2, 0.6, 1.8.
  EXPECT_TRUE(Near(first->LocalScale(), Vec3{1.2f}));
  MoveHookTo({0, 0, 10});
  // A delivered bale is destroyed and the bed shows one of its own hidden bales in its place.
  EXPECT_FALSE(first);
  EXPECT_TRUE(bed->Hays[0]->IsActive());

  const Ref<Object> second = PickUp(tag::kHay, QuestType::Hay);
  // The second bale still hangs on the hook, so the third keeps its tag, the sign that the hook
  // has not taken it.
  EXPECT_TRUE(PickUp(tag::kHay, QuestType::Hay)->HasTag(tag::kHay));
  MoveHookTo({0, 0, 10});
  EXPECT_EQ(hook->oth(), second);
  EXPECT_EQ(bed->loadCount, 1);
  EXPECT_EQ(reports, 1);
}

TEST_F(Loader, TheBedTakesOnlyMarkedLoadsOfItsKind) {
  const Ref<Object> part = PickUp(tag::kBoatParts, QuestType::BoatParts);
  EXPECT_TRUE(Near(part->LocalScale(), {1.2f, 0.6f, 1.8f}));
  // A bed already set to hay must refuse boat parts, and the refused load stays on the hook.
  bed->myQuestType = QuestType::Hay;
  MoveHookTo({0, 0, 10});
  EXPECT_EQ(hook->oth(), part);

  // Unloading frees the bed from its kind, so the next accepted load decides it: the type ends as
  // BoatParts. An object without a CustomLoad is still turned away.
  bed->UnloadTrailer();
  EXPECT_FALSE(bed->AttachToPoint(NewObject("Unmarked")));
  // The hook goes away and comes back so that the load meets the bed anew.
  MoveHookTo({});
  MoveHookTo({0, 0, 10});
  EXPECT_EQ(part->Parent(), bed->AttachPoints[0]);
  EXPECT_EQ(bed->myQuestType, QuestType::BoatParts);
  EXPECT_FALSE(hook->oth());
}

TEST_F(Loader, TheArmKeepsOutOfItsForbiddenArc) {
  Object& base = NewObject("Crane");
  auto& crane = base.Add<KOV_CraneController>();
  crane.armRoot = base.AddChild("Arm", {}, {5, 0, 0});
  crane.craneAudio = base.Add<SoundSource>();
  crane.baseSpeed = 60;
  crane.minArmUp = 10;
  crane.maxArmUp = 300;
  RunFrames(1);
  // The forbidden arc runs from 10 up to 300 degrees. Going up from 5, the arm halts just below
  // 10; going down, it passes through 0, wraps to 360 and halts just above 300. That way back is
  // about 69 degrees, which the 100 steps must be enough to cover. The tolerance leaves room for
  // the last step falling short of the limit.
  for (const auto& [direction, stop] : {std::pair{1, 9.5f}, {-1, 300.5f}}) {
    for (int frame = 0; frame < 100; ++frame) crane.SetCraneArmUpLen(direction);
    EXPECT_NEAR(crane.armRoot->LocalAngles().x, stop, 0.51f);
  }
}

using Cranes = MachineTest;

TEST_F(Cranes, TheGantryHoldsAContainerAgainstGravityAndRestsAfterLettingGo) {
  Ref<HarbCraneTrigger> grab;
  Ref<KOV_CraneHarbour> crane;
  Build("Gantry", [&](Object& root) {
    auto& gantry = *(crane = root.Add<KOV_CraneHarbour>());
    gantry.Cabine = root.AddChild("Cabin");
    gantry.Arm = gantry.Cabine->AddChild("Arm");
    gantry.arm_max = 3;
    grab = gantry.trigger = AddTrigger(*gantry.Arm).Add<HarbCraneTrigger>();
    grab->attach_point = gantry.Arm;
  });
  crane->SetWithinReach(true);
  crane->TakeControls();
  // The key goes down and up before a frame has run, so the crane has to react to the press itself
  // and not to the key being held.
  const auto pressX = [&] {
    InputFeed::Get().SetKey(Key::kX, true);
    InputFeed::Get().SetKey(Key::kX, false);
    RunFrames(5);
  };
  pressX();
  // Letting go cancels the grab that the press had armed, so the container that arrives afterwards
  // is not caught.
  grab->DetachContainer();
  Object& container = Thing(tag::kContainer, {});
  RunFrames(4);
  EXPECT_FALSE(grab->AttachedContainer());

  pressX();
  Physics::SetGravity({0, -9.81f, 0});
  InputFeed::Get().SetKey(Key::kW, true);
  RunSeconds(2);
  // With W held the arm rises to its limit of 3 and the container goes with it, although gravity
  // is now pulling.
  EXPECT_TRUE(Near(container.Position(), {0, 3, 0}));
  pressX();
  // The first press drops the container and the second, five frames later, must not catch it
  // again. In half a second it falls about 0.5 * 9.81 * 0.25 = 1.2 m, from 3 to below 2.
  pressX();
  RunSeconds(0.5f);
  EXPECT_LT(container.Position().y, 2.f);
}

/// A gantry on its own, with a second of room every way.
struct Gantry : MachineTest {
  Gantry() {
    Build("Gantry", [&](Object& root) {
      auto& gantry = *(crane = root.Add<KOV_CraneHarbour>());
      gantry.Cabine = root.AddChild("Cabin");
      gantry.Arm = gantry.Cabine->AddChild("Arm");
      gantry.cabine_min = gantry.arm_min = gantry.minZ = -10;
      gantry.cabine_max = gantry.arm_max = gantry.maxZ = 10;
      gantry.moveSpeed = 2;
      grab = gantry.trigger = AddTrigger(*gantry.Arm).Add<HarbCraneTrigger>();
      grab->attach_point = gantry.Arm;
    });
    crane->SetWithinReach(true);
  }
  /// Where the portal, the cabin and the arm stand, by motion.
  Vec3 Parts() const {
    // The order has to match the values of Motion, since the test below writes its expected
    // movement to expected[c.motion].
    return {crane->Owner().LocalPosition().z, crane->Cabine->LocalPosition().x, crane->Arm->LocalPosition().y};
  }

  Ref<KOV_CraneHarbour> crane;
  Ref<HarbCraneTrigger> grab;
};

TEST_F(Gantry, AHeldButtonMovesItsPartAsItsKeyDoesUntilLetGoAndOnlyWhileWorked) {
  using Motion = KOV_CraneHarbour::Motion;
  struct Case {
    Motion motion;
    int direction;
    Key key;
  };
  constexpr Case kCases[] = {{Motion::kTravel, 1, Key::kUp},  {Motion::kTravel, -1, Key::kDown},
                             {Motion::kTrolley, 1, Key::kD},  {Motion::kTrolley, -1, Key::kA},
                             {Motion::kSpreader, 1, Key::kW}, {Motion::kSpreader, -1, Key::kS}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "motion " << c.motion << ", direction " << c.direction);
    // The crane is left and put back to zero for every case, because the one before ended away
    // from the origin with the controls taken.
    crane->LeaveControls();
    crane->Owner().SetLocalPosition({});
    crane->Cabine->SetLocalPosition({});
    crane->Arm->SetLocalPosition({});
    crane->Hold(c.motion, c.direction);
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(Parts(), {})) << "not worked";

    crane->TakeControls();
    // Hold is given again because the earlier one came before the controls were taken.
    crane->Hold(c.motion, c.direction);
    RunSeconds(1);
    crane->LetGo(c.motion);
    const Vec3 held = Parts();
    Vec3 expected{};
    // At a speed of 2 one second moves the part 2 m. The key then adds the same again, making 4,
    // still well inside the limits of 10.
    expected[c.motion] = 2.f * float(c.direction);
    EXPECT_TRUE(Near(held, expected, 0.1f));
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(Parts(), held)) << "let go";

    InputFeed::Get().SetKey(c.key, true);
    RunSeconds(1);
    InputFeed::Get().SetKey(c.key, false);
    EXPECT_TRUE(Near(Parts(), expected * 2.f, 0.2f)) << "by the key";
  }
}

TEST_F(Gantry, TheGrabButtonActsAsXAndTellsWhatItNowOffers) {
  std::vector<bool> offers;
  crane->grabbing.Bind([&](bool grabbing) { offers.push_back(grabbing); });
  crane->TakeControls();
  crane->ToggleGrab();
  EXPECT_TRUE(offers.empty()) << "before any container touched";

  Object& container = Thing(tag::kContainer, {0, 0.5f, 0});
  RunFrames(3);
  crane->ToggleGrab();
  RunFrames(3);
  EXPECT_EQ(grab->AttachedContainer(), &container);
  // Letting go starts a rest of a second, so the toggle right after it neither grabs nor reports
  // anything.
  crane->ToggleGrab();
  EXPECT_FALSE(grab->AttachedContainer());
  crane->ToggleGrab();
  EXPECT_EQ(offers, (std::vector<bool>{true, false})) << "resting a second after letting go";

  crane->LeaveControls();
  // Waiting 1.5 s outlasts the rest, leaving the untaken controls as the only reason for the
  // toggle to do nothing.
  RunSeconds(1.5f);
  crane->ToggleGrab();
  EXPECT_EQ(offers.size(), 2u) << "not worked";
}

TEST_F(Cranes, LettingGoWithNothingHeldOnlyDisarms) {
  Ref<HarbCraneTrigger> grab;
  Build("Grab", [&](Object& root) {
    grab = AddTrigger(root).Add<HarbCraneTrigger>();
    grab->attach_point = root.AddChild("Mount", {0, -2, 0});
  });
  const Ref<Object> container = Thing(tag::kContainer, {0, 0.5f, 0});
  RunFrames(3);
  ASSERT_TRUE(grab->IsAttachable());
  EXPECT_FALSE(grab->AttachedContainer());
  // No frame runs between arming and letting go, so nothing is held yet. Such a release must not
  // start the rest that follows a real one, or the next attempt would fail.
  grab->AttachContainer();
  grab->DetachContainer();
  EXPECT_TRUE(grab->IsAttachable());
  grab->AttachContainer();
  RunFrames(3);
  EXPECT_EQ(grab->AttachedContainer(), container);
  // The caught container is moved from 0.5 to the mount at -2 and made kinematic, so physics no
  // longer moves it.
  EXPECT_TRUE(Near(container->Position(), {0, -2, 0}));
  EXPECT_TRUE(container->Get<Body>()->IsKinematic());
}

TEST_F(Cranes, TheTrailerArmFetchesOneLoadAndSwingsBackToRest) {
  Ref<KOV_TrailerVinch> arm;
  Build("Arm", [&](Object& root) {
    AddTrigger(root, 12.f);
    arm = root.Add<KOV_TrailerVinch>();
    arm->armOne = root.AddChild("ArmOne", {0, 2, 10});
    arm->hook = arm->armOne->AddChild("Hook", {0, -1, 0});
    AddTrigger(arm->hook->AddChild("Tip"), 0.5f).Add<Tr_VinchTrigger>();
    arm->rope = root.Add<LineRenderer>();
    root.AddChild("VinchProjector");
  });
  int fetched = 0;
  arm->fetched.Bind([&] { ++fetched; });
  // Both loads are laid out from the start, but the arm may fetch just one. The check after 15 s
  // accepts either as the one taken, as long as exactly one has been hidden.
  Object& near = Thing(tag::kLoad, {6, 0, 3});
  Object& far = Thing(tag::kLoad, {-8, 0, 6});
  RunSeconds(15);
  EXPECT_NE(near.IsActiveSelf(), far.IsActiveSelf());
  EXPECT_EQ(fetched, 1);
  EXPECT_FALSE(arm->CheckTarget());
  EXPECT_FALSE(arm->Owner().FindChild("VinchProjector")->IsActiveSelf());
  // The arm and the hook are back at the offsets they were built with, and the whole crane rests
  // at a heading of 180 degrees.
  EXPECT_NEAR(arm->armOne->LocalPosition().z, 10.f, 0.01f);
  EXPECT_NEAR(arm->hook->LocalPosition().y, -1.f, 0.01f);
  EXPECT_NEAR(arm->Owner().LocalAngles().y, 180.f, 0.1f);
}

TEST_F(Cranes, AClamperActsInItsFramesAndZeroMeansAll) {
  // Zero clamps on every frame, so a speed of 5 is down to 1 after four frames. With 1000 no
  // clamping frame is expected within those four. The same number serves as the height, which
  // keeps the second load clear of the first.
  for (const auto& [everyFrames, clamped] : {std::pair{0, true}, {1000, false}}) {
    Object& load = Thing("Load", {0, float(everyFrames), 0}, [everyFrames = everyFrames](Object& root) {
      auto& clamper = root.Add<VelocityClamper>();
      clamper.clampeLinearFactor = 1;
      clamper.frameCounter = everyFrames;
    });
    load.Get<Body>()->SetVelocity({5, 0, 0});
    RunFrames(4);
    EXPECT_NEAR(load.Get<Body>()->Speed(), clamped ? 1.f : 5.f, 0.01f);
  }
}

}  // namespace
