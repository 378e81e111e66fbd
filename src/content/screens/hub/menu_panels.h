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
