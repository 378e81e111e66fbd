// Vectors, rotations and the small functions that gameplay is written in.
// Metres and degrees. Left-handed: x right, y up, z forward. Vectors start at zero, rotations at identity.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Numbers

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// Unlike std::clamp it accepts crossed limits; the lower one is tested first.
template <class T>
T Clamp(T value, T low, T high) {
  return value < low ? low : (value > high ? high : value);
}
/// 1 for zero and above, else -1.
inline float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
/// Halves go to the even neighbour. Saturates at the limits of int; not-a-number gives 0.
int RoundToInt(float value);
/// Blends with `t` clamped to 0..1. Use glm::mix to extrapolate.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
/// InverseLerp with eased ends.
inline float SmoothStep(float from, float to, float value) {
  const float t = InverseLerp(from, to, value);
  return t * t * (3.f - 2.f * t);
}
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
/// Wraps into 0..length.
inline float Wrap(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.f, length); }
/// The shortest turn from one angle to the other, -180..180.
float DeltaAngle(float from, float to);
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
/// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
bool NearlyEqual(float a, float b);

// Vectors

inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
inline Vec3 Flattened(Vec3 v) { return {v.x, 0.f, v.z}; }
/// 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// -180..180, positive when the turn is clockwise seen from the tip of `axis`: forward to right about up is +90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
bool IsFinite(Vec3 v);

// Rotations

/// Applies z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The angles that Euler takes, each in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z onto `forward` with y as near to `up` as can be. Identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotationBetween(Vec3 from, Vec3 to);
/// Both take the short way round and clamp `t` to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
bool IsFinite(Quat q);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

// Shapes

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty, so that it can be grown around points.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  static Bounds Around(Vec3 centre, Vec3 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
  bool Contains(Vec3 point) const { return point == glm::clamp(point, min, max) && !IsEmpty(); }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The smallest axis-aligned box around this one once it is transformed.
  Bounds Transformed(const Mat4& matrix) const;
  /// How far along `ray` it enters the box, in lengths of its direction (metres for a unit one): 0 when it starts
  /// inside, below 0 when it misses it within `length`.
  float Entry(const Ray& ray, float length) const;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Centre() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
