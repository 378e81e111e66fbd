// Whether the player's camera sees the player: the car while driving, else the character.
#pragma once

#include <string>

namespace playtest {

/// Looks once, after a frame.
void WatchSight();
/// The frames so far in which something solid or leafy, or the towed trailer and its load, stood between the camera
/// and the player or covered most of the view in front of them, the camera was inside something, or inside the
/// character, or the car was out of the view.
int BlockedFrames();
/// Those of them in which the towed trailer or its load was what blocked it.
int TowedFrames();
/// What blocked the sight last, or "none".
std::string LastBlocker();

}  // namespace playtest
