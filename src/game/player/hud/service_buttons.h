// The driving HUD's buttons that are the same in every car.
#pragma once

#include <array>

#include "game/player/hud/press_button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Qz {
class CarController;
}
struct Balance;
class KOV_FuelModule;
class VHX_CarControllerV3;

/// What refuelling and repairing share: a count of supplies, a cool-down after each use, and a ping that asks for one.
/// A press hides the button's child 0, so that is the place for the ping.
class SupplyButton {
 public:
  engine::Ref<engine::Image> Lock;        ///< Drains during the cool-down.
  engine::Ref<engine::Object> Enabled;    ///< The look while there are supplies.
  engine::Ref<engine::Object> Disabled;   ///< The look without.
  engine::Ref<engine::Object> RepairKey;  ///< Shown with the lock. Optional.
  engine::Ref<engine::Object> PingImage;  ///< Optional.
  engine::Ref<engine::Text> text;

  /// Refreshes the count.
  void SetText();

 protected:
  SupplyButton(const Balance& supply, const char* shopPage, const char* soundKey)
      : supply_(supply), shopPage_(shopPage), soundKey_(soundKey) {}
  ~SupplyButton() = default;

  /// Without supplies it opens the shop and returns false.
  bool HasSupplyOrShop(engine::Button& button);
  void Spend(engine::Button& button);
  /// One frame of it. It waits while the HUD is hidden.
  void CoolDown(engine::Button& button);
  void Ping();

 private:
  void ShowLock(engine::Button& button, bool locked);

  const Balance& supply_;
  const char* shopPage_;
  const char* soundKey_;
  float lockLeft_ = 0.f;  ///< 1 to 0.
};

/// The fuel gauge and its refuel button; it sits beside the Button and takes its click. It must have been created
/// before the player first gets into a car.
class KOV_FuelManager : public engine::Component, public SupplyButton {
 public:
  static inline engine::Ref<KOV_FuelManager> instance;

  engine::Ref<engine::Image> _fuelBar;
  std::array<engine::Colour, 2> timeBarImageColors;  ///< Empty and full.

  KOV_FuelManager();
  void OnFuelButtonDown() { Refuel(); }
  /// Spends a can, unless the tank is all but full. Returns whether the player had one.
  bool Refuel();

 private:
  void OnCreate() override;
  void OnStart() override { SetText(); }
  void OnFrame() override { CoolDown(*button_); }
  void ArabaEnterExit(Qz::CarController* car);
  void UpdateFuelBar();

  engine::Ref<engine::Button> button_;
  engine::Ref<KOV_FuelModule> tank_;
};

/// Spends a repair kit on every press, and only then raises its down action.
class KOV_RepairButton : public Qz::ButtonCustom, public SupplyButton {
 public:
  static inline engine::Ref<KOV_RepairButton> instance;

  KOV_RepairButton();
  /// Returns whether the player had a kit.
  bool Repair();
  void PingRepair() { Ping(); }

  void OnPointerDown(const engine::PointerEvent& pointer) override;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFrame() override { CoolDown(*this); }
};

/// A light switch for a car of the second car package.
class KOV_LightSwitch : public engine::Component, public engine::PointerClickHandler {
 public:
  enum class KOV_LightType { LowerLight, Headlight };

  KOV_LightType lightType = KOV_LightType::LowerLight;
  engine::Ref<engine::Object> On, Off;
  bool Toggle = false;

  /// Shows the headlights as they are saved for that car.
  void PlayerSpawned(const VHX_CarControllerV3& vehicle);
  void OnPointerClick(const engine::PointerEvent& pointer) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowIcon(bool on);
};

/// Has no behaviour: the dashboard is Qz::CarStateUI.
class KOV_UIDashboardDisplayer : public engine::Component {};
