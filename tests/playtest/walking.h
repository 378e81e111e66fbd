#pragma once

#include <string>

namespace playtest {

class Session;

/// Walks the character to within `metres` of the target, on the level, with the stick or on a desktop the keys. First
/// it turns the camera that way on the drag pad, as a player would. Fails when the character gets no nearer.
void WalkTo(Session& session, const std::string& target, float metres);

}  // namespace playtest
