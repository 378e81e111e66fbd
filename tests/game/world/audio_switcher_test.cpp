/*
 * Checks the timing of volume fades on a looping sound source and the manager that uses them. The
 * fades run as routines on a host component, so the fixture keeps one source and one
 * KOV_AmbientSFXManager alive and lets simulated time pass between checks. Playing() combines the
 * two things the tests care about, which clip is loaded and whether it is heard. A fade in takes
 * two seconds; a cross-fade goes down, waits in silence and comes up again, and is over in about
 * five.
 */
#include "game/world/audio_switcher.h"

#include "engine/audio/sound_source.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// 30 seconds is longer than a fade needs, and the empty generator writes no samples.
SharedSound Clip(std::string name) {
  return std::make_shared<Sound>(std::move(name), 30.f, [](std::span<float>) {});
}

class AudioSwitcherTest : public EngineTest {
 protected:
  AudioSwitcherTest() {
    Object& root = NewObject("Music");
    source = root.Add<SoundSource>();
    source->loop = true;
    host = root.Add<KOV_AmbientSFXManager>();
    RunFrames(1);
  }
  // A loaded clip on a stopped source counts as "nothing", so a clip that was swapped in but never
  // started does not pass for a playing one.
  std::string Playing() const { return source->IsPlaying() ? source->clip->Name() : "nothing"; }

  Ref<SoundSource> source;
  Ref<KOV_AmbientSFXManager> host;
};

TEST_F(AudioSwitcherTest, FadingInStartsTheGivenClipUnlessTheVolumeIsZero) {
  struct Case {
    const char* what;
    bool playing;  ///< Before the switch, with clip "Old" at volume 0.5.
    bool newClip;
    float volume;
    const char* heard;  ///< At once, and at the end.
  };
  // Without a new clip the source's own one is used. Volume 0 does not start a stopped source, but
  // it does not stop a playing one either.
  const Case cases[] = {{"a new clip on a stopped source", false, true, 0.8f, "New"},
                        {"a new clip over a playing one", true, true, 0.8f, "New"},
                        {"no clip on a stopped source", false, false, 0.8f, "Old"},
                        {"no clip and volume 0 on a stopped source", false, false, 0.f, "nothing"},
                        {"no clip and volume 0 on a playing source", true, false, 0.f, "Old"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    source->clip = Clip("Old");
    source->volume = 0.5f;
    if (test.playing) source->Play();
    AudioSwitcher::SwitchAudio(*host, source, test.newClip ? Clip("New") : nullptr, test.volume, AudioFadeType::In);
    EXPECT_EQ(Playing(), test.heard);
    RunSeconds(1.f);
    // Halfway through the two seconds the volume is midway between start and target: from 0.5 to
    // 0.8 that is 0.65, and from 0.5 to 0 it is 0.25.
    EXPECT_NEAR(source->volume, (0.5f + test.volume) / 2.f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(source->volume, test.volume);
    EXPECT_EQ(Playing(), test.heard);
    // The cases share one source, so it has to be stopped here for the next case to begin as its
    // row says.
    source->Stop();
  }
}

TEST_F(AudioSwitcherTest, CrossFadingGoesQuietWaitsAndFadesTheNewClipIn) {
  source->clip = Clip("Old");
  source->volume = 0.6f;
  source->Play();
  // From 0.6 the old clip is at 0.3 after 1 s and has stopped by 2.5 s. At 4 s the new clip is
  // partway up, hence the loose bounds, and by 6 s it has reached 0.9.
  AudioSwitcher::SwitchAudio(*host, source, Clip("New"), 0.9f, AudioFadeType::InOut);
  RunSeconds(1.f);
  EXPECT_EQ(Playing(), "Old");
  EXPECT_NEAR(source->volume, 0.3f, 0.02f);
  RunSeconds(1.5f);
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_FLOAT_EQ(source->volume, 0.f);
  RunSeconds(1.5f);
  EXPECT_EQ(Playing(), "New");
  EXPECT_GT(source->volume, 0.1f);
  EXPECT_LT(source->volume, 0.6f);
  RunSeconds(2.f);
  EXPECT_FLOAT_EQ(source->volume, 0.9f);
  EXPECT_EQ(Playing(), "New");

  // Out fades nothing, and a cross-fade to silence ends stopped.
  AudioSwitcher::SwitchAudio(*host, source, nullptr, 0.2f, AudioFadeType::Out);
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(source->volume, 0.9f);
  AudioSwitcher::SwitchAudio(*host, source, nullptr, 0.f, AudioFadeType::InOut);
  RunSeconds(5.5f);
  EXPECT_EQ(Playing(), "nothing");
}

TEST_F(AudioSwitcherTest, AFadeOfASourceThatGoesAwayEndsQuietly) {
  AudioSwitcher::SwitchAudio(*host, source, Clip("New"), 1.f, AudioFadeType::In);
  RunSeconds(0.5f);
  // The source goes a quarter of the way into the fade while the host lives on, so the routine
  // keeps running and has to notice the loss itself. The next 2 s pass the moment the fade would
  // have ended.
  source->Destroy();
  RunSeconds(2.f);
  EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(AudioSwitcherTest, TheAmbientManagerCrossFadesToItsClipAndSwitchesNothingByKey) {
  host->_clips = {Clip("Birds"), Clip("Waves")};
  host->_source = source;
  host->_maxVolume = 0.7f;
  host->_currentClipIndex = 1;
  source->clip = host->_clips[0];
  source->Play();
  host->StartRoutine(host->CrossFade());
  RunSeconds(5.1f);
  EXPECT_EQ(Playing(), "Waves");
  EXPECT_FLOAT_EQ(source->volume, 0.7f);

  KOV_AmbientSFXManager::OnSwitchAudioByKey.Raise(3);
  EXPECT_TRUE(WasLogged("no ambient sound is switched by key 3"));
  EXPECT_EQ(Playing(), "Waves");
  host->Owner().Destroy();
  RunFrames(1);
  // The event is static and outlives the manager, so a handler left bound would refer to a
  // destroyed object.
  EXPECT_FALSE(KOV_AmbientSFXManager::OnSwitchAudioByKey.HasHandler());
}

TEST_F(AudioSwitcherTest, TheManagerKeepsEachSourcesFirstVolume) {
  Ref<KOV_AmbientSFXManager> manager = Build("Ambience", [](Object& root) {
                                         auto& wind = root.AddChild("Wind").Add<SoundSource>();
                                         wind.volume = 0.25f;
                                         auto& sea = root.AddChild("Sea").Add<SoundSource>();
                                         sea.volume = 0.75f;
                                         root.Add<KOV_AmbientSFXManager>()._audioSources = {wind, sea};
                                       }).Get<KOV_AmbientSFXManager>();
  // No frame has run yet: the volumes are taken while the object is being built, in the order of
  // _audioSources.
  EXPECT_EQ(manager->_initialVolumes, (std::vector<float>{0.25f, 0.75f}));
}

}  // namespace
