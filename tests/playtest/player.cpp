#include "playtest/player.h"

using namespace engine;

namespace playtest {

Ref<Object> PlayerObject(std::string_view) { return nullptr; }

float SpeedOf(const Object&) { return 0.f; }

void Place(Object& object, Vec3 position, Quat rotation) { object.SetPose(position, rotation); }

}  // namespace playtest
