/*
 * Feeds raw key, mouse and finger events between frames and checks what the game then sees through
 * Input. Events that arrive together are spread over several frames where one frame would hide
 * them, so the order of feeding and running frames matters.
 */
#include "engine/input/input_feed.h"
#include "support/engine_test.h"

using namespace engine;
using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameLastsOne) {
  InputFeed& feed = InputFeed::Get();
  feed.SetKey(Key::kE, true);
  feed.SetKey(Key::kE, false);
  RunFrames(1);
  EXPECT_TRUE(Input::WentDown(Key::kE));
  RunFrames(1);
  EXPECT_TRUE(Input::WentUp(Key::kE));

  // A finger also counts as the left mouse button, held in the frame it begins and released in the
  // frame it ends.
  feed.PressFinger(77, {10, 20});
  feed.LiftFinger(77);
  for (const Touch::Phase phase : {Touch::Phase::kBegan, Touch::Phase::kEnded}) {
    RunFrames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::IsHeld(Key::kMouseLeft), phase == Touch::Phase::kBegan);
  }
  RunFrames(1);
  EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, FingersKeepTheirNumbersAndTheMouseIsOnlyAPointer) {
  InputFeed& feed = InputFeed::Get();
  feed.PressFinger(5, {});
  feed.PressFinger(6, {100, 0});
  RunFrames(1);
  feed.LiftFinger(5);
  RunFrames(1);
  // Finger 6 keeps number 1 although finger 5, which was number 0, has gone. It moves from (100,
  // 0), hence the delta of (3, 4).
  feed.MoveFinger(6, {103, 4});
  feed.SetKey(Key::kMouseLeft, true);
  RunFrames(1);
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].finger, 1);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(3, 4));
  EXPECT_EQ(Input::Pointers().back().finger, Input::kMouseFinger);
}

// On a slow frame a whole quick drag of the mouse arrives at once: press, move, release.
TEST_F(InputTest, AMouseDragFasterThanTwoFramesMovesWithTheButtonHeld) {
  InputFeed& feed = InputFeed::Get();
  feed.MoveMouse({100, 300});
  feed.SetKey(Key::kMouseLeft, true);
  feed.MoveMouse({460, 300});
  feed.SetKey(Key::kMouseLeft, false);
  // The press is shown where it happened, the move comes a frame later with the button held, and
  // the release a frame after that. Merged into one frame, the drag of 360 would be lost.
  RunFrames(1);
  EXPECT_TRUE(Input::WentDown(Key::kMouseLeft));
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 300));
  RunFrames(1);
  EXPECT_TRUE(Input::IsHeld(Key::kMouseLeft));
  EXPECT_EQ(Input::MouseDelta(), Vec2(360, 0));
  RunFrames(1);
  EXPECT_TRUE(Input::WentUp(Key::kMouseLeft));
  EXPECT_EQ(Input::MouseDelta(), Vec2(0, 0));
}

TEST_F(InputTest, KeyAxesEaseInAndCrossTheMiddleAtOnce) {
  InputFeed::Get().SetKey(Key::kD, true);
  // Ten frames are a sixth of a second, so the axis climbs by 3 a second.
  RunFrames(10);
  EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 0.01f);
  InputFeed::Get().SetKey(Key::kD, false);
  InputFeed::Get().SetKey(Key::kLeft, true);
  // Easing back from 0.5 at that rate would leave the axis above 0 after one frame, so it has to
  // jump to the middle first.
  RunFrames(1);
  EXPECT_LT(Input::Axis("Horizontal"), 0.f);
}
