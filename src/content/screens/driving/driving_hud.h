#pragma once

namespace Qz {
class CarControllerInput;
class PlayerController;
}  // namespace Qz

namespace content::driving {

/// Gives the player's rig everything that is on the screen while driving. It keeps to the edges, and leaves the left
/// side to the map, for the level bar, the phone and the checklist.
void AddHud(Qz::PlayerController& rig, Qz::CarControllerInput& input);

}  // namespace content::driving
