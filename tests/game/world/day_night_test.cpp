/*
 * Checks the day clock, the turning sky and the rain effects by setting their fields, advancing
 * them by hand or by frames and comparing with values worked out from simple curves and speeds.
 * The clock writes the look of the hour into a destination profile and returns it to the day's
 * values when it is disabled. The sky and the thunder depend on how many frames have run, so their
 * tests choose speeds that make one frame or one second a round figure.
 */
#include "game/world/day_night.h"

#include "engine/audio/sound_source.h"
#include "engine/render/environment.h"
#include "engine/scene/template.h"
#include "game/world/rain.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class DayNightTest : public EngineTest {
 protected:
  DayNightTest() {
    day->grading = {.exposure = 0.f, .temperature = 5.f, .saturation = 1.1f};
    shown->grading = day->grading;
    Build("Clock", [this](Object& root) {
      sun = &root.AddChild("Sun");
      clock = root.Add<DayNghtCycle>();
      clock->PostExposureCurve = Curve{{0, -2}, {24, 2}};
      clock->SunRotationCurve = Curve{{0, -30}, {12, 60}, {24, -30}};
      clock->TemparatureCurve = Curve{{0, -40}, {24, 40}};
      clock->m_sun = sun;
      clock->postProfile = day;
      clock->desPostProfile = shown;
    });
    RunFrames(1);              // Started: the working copy is the destination's.
    // Left enabled, the clock would also advance with each physics step and disturb the exact
    // hours that the tests set.
    clock->SetEnabled(false);  // Stepped by hand.
  }

  std::shared_ptr<GradingProfile> day = std::make_shared<GradingProfile>();
  std::shared_ptr<GradingProfile> shown = std::make_shared<GradingProfile>();
  Ref<Object> sun;
  Ref<DayNghtCycle> clock;
};

// Reaching exactly 24 is still allowed; going past it sets the hour to 0 and drops the excess, so
// 23.9 + 0.2 gives 0 and not 0.1. The tolerance of 1e-4 is finer than a step of 0.0005, so 0 and
// 0.0005 are told apart.
TEST_F(DayNightTest, TheClockWrapsOnlyOnceItIsPast24) {
  struct Case {
    float hour, speed, next;
  };
  for (const Case& test : {Case{12.f, 0.0005f, 12.0005f}, Case{23.9995f, 0.0005f, 24.f}, Case{24.f, 0.0005f, 0.f},
                           Case{23.9f, 0.2f, 0.f}, Case{0.f, 0.0005f, 0.0005f}}) {
    clock->CurrentTime = test.hour;
    clock->timeChangeSpeed = test.speed;
    clock->Step();
    EXPECT_NEAR(clock->CurrentTime, test.next, 1e-4f) << test.hour << " + " << test.speed;
  }
}

TEST_F(DayNightTest, EachStepShowsTheHoursLookAndDisablingBringsTheDayBack) {
  clock->CurrentTime = 6.f;
  clock->Step();
  // A quarter of the way through the day, the exposure is -2 + 4 * 6 / 24 = -1 and the temperature
  // -40 + 80 * 6 / 24 = -20. The match is this close because the look is taken from the hour
  // before the clock moves on.
  EXPECT_FLOAT_EQ(shown->grading.exposure, -1.f);
  EXPECT_FLOAT_EQ(shown->grading.temperature, -20.f);
  EXPECT_NEAR(sun->LocalAngles().x, clock->SunRotationCurve.At(6.f), 1e-3f);
  EXPECT_GT(sun->LocalAngles().x, 0.f);
  EXPECT_NEAR(sun->LocalAngles().y, 0.f, 1e-3f);

  // Running, it steps with the physics: 50 steps in a second at 0.02 s.
  clock->SetEnabled(true);
  RunFrames(1);
  const float start = clock->CurrentTime;
  RunSeconds(1.f);
  // That is 0.025 of an hour, and the tolerance allows for one step more or less.
  EXPECT_NEAR(clock->CurrentTime - start, 50 * 0.0005f, 0.0006f);
  EXPECT_FLOAT_EQ(shown->grading.saturation, 1.1f);  // What the curves leave alone is kept.
  clock->SetEnabled(false);
  EXPECT_FLOAT_EQ(shown->grading.exposure, 0.f);
  EXPECT_FLOAT_EQ(shown->grading.temperature, 5.f);
}

class SkyboxTest : public EngineTest {
 protected:
  SkyboxTest() {
    air = NewObject("Air").Add<Environment>();
    Build("Sky", [this](Object& root) { sky = root.Add<KOV_Skybox>(); });
    RunFrames(1);
  }

  Ref<Environment> air;
  Ref<KOV_Skybox> sky;
};

TEST_F(SkyboxTest, TheSkyIsFoundShownAndWrapsPast360) {
  // Nobody assigned this: the sky finds the Environment in the scene by itself.
  EXPECT_EQ(sky->skybox, air);
  sky->Rotation = 359.9f;
  sky->rotationSpeed = 10.f;
  sky->Turn(0.02f);
  EXPECT_FLOAT_EQ(air->sky.rotation, 359.9f);  // Shown before it moves on.
  // 359.9 + 10 * 0.02 = 360.1 is past 360, so it becomes 0 and the extra 0.1 is dropped.
  EXPECT_EQ(sky->Rotation, 0.f);
  sky->Turn(0.02f);
  EXPECT_FLOAT_EQ(sky->Rotation, 0.2f);
}

TEST_F(SkyboxTest, ItActsOnEveryCountedFrameAndOnEveryFrameForACountOfOneOrLess) {
  struct Case {
    int frameCount, acting;
  };
  // At one degree per acting frame the rotation counts the turns. 24 divides by both 8 and 3, so
  // the count is exact wherever in its cycle the component starts. A turn covers the time of one
  // frame, not of those skipped before it.
  for (const Case& test : {Case{8, 3}, Case{3, 8}, Case{1, 24}, Case{0, 24}, Case{-1, 24}}) {
    sky->frameCount = test.frameCount;
    sky->Rotation = 0.f;
    sky->rotationSpeed = 60.f;  // One degree a frame at 60 frames a second.
    RunFrames(24);
    EXPECT_NEAR(sky->Rotation, float(test.acting), 1e-3f) << test.frameCount;
  }
}

class RainTest : public EngineTest {
 protected:
  static SharedSound Clip(std::string name) {
    return std::make_shared<Sound>(std::move(name), 1.f, [](std::span<float>) {});
  }
};

TEST_F(RainTest, ThunderRollsEvery23AndPlaysTheClapOfItsRoll) {
  Ref<Rain_Lightning> lightning;
  Ref<SoundSource> source;
  Build("Thunder", [&](Object& root) {
    source = root.Add<SoundSource>();
    source->clip = Clip("Start");
    lightning = root.Add<Rain_Lightning>();
    lightning->lightning = {Clip("Close"), Clip("Rolling"), Clip("Far")};
    lightning->hiz = 23.f;  // A roll a second.
  });
  RunFrames(1);
  EXPECT_EQ(lightning->audioSource, source);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip->Name(), "Start");

  struct Case {
    int roll;
    const char* clip;
  };
  // Rolls 1 and 15 come after 2 on purpose: they expect the clip that 2 has just set, so keep this
  // order.
  for (const Case& test : {Case{16, "Close"}, Case{9, "Rolling"}, Case{2, "Far"}, Case{1, "Far"}, Case{15, "Far"}}) {
    lightning->Thunder(test.roll);
    EXPECT_EQ(source->clip->Name(), test.clip) << test.roll;
  }

  // At 23 a second, 59 frames add up to about 22.6, which is too little for a roll. The two frames
  // after that pass 23 even if rounding leaves the sixtieth just short, and sure has started over
  // by then.
  lightning->sure = 0.f;
  RunFrames(59);
  EXPECT_EQ(lightning->zaman, 0);
  RunFrames(2);
  EXPECT_GE(lightning->zaman, 1);
  EXPECT_LE(lightning->zaman, 16);
  EXPECT_LT(lightning->sure, 1.f);
}

TEST_F(RainTest, TheRainTurnsWithWhatItFollows) {
  Object& car = NewObject("Car");
  car.SetAngles({5, 70, 0});
  Ref<Rain_Rot> rain;
  Build("Rain", [&](Object& root) { rain = root.Add<Rain_Rot>(); });
  RunFrames(1);  // Nothing to follow yet, and no fault.
  rain->CarRoot = &car;
  RunFrames(1);
  const Object& drops = rain->Owner();
  // The rain takes only the car's heading, turned by half a circle: 70 + 180 = 250. The car's
  // pitch of 5 degrees is left out, so the drops stay upright.
  EXPECT_TRUE(Near(drops.Forward(), Euler(0, 250, 0) * kForward));
  EXPECT_TRUE(Near(drops.Up(), kUp));
}

}  // namespace
