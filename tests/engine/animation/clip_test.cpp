/*
 * Plays short clips on a small puppet and reads back where its arm stands, what its recorder was
 * told and which state the animator is in. The clips hold one constant pose or follow one ramp, so
 * a blend comes out as plain arithmetic. A frame lasts a sixtieth of a second, and the expected
 * numbers rest on that.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ik_rig.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using ClipTest = EngineTest;

struct Recorder : Component {
  float level = 0.f;
  std::vector<ClipEvent> events;

  void SetLevel(float value) { level = value; }
  void Note(const ClipEvent& event) { events.push_back(event); }
};

// A single key keeps the arm at x for the whole second, so a mix of such clips is a weighted mean
// of their x values.
std::shared_ptr<AnimationClip> HoldAt(std::string name, float x, Playback playback = Playback::kLoop) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), 1.f, playback);
  clip->Position("Arm", Keys({{0.f, {x, 0, 0}}}));
  return clip;
}

Object& Puppet() {
  Object& puppet = NewObject("Puppet");
  puppet.AddChild("Arm");
  puppet.Add<Recorder>();
  return puppet;
}

TEST_F(ClipTest, CuesFireOncePerPassAlsoAtTheEnds) {
  for (const auto& [playback, expected] : {std::pair{Playback::kOnce, 3u}, {Playback::kLoop, 8u}}) {
    Object& puppet = Puppet();
    auto clip = std::make_shared<AnimationClip>("Fill", 1.f, playback);
    clip->Value("", "level", &Recorder::SetLevel, Curve{{0.f, 0.f}, {1.f, 10.f}});
    clip->Call(0.f, &Recorder::Note).Call(0.25f, &Recorder::Note, {.intValue = 7});
    // The end of a loop is also its next start, so the looping case puts its last cue a little
    // earlier.
    clip->Call(playback == Playback::kOnce ? 1.f : 0.9f, &Recorder::Note);
    auto& player = puppet.Add<ClipPlayer>();
    player.clips = {clip};
    player.Play();

    // 150 frames are 2.5 s: the loop makes two passes of three cues and half a pass with two,
    // which is 8, and stops halfway up the ramp, at 5.
    RunFrames(150);
    const Recorder& recorder = *puppet.Get<Recorder>();
    ASSERT_EQ(recorder.events.size(), expected);
    EXPECT_EQ(recorder.events[1].intValue, 7);
    EXPECT_NEAR(recorder.level, playback == Playback::kOnce ? 10.f : 5.f, 1e-3f);
    EXPECT_EQ(player.IsPlaying(), playback == Playback::kLoop);
  }
}

TEST_F(ClipTest, CrossFadesByNameAndFreezesWhenDisabled) {
  Object& puppet = Puppet();
  auto& player = puppet.Add<ClipPlayer>();
  player.clips = {HoldAt("In", 2), HoldAt("Out", 6)};
  player.Play("In");
  RunFrames(1);
  player.CrossFade("Out", 1.f);
  // A quarter of the fade has passed: 2 + 0.25 * (6 - 2) = 3.
  RunFrames(15);
  EXPECT_NEAR(puppet.Child("Arm").LocalPosition().x, 3.f, 1e-3f);

  player.SetEnabled(false);
  RunFrames(15);
  EXPECT_NEAR(puppet.Child("Arm").LocalPosition().x, 3.f, 1e-3f);
  player.SetEnabled(true);
  RunFrames(60);
  EXPECT_EQ(puppet.Child("Arm").LocalPosition().x, 6.f);
  EXPECT_THROW(player.Play("Sideways"), Fault);
}

TEST_F(ClipTest, ACueMayHideItsOwnObject) {
  Object& puppet = Puppet();
  auto clip = HoldAt("Vanish", 1, Playback::kOnce);
  clip->Call(0.1f, [](Object& self, const ClipEvent&) { self.SetActive(false); });
  auto& player = puppet.Add<ClipPlayer>();
  player.clips = {clip};
  // Play is not called: switching the object off and on starts the clip, also after the cue has
  // hidden the object in the middle of playing.
  for (int round = 0; round < 2; ++round) {
    puppet.SetActive(false);
    puppet.SetActive(true);
    RunSeconds(0.2f);
    EXPECT_FALSE(puppet.IsActive());
  }
}

TEST_F(ClipTest, AnimatorBlendsByParameterAndTakesTransitions) {
  Object& puppet = Puppet();
  Object& arm = puppet.Child("Arm");
  auto wave = std::make_shared<AnimationClip>("Wave", 1.f);
  wave->Angles("Arm", Keys({{0.f, {0, 90, 0}}}));
  auto& animator = puppet.Add<Animator>();
  animator.states = {{"Move", {{HoldAt("Idle", 0), 0.f}, {HoldAt("Walk", 4), 2.f}, {HoldAt("Run", 8), 6.f}}, "Speed"},
                     {"Wave", {{wave}}}};
  animator.transitions = {{.to = "Wave", .when = [](const Animator& a) { return a.Bool("Free"); }, .trigger = "Hello"},
                          {.from = "Wave", .to = "Move", .after = 1.f}};
  // Speed 1 is halfway from Idle to Walk, so x is 2; speed 5 is three quarters of the way from
  // Walk to Run, so x is 4 + 0.75 * 4 = 7. Beyond either end the outer clip holds.
  for (const auto& [speed, x] : {std::pair{-1.f, 0.f}, {1.f, 2.f}, {5.f, 7.f}, {9.f, 8.f}}) {
    animator.SetFloat("Speed", speed);
    RunFrames(1);
    EXPECT_NEAR(arm.LocalPosition().x, x, 1e-4f);
  }

  // Free is still false in this frame, so the transition is refused, and setting Free later must
  // not revive the trigger.
  animator.SetTrigger("Hello");
  RunFrames(1);
  animator.SetBool("Free", true);
  RunFrames(1);
  EXPECT_EQ(animator.StateName(), "Move") << "a trigger that was not taken is dropped";

  animator.SetTrigger("Hello");
  RunSeconds(0.5f);
  // Wave has no position track, so the arm returns to its rest position instead of keeping the 8
  // that Run gave it.
  EXPECT_TRUE(Near(arm.Forward(), kRight));
  EXPECT_TRUE(Near(arm.LocalPosition(), {}));
  RunSeconds(1.f);
  EXPECT_EQ(animator.StateName(), "Move");
  EXPECT_TRUE(Near(arm.Forward(), kForward));
}

TEST_F(ClipTest, IkReachesWithTheJointOnItsSideAndLimitsTheGaze) {
  Object& body = NewObject("Body");
  body.SetPose({3, 0, 0}, Euler(0, 90, 0));
  Object& upper = body.AddChild("Upper");
  Object& lower = upper.AddChild("Lower", {0, -0.4f, 0});
  Object& hand = lower.AddChild("Hand", {0, -0.3f, 0});
  Object& head = body.AddChild("Head");
  Object& target = body.AddChild("Target", {0, 0, 0.5f});
  auto& rig = body.Add<IkRig>();
  rig.limbs = {{upper, lower, hand, target, kRight}};
  rig.gazes = {{head, target, 30.f}};

  // With bones of 0.4 and 0.3 and a target 0.5 away, the joint lies (0.16 + 0.25 - 0.09) / (2 *
  // 0.5) = 0.32 along the line to the target and sqrt(0.16 - 0.1024) = 0.24 to the body's own
  // right.
  RunFrames(1);
  EXPECT_TRUE(Near(hand.Position(), target.Position()));
  EXPECT_TRUE(Near(body.PointToLocal(lower.Position()), {0.24f, 0, 0.32f}));

  // The target is out of reach, so the limb stretches to its full 0.7. It also lies 45 degrees to
  // the left, where the gaze stops at 30, read back as 330.
  target.SetLocalPosition({-5, 0, 5});
  RunFrames(1);
  EXPECT_TRUE(Near(body.PointToLocal(hand.Position()), Normalized(Vec3{-1, 0, 1}) * 0.7f));
  EXPECT_NEAR(head.LocalAngles().y, 330.f, 0.1f);
}

}  // namespace
