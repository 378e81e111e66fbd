// The pieces of the driving HUD.
#pragma once

#include "content/kit/ui/widgets.h"

namespace engine {
class ClipPlayer;
}
namespace Qz {
class CarControllerInput;
class CarStateUI;
namespace UI {
class MobileUI;
}
}  // namespace Qz
class KOV_InteractManager;
class KOV_RepairButton;

namespace content::driving {

/// The buttons in the top right corner are this large, and what lies below them starts this far down.
inline constexpr float kToolSize = 64.f;
inline constexpr float kBelowTools = ui::kMargin + kToolSize + ui::kGap;

/// The panel's buttons and its three menus. Returns the menu for driving.
engine::Object& FillControlPanel(KOV_InteractManager& panel);
/// The three schemes and the handbrake.
void FillTouchControls(Qz::UI::MobileUI& controls, KOV_InteractManager& panel);
Qz::CarStateUI& AddDashboard(engine::Object& hud);
/// Refuelling and repair.
KOV_RepairButton& AddSupplyButtons(engine::Object& hud);
/// The radio's tray, which `opener` slides in and out.
void AddRadio(engine::Object& hud, engine::Button& opener);

/// Has the object swell and shrink for as long as the returned player is enabled. Its clip has that name.
engine::ClipPlayer& Pulse(engine::Object& object, float swell, const char* clipName = "Pulse");

/// White pictures that the icon font lacks.
namespace art {
engine::SpritePtr Hook();
engine::SpritePtr Winch();
engine::SpritePtr Axles();
engine::SpritePtr Tipper();
engine::SpritePtr Headlamp();
engine::SpritePtr Handbrake();
engine::SpritePtr SteeringWheel();
engine::SpritePtr DialMarks();
/// The grooves on a pedal of that size.
engine::SpritePtr Tread(engine::Vec2 size);
}  // namespace art

}  // namespace content::driving
