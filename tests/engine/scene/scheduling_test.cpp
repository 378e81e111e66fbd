/*
 * Checks when waiting routines and delayed calls resume, what ends them, and how a clock divides a
 * frame into physics steps. The two small coroutines below write into the diary after a wait or
 * wrap one routine in another, so the diary shows which parts ran. The clock tests need no engine
 * and feed the frame times by hand.
 */
#include "probe.h"

using namespace engine;

namespace {

// The wait and the entry are taken by value, because the coroutine still needs them after the
// caller's temporaries are gone.
Routine Note(std::string* diary, Wait wait, std::string entry) {
  co_await wait;
  *diary += entry + " ";
}

Routine Do(std::function<void()> before, Routine inner, std::function<void()> after) {
  before();
  co_await inner;
  after();
}

struct Scheduling : SceneTest {
  Object& object = NewObject("Host");
  Component& host = object.Add<Component>();
};

TEST_F(Scheduling, WaitsEndInTheirPlaceInTheFrame) {
  Time::SetScale(0.5f);
  host.StartRoutine(Note(&diary, Seconds(0.5f), "scaled"));
  host.StartRoutine(Note(&diary, RealSeconds(0.5f), "real"));
  host.StartRoutine(Note(&diary, NextPhysicsStep(), "step"));
  host.StartRoutine(Note(&diary, EndOfFrame(), "end"));
  host.StartRoutine(Note(&diary, NextFrame(), "frame"));
  RunFrames(29);
  // At half speed a step of 0.02 s of game time takes more than two frames to gather, so it comes
  // last. The 30th frame then completes half a real second, the 60th half a second of game time.
  EXPECT_EQ(Read(), "frame end step ");
  RunFrames(1);
  EXPECT_EQ(Read(), "real ");
  RunFrames(30);
  EXPECT_EQ(Read(), "scaled ");
}

TEST_F(Scheduling, RoutinesOutliveDisablingButNotDeactivationEvenTheirOwn) {
  host.StartRoutine(
      Do([&] { host.SetEnabled(false); }, Note(&diary, NextFrame(), "inner"), [&] { diary += "outer "; }));
  RunFrames(1);
  EXPECT_EQ(Read(), "inner outer ");

  const auto blink = [&] {
    object.SetActive(false);
    object.SetActive(true);
  };
  const RoutineHandle handle = host.StartRoutine(Do(blink, Note(&diary, NextFrame(), "inner"), [] {}));
  // The first part already runs inside StartRoutine, so the routine has ended itself by now,
  // although its object is active again.
  EXPECT_FALSE(handle.IsRunning());
  host.StartRoutine(Do([&] { object.Destroy(); }, Note(&diary, Seconds(0.1f), "inner"), [] {}));
  RunSeconds(1);
  EXPECT_EQ(Read(), "");
}

TEST_F(Scheduling, AFaultInAnInnerRoutineEndsTheOuterOneToo) {
  // The fault comes two levels down and after a wait; it unwinds through the outer routine, whose
  // last part is skipped, and is reported once.
  Routine inner = Do([] {}, Note(&diary, NextFrame(), "waited"), [&] { object.Child("Missing"); });
  host.StartRoutine(Do([] {}, std::move(inner), [&] { diary += "outer "; }));
  RunFrames(2);
  EXPECT_EQ(Read(), "waited ");
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(Scheduling, DelayedCallsStackSurviveDeactivationAndEndByNameOrDestruction) {
  for (const float delay : {0.1f, 0.2f}) host.CallAfter("Once", delay, [&] { diary += "once "; });
  host.CallAfter("Never", 0.1f, [&] { diary += "never "; });
  host.CallEvery("Beat", 0.5f, 0.25f, [&] { diary += "beat "; });
  host.CancelCalls("Never");
  object.SetActive(false);
  RunSeconds(1);
  // Calls of one name do not replace each other, so "once" comes twice. The beat falls at 0.5,
  // 0.75 and 1 second.
  EXPECT_EQ(Read(), "once once beat beat beat ");
  EXPECT_FALSE(host.IsCallPending("Once"));
  EXPECT_TRUE(host.IsCallPending("Beat"));
  host.Destroy();
  RunSeconds(1);
  EXPECT_EQ(Read(), "");
}

TEST(Clock, CapsAFrameAndRunsTheStepsItHolds) {
  Clock clock;
  clock.BeginFrame(5.f);
  int steps = 0;
  for (; clock.BeginPhysicsStep(); clock.EndPhysicsStep()) {
    EXPECT_EQ(Time::Delta(), 0.02f);
    ++steps;
  }
  // The 5 seconds are cut to 1/3, which holds 16 steps of 0.02, or 0.32. The remaining 0.0133 is
  // two thirds of a step, hence the blend. Delta is the step's length inside the loop and the
  // frame's after it.
  EXPECT_EQ(steps, 16);
  EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3.f);
  EXPECT_NEAR(clock.StepBlend(), 2.f / 3.f, 1e-4f);
}

TEST(Clock, ScaleSlowsGameTimeAndItsStepsButNotRealTimeOrTheFrameCount) {
  Clock clock;
  const auto frame = [&clock](float seconds) {
    clock.BeginFrame(seconds);
    int steps = 0;
    for (; clock.BeginPhysicsStep(); clock.EndPhysicsStep()) ++steps;
    return steps;
  };
  Time::SetScale(0.5f);
  EXPECT_EQ(frame(0.1f), 2);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 0.1f);
  Time::SetScale(0.f);
  EXPECT_EQ(frame(0.1f), 0);
  EXPECT_EQ(Time::Delta(), 0.f);
  EXPECT_FLOAT_EQ(Time::RealNow(), 0.2f);
  EXPECT_FLOAT_EQ(Time::Now(), 0.05f);
  EXPECT_EQ(Time::Frame(), 2);
  // The scale is set on Time and not on this clock, so it is put back for whatever runs next.
  Time::SetScale(1.f);
}

}  // namespace
