/*
 * Three ray probes built on one engine query. The spring works in the physics step and turns its
 * hit distance into a force on the body, while the other two work in frames and only show what
 * they find. Those two create their line once at the start, and their frame code relies on it
 * being there.
 */
#include "game/devtools/suspension_probes.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/render/lines.h"
#include "engine/scene/object.h"

using namespace engine;

namespace {

/// Casts the ray, draws it to its hit or its full length, and logs the hit's distance.
std::optional<Hit> CastShown(LineRenderer& line, Ray ray, float length, const Object& except) {
  std::optional<Hit> hit = Raycast(ray, length, {kAllLayers, Triggers::kIgnore, &except});
  line.points = {ray.origin, hit ? hit->point : ray.At(length)};
  if (hit) LogInfo("{}", hit->distance);
  return hit;
}

Ref<LineRenderer> AddLine(Object& owner, float width) {
  LineRenderer& line = owner.Add<LineRenderer>();
  line.width = width;
  return line;
}

}  // namespace

void NewBehaviourScript::OnPhysicsStep() {
  if (!rb) return;
  const Vec3 tyre = Owner().Position();
  // The body's own object is left out, so that the ray cannot stop on the car it is holding up.
  const std::optional<Hit> hit = Raycast({tyre, -kUp}, rayDistt, {kAllLayers, Triggers::kIgnore, &rb->Owner()});
  if (!hit) return;
  const Vec3 up = Owner().Up();
  const float offset = suspensionrestDist - hit->distance;
  // With the ground 0.4 m away the offset is 0.1 and the spring gives 2000 N; rising at 0.5 m/s
  // takes 1000 N off that.
  const float force = offset * springStrength - glm::dot(up, rb->VelocityAt(tyre)) * springDamper;
  rb->AddForceAt(up * force, tyre);
}

void tireTester::OnStart() { line_ = AddLine(Owner(), kWidth); }

void tireTester::OnFrame() {
  const Vec3 down = -Owner().Up();
  CastShown(*line_, {Owner().Position() + down * ObjectOriantedTrans, down}, kLength, Owner());
}

void WheelCont::OnStart() { line_ = AddLine(Owner(), kWidth); }

void WheelCont::OnFrame() {
  if (!mount || !wheel) return;
  CastShown(*line_, {mount->Position(), -Owner().Up()}, kLength, Owner().Root());
  const Vec3 top = mount->Position(), bottom = wheel->Position();
  const float distance = glm::distance(top, bottom);
  // Two objects at one place give no direction to turn to.
  if (distance <= 0.f) return;
  mount->LookAt(bottom);
  wheel->LookAt(top);
  if (suspension) {
    const Vec3 scale = suspension->LocalScale();
    suspension->SetLocalScale({scale.x, scale.y, distance * DistDelta});
  }
  LogInfo("{}", distance);
}
