// A script's driver, who has only the player's controls: the on-screen buttons on a phone, the keys on a desktop.
// It backs off when it is stuck, and fails when that doesn't help.
#pragma once

#include <string>

namespace playtest {

class Session;

/// Drives the player's car to within `metres` of the target, on the level, and stops.
void DriveTo(Session& session, const std::string& target, float metres);
/// The same without stopping, for the waypoints of a route. With `aside`, to the point that many metres to the right
/// of the target (left when negative), across the way from where the car stands when this begins: the same route
/// driven off its line, as a driver who wanders.
void DriveVia(Session& session, const std::string& target, float metres, float aside = 0.f);
/// In reverse, measured from the hitch.
void BackTo(Session& session, const std::string& target, float metres);
/// In reverse along the towed trailer's line (or the car's), as it stands when this begins, until the hitch is within
/// `metres` of the point of that line abeam the target: as a driver backs a trailer straight along a row, rather than
/// towards what lies beside it.
void BackBeside(Session& session, const std::string& target, float metres);

}  // namespace playtest
