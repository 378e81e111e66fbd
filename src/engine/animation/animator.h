#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_blender.h"

namespace engine {

/// The name of an animator's parameter, hashed. Keep one as a constant, or just pass the text.
struct AnimatorParameter {
  constexpr AnimatorParameter(std::string_view name) {
    for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 1099511628211u;
  }
  constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
  AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}
  bool operator==(const AnimatorParameter&) const = default;

  std::uint64_t hash = 14695981039346656037u;
};

/// Chooses and blends clips by parameters that the game writes. Content gives it states and the transitions between
/// them; it begins in the first state, and again after its object was inactive. What the playing clips leave out
/// returns to the pose it had when a clip first moved it.
///
///     animator.states = {{"Move", {{idle, 0.f}, {walk, 2.f}}, "Speed"}, {"Air", {{fall}}}};
///     animator.transitions = {{.from = "Move", .to = "Air", .when = [](const Animator& a) { return a.Bool("Fall");
///     }}};
class Animator : public ClipBlender {
 public:
  struct BlendPoint {
    std::shared_ptr<const AnimationClip> clip;
    float at = 0.f;  ///< The value of `blendBy` at which this clip plays alone.
  };
  struct State {
    std::string name;
    std::vector<BlendPoint> clips;  ///< Rising in `at`. Neighbours blend, and keep in step.
    std::optional<AnimatorParameter> blendBy;
    std::optional<AnimatorParameter> speedBy;  ///< Scales the playing speed.
  };
  /// The first one whose conditions all hold is taken, at most one a frame.
  struct Transition {
    std::string from;  ///< Empty for any other state.
    std::string to;
    std::function<bool(const Animator&)> when;
    std::optional<AnimatorParameter> trigger;
    float after = 0.f;  ///< Lengths of its clip that the state must have played.
    float fade = 0.2f;  ///< Seconds.
  };

  std::vector<State> states;
  std::vector<Transition> transitions;

  Animator() : ClipBlender(Unused::kAtRest) {}

  /// A parameter that was never set reads as 0.
  float Float(AnimatorParameter parameter) const;
  int Int(AnimatorParameter parameter) const { return RoundToInt(Float(parameter)); }
  bool Bool(AnimatorParameter parameter) const { return Float(parameter) != 0.f; }
  void SetFloat(AnimatorParameter parameter, float value);
  void SetInt(AnimatorParameter parameter, int value) { SetFloat(parameter, float(value)); }
  void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
  /// Holds for the animator's next step only, so one that no transition takes is dropped.
  void SetTrigger(AnimatorParameter parameter) { triggers_.push_back(parameter); }

  /// The state that is playing or fading in; empty before the first step.
  std::string_view StateName() const;

 private:
  struct Layer {
    std::size_t state = 0;
    double played = 0;  ///< In lengths of its clips.
    float weight = 0.f;
  };

  void OnDisabled() override;
  void Advance(float seconds) override;
  bool Allows(const Transition& transition) const;
  void Take(const Transition& transition);
  void Play(Layer& layer, float seconds);

  std::vector<std::pair<AnimatorParameter, float>> values_;
  std::vector<AnimatorParameter> triggers_;
  std::vector<Layer> layers_;  ///< The last is fading in, the others out.
  float fadeSeconds_ = 0.f;
};

}  // namespace engine
