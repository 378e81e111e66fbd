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

/// Upright, the screen is too narrow for the tools beside the level bar: they stand in a line of their own below it and
/// the pause button, and the supplies in the next line, so each line is measured from the top in these steps.
namespace upright {
inline constexpr float kLine = ui::kMargin - 8;  ///< The level bar and the pause button stand this far down.
inline constexpr float kToolsLine = kLine + kToolSize + ui::kGap;
inline constexpr float kSuppliesLine = kToolsLine + kToolSize + ui::kGap;
/// At the bottom the steering and the throttle fill the width, so the brake and the handbrake stand over the throttle,
/// the dial in the middle above the steering, the drive switches in a column at the left, and the car's functions over
/// the handbrake. These are the heights above the bottom.
inline constexpr float kBrake = 232.f, kHandbrake = 356.f, kDashboard = 272.f, kFunctions = 436.f;
/// The offers that ask for a tap, above all of those.
inline constexpr float kOffers = 524.f;
/// Below a tracked job's lines, at the right: where the radio's tray slides in.
inline constexpr float kRadioLine = 366.f;
}  // namespace upright

/// A button of the control panel's functions, and a key of a machine's controls: this large, its icon above its
/// caption.
inline const engine::Vec2 kFunctionSize{84, 76};
ui::ButtonLook Captioned(std::string text, engine::SpritePtr icon, ui::Tone tone = ui::Tone::kGlass);

/// The panel's buttons and its three menus. Returns the menu for driving.
engine::Object& FillControlPanel(KOV_InteractManager& panel);
/// The three schemes and the handbrake.
void FillTouchControls(Qz::UI::MobileUI& controls, KOV_InteractManager& panel);
Qz::CarStateUI& AddDashboard(engine::Object& hud);
/// Refuelling and repair.
KOV_RepairButton& AddSupplyButtons(engine::Object& hud);
/// The words that tell a driver why the car hardly answers the pedals: turned over, or its engine damaged.
void AddDriveTroubleHints(engine::Object& menu, KOV_RepairButton& repair, Qz::CarControllerInput& input);
/// The words and the swell of the LOW switch that tell a driver held back by low range how to leave it.
void AddLowRangeHint(KOV_InteractManager& panel, engine::Object& menu);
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
