/*
 * Reduces a push between two bodies to one number each for speed and response, which is what Row
 * needs to find its impulse. Along and About describe the motion, and Join adds up each body's
 * part in it. Mount keeps a frame in its object's space, so that it can follow the body through
 * the sub-steps.
 */
#include "engine/physics/links/link.h"

namespace engine {

Freedom Freedom::Along(Vec3 direction, const BodyState* a, Vec3 pointA, const BodyState* b, Vec3 pointB, float share) {
  Freedom freedom;
  if (a) freedom.a_ = freedom.Join(a, direction, glm::cross(pointA - a->Centre(), direction), 1.f);
  if (b) freedom.b_ = freedom.Join(b, -direction, glm::cross(direction, pointB - b->Centre()), share);
  return freedom;
}

Freedom Freedom::About(Vec3 axis, const BodyState* a, const BodyState* b, float share) {
  Freedom freedom;
  if (a) freedom.a_ = freedom.Join(a, {}, axis, 1.f);
  if (b) freedom.b_ = freedom.Join(b, {}, -axis, share);
  return freedom;
}

Freedom::Side Freedom::Join(const BodyState* body, Vec3 linear, Vec3 angular, float share) {
  // A body outside the solver counts with its speed but takes no push, as if it had endless mass.
  if (!body->solverBody) {
    startSpeed_ += glm::dot(linear, body->velocity) + glm::dot(angular, body->angularVelocity);
    return {};
  }
  startSpeed_ += glm::dot(linear, FromBullet(body->solverBody->m_linearVelocity)) +
                 glm::dot(angular, FromBullet(body->solverBody->m_angularVelocity));
  // `share` scales what the body gains, not the speed that is measured.
  const Vec3 linearGain = linear * (body->InverseMass() * share), angularGain = body->TurnFrom(angular) * share;
  // Through the centres of 2 kg and 4 kg, the response is 0.5 + 0.25 = 0.75.
  response_ += glm::dot(linear, linearGain) + glm::dot(angular, angularGain);
  return {body->solverBody, ToBullet(linear), ToBullet(angular), ToBullet(linearGain), ToBullet(angularGain)};
}

Mount::Mount(BodyState* body, const Pose& world) : body(body), local(world) {
  if (!body) return;
  const Object& object = body->Owner().Owner();
  const Quat back = glm::conjugate(object.Rotation());
  local = {back * (world.position - object.Position()), back * world.rotation};
}

bool Mount::HasShiftedFrom(const Mount& before) const {
  constexpr float kRounding = 3e-4f;
  return body != before.body || glm::distance(local.position, before.local.position) > kRounding;
}

void WakeTogether(const Mount& a, const Mount& b, bool changed) {
  const bool aMoves = a.body && a.body->IsAwake(), bMoves = b.body && b.body->IsAwake();
  // One moving end wakes the other; two sleeping ends are left asleep.
  if (changed || (bMoves && !aMoves)) a.Wake();
  if (changed || (aMoves && !bMoves)) b.Wake();
}

}  // namespace engine
