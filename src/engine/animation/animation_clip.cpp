/*
 * Collects a clip's tracks and cues: each adder appends one entry and returns the clip, so that
 * calls chain, and playing is left to whoever reads Tracks and Cues.
 */
#include "engine/animation/animation_clip.h"

namespace engine {

// One curve per axis, as a Curve holds single numbers. The returned function owns the curves, so
// `keys` need not outlive the call.
Motion Keys(const std::vector<std::pair<float, Vec3>>& keys) {
  const auto along = [&keys](int axis) {
    std::vector<Curve::Key> values;
    for (const auto& [time, value] : keys) values.push_back({time, value[axis]});
    return Curve(std::move(values));
  };
  return [x = along(0), y = along(1), z = along(2)](float time) { return Vec3{x.At(time), y.At(time), z.At(time)}; };
}

// At least 1 ms, so zero or negative seconds still give a positive length.
AnimationClip::AnimationClip(std::string name, float seconds, Playback playback)
    : name_(std::move(name)), length_(std::max(seconds, 1e-3f)), playback_(playback) {}

AnimationClip& AnimationClip::Position(std::string path, Motion motion) {
  tracks_.push_back({Track::Kind::kPosition, std::move(path), std::move(motion)});
  return *this;
}

AnimationClip& AnimationClip::Angles(std::string path, Motion degrees) {
  tracks_.push_back({Track::Kind::kAngles, std::move(path), std::move(degrees)});
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string path, Motion motion) {
  tracks_.push_back({Track::Kind::kScale, std::move(path), std::move(motion)});
  return *this;
}

AnimationClip& AnimationClip::Value(std::string path, std::string property, std::function<void(Object&, float)> write,
                                    Curve curve) {
  const auto motion = [curve = std::move(curve)](float time) { return Vec3{curve.At(time), 0, 0}; };
  tracks_.push_back({Track::Kind::kValue, std::move(path), motion, std::move(property), std::move(write)});
  return *this;
}

AnimationClip& AnimationClip::Call(float time, std::function<void(Object&, const ClipEvent&)> call, ClipEvent event) {
  // Times outside the clip move to its ends: 1.5 on a clip of 1 s becomes 1. Cues stay in the
  // order added, unsorted.
  cues_.push_back({Clamp(time, 0.f, length_), event, std::move(call)});
  return *this;
}

}  // namespace engine
