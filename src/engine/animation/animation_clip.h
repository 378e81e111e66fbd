// Animation clips: values over time for an object and those below it, and calls at set times.
//
//     auto ping = std::make_shared<AnimationClip>("Ping", 1.f, Playback::kLoop);
//     ping->Scale("", Keys({{0.f, Vec3{1}}, {0.5f, Vec3{1.2f}}, {1.f, Vec3{1}}}))
//         .Value("Glow", "alpha", &Group::SetAlpha, Curve{{0.f, 1.f}, {1.f, 0.f}})
//         .Call(1.f, &Beacon::Blink);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace engine {

/// What a clip hands to a method that it calls.
struct ClipEvent {
  int intValue = 0;
  float floatValue = 0.f;
  float weight = 1.f;  ///< The clip's share of the blend, 0..1.
};

/// A clip played once holds its last pose.
enum class Playback { kOnce, kLoop };

/// A vector at a time in seconds: Keys, or any formula.
using Motion = std::function<Vec3(float time)>;
/// Passes smoothly through (time, value) pairs that rise in time.
Motion Keys(const std::vector<std::pair<float, Vec3>>& keys);

/// Paths are relative to the object that plays the clip; "" is that object. Poses are local.
class AnimationClip {
 public:
  struct Track {
    enum class Kind { kPosition, kAngles, kScale, kValue };

    Kind kind;
    std::string path;
    Motion motion;  ///< A value is its x.
    std::string property;
    std::function<void(Object&, float)> write;
  };
  struct Cue {
    float time;
    ClipEvent event;
    std::function<void(Object&, const ClipEvent&)> call;
  };

  AnimationClip(std::string name, float seconds, Playback playback = Playback::kOnce);

  AnimationClip& Position(std::string path, Motion motion);
  AnimationClip& Angles(std::string path, Motion degrees);
  AnimationClip& Scale(std::string path, Motion motion);
  /// Any other number. Clips that name the same `property` of the same object blend.
  AnimationClip& Value(std::string path, std::string property, std::function<void(Object&, float)> write, Curve curve);
  template <class T>
  AnimationClip& Value(std::string path, std::string property, void (T::*set)(float), Curve curve) {
    const auto write = [set](Object& object, float value) { (*object.Get<T>().*set)(value); };
    return Value(std::move(path), std::move(property), write, std::move(curve));
  }

  /// `call` receives the playing object whenever the clip passes `time`.
  AnimationClip& Call(float time, std::function<void(Object&, const ClipEvent&)> call, ClipEvent event = {});
  /// Calls a method of a component on the playing object. It takes a ClipEvent, the event's float, or nothing.
  template <class T, class... Parameter>
  AnimationClip& Call(float time, void (T::*method)(Parameter...), ClipEvent event = {}) {
    const auto call = [method](Object& object, [[maybe_unused]] const ClipEvent& sent) {
      T& receiver = *object.Get<T>();
      if constexpr (sizeof...(Parameter) == 0) {
        (receiver.*method)();
      } else if constexpr ((std::is_same_v<Parameter, float> && ...)) {
        (receiver.*method)(sent.floatValue);
      } else {
        (receiver.*method)(sent);
      }
    };
    return Call(time, call, event);
  }

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return playback_ == Playback::kLoop; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  const std::vector<Cue>& Cues() const { return cues_; }

 private:
  std::string name_;
  float length_;
  Playback playback_;
  std::vector<Track> tracks_;
  std::vector<Cue> cues_;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

}  // namespace engine
