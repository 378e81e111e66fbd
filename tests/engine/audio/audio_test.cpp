/*
 * Plays sounds, mostly without an audio device, and checks play times, live voices and the gain
 * and pan a listener would get. A counter in the sound's synthesis callback tells whether samples
 * were ever made.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/animation/tween.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
 protected:
  SharedSound Beep(float seconds) {
    return std::make_shared<Sound>("Beep", seconds, [this](std::span<float>) { ++syntheses; });
  }
  SoundSource& Playing(float seconds) {
    auto& source = NewObject("Speaker").Add<SoundSource>();
    source.clip = Beep(seconds);
    source.Play();
    return source;
  }

  int syntheses = 0;
};

TEST_F(AudioTest, WithoutADeviceSoundsRunTheirCourseInRealTimeAndAreNeverSynthesised) {
  SoundSource& fast = Playing(1.f);
  fast.pitch = 2.f;
  SoundSource& looping = Playing(0.25f);
  looping.loop = true;
  Time::SetScale(0.1f);

  // At double pitch the one-second sound lasts 0.5 s, so it still plays at 0.4 s and is over at
  // 0.6 s, whatever the time scale. The loop has then gone round twice: 0.6 - 2 * 0.25 = 0.1.
  RunSeconds(0.4f);
  EXPECT_TRUE(fast.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(fast.IsPlaying());
  EXPECT_NEAR(looping.PlayTime(), 0.1f, 1e-3f);
  EXPECT_EQ(syntheses, 0);
}

TEST_F(AudioTest, PausesHoldThePlace) {
  SoundSource& radio = Playing(2.f);
  SoundSource& menu = Playing(2.f);
  menu.ignoresPause = true;
  RunSeconds(0.5f);
  radio.Pause();
  EXPECT_FALSE(radio.IsPlaying());
  RunSeconds(0.5f);
  // Play after the source's own Pause goes on from 0.5 s, but the general pause then holds it
  // there, while the menu sound runs on to 1.5 s.
  radio.Play();
  Audio::SetPaused(true);
  RunSeconds(0.5f);
  EXPECT_NEAR(radio.PlayTime(), 0.5f, 1e-3f);
  EXPECT_NEAR(menu.PlayTime(), 1.5f, 1e-3f);

  // This time the source itself was not paused, so Play starts it over.
  radio.Play();
  EXPECT_EQ(radio.PlayTime(), 0.f);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirSource) {
  SoundSource& source = Playing(5.f);
  const SharedSound shot = Beep(1.f);
  source.PlayOneShot(shot);
  source.PlayOneShot(shot);
  Audio::PlayAt(shot, {});
  // Taking the clip away ends the source's main voice but not its one-shots, which leaves two of
  // them and the sound from PlayAt.
  source.clip = nullptr;
  RunFrames(1);
  EXPECT_EQ(Audio::PlayingCount(*shot), 3);
  EXPECT_EQ(AudioSystem::Get().Voices().size(), 3u);

  source.Owner().Destroy();
  RunFrames(2);
  EXPECT_EQ(Audio::PlayingCount(*shot), 1);
  RunSeconds(1);
  EXPECT_TRUE(AudioSystem::Get().Voices().empty());
}

TEST_F(AudioTest, TheNewestListenerHearsByDistanceAndSide) {
  SoundSource& source = Playing(9.f);
  source.spatialBlend = 1.f;
  source.Owner().SetPosition({10, 0, 0});
  NewObject("Walker").Add<SoundListener>();
  auto& driver = NewObject("Car").Add<SoundListener>();
  driver.Owner().SetPosition({500, 0, 0});
  const auto heard = [] { return AudioSystem::Get().Heard(*AudioSystem::Get().Voices().front()); };
  // The car's listener is the newer one and is 490 away, too far to hear anything.
  RunFrames(1);
  EXPECT_EQ(heard().gain, 0.f);

  driver.SetEnabled(false);
  Audio::SetMasterVolume(0.5f);
  source.FadeTo(0.f, 1.f);
  source.FadeTo(0.4f, 0.1f);
  // With the car's listener off, the walker hears from 10 away: half for the master volume, half
  // for the distance, and 0.4 from the second fade, which replaces the first.
  RunSeconds(0.5f);
  EXPECT_NEAR(heard().gain, 0.5f * 0.5f * 0.4f, 1e-4f);
  EXPECT_NEAR(heard().pan, 1.f, 1e-4f);
}

TEST_F(AudioTest, ADeviceSynthesisesEachHeardSoundOnce) {
  // OpenAL Soft reads this variable when it starts, so it must be set before the restart with
  // sound.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Restart({.sound = true});
  // A muted source is not heard, so its sound must add nothing to the count.
  Playing(1.f).mute = true;
  SoundSource& source = Playing(0.1f);
  for (int i = 0; i < 100; ++i) source.PlayOneShot(source.clip);
  RunSeconds(0.2f);
  source.Play();
  RunFrames(2);
  EXPECT_EQ(syntheses, 1);
}

}  // namespace
