// Sets of panels of which one is shown at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/ui/named_table.h"

/// Switches panels by name and remembers where "back" leads. Nothing is shown or hidden before the first open.
class MenuActiver : public engine::Component {
 public:
  static constexpr char kBack[] = "back";
  static constexpr char kRootMenu[] = "MainMenu";

  struct UIMenu {
    std::string _menuName;
    std::string _backMenuName;
    engine::Ref<engine::Object> _menu;  ///< May be none.
  };

  std::string backMenu;
  std::string menuName;  ///< The one that is open.
  std::vector<UIMenu> _menu;
  /// The name opened; kBack when there is no further back than the root menu.
  engine::Event<const std::string&> OnMenuChanged;

  /// A name that no entry carries hides every panel.
  void OpenMenuByName(std::string name);
};

struct UIMenu {
  std::string name;
  engine::Ref<engine::Object> menu;
};

/// A switcher without a way back. It knows its panels once it has started.
class MenuOpener : public engine::Component {
 public:
  std::vector<UIMenu> _menus;

  /// Hides the panel opened last; "Menu" hides all the others.
  void OpenMenu(const std::string& key);

 private:
  void OnStart() override;

  NamedTable<engine::Object> _menuDict;
  std::string _lastKey;
};
