// A script's crane hand, who has only the crane's buttons on the control panel.
#pragma once

#include <string>

namespace playtest {

class Session;

/// Swings the crane of the trailer that the player's car tows, and slides its arm in or out, until its hook hangs
/// within `metres` across the ground of the target. Its menu must be open. Fails when the arm cannot reach so far.
void CraneOver(Session& session, const std::string& target, float metres);

}  // namespace playtest
