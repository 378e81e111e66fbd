/*
 * Calculates vectors, angles, rotations and boxes without any state of its own: a spring's
 * velocity stays with the caller. Small templates do the work once for the overloads that share
 * it. Normalized turns a vector too short to have a direction into zero, and the functions that
 * build rotations rely on that zero, so a missing direction ends in the identity instead of a
 * division by zero.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTooShort = 1e-5f;

template <class V>
V UnitOrZero(V v) {
  const float length = glm::length(v);
  return length > kTooShort ? v / length : V{};
}

template <class V>
V AtMost(V v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

// Solves the spring exactly over the step, so a long frame stays stable. With from 1, to 0, no
// velocity, smoothTime 1 and deltaTime 0.5, rate is 2 and drift 1, which gives an offset of 2 *
// 0.368 = 0.736 and a velocity of -0.736.
template <class V>
V StepSpring(V from, V to, V& velocity, float smoothTime, float deltaTime) {
  const float rate = 2.f / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-rate * deltaTime);
  const V offset = from - to;
  const V drift = (velocity + offset * rate) * deltaTime;
  const V nextOffset = (offset + drift) * decay;
  velocity = (velocity - drift * rate) * decay;
  if (glm::dot(offset, nextOffset) >= 0.f) return to + nextOffset;
  velocity = V{};
  return to;
}

float InFullTurn(float radians) {
  const float degrees = radians * kRadToDeg;
  // A rounding error just below zero must not read as 360.
  if (std::abs(degrees) < 1e-4f) return 0.f;
  return degrees < 0.f ? degrees + 360.f : degrees;
}

// Near the vertical a cross product with up would fade out, so forward takes its place. The sign
// makes straight up and straight down both give right.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(std::abs(v.y) < 0.9f ? kUp : kForward * -v.y, v)); }

}  // namespace

int RoundToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped as double because a float cannot hold the largest int: it would round up to 2147483648
  // and overflow the cast.
  return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float DeltaAngle(float from, float to) {
  const float delta = Wrap(to - from, 360.f);
  // From 10 to 350 wraps to 340 and becomes -20; exactly 180 stays positive.
  return delta > 180.f ? delta - 360.f : delta;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return StepSpring(from, to, velocity, smoothTime, deltaTime);
}

bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f}); }

Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 ClampLength(Vec3 v, float maxLength) { return AtMost(v, maxLength); }
Vec2 ClampLength(Vec2 v, float maxLength) { return AtMost(v, maxLength); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0.f ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return StepSpring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
  if (LengthSquared(a) * LengthSquared(b) < 1e-30f) return 0.f;
  // The lengths cancel in atan2, so neither vector has to be a unit one, and tiny angles keep the
  // precision that acos would lose.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
         glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // level is never negative, so pitch lands in 0..90 or 270..360: Euler(100, 0, 0) reads back as
  // 80, 180, 180, which is the same rotation.
  const float pitch = InFullTurn(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll turn about the same line: call it all yaw.
  if (level < 1e-4f) return {pitch, InFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0.f};
  return {pitch, InFullTurn(std::atan2(axes[2].x, axes[2].z)), InFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3{}) x = AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(Mat3{x, glm::cross(z, x), z}));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) return AngleAxis(180.f, AnyPerpendicular(a));
  // This is the half-angle quaternion but for its length. It shrinks to nothing for opposite
  // vectors, hence the half turn above; a zero vector leaves 1, 0, 0, 0, the identity.
  return glm::normalize(Quat{1.f + cosine, glm::cross(a, b)});
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; the sign picks the nearer one.
  return glm::normalize(from * (1.f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  return 2.f * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

bool IsFinite(Quat q) { return std::isfinite(q.x + q.y + q.z + q.w); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0.f}, Vec4{axes[1] * scale.y, 0.f}, Vec4{axes[2] * scale.z, 0.f},
          Vec4{position, 1.f}};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has size zero, so going on would return a point, which no longer counts as empty.
  if (IsEmpty()) return {};
  const Mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
  // Each new side is the sum of the old ones weighted by the absolute matrix entries: a unit cube
  // turned 45 degrees about y gets 0.707 + 0.707 = 1.414 wide.
  return Around(Vec3(matrix * Vec4(Centre(), 1.f)), reach * Size());
}

// The slabs: the ray is inside the box where it is between all three pairs of faces at once.
float Bounds::Entry(const Ray& ray, float length) const {
  constexpr float kMissed = -1.f;
  if (IsEmpty()) return kMissed;
  float enter = 0.f, leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], step = ray.direction[axis];
    // A ray parallel to these faces never crosses them, and dividing could give 0 / 0.
    if (step == 0.f) {
      if (origin < min[axis] || origin > max[axis]) return kMissed;
      continue;
    }
    const float near = (min[axis] - origin) / step, far = (max[axis] - origin) / step;
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
    // Entering y at 5 after leaving x at 4 means that the ray is never between both pairs at once.
    if (enter > leave) return kMissed;
  }
  return enter;
}

}  // namespace engine
