// Finding what a script names.
#pragma once

#include <string>

#include "engine/scene/object.h"

class DayNghtCycle;

namespace playtest {

/// None when nothing matches.
engine::Ref<engine::Object> FindTarget(const std::string& target);
/// Fails when nothing matches.
engine::Object& Target(const std::string& target);
/// Where a finger would touch the target. Fails when it is hidden, off screen or covered by something else.
engine::Vec2 TouchPoint(const std::string& target, engine::Vec2 from = {});

/// The scene's day-night clock. Fails when there is none.
DayNghtCycle& TheClock();

/// A component's type without its namespace.
std::string ShortTypeName(const engine::Component& component);

}  // namespace playtest
