#include "engine/physics/links/rope_link.h"

#include "engine/physics/simulation/islands.h"
#include "engine/physics/simulation/refusal.h"

namespace engine {
namespace {

constexpr float kWeightPerKilogram = 9.81f;
/// The share of its excess length that a rope takes in per second, so that a load arrives gently.
constexpr float kTakeUpRate = 5.f;
/// Nearer than this the direction between the ends would swing wildly.
constexpr float kShortest = 0.15f;

BodyState* BodyOf(const RopeEnd& end) {
  if (end.body) return BodyState::CarrierOf(end.body);
  BodyState* above = BodyState::OnOrAbove(end.anchor);
  return above ? &above->Carrier() : nullptr;
}

}  // namespace

std::optional<Vec3> PlaceOf(const RopeEnd& end) {
  if (end.anchor) return end.anchor->Position();
  if (end.body && IsFinite(end.localPoint)) return end.body->Owner().PointToWorld(end.localPoint);
  return {};
}

void RopeLink::Release() {
  for (Ref<Body>& body : bodies_) {
    if (body) std::exchange(body, nullptr)->Wake();
  }
  holds_ = false;
  tension_ = 0.f;
}

bool RopeLink::IsSound() {
  float sum = rope_.RestLength() + rope_.stiffness + rope_.strength + rope_.reelSpeed + rope_.thickness;
  for (const RopeEnd& end : rope_.ends) sum += end.stiffness + end.damping;
  return rope_.simulated = Accepts(rope_, sum, "a setting");
}

void RopeLink::BeginStep(float) {
  const std::array places{PlaceOf(rope_.ends[0]), PlaceOf(rope_.ends[1])};
  if (!rope_.simulated || !IsSound() || !places[0] || !places[1]) return Release();

  bool changed = !std::exchange(holds_, true);
  for (size_t i = 0; i < 2; ++i) {
    const Mount before = std::exchange(mounts_[i], Mount(BodyOf(rope_.ends[i]), {*places[i]}));
    // An anchor that creeps is compared with where it last woke the rope, or it could creep off unnoticed.
    if (mounts_[i].HasShiftedFrom(lastWoken_[i])) {
      changed = true;
      lastWoken_[i] = mounts_[i];
    }
    if (before.body != mounts_[i].body && bodies_[i]) bodies_[i]->Wake();
    bodies_[i] = mounts_[i].body ? &mounts_[i].body->Owner() : nullptr;
  }
  const float firmness = Clamp01(rope_.stiffness) * Clamp01(rope_.ends[0].stiffness) * Clamp01(rope_.ends[1].stiffness);
  const float pull = std::max(rope_.strength, 0.f) * firmness * LighterMass() * kWeightPerKilogram;
  const float length = std::max(rope_.RestLength(), kShortest);
  changed |= std::exchange(greatestPull_, pull) != pull;
  changed |= std::exchange(restLength_, length) != length;
  WakeTogether(mounts_[0], mounts_[1], changed);
}

float RopeLink::LighterMass() const {
  float least = Row::kBoundless;
  for (const Mount& mount : mounts_) {
    if (mount.IsDynamic()) least = std::min(least, mount.body->mass);
  }
  return std::isfinite(least) ? least : 0.f;
}

bool RopeLink::Prepare(float seconds) {
  const auto& [first, second] = mounts_;
  if (!holds_ || first.body == second.body || (!first.IsInSolver() && !second.IsInSolver())) return false;
  const Vec3 from = first.World().position, to = second.World().position, along = Normalized(to - from);
  const float excess = glm::distance(from, to) - restLength_;
  pull_ = {Freedom::Along(along, first.body, from, second.body, to),
           excess > 0.f ? std::min(excess * kTakeUpRate, rope_.reelSpeed) : excess / seconds, 0.f,
           greatestPull_ * seconds};
  pull_.Guess(tension_ * seconds);
  if (tension_ > 0.f) Calm(along, seconds);
  return true;
}

// Stands in for the air and for the rope's own friction, without which a load would swing for ever. It acts between the
// two ends, so it does not hold back a load that is carried along.
void RopeLink::Calm(Vec3 along, float seconds) const {
  const auto& [first, second] = mounts_;
  const bool firstIsLighter = first.IsDynamic() && first.body->mass == LighterMass();
  const BodyState* light = (firstIsLighter ? first : second).body;
  const Mount& heavy = firstIsLighter ? second : first;
  if (!light) return;
  const float share = Clamp01(rope_.ends[firstIsLighter ? 0 : 1].damping * seconds);
  const auto damp = [&](const Freedom& freedom) {
    if (freedom.Response() > 0.f) freedom.Push(-share * freedom.StartSpeed() / freedom.Response());
  };
  const Mat3 axes = glm::mat3_cast(RotationBetween(kForward, along));
  for (int i = 0; i < 2; ++i) damp(Freedom::Along(axes[i], light, light->Centre(), heavy.body, heavy.World().position));
  for (int i = 0; i < 3; ++i) damp(Freedom::About(axes[i], light, heavy.body));
}

void RopeLink::Solve() { pull_.Solve(); }

void RopeLink::Finish(float seconds) { tension_ = pull_.impulse / seconds; }

void RopeLink::Bind(Islands& islands) const {
  if (holds_) islands.Join(mounts_[0].body, mounts_[1].body);
}

}  // namespace engine
