#pragma once

#include "game/player/hud/control_panel.h"
#include "game/vehicles/framework/rig/player_controller.h"

/// The control panel is a part of the player's rig, which this makes if the player has not yet been in a car. None when
/// the rig has no panel.
inline engine::Ref<KOV_InteractManager> ControlPanel() {
  const engine::Object& rig = Qz::PlayerController::GetOrCreatePlayerController().Owner();
  return rig.GetBelow<KOV_InteractManager>(engine::Include::kInactiveToo);
}
