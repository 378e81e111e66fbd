/*
 * Slides a tray between its closed and open heights: SetOpen picks the target and starts the
 * slide, and OnFrame moves the tray until it arrives.
 */
#include "game/player/hud/sliding_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/foundation/object_helpers.h"

namespace Qz {
using namespace engine;

void MobileButtonsPanel::OnEnabled() {
  // The request is used up only when the tray is closed, and then opens it once.
  if (!ButtonsPanelIsOpen && std::exchange(OpenOnAwake, false)) OpenPanel();
}

void MobileButtonsPanel::OnStart() {
  OpenButton->clicked.Bind(this, &MobileButtonsPanel::SetOpen, true);
  CloseButton->clicked.Bind(this, &MobileButtonsPanel::SetOpen, false);
  SetOpen(ButtonsPanelIsOpen);
  // Jumps straight to the target, so the slide that SetOpen has just started ends on the first
  // frame.
  TransformExtensions::SetAnchoredY(Owner(), TargetY());
}

void MobileButtonsPanel::SetOpen(bool open) {
  ButtonsPanelIsOpen = open;
  OpenButton->Owner().SetActive(false);
  CloseButton->Owner().SetActive(open);
  sliding_ = true;
}

void MobileButtonsPanel::OnFrame() {
  if (!sliding_) return;
  const float y = MoveTowards(Owner().Get<Widget>()->AnchoredPosition().y, TargetY(), OpenCloseSpeed * Time::Delta());
  TransformExtensions::SetAnchoredY(Owner(), y);
  // MoveTowards lands exactly on its target, so comparing floats for equality is enough to end the
  // slide.
  sliding_ = y != TargetY();
  OpenButton->Owner().SetActive(!sliding_ && !ButtonsPanelIsOpen);
}

}  // namespace Qz
