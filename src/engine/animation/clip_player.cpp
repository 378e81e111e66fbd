/*
 * Plays clips as a stack of layers, where CrossFade puts a new one on top and each step fades it
 * in, moves all layers on and blends them, until the newest has ended and the last pose is left
 * standing.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/cross_fade.h"

namespace engine {

void ClipPlayer::Play() {
  if (!clips.empty()) Play(clips.front()->Name());
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  if (IsPlaying(name)) return;
  const auto clip = std::ranges::find(clips, name, &AnimationClip::Name);
  if (clip == clips.end()) throw Fault(fmt::format("{} has no clip \"{}\"", Owner().Path(), name));
  layers_.push_back({*clip});
  fadeSeconds_ = seconds;
}

bool ClipPlayer::IsPlaying() const {
  if (layers_.empty()) return false;
  const Layer& newest = layers_.back();
  // A clip at exactly 1 gets one more step, as a cue at its very end is passed only by going
  // beyond it. One that is shorter than its fade holds its end until the fade is done.
  return newest.clip->Loops() || newest.played <= 1 || newest.weight < 1.f;
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return IsPlaying() && layers_.back().clip->Name() == name; }

void ClipPlayer::OnEnabled() {
  ClipBlender::OnEnabled();
  if (playOnEnable && !IsPlaying()) Play();
}

void ClipPlayer::OnDisabled() {
  ClipBlender::OnDisabled();
  if (!Owner().IsActive()) Stop();
}

void ClipPlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  AdvanceCrossFade(layers_, fadeSeconds_, seconds);
  for (Layer& layer : layers_) {
    const double from = layer.played;
    layer.played += seconds * speed / layer.clip->Length();
    Blend(layer.clip, from, layer.played, layer.weight);
  }
}

}  // namespace engine
