#pragma once

#include "engine/core/colour.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Base of what a player operates. It needs a graphic that catches the pointer on its object or below. While pressed
/// it is drawn smaller and darker, and while locked grey; its object's pose and colours are not touched.
/// A subclass that overrides one of the reactions calls the base's first.
class Control : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
 public:
  bool interactable = true;
  float pressedScale = 0.94f;
  Colour pressedTint{0.85f, 0.85f, 0.85f, 1.f};
  Colour lockedTint{0.62f, 0.62f, 0.62f, 0.6f};

  /// Running, interactable and in no locked group.
  bool IsUsable() const;
  bool IsPressed() const { return fingers_ > 0; }
  /// How far the pressed look has come, 0..1.
  float PressDepth() const;

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnPointerEnter(const PointerEvent&) override {}
  void OnPointerExit(const PointerEvent&) override {}

 protected:
  void OnEnabled() override {}
  void OnDisabled() override;

 private:
  int fingers_ = 0;
  float releasedAt_ = -1.f;  ///< Real time.
};

class Button : public Control, public PointerClickHandler {
 public:
  Event<> clicked;

  void OnPointerClick(const PointerEvent& pointer) override;
};

/// A switch that a click flips.
class Toggle : public Button {
 public:
  Ref<Object> shownWhenOn;
  Ref<Object> shownWhenOff;
  Event<bool> changed;

  bool IsOn() const { return on_; }
  /// Raises `changed` when it is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  void OnEnabled() override;

 private:
  bool on_ = false;
};

}  // namespace engine
