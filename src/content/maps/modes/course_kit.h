// What the timed courses of every map are built of: the one checkpoint that moves along a course, the finish gate,
// the table jumps and the clock on the screen.
#pragma once

#include <string>

#include "engine/core/colour.h"
#include "engine/core/math.h"

namespace engine {
class Collider;
class Object;
class Scene;
}  // namespace engine
namespace content::land {
class Map;
}
class KOV_Timer;

namespace content::course {

/// Of the checkpoint's and the gate's trigger, metres.
inline constexpr engine::Vec3 kGateTrigger{12.f, 6.f, 3.f};

/// A trigger that the player's car or the player on foot passes through, on the trigger layer, standing on the
/// object's origin.
engine::Collider& AddTrigger(engine::Object& object, engine::Vec3 size);

/// The map's one checkpoint, an orange arch parked out of sight until a course moves it along its points.
engine::Object& AddCheckpoint(engine::Scene& scene);

/// The chequered arch of a finish, hidden, with its trigger; the caller binds what crossing it does.
engine::Object& AddFinishGate(engine::Object& parent, std::string name);

/// A table jump across the way: a slope up, a flat top and a slope down, lying along the ground's own slope. A
/// steeper pitch throws the car higher, and a wider one forgives a car that comes at it from aside. Metres, degrees.
void AddRamp(engine::Object& course, const engine::Pose& at, const land::Map& map, float pitch = 12.f,
             float width = 5.4f);

/// Past the middle of the way from one pose to the next, facing from the first to the second: a car that turned at
/// the first is straight again before it takes off.
engine::Pose Between(const engine::Pose& from, const engine::Pose& to, float along = 0.6f);

/// The mode clock, a pill at the top of the screen, hidden; `timer` is set to its clock.
engine::Object& AddClock(engine::Object& parent, KOV_Timer*& timer);

}  // namespace content::course
