/*
 * Turns a ground type, or an object and a point on it, into a ground config. The table of types
 * has no empty slot once it is built, so lookups need no null test. An object is searched for its
 * ground component once, and the answer is kept, even an empty one.
 */
#include "game/vehicles/drivetrain/ground_detection.h"

#include "game/vehicles/drivetrain/ground_entity.h"
#include "game/vehicles/framework/settings.h"

namespace Qz {
using namespace engine;

namespace {

const GroundConfig kPlainGround;

bool HasRegister() {
  if (!GroundDetection::Instance) LogError("Scene without GroundDetection");
  return GroundDetection::Instance;
}

}  // namespace

void GroundDetection::AwakeSingleton() {
  for (const GroundConfig& config : Configs) {
    const GroundConfig*& slot = byType_[int(config.GroundType)];
    if (slot) {
      LogError("Has duplicate type configs");
    } else {
      // Points into Configs, which must not grow or be replaced after this.
      slot = &config;
    }
  }
  const GroundConfig* fallback = byType_[int(DefaultGroundType)];
  std::ranges::replace(byType_, nullptr, fallback ? fallback : &kPlainGround);
}

const GroundConfig& GroundDetection::GetGroundConfig(GroundType type) {
  return HasRegister() ? *Instance->byType_[int(type)] : kPlainGround;
}

const GroundConfig& GroundDetection::GetDefaultGroundConfig() {
  if (!Instance) {
    const Template& standard = B::ResourcesSettings().DefaultGroundDetection;
    if (standard) {
      Instantiate(standard);
    } else {
      NewObject("GroundDetection").Add<GroundDetection>();
    }
  }
  return GetGroundConfig(Instance->DefaultGroundType);
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const Object& object) {
  if (!HasRegister()) return nullptr;
  Answer& answer = Instance->entities_[&object];
  // A new object may reuse a dead one's address, so the kept answer counts only while the life
  // matches.
  if (answer.object != object.Life()) answer = {object.Life(), object.Get<IGroundEntity>()};
  return answer.entity;
}

const GroundConfig& GroundDetection::GroundAt(const Object& object, Vec3 point) {
  // Comes first because it makes a missing register, without which GetGroundEntity finds nothing.
  const GroundConfig& fallback = GetDefaultGroundConfig();
  const Ref<IGroundEntity> entity = GetGroundEntity(object);
  return entity ? entity->GetGroundConfig(point) : fallback;
}

}  // namespace Qz
