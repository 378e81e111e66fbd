/*
 * Plays the chosen tracks through one sound source. OnStart reads the choice into tracks_,
 * currentMusic_ is a place in that list, and playing_ decides whether a newly loaded track or a
 * HUD shown again starts to sound.
 */
#include "game/player/hud/radio.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/foundation/number_helpers.h"

using namespace engine;

// The speaker fell silent when the HUD was hidden.
void KOV_RadioManager::OnEnabled() {
  if (playing_) radioSource->Play();
}

void KOV_RadioManager::OnStart() {
  // The list ends at the first empty piece: "2,0,,5" gives tracks 2 and 0. Pieces that are not
  // numbers, are out of range or have no sound are skipped.
  for (const std::string& piece : Split(Preferences::GetString("MusicHangileri"), ',')) {
    if (piece.empty()) break;
    const int track = ParseInt(piece).value_or(-1);
    if (track >= 0 && track < std::ssize(musics) && musics[size_t(track)]) tracks_.push_back(size_t(track));
  }
  if (!tracks_.empty() && !radioSource->clip) LoadTrack();
}

void KOV_RadioManager::RadioSetVisible() {
  visible_ = !visible_;
  Owner().Get<ClipPlayer>()->Play(visible_ ? "Radio Gelme" : "Radio Gitme");
}

void KOV_RadioManager::RadioPlayToggle() {
  playing_ = !playing_;
  Play->SetActive(!playing_);
  Pause->SetActive(playing_);
  playing_ ? radioSource->Play() : radioSource->Pause();
}

void KOV_RadioManager::ChangeMusic(int direction) {
  if (tracks_.empty()) return;
  // With three tracks, -1 from place 0 goes to place 2.
  currentMusic_ = MathExtentions::Repeat(currentMusic_ + direction, 0, int(tracks_.size()) - 1);
  radioSource->Stop();
  LoadTrack();
  if (playing_) radioSource->Play();
}

// Needs a non-empty tracks_, and a picture for the track, since at() throws without one.
void KOV_RadioManager::LoadTrack() {
  const size_t track = tracks_[size_t(currentMusic_)];
  radioSource->clip = musics[track];
  musicImage->sprite = musicImages.at(track);
}
