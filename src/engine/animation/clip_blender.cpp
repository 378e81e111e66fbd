/*
 * Gathers what a frame's clips ask of each property, averages it by weight and writes the result
 * to the objects. Animate sets the order: clear the sums, let the derived class call Blend for its
 * clips, then write the channels and call the cues that were passed. Channels outlive the frame,
 * since they remember the rest pose and the bindings refer to them by index.
 */
#include "engine/animation/clip_blender.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }

/// One property of one object, and the weighted sum of what this frame's clips ask of it.
struct Channel {
  Ref<Object> object;
  const Track* track;  ///< The first that named it.
  Vec4 rest;
  Vec4 sum{};
  float weight = 0.f;

  // Made before the first write to the property, so the rest is still the untouched pose. A kValue
  // track takes its clip's value at time 0 instead of reading the object.
  Channel(Object& target, const Track& first) : object(target), track(&first) {
    if (first.kind == Track::Kind::kPosition) rest = Vec4(target.LocalPosition(), 0);
    if (first.kind == Track::Kind::kAngles) rest = AsVec4(target.LocalRotation());
    if (first.kind == Track::Kind::kScale) rest = Vec4(target.LocalScale(), 0);
    if (first.kind == Track::Kind::kValue) rest = Vec4(first.motion(0.f), 0);
  }

  void Add(Vec4 value, float share) {
    // A rotation has two signs; only like ones average the short way round.
    if (track->kind == Track::Kind::kAngles && glm::dot(sum, value) < 0.f) value = -value;
    sum += value * share;
    weight += share;
  }

  void Write() const {
    // Dividing makes up for a total other than 1: a lone clip asking for 4 at weight 0.25 sums to
    // 1 and still writes 4. The weight must be above 0, which Apply checks.
    const Vec4 v = sum / weight;
    switch (track->kind) {
      case Track::Kind::kPosition:
        return object->SetLocalPosition(Vec3(v));
      case Track::Kind::kAngles:
        return object->SetLocalRotation(glm::normalize(Quat(v.w, v.x, v.y, v.z)));
      case Track::Kind::kScale:
        return object->SetLocalScale(Vec3(v));
      case Track::Kind::kValue:
        return track->write(*object, v.x);
    }
  }
};

/// Whether a cue at the share `at` of a clip lies in the stretch that was just played.
bool IsPassed(double at, double from, double to, bool loops) {
  // The ceiling is the first whole loop that puts the cue at or after `from`. For a cue at 0.25
  // and a stretch from 1.2 to 1.3 it is 1, which is below 1.05, so the cue is passed. `to` itself
  // is left out, because the next stretch begins there and would pass the cue again.
  if (loops) return std::ceil(from - at) < to - at;
  return from <= at && at < to;
}

}  // namespace

class ClipBlender::Mix {
 public:
  explicit Mix(Unused unused) : unused_(unused) {}

  void Clear() {
    due_.clear();
    for (Channel& channel : channels_) {
      channel.sum = {};
      channel.weight = 0.f;
    }
  }

  void AddPose(Object& root, const SharedClip& clip, float time, float weight) {
    const std::vector<std::size_t>& channels = ChannelsOf(root, clip);
    for (std::size_t i = 0; i < channels.size(); ++i) {
      const Track& track = clip->Tracks()[i];
      const Vec3 value = track.motion(time);
      channels_[channels[i]].Add(track.kind == Track::Kind::kAngles ? AsVec4(Euler(value)) : Vec4(value, 0), weight);
    }
  }

  void AddCue(const AnimationClip::Cue& cue, float weight) { due_.emplace_back(&cue, weight); }

  void Apply(Object& root) {
    for (Channel& channel : channels_) {
      // The rest takes up the weight that the clips left, so a clip at 0.25 moves the property a
      // quarter of the way. Under kLeftAlone a channel without weight is not written at all.
      if (unused_ == Unused::kAtRest && channel.weight < 1.f) channel.Add(channel.rest, 1.f - channel.weight);
      if (channel.weight > 0.f && channel.object) channel.Write();
    }
    // Comes after all the writes, so that a cue's function finds the finished pose.
    for (const auto& [cue, weight] : due_) cue->call(root, {cue->event.intValue, cue->event.floatValue, weight});
  }

 private:
  /// Paths are looked up the first time that a clip plays.
  const std::vector<std::size_t>& ChannelsOf(Object& root, const SharedClip& clip) {
    if (const auto known = bindings_.find(clip); known != bindings_.end()) return known->second;
    std::vector<Object*> targets;
    // All paths are resolved before the map gets its entry, so a lookup that throws leaves no
    // half-filled one behind.
    for (const Track& track : clip->Tracks()) targets.push_back(track.path.empty() ? &root : &root.Child(track.path));
    std::vector<std::size_t>& channels = bindings_[clip];
    for (std::size_t i = 0; i < targets.size(); ++i) channels.push_back(ChannelOf(*targets[i], clip->Tracks()[i]));
    return channels;
  }

  std::size_t ChannelOf(Object& target, const Track& track) {
    const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
      return channel.object == &target && channel.track->kind == track.kind &&
             channel.track->property == track.property;
    });
    if (found != channels_.end()) return std::size_t(found - channels_.begin());
    channels_.emplace_back(target, track);
    return channels_.size() - 1;
  }

  Unused unused_;
  std::vector<Channel> channels_;
  // The keys share ownership of the clips, which keeps the tracks and cues that are held by
  // pointer alive.
  std::map<SharedClip, std::vector<std::size_t>> bindings_;  ///< The channel of each track.
  std::vector<std::pair<const AnimationClip::Cue*, float>> due_;
};

ClipBlender::ClipBlender(Unused unused) : mix_(std::make_unique<Mix>(unused)) {}

ClipBlender::~ClipBlender() = default;

void ClipBlender::OnEnabled() { AnimationSystem::Get().Add(*this); }

void ClipBlender::OnDisabled() { AnimationSystem::Get().Remove(*this); }

void ClipBlender::Blend(const SharedClip& clip, double from, double to, float weight) {
  if (weight <= 0.f) return;
  // A looping clip wraps, so 2.25 lengths show the pose at 0.25, while any other holds its end.
  const double share = clip->Loops() ? to - std::floor(to) : std::min(to, 1.0);
  mix_->AddPose(Owner(), clip, float(share) * clip->Length(), weight);
  for (const AnimationClip::Cue& cue : clip->Cues()) {
    if (IsPassed(cue.time / clip->Length(), from, to, clip->Loops())) mix_->AddCue(cue, weight);
  }
}

void ClipBlender::Animate() {
  mix_->Clear();
  Advance(Time::Delta());
  mix_->Apply(Owner());
}

}  // namespace engine
