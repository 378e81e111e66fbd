#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace Qz {

/// A tray of buttons that slides its widget up or down to open.
class MobileButtonsPanel : public engine::Component {
 public:
  float CloseY = 0.f, OpenY = 0.f;  ///< Anchored.
  float OpenCloseSpeed = 1000.f;    ///< Canvas units a second.
  engine::Ref<engine::Button> OpenButton, CloseButton;
  bool OpenOnAwake = false;
  bool ButtonsPanelIsOpen = false;

  void OpenPanel() { SetOpen(true); }

 private:
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void SetOpen(bool open);
  float TargetY() const { return ButtonsPanelIsOpen ? OpenY : CloseY; }

  bool sliding_ = false;
};

}  // namespace Qz
