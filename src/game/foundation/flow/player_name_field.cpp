/*
 * Runs the name panel in two states, told apart by a saved key. Before the first save the button
 * stays in view and is only enabled or disabled; afterwards it is hidden until the player edits
 * the name.
 */
#include "game/foundation/flow/player_name_field.h"

#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/first_run.h"
#include "game/foundation/saving/counters.h"
#include "game/foundation/ui/typewriter.h"

using namespace engine;

namespace {

constexpr Colour kGold{1.f, 0.92156863f, 0.015686275f, 1.f};

bool HasSavedName() { return Preferences::GetInt(first_run::kNameSavedKey) != 0; }

// Counted in characters, so two is the shortest name accepted.
bool IsLongEnough(std::string_view name) { return CharacterCount(name) > 1; }

}  // namespace

void MyPlayerNameInputField::OnCreate() {
  _inputField = Owner().Get<InputField>();
  _inputField->SetValue(Preferences::GetString(first_run::kUserNameKey));
}

void MyPlayerNameInputField::OnEnabled() {
  if (HasSavedName()) {
    _inputField->SetValue(Preferences::GetString(first_run::kUserNameKey));
    SaveButton().SetActive(false);
    Owner().Parent()->Child(2).SetActive(true);
  } else {
    // Sets the button for the name already in the field, without waiting for an edit.
    SetPlayerName(_inputField->Value());
  }
  _inputField->label->colour = kGold;
}

void MyPlayerNameInputField::SetPlayerName(const std::string& value) {
  if (!HasSavedName()) {
    SaveButton().Get<Button>()->interactable = IsLongEnough(value);
  } else if (!value.empty()) {
    SaveButton().SetActive(IsLongEnough(value));
  }
}

void MyPlayerNameInputField::SelectPlayerName() {
  _inputField->SetFocus(true);
  // Brings back the button that OnEnabled hides once a name is saved.
  SaveButton().SetActive(IsLongEnough(_inputField->Value()));
}

void MyPlayerNameInputField::SavePlayerName() {
  if (!IsLongEnough(_inputField->Value())) return;
  Preferences::SetString(first_run::kUserNameKey, _inputField->Value());
  // This is the key HasSavedName reads. Later saves claim it again, and the result does not
  // matter.
  SaveExtentions::ClaimOnce(first_run::kNameSavedKey);
}
