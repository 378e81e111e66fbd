// The screens that open from the main menu and from the garage's tool column.
#pragma once

#include <string>

#include "content/kit/ui/widgets.h"

class MenuActiver;
class MenuUI;

namespace content::screens {

/// A screen among `menus`' entries, hidden, with a heading; its way back leads to `backTo`. While it is open the menu
/// it came from, with the car arrows, is hidden. Every screen of the hub's menus is made by this.
engine::Object& AddScreen(MenuActiver& menus, const std::string& name, std::string_view heading,
                          const std::string& backTo);
/// The back button at a screen's bottom left; what it does is the caller's.
engine::Button& AddBackButton(engine::Object& screen, std::string name);
/// A screen whose back button "Close" + `name` returns to `backTo`.
engine::Object& AddMenuScreen(MenuActiver& menus, const std::string& name, std::string_view heading,
                              const std::string& backTo);

/// Where the hub's camera frames the car while `screen` is open, wide and upright: the room that the screen's own
/// panels leave it. A hidden place leaves the framing to the hub's own rooms. The hub takes every screen's room once
/// its menus are built (FrameCarInScreensRooms).
engine::Object& AddCarRoom(engine::Object& screen, const ui::Place& wide, const ui::Place& upright);
inline constexpr char kCarRoom[] = "CarRoom";
/// Below a screen's heading, and above its back button.
inline constexpr float kBelowHeading = 130, kAboveBackButton = ui::kMargin + 76 + ui::kGap;
/// Where the car stands in the hub camera's view of the whole screen, in shares of it.
inline const engine::Rect kCarInView{{0.3f, 0.16f}, {0.76f, 0.84f}};
/// The room that leaves the car where the view of the whole screen shows it: for a screen with no room to spare.
inline const ui::Place kWholeScreensRoom{{kCarInView.min, kCarInView.max, {0.5f, 0.5f}}, {}, {}};
/// Upright, the car's name plate ends this high (see AddNamePlate), and the wallet's three lines this far down (see
/// BuildHub).
inline constexpr float kUprightAbovePlate = 366 + 92, kUprightBelowWallet = 148 + 3 * 48 + 2 * 8 + ui::kGap;

/// The main menu's line of what is the player's own, below the level bar, the same whichever way the phone is held:
/// 0 the name, 1 the profile, 2 the clothes.
ui::Place PlayerPlace(int slot);

/// The garage's tools for the car on the stand.
void AddUpgradesScreen(MenuActiver& menus, MenuUI& menu);
void AddWashScreen(MenuActiver& menus, MenuUI& menu);
/// The main menu's.
void AddGiftsScreen(engine::Scene& scene, MenuActiver& menus, MenuUI& menu, engine::Button& opener);
void AddRadioScreen(MenuActiver& menus, MenuUI& menu);
void AddOffersScreen(MenuActiver& menus);

}  // namespace content::screens
