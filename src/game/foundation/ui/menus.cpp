/*
 * Shows one panel of a set by name and hides others. MenuActiver goes through its whole list on
 * each opening and takes the way back from the matching entry, while MenuOpener looks panels up in
 * a table and remembers the last key.
 */
#include "game/foundation/ui/menus.h"

#include "game/foundation/object_helpers.h"

using namespace engine;
using OtherExtentions::SetActive;

void MenuActiver::OpenMenuByName(std::string name) {
  if (name == kBack) {
    // At the root there is nowhere to go, so listeners hear "back" and the panels stay.
    if (backMenu == kRootMenu && menuName == kRootMenu) return OnMenuChanged.Raise(name);
    name = backMenu;
  }
  menuName = name;
  for (const UIMenu& entry : _menu) {
    const bool matches = entry._menuName == menuName;
    if (matches) backMenu = entry._backMenuName;
    SetActive(entry._menu, matches);
  }
  OnMenuChanged.Raise(std::string(menuName));  // A copy, since a handler may open another menu.
}

void MenuOpener::OnStart() { _menuDict.Fill(_menus, &UIMenu::name, &UIMenu::menu); }

void MenuOpener::OpenMenu(const std::string& key) {
  if (key == "Menu") {
    for (const auto& [name, panel] : _menuDict) SetActive(panel, false);
  } else if (!_lastKey.empty()) {
    SetActive(_menuDict.Find(_lastKey), false);
  }
  const Ref<Object> panel = _menuDict.Find(key);
  // The previous panel is already hidden by now, so an unknown key leaves none open and _lastKey
  // unchanged.
  if (!panel) return LogError("{} has no menu \"{}\"", Owner().Path(), key);
  panel->SetActive(true);
  _lastKey = key;
}
