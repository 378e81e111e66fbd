// The driving HUD's press-and-hold button, and the handbrake that is made of it.
#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/button.h"

namespace engine {
class SoundSource;
}

namespace Qz {

/// A button that tells of every touch. Hidden under a finger, it lets go.
class ButtonCustom : public engine::Button {
 public:
  engine::Event<> OnPointerEnterAction, OnPointerExitAction, OnPointerDownAction, OnPointerUpAction;
  engine::Event<> OnResetButtonAction;  ///< Raised by others.

  bool PointerEnter() const { return entered_; }
  bool Pressed() const { return pressed_; }

  void OnPointerEnter(const engine::PointerEvent& pointer) override;
  void OnPointerExit(const engine::PointerEvent& pointer) override;
  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnPointerUp(const engine::PointerEvent& pointer) override;

 protected:
  void OnDisabled() override;
  /// What lifting the finger does, but for the action.
  void Lift(const engine::PointerEvent& pointer);

 private:
  bool entered_ = false;
  bool pressed_ = false;
};

/// The latching handbrake: its down action engages and its up action releases, and each press does one of the two.
/// It starts engaged.
class KOV_Handbrake : public ButtonCustom {
 public:
  static inline engine::Ref<KOV_Handbrake> instance;

  engine::Ref<engine::Object> On;   ///< The icon while it is released.
  engine::Ref<engine::Object> Off;  ///< The icon while it is engaged.
  engine::Ref<engine::SoundSource> HandbrakeSource;
  engine::SharedSound onClip, offClip;

  /// Engages it, with icon and sound.
  void SetManualHandbrake();
  /// Acts on the car alone; the button stays as it is.
  void SetManualHandbrake(bool enable) { (enable ? OnPointerDownAction : OnPointerUpAction).Raise(); }
  /// Engages it silently.
  void ResetHandbrake();
  /// Releases it.
  void HandbrakeResetOnAcceleration();
  /// Whether it is engaged.
  bool Toggle() const { return engaged_; }

  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnPointerUp(const engine::PointerEvent& pointer) override { Lift(pointer); }

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Switch(bool engaged);
  void PlaySound() const;

  bool engaged_ = false;
};

}  // namespace Qz
