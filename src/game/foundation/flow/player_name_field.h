#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class InputField;
}

/// Beside the InputField of the name panel. The parent's child 1 is the save button, and its child 2 is shown once a
/// name has been saved.
class MyPlayerNameInputField : public engine::Component {
 public:
  /// For the field's `changed`: offers the save button while the name is long enough.
  void SetPlayerName(const std::string& value);
  /// For the edit button.
  void SelectPlayerName();
  /// For the save button. A name that is too short leaves the old one.
  void SavePlayerName();

 private:
  void OnCreate() override;
  void OnEnabled() override;

  engine::Object& SaveButton() const { return Owner().Parent()->Child(1); }

  engine::Ref<engine::InputField> _inputField;
};
