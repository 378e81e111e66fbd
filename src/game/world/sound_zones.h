// Music that belongs to places: zones that play their own track while the player is inside and fade it out after the
// player has left, and radio zones that play the next track of a playlist on each visit.
//
// The player is the character on foot (tag "Character") or the hull of the car the player drives (tag "body"). Other
// cars carry "body" too; parked ones are not the player, so they start no music.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class SoundSource;
}

/// The base of triggers that follow one actor inside them.
class KOV_TriggersBase : public engine::Component {
 public:
  static constexpr std::string_view kCharacterTag = "Character";
  static constexpr std::string_view kCarBodyTag = "body";

  engine::Ref<engine::Object> OtherActor;  ///< The actor inside, or none.

  /// The character, or the hull of the car that the player sits in.
  static bool IsPlayer(const engine::Collider& collider);
};

/// Plays one 2D track at a time for the zone the player is in. Zone i is `TriggirObjects[i]` and plays
/// `TriggirSounds[i]`; each zone object gets an `AmbientTriggers` and a trigger box when this is created.
class AmbientSound_mini : public engine::Component {
 public:
  /// The trigger on one zone object.
  class AmbientTriggers : public KOV_TriggersBase {
   public:
    /// The delayed call that ends a visit, a second after the player left.
    static constexpr std::string_view kExitCall = "ExitHanling";
    static constexpr float kExitDelay = 1.f;  ///< Seconds.

    int soundIndex = 0;

    void SetSound(int index) { soundIndex = index; }
    bool IsExitPending() const { return IsCallPending(kExitCall); }
    /// Forgets a visit whose exit is still pending, as though the exit had run, but leaves the music alone.
    void DropPendingExit();

   private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
    void ExitHanling();
  };

  static inline engine::Ref<AmbientSound_mini> AS_instance;  ///< The newest.
  /// Plays mission clip i. Nothing in the game raises it yet.
  static inline engine::Event<int> OnplayMusic;
  /// Stops the music. Nothing in the game raises it yet.
  static inline engine::Event<> OnstopMusic;

  static constexpr float kFadeSeconds = 1.f;

  std::vector<engine::Ref<AmbientTriggers>> ATriggers;  ///< Made at creation, in the order of the zones.
  std::vector<engine::Ref<engine::Object>> TriggirObjects;
  std::vector<engine::SharedSound> TriggirSounds;
  engine::Ref<engine::SoundSource> audioSource2D;  ///< The source on this object, taken at the start.
  std::vector<engine::SharedSound> missionsSounds;
  engine::RoutineHandle FadeOutRoutine;

  /// At full volume; an index without a clip logs an error.
  void PlayMusic(int soundIndex);
  void StopMusic();
  /// Over a second from full volume, then stops. Does nothing while a fade runs.
  void FadeOut();
  void EventPlayMusic(int index);
  void EventEndMusic();
  /// A zone starts its music: a running fade must not stop it, and a zone just left must not run its exit late.
  void ZoneEntered(const AmbientTriggers& zone);

 private:
  void OnCreate() override;
  void OnStart() override;
  void EndFade();
  engine::Routine FadeOutMusic();
};

/// A radio zone: each visit plays the next track of `musicClips` on the source of `soundMeshObject`, wrapping round at
/// the end, and leaving stops it.
class KOV_RadioSounds : public KOV_TriggersBase {
 public:
  static inline engine::Ref<KOV_RadioSounds> RadioInstance;  ///< The newest.

  std::vector<engine::SharedSound> musicClips;
  engine::Ref<engine::Object> soundMeshObject;   ///< The radio set that is heard.
  engine::Ref<engine::SoundSource> audioSource;  ///< Its source, taken at the start.
  int currentMusicIndex = 0;                     ///< The track that the next visit plays.

  void PlayNextMusic();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
};
