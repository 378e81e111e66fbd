#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

class Text;
class Widget;

/// One line that the player types. A tap gives it the focus; Enter (which also submits it), Escape or a tap elsewhere
/// ends the edit.
class InputField : public Control {
 public:
  InputField();

  Ref<Text> label;          ///< Shows the value.
  Ref<Object> placeholder;  ///< Shown while the value is empty. Optional.
  Ref<Widget> caret;        ///< A child of the label; blinks after the last character. Optional.
  int characterLimit = 0;   ///< For typing; 0 for none.
  Event<const std::string&> changed;
  Event<const std::string&> editEnded;
  Event<const std::string&> submitted;  ///< Enter was pressed in it; the edit ends just after.

  const std::string& Value() const { return value_; }
  /// Raises `changed` when it is a change.
  void SetValue(std::string value);
  bool HasFocus() const { return focused_; }
  void SetFocus(bool focused);

  void OnPointerDown(const PointerEvent& pointer) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void ReadKeys();
  bool ErasesNow();
  void Show();

  std::string value_;
  bool focused_ = false;
  float nextErase_ = 0.f;  ///< Real time at which a held backspace repeats.
};

}  // namespace engine
