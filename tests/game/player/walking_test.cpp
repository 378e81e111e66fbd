/*
 * Drives the built walking character with inputs and checks what its movement, animator, camera,
 * emoji bubble and water detector make of them. The fixture builds one character and lets it
 * settle; a test then sets an input, lets game time run and reads back positions, states or
 * angles. Game time passes in the Run calls, so their lengths are part of what is checked. The
 * drag pad's camera input is static: the pad writes it, and both the character's camera and the
 * orbit rig turn by it.
 */
#include "content/characters/moves.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/online/emoji_data.h"
#include "game/player/on_foot/drag_pad.h"
#include "game/player/on_foot/orbit_camera.h"
#include "game/player/on_foot/walk_input.h"
#include "game/player/on_foot/water_detector.h"
#include "on_foot_fixture.h"

using namespace engine;

namespace {

class WalkingTest : public YardTest {
 protected:
  // The members below are initialised before this body runs, so the 0.6 s go to a complete
  // character coming to rest.
  WalkingTest() { RunSeconds(0.6f); }
  // The static input would otherwise carry one test's last drag into the next.
  ~WalkingTest() override { VHX_MobileUIDrag::cameraInput = {}; }

  float MetresInASecond() {
    const Vec3 start = body.Position();
    RunSeconds(1);
    return glm::distance(start, body.Position());
  }
  std::string_view State() const { return character._anim->StateName(); }

  // Members are initialised in order of declaration, so body must stay above the two references
  // taken from it.
  Object& body = Build("Character", [](Object& root) { content::characters::BuildWalker(root, kWaterLevel); });
  CharCont& character = *body.Get<CharCont>();
  Pedway::PedwayInputs& input = *body.Get<Pedway::PedwayInputs>();
};

TEST_F(WalkingTest, WalksAndSprintsRelativeToTheCameraAndKeepsItsHeading) {
  // With the view at 90 degrees a push to the right leads to 180, hence the -kForward below. About
  // 2 s at 2 m/s and 2 s at 5.3 m/s make nearly 15 m; -12 leaves room for speeding up.
  character._vistrelTargetYaw = 90.f;
  input.MoveInput({0.5f, 0});
  RunSeconds(1);
  EXPECT_NEAR(MetresInASecond(), 2.f, 0.05f) << "half a deflection is full speed";
  character.Sprint(nullptr);
  RunSeconds(1);
  EXPECT_NEAR(MetresInASecond(), 5.335f, 0.1f);

  input.MoveInput({});
  RunSeconds(1);
  EXPECT_LT(MetresInASecond(), 0.001f);
  EXPECT_TRUE(Near(body.Forward(), -kForward, 0.01f));
  EXPECT_LT(body.Position().z, -12.f);
}

TEST_F(WalkingTest, JumpsToItsHeightLandsAloudAndWaitsBeforeTheNextJump) {
  input.JumpInput(true);
  float highest = 0.f;
  ASSERT_TRUE(RunUntil([&] { return !character.Grounded; }, 0.2f));
  EXPECT_EQ(State(), "Jump");
  ASSERT_TRUE(RunUntil(
      [&] {
        highest = std::max(highest, body.Position().y);
        // Pressed before the ground check, so the landing frame has a press too, and the next jump
        // need not rest on one made in the air.
        input.JumpInput(true);
        return character.Grounded;
      },
      1.f));
  EXPECT_NEAR(highest, 1.3f, 0.1f) << "1.2 m from where the ground test loses the ground";
  RunFrames(3);
  EXPECT_EQ(Audio::PlayingCount(*character.LandingAudioClip), 1);
  // Landing starts a wait: no jump for 0.4 s, then one within the next 0.2 s.
  EXPECT_FALSE(RunUntil([&] { return !character.Grounded; }, 0.4f));
  EXPECT_TRUE(RunUntil([&] { return !character.Grounded; }, 0.2f));

  input.JumpInput(true);
  RunSeconds(1.f);
  EXPECT_FALSE(RunUntil([&] { return !character.Grounded; }, 1.f)) << "a jump pressed in the air is dropped";
}

TEST_F(WalkingTest, EachDanceEndsByItselfOrByWalkingOff) {
  for (const char* dance : content::characters::kDances) {
    character.SetAnimation(dance);
    RunSeconds(1);
    EXPECT_EQ(State(), dance);
    EXPECT_TRUE(RunUntil([&] { return State() == "Move"; }, 6.f));
  }
  character.SetAnimation("Disco");
  RunSeconds(0.5f);
  input.MoveInput({0, 1});
  RunSeconds(0.2f);
  EXPECT_EQ(State(), "Move");
}

TEST_F(WalkingTest, TheDragPadTurnsTheCameraWithinItsPitchAndStopsWithTheFinger) {
  VHX_MobileUIDrag::cameraInput = {400, 100};
  RunSeconds(1);
  // One unit turns one degree a second: yaw 400 wraps to 40, while pitch 100 stops at its limit of
  // 70.
  EXPECT_TRUE(Near(character.VistrelCameraTarget->Angles(), {70, 40, 0}, 0.1f));
  VHX_MobileUIDrag::cameraInput = {0, -200};
  RunSeconds(1);
  // 70 - 200 is held at the lower limit of -30, which reads as 330.
  EXPECT_NEAR(character.VistrelCameraTarget->Angles().x, 330.f, 0.1f);

  auto& pad = NewObject("Pad").Add<VHX_MobileUIDrag>();
  pad.magnitudeMultiplier = 10.f;
  pad.OnDrag({.position = {100, 100}, .delta = {5, 2}});
  // 5 * 10 * 12.8 and 2 * 10 * -7.2: each axis has its own scale, and the vertical one is flipped.
  EXPECT_EQ(VHX_MobileUIDrag::cameraInput, Vec2(640, -144));
  RunFrames(1);
  EXPECT_EQ(VHX_MobileUIDrag::cameraInput, Vec2());
}

// A quick flick of the mouse, whose last move comes in the frame where the button is let go, turns the view too.
TEST_F(WalkingTest, AFlickEndingInTheFrameOfItsLastMoveStillTurnsTheView) {
  Object& screen = NewObject("PadScreen").Add<Canvas>().Owner();
  Object& pad = AddWidget(screen, "CameraPad", {{0, 0}, {0, 0}}, {640, 360}, {1280, 720}).Owner();
  pad.Add<Image>().catches = Graphic::Catch::kLeftovers;
  pad.Add<VHX_MobileUIDrag>().magnitudeMultiplier = 100.f;
  RunFrames(1);
  const float yaw = character.VistrelCameraTarget->Angles().y;
  InputFeed::Get().PressFinger(0, {400, 300});
  RunFrames(1);
  int drags = 0;
  pad.Get<VHX_MobileUIDrag>()->dragged.Bind([&] { ++drags; });
  // Move and lift are both queued before a frame runs, so the same frame has to handle them.
  InputFeed::Get().MoveFinger(0, {700, 300});
  InputFeed::Get().LiftFinger(0);
  RunFrames(2);
  ASSERT_GT(drags, 0);
  EXPECT_GT(std::abs(DeltaAngle(yaw, character.VistrelCameraTarget->Angles().y)), 3.f);
  EXPECT_EQ(VHX_MobileUIDrag::cameraInput, Vec2()) << "it rests once the finger is gone";
}

TEST_F(WalkingTest, AnEmojiFadesTwoSecondsAfterTheLastAndAnUnknownOneIsIgnored) {
  Object& bubble = *character.emojiBaloncuk;
  for (const int unknown : {-1, 99}) character.SetEmoji(unknown);
  EXPECT_FALSE(bubble.IsActive());

  // At 3 s the first emoji's two seconds are over, but the second is only 1.5 s old and keeps the
  // bubble opaque; at 4 s it has faded.
  for (const int index : {0, 2}) {
    character.SetEmoji(index);
    RunSeconds(1.5f);
  }
  EXPECT_EQ(bubble.Child(0).Get<Image>()->sprite, character.emojiData->GetEmoji(2));
  EXPECT_EQ(bubble.Get<WidgetGroup>()->alpha, 1.f);
  RunSeconds(1);
  EXPECT_EQ(bubble.Get<WidgetGroup>()->alpha, 0.f);
}

TEST_F(WalkingTest, DrowningTakesAWholeSecondUnderWater) {
  CharacterWaterDetector& detector = *body.GetBelow<CharacterWaterDetector>();
  // 1.8 s under water in all, but split by a spell above it, so the count must start again at each
  // dive.
  for (const float level : {5.f, 0.f, 5.f}) {
    detector._globalWaterLevel = level;
    RunSeconds(0.9f);
  }
  EXPECT_FALSE(character.movement.isSwimming);
  RunSeconds(0.2f);
  EXPECT_TRUE(character.movement.isSwimming);
}

TEST_F(WalkingTest, TheOrbitRigWrapsItsYawAndSurvivesALevelPitch) {
  Object& rig = Build("Rig", [&](Object& root) {
    root.AddChild("Eye");
    auto& manager = root.Add<CameraManager>();
    manager.target = body;
    manager._distanceToPlayer = 4.f;
    manager.mouseSensitivity = {1.f, 1.f, true, false};
    manager.cameraAngle = {0.f, 60.f};
    manager.minUpoffset = 0.5f;
  });
  VHX_MobileUIDrag::cameraInput = {0.9f, 0};
  RunSeconds(0.5f);
  // 4 m at a pitch of 20 degrees is 1.368 up and 3.759 back. The x of 0 shows that an input of 0.9
  // doesn't turn the rig.
  EXPECT_TRUE(Near(rig.Child(0).Position() - body.Position(), {0, 0.1f + 1.368f, -3.759f}, 0.01f));

  VHX_MobileUIDrag::cameraInput = {200, 100};
  RunSeconds(1);
  // 198.3 degrees less a full turn.
  EXPECT_NEAR(rig.Get<CameraManager>()->_cameraRotation.Yaw, -161.7f, 2.f);
  // A level pitch would leave the eye only 0.1 above the body, so minUpoffset holds it at 0.5.
  EXPECT_EQ(rig.Child(0).Position().y, 0.5f);
}

}  // namespace
