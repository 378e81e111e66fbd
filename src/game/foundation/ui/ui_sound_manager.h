#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class SoundSource;
}  // namespace engine

/// Plays what the hub's three sound events ask for (see ui_sounds.h). What it has no clip for is silent.
class UI_SounManager : public engine::Component {
 public:
  struct KOV_ClipInfo {
    std::string ClipKey;
    engine::SharedSound Clip;
  };

  engine::Ref<engine::SoundSource> UI_Source;
  engine::Ref<engine::SoundSource> UI_InteractSource;
  std::vector<engine::SharedSound> UI_ButtonClips;
  std::vector<engine::SharedSound> UI_InteractClips;
  engine::Ref<engine::SoundSource> OneShotSource;
  std::vector<KOV_ClipInfo> ClipInfos;

  /// Both cut off the sound of their kind that is still playing.
  void PlaySound(int i);
  void PlayInteractSound(int i);
  /// These overlap.
  void PlaySoundByKey(const std::string& key);

 private:
  void OnCreate() override;
};

/// Gives groups of buttons a click sound, on top of what they do.
class ButtonSoundSetter : public engine::Component {
 public:
  struct ButtonSoundConfigure {
    int _audioIndex = 0;
    std::vector<engine::Ref<engine::Button>> _buttons;
  };

  std::vector<ButtonSoundConfigure> _soundConfigs;

 private:
  void OnStart() override;
};

/// Fades the SoundSource beside it over to another clip, now and then.
class RandomSoundSwitcer : public engine::Component {
 public:
  std::vector<engine::SharedSound> _clips;
  float _randomRange = 0.f;  ///< The chance that a request is taken, 0..1.
  float _maxVolume = 1.f;

  /// Dropped while a switch runs, and when it draws the clip that it has.
  void SwitchAudio();

 private:
  engine::Routine Switch();

  int _currentClipIndex = -1;
  engine::RoutineHandle _switch;
};
