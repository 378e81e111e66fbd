// Buttons that tell more than a click, and listeners that sit beside a button.
#pragma once

#include "engine/ui/button.h"

/// A button that also reports its release.
class MyButton : public engine::Button {
 public:
  engine::Event<> UIButtonUpEvent;

  void OnPointerUp(const engine::PointerEvent& pointer) override;
};

class ButtonPointerDownListener : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Event<> onPointerDown;

  void OnPointerDown(const engine::PointerEvent&) override { onPointerDown.Raise(); }
};

class ButtonPointerUpListener : public engine::Component, public engine::PointerUpHandler {
 public:
  engine::Event<> onPointerUp;

  void OnPointerUp(const engine::PointerEvent&) override { onPointerUp.Raise(); }
};

/// Base of the listeners that keep quiet unless their object has a Button that is interactable.
class ButtonListener : public engine::Component {
 protected:
  void RaiseIfInteractable(const engine::Event<>& event) const;
};

class ButtonPointerEnterListener : public ButtonListener, public engine::PointerEnterHandler {
 public:
  engine::Event<> onPointerEnter;

  void OnPointerEnter(const engine::PointerEvent&) override { RaiseIfInteractable(onPointerEnter); }
};

class ButtonPointerExitListener : public ButtonListener, public engine::PointerExitHandler {
 public:
  engine::Event<> onPointerExit;

  void OnPointerExit(const engine::PointerEvent&) override { RaiseIfInteractable(onPointerExit); }
};

class ButtonDoubleClickListener : public ButtonListener, public engine::PointerClickHandler {
 public:
  float doubleClickDuration = 0.4f;  ///< The most seconds between the two.
  engine::Event<> onDoubleClick;

  void OnPointerClick(const engine::PointerEvent&) override;

 private:
  void OnFrame() override;

  bool clickedOnce = false;
  float elapsedTime = 0.f;
};

class ButtonLongPressListener : public engine::Component,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler {
 public:
  float holdDuration = 0.5f;  ///< Seconds to the event, and between its repeats.
  engine::Event<> onLongPress;
  bool once = false;  ///< No repeats.

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override { isPointerDown = false; }

 private:
  void OnDisabled() override { isPointerDown = false; }
  void OnFrame() override;

  bool isPointerDown = false;
  bool isLongPressed = false;
  float elapsedTime = 0.f;
};

/// Locks the Button beside it for a moment after use.
class TimedButtonActivator : public engine::Component {
 public:
  float delay = 0.5f;

  void Trigger();
  void ToggleReset();
};
