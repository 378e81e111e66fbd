// The cameras that the player drives with. Their numbers are in assets/cameras.json.
#pragma once

#include "engine/scene/scenes.h"

namespace Qz {
class CarControllerInput;
class PlayerController;
}  // namespace Qz

namespace content::cameras {

/// The rig's own camera, with a chase, a far, a driver's and a trailer view.
void AddFollowCamera(Qz::PlayerController& rig, Qz::CarControllerInput& input, bool isCustomisation);

/// An open map's orbit camera, which takes over from the rig's, and the changer behind the HUD's view button.
void AddMapCamera(engine::Scene& scene);

}  // namespace content::cameras
