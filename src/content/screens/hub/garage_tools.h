// The Garage menu's tool column, shown for an owned car, and the screens that its tools open.
#pragma once

#include <string>

#include "content/kit/ui/widgets.h"

class MenuActiver;

namespace content::screens {

/// The column at the Garage menu's right edge.
engine::Object& AddToolColumn(engine::Object& garageMenu);
/// A button of the column; its action is the caller's.
engine::Button& AddTool(engine::Object& column, std::string name, std::string_view caption, engine::SpritePtr icon);
/// A tool's screen: a screen of the hub's menus whose way back is the Garage menu. While it is open the Garage menu,
/// its car arrows and the car's name plate are hidden.
engine::Object& AddToolScreen(MenuActiver& menus, const std::string& name, std::string_view heading);
/// Back to the Garage menu: what a tool screen does when it closes.
void CloseTool(MenuActiver& menus);

/// The column with the tools of this file's shops and the tuning panel.
engine::Object& AddGarageTools(engine::Scene& scene, MenuActiver& menus);
// Each in a file of its own; each adds its tool to the column.
void AddPartsShop(engine::Scene& scene, MenuActiver& menus, engine::Object& column);
void AddWheelShop(engine::Scene& scene, MenuActiver& menus, engine::Object& column);
/// The pictures of a wheel list's first `count` items (tyres, rims, lettering or covers), for any shop of them.
std::vector<engine::SpritePtr> WheelItemIcons(int list, int count);
void AddFlagShop(engine::Scene& scene, MenuActiver& menus, engine::Object& column);
void AddTuningPanel(engine::Scene& scene, MenuActiver& menus, engine::Object& column);
void AddPaintEditor(engine::Scene& scene, MenuActiver& menus, engine::Object& column);

}  // namespace content::screens
