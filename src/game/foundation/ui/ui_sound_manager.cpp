/*
 * Turns the sound events of Common into played clips, and separately fades a source from one clip
 * to another. UI_SounManager hooks itself to the three events when created. ButtonSoundSetter
 * never touches a source: its clicks raise the button event, which leads back to PlaySound with
 * the configured index.
 */
#include "game/foundation/ui/ui_sound_manager.h"

#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"

using namespace engine;

namespace {

void PlayNumbered(const Ref<SoundSource>& source, const std::vector<SharedSound>& clips, int i) {
  // With 5 clips, the indices -1 and 5 are dropped, and so is an index whose slot is empty; the
  // bounds have to be tested before clips[i] is read.
  if (i < 0 || i >= std::ssize(clips) || !clips[i]) return;
  source->clip = clips[i];
  source->Play();
}

Routine Fade(Ref<SoundSource> source, float volume) {
  constexpr float kFadeSeconds = 2.f;
  // Waits frame by frame until the tween has ended, so a caller that awaits this knows the volume
  // has arrived.
  for (const Tween fade = source->FadeTo(volume, kFadeSeconds); fade.IsRunning();) co_await NextFrame();
}

}  // namespace

void UI_SounManager::OnCreate() {
  Common::OnPlayUIButtonSound.Assign(this, &UI_SounManager::PlaySound);
  Common::OnPlayUIInteractSound.Assign(this, &UI_SounManager::PlayInteractSound);
  Common::OnPlaySoundByKey.Assign(this, &UI_SounManager::PlaySoundByKey);
}

void UI_SounManager::PlaySound(int i) { PlayNumbered(UI_Source, UI_ButtonClips, i); }

void UI_SounManager::PlayInteractSound(int i) { PlayNumbered(UI_InteractSource, UI_InteractClips, i); }

void UI_SounManager::PlaySoundByKey(const std::string& key) {
  const auto info = std::ranges::find(ClipInfos, key, &KOV_ClipInfo::ClipKey);
  // With duplicate keys the first entry wins.
  if (info != ClipInfos.end()) OneShotSource->PlayOneShot(info->Clip);
}

void ButtonSoundSetter::OnStart() {
  for (const ButtonSoundConfigure& config : _soundConfigs) {
    for (const Ref<Button>& button : config._buttons) {
      // The index is copied into the handler, which outlives this loop and its config reference.
      button->clicked.Bind([sound = config._audioIndex] { Common::OnPlayUIButtonSound.Raise(sound); });
    }
  }
}

void RandomSoundSwitcer::SwitchAudio() {
  if (_switch.IsRunning() || _clips.empty()) return;
  const int drawn = Dice().Range(0, int(_clips.size()));
  // Once a list's only clip has been chosen, each later request ends here. A higher _randomRange
  // lets more draws through.
  if (drawn == _currentClipIndex || Dice().Value() > _randomRange) return;
  // Switch reads this index only after its fade-out; the IsRunning test above keeps another
  // request from changing it meanwhile.
  _currentClipIndex = drawn;
  _switch = StartRoutine(Switch());
}

Routine RandomSoundSwitcer::Switch() {
  constexpr float kSilenceSeconds = 1.f;
  const Ref<SoundSource> source = Owner().Get<SoundSource>();
  co_await Fade(source, 0.f);
  // The clip is exchanged at volume zero, so the cut is not heard.
  source->clip = _clips.at(_currentClipIndex);
  co_await Seconds(kSilenceSeconds);
  // The new clip has to be running for its fade-in to be heard.
  if (!source->IsPlaying()) source->Play();
  co_await Fade(source, _maxVolume);
}
