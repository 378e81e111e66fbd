#include "game/player/cameras/clear_sight.h"

#include <array>

#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/player/cameras/drawn_shape.h"

using namespace engine;

namespace {

constexpr float kLiftStep = 15.f;    // Degrees between the lifts that are tried.
constexpr float kCatchUpStep = 5.f;  // Degrees by which a lift that lags catches up.
constexpr float kShortest = 1e-3f;
constexpr int kHitsKept = 4;
constexpr float kStartsInside = 0.05f;  // Metres: a ray that starts inside a shape meets it about this soon.
constexpr float kNearPlaneRoom = 0.1f;  // Metres around the camera that nothing may reach into.
constexpr int kStepsIn = 8;             // Places tried between the camera and the target when it stands inside.

}  // namespace

ClearSight::Place ClearSight::Keep(Vec3 target, Vec3 eye, const Object* except) {
  const Vec3 offset = eye - target;
  const float length = glm::length(offset);
  if (!(length > kShortest)) return {eye, {}};
  const Vec3 direction = offset / length;

  const float needed = NeededLift(target, direction, length, except);
  // Away from the resting line quickly, back to it slowly.
  const bool away = needed == 0.f ? false : (needed > 0.f) == (needed > lift_);
  const float rate = away ? liftRate : dropRate;
  lift_ = MoveTowards(lift_, needed, rate * Time::Delta());
  const float out = reach_ < 0.f ? length : std::min(length, Lerp(reach_, length, letGo * Time::Delta()));
  Vec3 line = Lifted(direction, lift_);
  Stand stand = StandOn(target, line, length, out, except);
  // Easing must not leave the camera inside what stands there, as when a trunk swings in close behind: where the
  // eased line would, the lift goes at once, by small steps, only as far towards the needed one as it must.
  while (!stand.clear && lift_ != needed) {
    lift_ = MoveTowards(lift_, needed, kCatchUpStep);
    line = Lifted(direction, lift_);
    stand = StandOn(target, line, length, out, except);
  }
  reach_ = stand.reach;
  pulledIn_ = reach_ < out;
  if (reach_ >= length - kShortest) reach_ = -1.f;
  return {target + line * (reach_ < 0.f ? length : reach_), RotationBetween(direction, line)};
}

// A cast that starts inside a crown or a wall sees nothing of it, so the place that the casts leave free is checked
// too: a camera inside one comes in by steps until it stands clear, though never within `nearest`.
ClearSight::Stand ClearSight::StandOn(Vec3 target, Vec3 line, float length, float out, const Object* except) const {
  const float least = std::min(closest, length), floor = std::min(nearest, least);
  const float reach = std::max(floor, std::min(FreeLength(target, line, length, except), out));
  Stand stand{reach, false};
  for (int step = 0; step < kStepsIn && !stand.clear; ++step) {
    const float along = Lerp(floor, reach, float(kStepsIn - step) / float(kStepsIn));
    if (!IsInside(target + line * along, except)) stand = {along, true};
  }
  // Nearer than `closest` the camera would stand inside what it follows, which it looks through: better that
  // something stands in part of the view, as long as the camera itself is inside nothing.
  if (stand.reach < least && !IsInside(target + line * least, except)) return {least, true};
  return stand;
}

bool ClearSight::IsInside(Vec3 point, const Object* except) const {
  if (towed && towed->Contains(point, towedRoom)) return true;
  return CheckSphere(point, kNearPlaneRoom, {blockers & ~leaves, Triggers::kIgnore, except}) ||
         CheckSphere(point, kNearPlaneRoom + leafRoom, {blockers & leaves, Triggers::kIgnore, except});
}

void ClearSight::Reset() {
  reach_ = -1.f;
  lift_ = 0.f;
  pulledIn_ = false;
}

float ClearSight::FreeLength(Vec3 target, Vec3 direction, float length, const Object* except) const {
  std::array<Hit, kHitsKept> hits;
  float free = length;
  // A sphere that starts against a wall does not see it, so a thin line goes too.
  const auto nearestStill = [&](float swept, float room, LayerMask layers) {
    if (layers == 0) return free;
    const QueryFilter filter{layers, Triggers::kIgnore, except};
    for (int i = swept == 0.f ? RaycastAll({target, direction}, length, hits, filter)
                              : SphereCastAll({target, direction}, swept, length, hits, filter);
         i-- > 0;) {
      // One that starts inside a crown meets it at once: it is looked past, and the place's own check decides.
      if (hits[i].distance < kStartsInside || (looksThroughBodies && hits[i].collider->AttachedBody())) continue;
      return free = std::min(free, std::max(0.f, hits[i].distance - room));
    }
    return free;
  };
  if (towed) {
    if (const float entry = towed->Entry({target, direction}, length, towedRoom); entry >= kStartsInside) {
      free = std::min(free, entry);
    }
  }
  nearestStill(radius, 0.f, blockers & ~leaves);
  nearestStill(0.f, radius, blockers & ~leaves);
  nearestStill(radius + leafRoom, 0.f, blockers & leaves);
  nearestStill(0.f, radius + leafRoom, blockers & leaves);
  return free;
}

// The least turn of the line that clears, over what stands behind, as over a wall or a log pile, or under it, as under
// the low boughs of a thick wood, where the line comes down towards the level of the target; a lift before a drop.
float ClearSight::NeededLift(Vec3 target, Vec3 direction, float length, const Object* except) const {
  const float wanted = std::min(closest, length);
  const float rise = std::asin(Clamp(direction.y, -1.f, 1.f)) * kRadToDeg;
  float best = 0.f, bestFree = -1.f;
  // First a line that passes what is towed from the camera's whole distance, then, failing that, as among trunks that
  // stand close behind the trailer, any that lets the camera stand clear of it and of everything else nearer in.
  for (const bool pastTowed : {towed != nullptr, false}) {
    const auto clears = [&](float lift) {
      const Vec3 line = Lifted(direction, lift);
      const float free = FreeLength(target, line, length, except);
      if (free > bestFree + radius) best = lift, bestFree = free;
      // Where the target stands among leaves, only a line whose end is out of them will do.
      return free >= wanted && (!pastTowed || PassesTowed(target, line, length)) &&
             !IsInside(target + line * free, except);
    };
    if (clears(0.f)) return 0.f;
    const float most = std::max(highest - rise, rise - lowest);
    for (float turn = kLiftStep; turn < most + kLiftStep; turn += kLiftStep) {
      if (turn < highest - rise + kLiftStep && clears(turn)) return turn;
      if (turn < rise - lowest + kLiftStep && clears(-turn)) return -turn;
    }
    if (!pastTowed) break;
  }
  return best;
}

// The line itself keeps its room from what is towed all the way out, and from its end the middle of the car is seen.
bool ClearSight::PassesTowed(Vec3 target, Vec3 line, float length) const {
  if (!towed) return true;
  if (towed->Entry({target, line}, length, towedRoom) >= 0.f) return false;
  const Vec3 eye = target + line * length, low = target - kUp * seenBelow;
  const float reach = glm::distance(eye, low);
  return !(reach > kShortest) || towed->Entry({eye, (low - eye) / reach}, reach, radius) < 0.f;
}

Vec3 ClearSight::Lifted(Vec3 direction, float degrees) const {
  const Vec3 flat = Flattened(direction);
  if (degrees == 0.f || !(glm::length(flat) > kShortest)) return direction;
  const float rise = std::asin(Clamp(direction.y, -1.f, 1.f)) * kRadToDeg;
  if (degrees > 0.f ? rise >= highest : rise <= lowest) return direction;
  const float angle = Clamp(rise + degrees, lowest, highest) * kDegToRad;
  return glm::normalize(flat) * std::cos(angle) + kUp * std::sin(angle);
}
