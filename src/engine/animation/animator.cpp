/*
 * Runs a state machine whose states play as weighted layers of clips. Each step starts the first
 * state if nothing plays, takes at most one transition, moves the cross-fade on and then blends
 * the clips of every layer. Layers hold indices into `states`, so that list must not be reordered
 * or shortened while a layer is alive.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/cross_fade.h"

namespace engine {

float Animator::Float(AnimatorParameter parameter) const {
  for (const auto& [name, value] : values_) {
    if (name == parameter) return value;
  }
  return 0.f;
}

void Animator::SetFloat(AnimatorParameter parameter, float value) {
  for (auto& [name, stored] : values_) {
    if (name != parameter) continue;
    stored = value;
    return;
  }
  values_.emplace_back(parameter, value);
}

std::string_view Animator::StateName() const {
  return layers_.empty() ? std::string_view() : states[layers_.back().state].name;
}

void Animator::OnDisabled() {
  ClipBlender::OnDisabled();
  // A component that was merely disabled keeps its layers and goes on where it was.
  if (!Owner().IsActive()) layers_.clear();
}

void Animator::Advance(float seconds) {
  if (states.empty()) return;
  if (layers_.empty()) layers_.push_back({.weight = 1.f});
  const auto next = std::ranges::find_if(transitions, [this](const Transition& each) { return Allows(each); });
  triggers_.clear();
  if (next != transitions.end()) Take(*next);
  AdvanceCrossFade(layers_, fadeSeconds_, seconds);
  for (Layer& layer : layers_) Play(layer, seconds);
}

bool Animator::Allows(const Transition& transition) const {
  // An empty `from` leaves out the state already playing, which could otherwise restart every
  // frame. Naming the same state in `from` and `to` does allow a restart.
  if (transition.from.empty() ? transition.to == StateName() : transition.from != StateName()) return false;
  if (layers_.back().played < transition.after) return false;
  if (transition.trigger && std::ranges::find(triggers_, *transition.trigger) == triggers_.end()) return false;
  return !transition.when || transition.when(*this);
}

void Animator::Take(const Transition& transition) {
  const auto state = std::ranges::find(states, transition.to, &State::name);
  if (state == states.end()) throw Fault(fmt::format("there is no state \"{}\"", transition.to));
  layers_.push_back({std::size_t(state - states.begin())});
  fadeSeconds_ = transition.fade;
}

void Animator::Play(Layer& layer, float seconds) {
  const State& state = states[layer.state];
  if (state.clips.empty()) return;
  const float value = state.blendBy ? Float(*state.blendBy) : 0.f;
  std::size_t index = 0;
  while (index + 1 < state.clips.size() && state.clips[index + 1].at <= value) ++index;
  const BlendPoint& low = state.clips[index];
  const BlendPoint& high = state.clips[std::min(index + 1, state.clips.size() - 1)];
  const float share = InverseLerp(low.at, high.at, value);

  const float speed = state.speedBy ? std::max(Float(*state.speedBy), 0.f) : 1.f;
  const double from = layer.played;
  // Both clips share one count of lengths, which keeps them at the same phase. With lengths of 1
  // and 2 seconds and a share of 0.5 the rate is 0.75 lengths a second.
  layer.played += seconds * speed * Lerp(1.f / low.clip->Length(), 1.f / high.clip->Length(), share);
  Blend(low.clip, from, layer.played, layer.weight * (1.f - share));
  Blend(high.clip, from, layer.played, layer.weight * share);
}

}  // namespace engine
