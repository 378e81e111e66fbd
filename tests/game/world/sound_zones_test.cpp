/*
 * Checks the music that starts as a walker enters a zone and fades out after it leaves, and a
 * radio that moves on a track with every visit. BuildZones has to run first in a test, since it
 * creates the music player and the walker that the other helpers use. The tests then jump the
 * walker in and out, let time pass, and compare the clip's name and the volume. The zones share
 * one sound source, so a late exit from one zone could silence another; several tests aim at that.
 */
#include "game/world/sound_zones.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// The callback writes no samples; the tests tell clips apart by name alone.
SharedSound Clip(std::string name) {
  return std::make_shared<Sound>(std::move(name), 20.f, [](std::span<float>) {});
}

/// Zones in a row along x, 20 m wide with 10 m between them, and a walker that is moved from one to the next.
class SoundZonesTest : public EngineTest {
 protected:
  // Zone 0 spans x from -10 to 10 and zone 1 from 20 to 40, so the walker never stands in two at
  // once.
  static constexpr float kSpacing = 30.f;

  // There may be more zones than clips. Both lists are complete before the music object is built,
  // because its callback copies them into the component.
  void BuildZones(int zones, int clips) {
    for (int i = 0; i < clips; ++i) sounds.push_back(Clip(fmt::format("Track {}", i)));
    std::vector<Ref<Object>> boxes;
    for (int i = 0; i < zones; ++i) {
      Object& zone = NewObject(fmt::format("Zone{}", i));
      zone.SetPosition({kSpacing * float(i), 0, 0});
      // Left solid here: the music component itself turns the boxes into triggers, surplus ones
      // included.
      zone.Add<BoxCollider>(Vec3{20, 10, 20});
      boxes.emplace_back(zone);
    }
    player = Build("Music", [&](Object& root) {
               root.Add<SoundSource>().loop = true;
               auto& music = root.Add<AmbientSound_mini>();
               music.TriggirObjects = boxes;
               music.TriggirSounds = sounds;
             }).Get<AmbientSound_mini>();
    walker = Build("Walker", [](Object& root) {
      root.SetTag("Character").SetPosition({0, 0, -100});
      // A kinematic body is not moved by gravity or collisions, so the walker stays exactly where
      // MoveTo puts it.
      root.Add<Body>(70.f).SetKinematic(true);
      root.Add<BoxCollider>(Vec3{0.6f, 1.8f, 0.6f});
    });
    RunFrames(2);
  }
  // Jumps without passing through the zones between; the two frames let the physics notice the
  // overlap and the zones react.
  void MoveTo(Vec3 place) {
    walker->SetPosition(place);
    RunFrames(2);
  }
  void EnterZone(int i) { MoveTo({kSpacing * float(i), 0, 0}); }
  void Away() { MoveTo({0, 0, -100}); }
  SoundSource& Source() const { return *player->audioSource2D; }
  // Silence has a name of its own, so one comparison covers both whether something plays and which
  // clip it is.
  std::string Playing() const { return Source().IsPlaying() ? Source().clip->Name() : "nothing"; }

  std::vector<SharedSound> sounds;
  Ref<AmbientSound_mini> player;
  Ref<Object> walker;
};

TEST_F(SoundZonesTest, SurplusZonesGetSilentBoxesAndAWarningEach) {
  int warnings = 0;
  {
    // Counts only while this block lasts, so it must exist before the zones are built. Five zones
    // with three clips leave two without, hence two warnings.
    const LogCapture count([&](LogLevel level, std::string_view line) {
      warnings += level == LogLevel::kWarning && line == "Trigger sayısı ses sayısından fazla!";
    });
    BuildZones(5, 3);
  }
  EXPECT_EQ(warnings, 2);
  EXPECT_EQ(player->ATriggers.size(), 3u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Ref<BoxCollider> box = FindNamed(fmt::format("Zone{}", i))->Get<BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    Away();
    // Outlasts the second of waiting and the second of fading, so that a track from the zone
    // before cannot be taken for this zone's.
    RunSeconds(2.5f);
    EnterZone(i);
    EXPECT_EQ(Playing(), i < 3 ? fmt::format("Track {}", i) : "nothing");
  }
  // Three sounds make 0 to 2 the valid indices, so 3 is the first one refused.
  player->PlayMusic(3);
  EXPECT_TRUE(WasLogged("Sound index is out of range!"));
}

// Checks at about 0.9 s, still at full volume, at 1.5 s, halfway down the fade, and at 2.2 s, when
// the source has stopped. The tolerance of 0.1 allows for the frames that Away itself runs.
TEST_F(SoundZonesTest, LeavingFadesOutOverASecondAfterASecond) {
  BuildZones(2, 2);
  EnterZone(0);
  EXPECT_EQ(Playing(), "Track 0");
  Away();
  RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(Source().volume, 1.f);
  RunSeconds(0.6f);
  EXPECT_NEAR(Source().volume, 0.5f, 0.1f);
  RunSeconds(0.7f);
  EXPECT_EQ(Playing(), "nothing");
  EXPECT_FALSE(player->ATriggers[0]->OtherActor);
}

// At 0.5 s the exit from zone 0 is still waiting, at 1.4 s the fade is under way. Entering either
// zone must cancel it and bring the volume back to 1. The cases run on the same zones, so each has
// to leave them silent for the next.
TEST_F(SoundZonesTest, EnteringAZoneKeepsItsMusicWhateverTheZonesBeforeWereDoing) {
  BuildZones(2, 2);
  struct Case {
    const char* what;
    float afterLeaving;  ///< Seconds from leaving zone 0 to entering the next.
    int next;
  };
  const Case cases[] = {{"back into the same zone before its exit ran", 0.5f, 0},
                        {"back into the same zone while it fades", 1.4f, 0},
                        {"into the next zone before the first one's exit ran", 0.5f, 1},
                        {"into the next zone while the first one fades", 1.4f, 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EnterZone(0);
    Away();
    RunSeconds(test.afterLeaving);
    EnterZone(test.next);
    // Longer than any exit left over from zone 0 would need to finish, so one that was not
    // cancelled would show here.
    RunSeconds(3.f);
    EXPECT_EQ(Playing(), fmt::format("Track {}", test.next));
    EXPECT_FLOAT_EQ(Source().volume, 1.f);
    for (const Ref<AmbientSound_mini::AmbientTriggers>& zone : player->ATriggers) EXPECT_FALSE(zone->IsExitPending());
    // Once the player leaves for good, the music still ends.
    Away();
    RunSeconds(2.5f);
    EXPECT_EQ(Playing(), "nothing");
    // And each zone plays again on the next visit.
    for (int i : {0, 1}) {
      EnterZone(i);
      EXPECT_EQ(Playing(), fmt::format("Track {}", i));
      Away();
      RunSeconds(2.5f);
    }
  }
}

TEST_F(SoundZonesTest, OnlyTheCharacterOrThePlayersCarCounts) {
  BuildZones(1, 1);
  // A parked car carries the tag of a car's hull, but nobody drives it.
  Build("ParkedCar", [](Object& root) {
    root.SetTag("body");
    root.Add<Body>(900.f).SetKinematic(true);
    root.Add<BoxCollider>(Vec3{2, 1.5f, 4});
  });
  RunFrames(2);
  EXPECT_EQ(Playing(), "nothing");
  EnterZone(0);
  EXPECT_EQ(Playing(), "Track 0");
}

// The fade is about half done when the mission's track is asked for; by the check two seconds
// later it would have run out and silenced it. Stopping takes effect within the call, with no fade
// and no frame run.
TEST_F(SoundZonesTest, MissionMusicPlaysAtFullVolumeEvenDuringAFade) {
  BuildZones(1, 1);
  player->missionsSounds = {Clip("Mission 0"), Clip("Mission 1")};
  EnterZone(0);
  Away();
  RunSeconds(1.5f);
  AmbientSound_mini::OnplayMusic.Raise(1);
  RunSeconds(2.f);
  EXPECT_EQ(Playing(), "Mission 1");
  EXPECT_FLOAT_EQ(Source().volume, 1.f);
  AmbientSound_mini::OnstopMusic.Raise();
  EXPECT_EQ(Playing(), "nothing");
}

class RadioTest : public SoundZonesTest {};

// Four visits to three clips show the wrap: A, B, C, then A again. Unlike the zones, the radio has
// stopped within the two frames of Away.
TEST_F(RadioTest, EachVisitPlaysTheNextTrackAndLeavingStopsIt) {
  std::vector<SharedSound> tracks = {Clip("A"), Clip("B"), Clip("C")};
  Ref<KOV_RadioSounds> radio = Build("RadioZone", [&](Object& root) {
                                 root.Add<BoxCollider>(Vec3{20, 10, 20}).SetTrigger(true);
                                 auto& zone = root.Add<KOV_RadioSounds>();
                                 zone.musicClips = tracks;
                                 zone.soundMeshObject = root.AddChild("Radio");
                                 zone.soundMeshObject->Add<SoundSource>();
                               }).Get<KOV_RadioSounds>();
  // No zones are wanted, only the walker and the frames in which the radio starts.
  BuildZones(0, 0);
  EXPECT_EQ(KOV_RadioSounds::RadioInstance, radio);
  std::string heard;
  for (int visit = 0; visit < 4; ++visit) {
    MoveTo({});
    heard += radio->audioSource->clip->Name();
    EXPECT_TRUE(radio->audioSource->IsPlaying());
    Away();
    EXPECT_FALSE(radio->audioSource->IsPlaying());
  }
  EXPECT_EQ(heard, "ABCA");

  // The last track is taken off the source as well, so the visit finds neither a list nor an old
  // clip to play and must stay silent.
  radio->musicClips.clear();
  radio->audioSource->clip = nullptr;
  MoveTo({});
  EXPECT_FALSE(radio->audioSource->IsPlaying());
}

}  // namespace
