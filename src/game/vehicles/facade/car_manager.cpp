/*
 * Lets the player browse, buy and select cars through two views that share one display spot. The
 * garage steps through the owned cars and the showroom through the whole roster; both set the
 * current index and then call ShowCurrent, which swaps the displayed car and saves it as selected
 * if it is owned. Cars are loaded when first displayed and kept for later. A purchase is put to
 * the player in a dialog, whose two answers both lead to BuyVehicle.
 */
#include "game/vehicles/facade/car_manager.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/balances.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"

using namespace engine;

namespace {

constexpr auto& kRoster = KOV_Vehicles::kRoster;
constexpr int kRosterSize = int(kRoster.size());
constexpr int kGarage = 0;
constexpr int kShowroom = 1;
constexpr int kGold = 0;
constexpr int kTokens = 1;
constexpr int kPriceChild = 3;

bool Owns(int index) { return Preferences::GetInt(kRoster[index].key) == 1; }

void ShowMarkers(const Object& row, int count) {
  // With 3 owned cars and 10 markers, children 0 to 2 are on and the others off.
  for (int i = 0; i < row.ChildCount(); ++i) row.Child(i).SetActive(i < count);
}

void LightMarker(const Object& row, int lit) {
  for (int i = 0; i < row.ChildCount(); ++i) row.Child(i).Child(0).SetActive(i == lit);
}

void Trace(std::string_view name, int value) {
  if (KOV_SceneManager::isEnableLogs) LogWarning("{} = {}", name, value);
}

}  // namespace

void CarManager::OnCreate() {
  // The first roster car is granted for free. This has to precede the loop below, so that the
  // owned list has at least one entry for the garage to step to.
  if (!Owns(0)) Preferences::SetInt(kRoster[0].key, 1);
  _menuActiver->OnMenuChanged.Bind(this, &CarManager::MenuChanged);
  _prevButtons[kGarage]->clicked.Bind(this, &CarManager::ChangeGarageVehicle, -1);
  _nextButtons[kGarage]->clicked.Bind(this, &CarManager::ChangeGarageVehicle, 1);
  _prevButtons[kShowroom]->clicked.Bind(this, &CarManager::ChangeVehicle, -1);
  _nextButtons[kShowroom]->clicked.Bind(this, &CarManager::ChangeVehicle, 1);
  _buyGoldButton->Get<Button>()->clicked.Bind(this, &CarManager::AskToBuy, kGold);
  _buyTokenButton->Get<Button>()->clicked.Bind(this, &CarManager::AskToBuy, kTokens);
  // Reads _askedCurrency when clicked, so it buys in the currency of the latest AskToBuy.
  const auto answer = [this] {
    _purchaseDialog->SetActive(false);
    BuyVehicle(_askedCurrency);
  };
  // A short balance is refused by BuyVehicle, which opens the currency panel.
  _confirmPurchaseButton->clicked.Bind(this, answer);
  _topUpButton->clicked.Bind(this, answer);
  for (int i = 0; i < kRosterSize; ++i) {
    if (Owns(i)) _playerHavedCarIndexes.push_back(i);
  }
}

void CarManager::OnStart() {
  _currentVehicleIndex = KOV_Vehicles::SelectedIndex();
  ShowCurrent();
}

void CarManager::MenuChanged(const std::string& menu) {
  if (menu == "Garage") {
    ReturnToSelection();
    ShowMarkers(*_showKnobs[kGarage], int(_playerHavedCarIndexes.size()));
  } else if (menu == "Showroom") {
    _inShowroom = true;
    ChangeVehicle(0);
    ShowMarkers(*_showKnobs[kShowroom], kRosterSize);
  } else if (menu == MenuActiver::kRootMenu && std::exchange(_inShowroom, false)) {
    // The exchange clears the flag, so the root menu restores the selection once after a showroom
    // visit and not at every opening.
    ReturnToSelection();
  }
}

void CarManager::ReturnToSelection() {
  _currentVehicleIndex = KOV_Vehicles::SelectedIndex();
  const auto owned = std::ranges::find(_playerHavedCarIndexes, _currentVehicleIndex);
  // The garage counts positions in the owned list, not roster indices: with cars 0, 4 and 7 owned,
  // a selected 4 is position 1.
  if (owned != _playerHavedCarIndexes.end()) _currentGarageVehicleIndex = int(owned - _playerHavedCarIndexes.begin());
  ChangeGarageVehicle(0);
}

void CarManager::ChangeGarageVehicle(int dir) {
  // A step of 0 only redraws and keeps the roster index that the caller has set.
  if (dir != 0) {
    _currentGarageVehicleIndex =
        MathExtentions::Repeat(_currentGarageVehicleIndex + dir, 0, int(_playerHavedCarIndexes.size()) - 1);
    _currentVehicleIndex = _playerHavedCarIndexes[_currentGarageVehicleIndex];
  }
  Trace("_currentGarageVehicleIndex", _currentGarageVehicleIndex);
  Trace("_currentVehicleIndex", _currentVehicleIndex);
  ShowCurrent();
  Trace("_lastVehicleIndex", _lastVehicleIndex);
  LightMarker(*_showKnobs[kGarage], _currentGarageVehicleIndex);
}

void CarManager::ChangeVehicle(int dir) {
  _currentVehicleIndex = MathExtentions::Repeat(_currentVehicleIndex + dir, 0, kRosterSize - 1);
  LightMarker(*_showKnobs[kShowroom], _currentVehicleIndex);
  ShowCurrent();
  ShowPrices();
}

bool CarManager::OwnsCurrent() const { return Owns(_currentVehicleIndex); }

void CarManager::ShowCurrent() {
  // A pending load must stop first, because LoadCurrent files its result under the index that is
  // current when it ends, which may by now be another car's.
  _loadingCoroutine.Stop();
  // The exchange yields the car shown before and records the new one. If they are the same, it is
  // hidden here and shown again below.
  const Ref<Object> last = _vehicles[std::exchange(_lastVehicleIndex, _currentVehicleIndex)];
  if (last) last->SetActive(false);
  // An unowned car is shown but not saved, which lets ReturnToSelection go back to the last owned
  // one.
  if (OwnsCurrent()) Preferences::SetInt(KOV_Vehicles::kSelectionKey, _currentVehicleIndex);
  OnBrowsed.Raise(_currentVehicleIndex);

  const Ref<Object> car = CurrentVehicle();
  if (!car) {
    _loadingCoroutine = StartRoutine(LoadCurrent());
    return;
  }
  car->SetPose(_spawnPoint->Position(), _spawnPoint->Rotation());
  car->SetActive(true);
  if (OwnsCurrent()) OnCarChanged.Raise(*car);
}

Routine CarManager::LoadCurrent() {
  const auto request = Resources::LoadAsync<Template>(KOV_Vehicles::kResourceFolder + CurrentVehicleName());
  while (!request.IsDone()) co_await NextFrame();
  const std::shared_ptr<Template> source = request.Result();
  // Without a template the slot stays empty, so the next display of this car tries to load it
  // again.
  if (!source) co_return;
  Object& car = Instantiate(*source, _spawnPoint->Position(), _spawnPoint->Rotation(), &Owner());
  car.SetName(source->name);
  _vehicles[_currentVehicleIndex] = car;
  OnCarChanged.Raise(car);
}

void CarManager::ShowPrices() {
  const int price = KOV_Vehicles::Price(kRoster[_currentVehicleIndex].key);
  _buyGoldButton->Child(kPriceChild).Get<Text>()->SetValue(MoneyText::Amount(price));
  _buyTokenButton->Child(kPriceChild).Get<Text>()->SetValue(MoneyText::Amount(BuyHelpers::ConvertToToken(price)));
  _buyGoldButton->SetActive(!OwnsCurrent());
  _buyTokenButton->SetActive(!OwnsCurrent());
}

void CarManager::AskToBuy(int currency) {
  const int gold = KOV_Vehicles::Price(kRoster[_currentVehicleIndex].key);
  if (gold == 0 || OwnsCurrent()) return;
  _askedCurrency = currency;
  const bool inTokens = currency == kTokens;
  const int price = inTokens ? BuyHelpers::ConvertToToken(gold) : gold;
  const int balance = (inTokens ? balance::kTokens : balance::kGold).Get();
  const std::string amount = MoneyText::Amount(price);
  const char* unit = inTokens ? "tokens" : "gold";
  const std::string_view name = kRoster[_currentVehicleIndex].name;
  const bool affordable = balance >= price;
  // Used only when the balance is short: a price of 500 and a balance of 320 give 180.
  const std::string missing = MoneyText::Amount(price - balance);
  _purchaseQuestion->SetValue(
      affordable ? fmt::format("Buy the {} for {} {}?", name, amount, unit)
                 : fmt::format("The {} costs {} {}. You need {} {} more.", name, amount, unit, missing, unit));
  _confirmPurchaseButton->Owner().SetActive(affordable);
  _topUpButton->Owner().SetActive(!affordable);
  _purchaseDialog->SetActive(true);
}

void CarManager::BuyVehicle(int currency) {
  // Price and ownership are looked up again, since the purchase applies to the car that is current
  // at the answer.
  const int price = KOV_Vehicles::Price(kRoster[_currentVehicleIndex].key);
  if (price == 0 || OwnsCurrent()) return;
  const bool inTokens = currency == kTokens;
  if (!(inTokens ? BuyHelpers::BuyWithToken(price) : BuyHelpers::BuyWithCash(price))) {
    KOV_TGGR::OnOpenTGGR.Raise(inTokens ? "Token" : "Cash");
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  Preferences::SetInt(CurrentVehicleName(), 1);
  // Appended, so a new car comes last in the garage until OnCreate next builds the list in roster
  // order.
  _playerHavedCarIndexes.push_back(_currentVehicleIndex);
  // Comes after the saving, since the redraw reads ownership again for the selection and the
  // buttons.
  ChangeVehicle(0);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
}
