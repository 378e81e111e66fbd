// The screens that open from the main menu and from the garage's tool column.
#pragma once

#include <string>

#include "content/kit/ui/widgets.h"

class MenuActiver;
class MenuUI;

namespace content::screens {

/// A screen among `menus`' entries, hidden, with a heading and a back button that returns to `backTo`. While it is
/// open the menu it came from, with the car arrows, is hidden.
engine::Object& AddMenuScreen(MenuActiver& menus, const std::string& name, const char* heading,
                              const std::string& backTo);

/// The garage's tools for the car on the stand.
void AddUpgradesScreen(MenuActiver& menus, MenuUI& menu);
void AddWashScreen(MenuActiver& menus, MenuUI& menu);
/// The main menu's.
void AddGiftsScreen(engine::Scene& scene, MenuActiver& menus, MenuUI& menu, engine::Button& opener);
void AddRadioScreen(MenuActiver& menus, MenuUI& menu);
void AddOffersScreen(MenuActiver& menus);

}  // namespace content::screens
