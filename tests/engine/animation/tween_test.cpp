/*
 * Runs tweens frame by frame and checks their start values, their exact end, the clock they follow
 * and what happens when they overlap, are stopped, lose their object or start others on
 * completion.
 */
#include "engine/animation/tween.h"

#include "engine/core/colour.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using TweenTest = EngineTest;

struct Lamp : Component {
  Colour colour = kBlack;
};

TEST_F(TweenTest, TakesItsStartAtTheFirstStepAndEndsExactlyOnTime) {
  Object& box = NewObject("Box");
  int completed = 0;
  const Tween tween = TweenPosition(box, {10, 0, 0}, 1.f).Then([&] { ++completed; });
  box.SetPosition({2, 0, 0});

  // The start is 2, set after the tween was made. The default easing has covered three quarters of
  // the way at half time: 2 + 0.75 * 8 = 8.
  RunFrames(30);
  EXPECT_TRUE(Near(box.Position(), {8, 0, 0}));
  RunFrames(29);
  EXPECT_TRUE(tween.IsRunning());
  RunFrames(1);
  EXPECT_EQ(box.Position(), Vec3(10, 0, 0));
  EXPECT_FALSE(tween.IsRunning());
  RunFrames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweensOnOnePropertyAllRunAndTheNewestWins) {
  Object& box = NewObject("Box");
  TweenPositionAxis(box, 0, 0.f, 0.01f);
  TweenPositionAxis(box, 0, 4.f, 1.f).Eased(Ease::kLinear);
  TweenPositionAxis(box, 0, -1.f, 0.25f);
  box.SetPosition({9, 5, 0});

  RunFrames(15);
  EXPECT_TRUE(Near(box.Position(), {-1, 5, 0}));
  // The first tween ends within one frame at 0, and the second takes its start from there, not
  // from 9. Once the newest is over, the second shows again, halfway from 0 to 4.
  RunFrames(15);
  EXPECT_TRUE(Near(box.Position(), {2, 5, 0}));
}

TEST_F(TweenTest, FollowsScaledTimeUnlessAskedAndSurvivesDeactivation) {
  Object& box = NewObject("Box");
  Lamp& lamp = box.Add<Lamp>();
  TweenLocalRotation(box, Euler(0, 270, 0), 1.f).Eased(Ease::kLinear);
  TweenField(lamp, &Lamp::colour, kWhite, 1.f).InRealTime();
  box.SetActive(false);
  Time::SetScale(0.5f);

  // One real second is half a scaled one. The turn to 270 goes the short way, through -90, so its
  // half is -45, read back as 315.
  RunFrames(60);
  EXPECT_NEAR(box.Angles().y, 315.f, 0.1f);
  EXPECT_EQ(lamp.colour, kWhite);
}

TEST_F(TweenTest, StoppedOrOrphanedTweensDoNotComplete) {
  Object& stopped = NewObject("Stopped");
  Object& doomed = NewObject("Doomed");
  for (Object* each : {&stopped, &doomed}) TweenScale(*each, Vec3{2}, 0.5f).Then([] { FAIL(); });
  RunFrames(2);
  StopTweens(stopped);
  doomed.Destroy();
  const Vec3 scale = stopped.LocalScale();

  RunSeconds(1);
  EXPECT_EQ(stopped.LocalScale(), scale);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOrFault) {
  Object& box = NewObject("Box");
  TweenScale(box, Vec3{2}, 0.1f).Then([&] {
    // These tweens begin while another is completing, and they must run to their end although the
    // same callback then faults.
    for (int i = 0; i < 50; ++i) TweenScale(box, Vec3{3}, 0.1f);
    box.Child("Missing");
  });

  RunSeconds(0.5f);
  EXPECT_EQ(box.LocalScale(), Vec3{3});
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
