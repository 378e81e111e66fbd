// The tutorial's order of stages and its goals, and the story missions' frame built in code.
#include "game/missions/modes/tutorial.h"

#include <deque>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/common.h"
#include "game/missions/modes/story_mode.h"
#include "game/player/cameras/touch_orbit.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/world_tags.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr int kStages = 3;
constexpr float kDelay = 1.f;

/// Three stages; the second waits a second before it starts, the third starts only when a trigger asks.
class TutorialTest : public EngineTest {
 protected:
  // Declared ahead of the tallies because members are initialised in order of declaration, and the
  // tallies walk tutorialStages. The list gets its final size here, before anything listens to a
  // stage's event; resizing it later could move the stages and their events.
  TutorialStageManager& manager = *Build("Tutorial", [](Object& root) {
                                     auto& stages = root.Add<TutorialStageManager>().tutorialStages;
                                     stages.resize(kStages);
                                     stages[1].StageStartTime = kDelay;
                                     stages[2].AutoStart = false;
                                   }).Get<TutorialStageManager>();
  // A deque builds each tally in place and doesn't move it as more are added. Moving the whole
  // deque out of Tallies leaves the elements where they are too.
  std::deque<Tally> starts = Tallies(&TutorialStageManager::TutorialStage::StageStartEvent);
  std::deque<Tally> finishes = Tallies(&TutorialStageManager::TutorialStage::StageFinishEvent);

  // Takes a pointer to member, so the same walk over the stages can listen to either their start
  // or their finish event. The tallies come out in stage order.
  std::deque<Tally> Tallies(Event<> TutorialStageManager::TutorialStage::*event) {
    std::deque<Tally> tallies;
    for (auto& stage : manager.tutorialStages) tallies.emplace_back(stage.*event);
    return tallies;
  }
  std::vector<int> Counts(const std::deque<Tally>& tallies) const {
    std::vector<int> counts;
    for (const Tally& tally : tallies) counts.push_back(tally.count);
    return counts;
  }
  /// The current stage, then how often each stage started and finished.
  std::tuple<int, std::vector<int>, std::vector<int>> State() const {
    // Gives everything the tests compare in one value, so a failing check shows the index and both
    // sets of counts together.
    return {manager.currentStage, Counts(starts), Counts(finishes)};
  }
  using V = std::vector<int>;
};

TEST_F(TutorialTest, StagesFollowInOrderEachAfterItsDelayOrItsTrigger) {
  EXPECT_EQ(manager.currentStage, TutorialStageManager::kNotStarted);
  RunFrames(2);
  EXPECT_EQ(State(), std::tuple(0, V{1, 0, 0}, V{0, 0, 0}));

  // The argument is the stage being finished, not the one to go to. Stage 0 ends and stage 1
  // becomes current at once, while its start event waits for the delay.
  manager.NextStage(0);
  // Two runs bracket the one-second delay: after 0.9 s the second stage must still be silent, and
  // after 1.1 s it must have started exactly once.
  RunSeconds(kDelay - 0.1f);
  EXPECT_EQ(State(), std::tuple(1, V{1, 0, 0}, V{1, 0, 0}));
  RunSeconds(0.2f);
  EXPECT_EQ(State(), std::tuple(1, V{1, 1, 0}, V{1, 0, 0}));

  // The third is current as soon as the second finishes, but waits for its trigger.
  manager.NextStage(1);
  // As long as the second stage's whole delay, so a third stage that wrongly started by itself
  // would show up here.
  RunSeconds(1.f);
  EXPECT_EQ(State(), std::tuple(2, V{1, 1, 0}, V{1, 1, 0}));
  manager.StageStartTrigger(2);
  RunFrames(2);
  EXPECT_EQ(State(), std::tuple(2, V{1, 1, 1}, V{1, 1, 0}));

  // Finishing the last raises its finish and starts nothing; the tutorial is over.
  manager.NextStage(2);
  RunSeconds(1.f);
  EXPECT_EQ(State(), std::tuple(kStages, V{1, 1, 1}, V{1, 1, 1}));
  // The current index is now 3, the same as kStages, so comparing the argument with the current
  // stage isn't enough to turn these calls down. The list has no element 3, and the calls must be
  // ignored without reaching for it.
  manager.NextStage(kStages);
  manager.StageStartTrigger(kStages);
  RunSeconds(1.f);
  EXPECT_EQ(Counts(starts), (V{1, 1, 1}));
  EXPECT_EQ(Counts(finishes), (V{1, 1, 1}));
}

TEST_F(TutorialTest, AStaleOrFutureIndexAndATriggerForAnotherStageDoNothing) {
  RunFrames(2);
  manager.NextStage(0);
  // Finished before its delay is out, the second stage never starts.
  manager.NextStage(1);
  // Twice the delay, so a start still pending from the second stage would have had time to fire.
  RunSeconds(2.f);
  const auto reached = State();
  ASSERT_EQ(reached, std::tuple(2, V{1, 0, 0}, V{1, 1, 0}));
  // Index 2 is left out because it is the current stage and would be accepted. The others lie
  // before it (-1, 0, 1) or past the end of the three stages (3, 7).
  for (const int index : {-1, 0, 1, 3, 7}) {
    manager.NextStage(index);
    manager.StageStartTrigger(index);
  }
  RunSeconds(2.f);
  EXPECT_EQ(State(), reached);
}

TEST_F(TutorialTest, ATriggerForTheCurrentStageStartsItEvenWhenItStartsByItself) {
  RunFrames(2);
  // Stage 0 already started by itself in the frames above, so the trigger raises its start a
  // second time: 1 + 1 = 2.
  manager.StageStartTrigger(0);
  RunFrames(2);
  EXPECT_EQ(Counts(starts), (V{2, 0, 0}));
  // A stage that has not yet started by itself starts twice: once by the trigger and once after its delay.
  manager.NextStage(0);
  manager.StageStartTrigger(1);
  // The trigger doesn't cancel the pending delayed start. After 1.1 s the second stage has one
  // start from each, hence 2.
  RunSeconds(kDelay + 0.1f);
  EXPECT_EQ(Counts(starts), (V{2, 2, 0}));
}

// The goals

class TutorialGoalsTest : public EngineTest {
 protected:
  // With no gravity and no ground in the scene, things keep their height and drift along the
  // velocity they were given.
  TutorialGoalsTest() { Physics::SetGravity({}); }

  // Must come before the tallies, which bind to its events as they are initialised.
  TutorialCarWatch& watch = NewObject("Watch").Add<TutorialCarWatch>();
  Tally gotIn{watch.gotIn}, hitched{watch.hitched};

  /// A moving thing with a body and a box collider.
  static Object& Thing(const char* name, std::string_view tag, Vec3 at, Vec3 velocity, Object* parent = nullptr) {
    // With a parent the body hangs below another object, as the tow yard test needs; without one
    // it is a root of its own.
    Object& root = parent ? parent->AddChild(name) : NewObject(name);
    root.SetTag(tag).SetPosition(at);
    root.Add<Body>(100.f).SetVelocity(velocity);
    root.Add<BoxCollider>(Vec3{1.f});
    return root;
  }
  static Object& Zone(const char* name, Vec3 size) {
    Object& zone = NewObject(name);
    // A trigger reports what enters it but doesn't block it, so bodies can pass through the zone.
    zone.Add<BoxCollider>(size).SetTrigger(true);
    return zone;
  }
};

TEST_F(TutorialGoalsTest, TheWatchHearsGettingInAndHitchingAndAnswersLateChecks) {
  Qz::CarController& car = AddHidden(NewObject("Yard")).Add<Qz::CarController>();
  Object& trailer = NewObject("Trailer");
  // Nothing has happened yet, so neither a check nor an event carrying null, which stands for
  // getting out or unhitching, may count as a goal reached.
  watch.CheckGotIn();
  watch.CheckHitched();
  Common::OnArabaEnterExit.Raise(nullptr);
  Common::OnRomorkAttachDetach.Raise(nullptr);
  EXPECT_EQ((std::array{gotIn.count, hitched.count}), (std::array{0, 0}));

  Common::OnArabaEnterExit.Raise(&car);
  Common::OnRomorkAttachDetach.Raise(&trailer);
  // The events above raised each goal once. A check made while the player is still seated and the
  // trailer still hitched raises it again, giving 2 and 2, so a stage that starts late still gets
  // its answer.
  watch.CheckGotIn();
  watch.CheckHitched();
  EXPECT_EQ((std::array{gotIn.count, hitched.count}), (std::array{2, 2}));
  EXPECT_EQ(watch.Towed(), &trailer);

  Common::OnArabaEnterExit.Raise(nullptr);
  Common::OnRomorkAttachDetach.Raise(nullptr);
  // The state is cleared by the null events, so these checks find nothing to report and the counts
  // stay at 2.
  watch.CheckGotIn();
  watch.CheckHitched();
  EXPECT_EQ((std::array{gotIn.count, hitched.count}), (std::array{2, 2}));
  EXPECT_FALSE(watch.Seated());
}

TEST_F(TutorialGoalsTest, TheStopBoxWaitsForThePlayersCarToStandStillInside) {
  auto& box = Zone("Box", {8, 4, 8}).Add<TutorialStopBox>();
  Tally stopped(box.stopped);
  Object& crate = Thing("Crate", "Untagged", {0, 0, 0}, {});
  Object& car = Thing("Car", world_tag::kPlayer, {0, 0, -20}, {0, 0, 10});
  // Through the box at speed, and a crate at rest inside it, count for nothing.
  RunSeconds(3.f);
  EXPECT_EQ(stopped.count, 0);
  // The crate was placed at the origin, where the car is put next, so it is switched off first to
  // keep the two colliders apart.
  crate.SetActive(false);

  car.SetPosition({0, 0, 0});
  // Creeping at 0.2 still counts as standing still; the car needn't be at exactly zero.
  car.Get<Body>()->SetVelocity({0, 0, 0.2f});
  // Ends 0.2 s before the hold time is up, so the goal must not have come yet. The following
  // second carries it past that point.
  RunSeconds(box.holdSeconds - 0.2f);
  EXPECT_EQ(stopped.count, 0);
  RunSeconds(1.f);
  EXPECT_EQ(stopped.count, 1);
  // Once only, until the box is switched on again.
  car.Get<Body>()->SetVelocity({});
  RunSeconds(1.f);
  EXPECT_EQ(stopped.count, 1);
  // Switching the box off and on arms it again, and the car already inside counts without having
  // to drive in anew.
  box.Owner().SetActive(false);
  box.Owner().SetActive(true);
  RunSeconds(1.f);
  EXPECT_EQ(stopped.count, 2);
}

TEST_F(TutorialGoalsTest, LookingAroundCountsDragsOfThePadOrTurnsOfTheDrivingCameraOnlyWhileSwitchedOn) {
  auto& look = NewObject("Look").Add<TutorialLookAround>();
  Tally looked(look.lookedAround);
  // The length is what counts: the square root of 30² + 40² is 50.
  const Vec2 step{30, 40};  // 50 pixels, or degrees.
  const std::function<void(Vec2)> ways[] = {[](Vec2 by) { Common::OnCameraDrag.Raise({.delta = by}); },
                                            [](Vec2 by) { TouchOrbitCamera::OnTurnedByPlayer.Raise(by); }};
  // In the same order as the ways above: the pad is measured in pixels, the camera in degrees.
  const float enough[] = {look.pixels, look.degrees};
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    look.Owner().SetActive(false);
    // 20 steps of 50 make 1000, all made while switched off. None of it may be carried over when
    // the object is switched on.
    for (int i = 0; i < 20; ++i) ways[way](step);
    look.Owner().SetActive(true);
    EXPECT_EQ(looked.count, way);
    // Rounded up to whole steps, and the loop below stops one short. A threshold of 120, for
    // instance, would need 3 steps, so 2 are made and 100 is reached.
    const int needed = int(std::ceil(enough[way] / 50.f));
    for (int i = 1; i < needed; ++i) ways[way](step);
    // Half of it with the other way does not make up the rest.
    ways[1 - way](step * 0.5f);
    EXPECT_EQ(looked.count, way);
    // Steps in the opposite direction add to the distance instead of cancelling it. Ten of them go
    // well past the threshold, yet the goal is raised only once more.
    for (int i = 0; i < 10; ++i) ways[way](-step);
    EXPECT_EQ(looked.count, way + 1);
  }
}

TEST_F(TutorialGoalsTest, TheYardCountsOnlyTheTrailerThatIsTowed) {
  auto& yard = Zone("Yard", {10, 4, 10}).Add<TutorialTowYard>();
  yard.watch = watch;
  Tally reached(yard.reached);
  Object& trailer = NewObject("Trailer");
  // The body is a child of the trailer, while the hitching event names the trailer itself, so the
  // yard has to recognise a towed object by a part below it. From z = -6 at 3 a second it is near
  // z = 3 after 3 s, inside the yard that ends at 5.
  Thing("Loose trailer", "Untagged", {0, 0, -6}, {0, 0, 3}, &trailer);
  RunSeconds(3.f);
  EXPECT_EQ(reached.count, 0);

  // Coupled, it counts on the next visit, once; so does one that stands inside as the bay is switched on.
  Common::OnRomorkAttachDetach.Raise(&trailer);
  yard.Owner().SetActive(false);
  yard.Owner().SetActive(true);
  RunSeconds(0.5f);
  EXPECT_EQ(reached.count, 1);
  // Has the player's tag and drives in the same way, but isn't what is being towed.
  Thing("Other car", world_tag::kPlayer, {0, 0, -6}, {0, 0, 3});
  RunSeconds(3.f);
  EXPECT_EQ(reached.count, 1);
}

// The story missions

TEST_F(TutorialGoalsTest, TheFirstStoryStageEndsAsThePlayerLeavesACarAndTheSecondNever) {
  Qz::CarController& car = AddHidden(NewObject("Yard")).Add<Qz::CarController>();
  auto& story = NewObject("Story").Add<StoryMode::StoryManager>();
  ASSERT_TRUE(story._currentGorev);
  EXPECT_NE(story.Owner().Get<StoryMode::Gorev1>(), nullptr);
  // Counts only the lines logged during one frame by subtracting the totals from before it, so
  // earlier frames don't matter.
  const auto frame = [&] {
    const std::array before{CountLogged("Stage1 Process"), CountLogged("Stage2 Process")};
    RunFrames(1);
    return std::array{CountLogged("Stage1 Process") - before[0], CountLogged("Stage2 Process") - before[1]};
  };
  using Logs = std::array<int, 2>;
  EXPECT_EQ(frame(), (Logs{1, 1}));
  // Getting in is not leaving.
  Common::OnArabaEnterExit.Raise(&car);
  EXPECT_EQ(frame(), (Logs{1, 1}));
  EXPECT_FALSE(WasLogged("Stage1 Completed"));

  // Null means the player got out. The stage completes inside the event itself, before another
  // frame runs.
  Common::OnArabaEnterExit.Raise(nullptr);
  EXPECT_EQ(CountLogged("Stage1 Completed"), 1);
  // A completed stage is no longer processed, while the second goes on logging once a frame.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), (Logs{0, 1}));
  EXPECT_TRUE(story._currentGorev->_stages[0]->_isCompleted);
  EXPECT_FALSE(story._currentGorev->_stages[1]->_isCompleted);
}

TEST_F(TutorialGoalsTest, StoryStagesTryToCompleteOnceAndTheOtherMissionsDoNothingEachFrame) {
  auto& second = NewObject("Second").Add<StoryMode::Gorev2>();
  auto& third = NewObject("Third").Add<StoryMode::Gorev3>();
  ASSERT_EQ(second._stages.size(), 2u);
  // This mission holds the stages in the reverse order of their type names, so index 1 below is
  // the one that ends when the player leaves a car.
  EXPECT_NE(dynamic_cast<StoryMode::Stage2*>(second._stages[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<StoryMode::Stage1*>(second._stages[1].get()), nullptr);
  EXPECT_TRUE(third._stages.empty());
  const int logged = CountLogged("Process");
  second.UpdateProcess();
  third.UpdateProcess();
  RunFrames(3);
  EXPECT_EQ(CountLogged("Process"), logged);

  StoryMode::GorevStage& leaving = *second._stages[1];
  // An unfinished stage runs its process once per attempt, which logs one line.
  EXPECT_FALSE(leaving.TryComplete());
  EXPECT_EQ(CountLogged("Stage1 Process"), 1);
  Common::OnArabaEnterExit.Raise(nullptr);
  EXPECT_TRUE(leaving.TryComplete());
  // Once complete, it answers true without running its process again, so the log still holds a
  // single line.
  EXPECT_TRUE(leaving.TryComplete());
  EXPECT_EQ(CountLogged("Stage1 Process"), 1);
  EXPECT_FALSE(second._stages[0]->TryComplete());
}

}  // namespace
