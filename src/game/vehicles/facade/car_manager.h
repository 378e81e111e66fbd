#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/facade/roster.h"

class MenuActiver;

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The hub's car browser. It shows one car at a time: the owned ones in the menu "Garage", and the whole roster, for
/// sale, in "Showroom". Arrays of two hold the garage's widget, then the showroom's.
class CarManager : public engine::Component {
 public:
  engine::Ref<engine::Object> _spawnPoint;
  std::array<engine::Ref<engine::Button>, 2> _prevButtons, _nextButtons;
  engine::Ref<engine::Object> _buyGoldButton, _buyTokenButton;  ///< Buttons whose child 3 is the price text.
  std::array<engine::Ref<engine::Object>, 2> _showKnobs;        ///< Rows of page markers; a marker's child 0 lights it.
  engine::Ref<MenuActiver> _menuActiver;
  /// The question that a buy button asks before it pays: the dialog, its text, the button that pays and the one that
  /// opens the currency panel when the balance is short (only one of the two is shown).
  engine::Ref<engine::Object> _purchaseDialog;
  engine::Ref<engine::Text> _purchaseQuestion;
  engine::Ref<engine::Button> _confirmPurchaseButton, _topUpButton;

  /// The car now shown: after it has loaded, and whenever an owned one is shown again.
  static inline engine::Event<engine::Object&> OnCarChanged;
  /// Every step of the browser, owned or not, with the roster position: for the name plate.
  engine::Event<int> OnBrowsed;

  /// None while it loads.
  engine::Ref<engine::Object> CurrentVehicle() const { return _vehicles[_currentVehicleIndex]; }
  std::string CurrentVehicleName() const { return KOV_Vehicles::kRoster[_currentVehicleIndex].key; }
  /// Whether the car now shown is the player's.
  bool OwnsCurrent() const;

  void ChangeGarageVehicle(int dir);
  void ChangeVehicle(int dir);
  /// 0 pays in gold, 1 in tokens.
  void BuyVehicle(int currency);
  /// What a buy button does: asks to confirm with the price, or says how much is missing.
  void AskToBuy(int currency);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override { OnCarChanged.Clear(); }

  void MenuChanged(const std::string& menu);
  void ReturnToSelection();
  void ShowCurrent();
  void ShowPrices();
  engine::Routine LoadCurrent();

  std::vector<int> _playerHavedCarIndexes;  ///< Roster positions of the owned cars.
  int _currentGarageVehicleIndex = 0;       ///< In that list.
  int _currentVehicleIndex = 0;
  int _lastVehicleIndex = 0;
  bool _inShowroom = false;
  int _askedCurrency = 0;  ///< The currency of the question on show.
  engine::RoutineHandle _loadingCoroutine;
  std::array<engine::Ref<engine::Object>, KOV_Vehicles::kRoster.size()> _vehicles;  ///< Those loaded so far.
};
