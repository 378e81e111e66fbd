/*
 * Lets the player try items on, gather the ones to pay for in a cart and buy them together. A tap
 * previews and selects first, then fills or clears the list's cart row; the row arrays feed the
 * totals, and a purchase turns them into saved preferences. Badges and the restored look are read
 * back from those preferences, so they must be written before a refresh. The shops further down
 * answer the engine's virtual calls from the car on show or from price tables. One list index runs
 * through names, contents, rows and prices, which must therefore share one order.
 */
#include "game/customisation/cart_shop.h"

#include <numeric>
#include <stdexcept>

#include "engine/animation/tween.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"
#include "game/vehicles/facade/changable_parts.h"

using namespace engine;
using KOV_Customisation::CustomiserModuleManager;
using KOV_Customisation::CustomiserModules;

namespace {

constexpr char kExitCall[] = "Exit";

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The engine

void CartShop::OnCreate() {
  // The cart arrays are sized by the list names, so a shop has to fill _partNames before this
  // runs, as the constructors below do. The rows start at -1, and the ShowRow calls at the end
  // therefore hide them.
  for (int list = 0; list < int(_partNames.size()); ++list) _partIndexDict[_partNames[list]] = list;
  for (const Ref<MenuActiver>& menus : _menuActiver)
    menus->OnMenuChanged.Bind(this, &CartShop::MenuActiver_OnMenuChanged);
  _chartCosts.assign(_partNames.size(), 0);
  _chartPartIndexes.assign(_partNames.size(), -1);
  for (size_t list = 0; list < _chartItems.size(); ++list) {
    if (Ref<Button> remove = _chartItems[list]->Child(cart_layout::kRowRemove).Get<Button>()) {
      remove->clicked.Bind(this, &CartShop::RemovePartFromChart, _partNames.at(list));
    }
  }
  if (_buyWithGold) _buyWithGold->clicked.Bind(this, &CartShop::BuyParts, 0);
  if (_buyWithToken) _buyWithToken->clicked.Bind(this, &CartShop::BuyParts, 1);
  if (_clearAll) _clearAll->clicked.Bind(this, &CartShop::RemoveAllParts);
  if (_exit) _exit->clicked.Bind(this, &CartShop::RemovePartsOnExit);
  for (int list = 0; list < int(_chartItems.size()); ++list) ShowRow(list);
  ShowTotals();
}

std::string CartShop::Key(int list) const { return KeyPrefix() + _partNames.at(list); }

int CartShop::SavedItem(int list) const { return Preferences::GetInt(Key(list), 0); }

bool CartShop::Owns(int list, int item) const {
  // An item owned by all needs no saved key. An item priced 0 is not owned by this test, which is
  // why callers ask FreeOrOwned.
  return Price(list, item) == kOwnedByAll || Preferences::GetInt(Key(list) + std::to_string(item), 0) == 1;
}

bool CartShop::FreeOrOwned(int list, int item) const { return Price(list, item) == 0 || Owns(list, item); }

int CartShop::ItemCount(int list) const {
  const int buttons = list < int(_contents.size()) && _contents[list] ? _contents[list]->ChildCount() : 0;
  // The smaller of the two bounds counts: 8 buttons with 5 offered items give 5, and so do 5
  // buttons with 8 offered. A list without contents has none.
  return std::min(buttons, OfferedItems(list));
}

void CartShop::MenuActiver_OnMenuChanged(const std::string& menu) {
  const auto found = _partIndexDict.find(menu);
  // A menu that is not named after a list gives -1, which makes ChangePart and BuyControlPart do
  // nothing.
  _currentMenuIndex = found == _partIndexDict.end() ? -1 : found->second;
}

void CartShop::ChangePart(int index) {
  const int list = _currentMenuIndex;
  if (list < 0 || index >= ItemCount(list)) return;
  // The preview comes before the ownership test, so an item still to be paid for is shown on the
  // model, while the saved selection stays what it was and can be restored.
  Preview(list, index);
  if (FreeOrOwned(list, index)) {
    Preferences::SetInt(Key(list), index);
    Printer::Print(fmt::format("{} = {}", Key(list), index));
    ShowBadges();
  }
}

void CartShop::BuyControlPart(int index) {
  const int list = _currentMenuIndex;
  if (list < 0 || index >= ItemCount(list)) return;
  const bool toPay = !FreeOrOwned(list, index);
  // Each list has one slot, so a second priced item replaces the first, and tapping a free or
  // owned item empties the slot. With item 3 at 1000 in the cart, a tap on an owned item 1 sets
  // the slot to -1 and the cost to 0.
  _chartPartIndexes[list] = toPay ? index : -1;
  _chartCosts[list] = toPay ? Price(list, index) : 0;
  ShowRow(list);
  ShowTotals();
}

void CartShop::ShowRow(int list) {
  if (list >= int(_chartItems.size())) return;
  Object& row = *_chartItems[list];
  row.SetActive(_chartPartIndexes[list] != -1);
  if (Ref<Text> price = row.Child(cart_layout::kRowPrice).Get<Text>()) price->SetValue(FormatPrice(_chartCosts[list]));
}

void CartShop::ShowTotals() {
  // The total is summed anew from the rows rather than adjusted, so each change of _chartCosts has
  // to be followed by this call, or BuyParts and ReturnToMainMenu would act on an old total.
  _toplamCash = std::accumulate(_chartCosts.begin(), _chartCosts.end(), 0);
  const bool any = _toplamCash > 0;
  if (_chartSumCostText) _chartSumCostText->SetValue(any ? FormatPrice(_toplamCash) : "0");
  if (_chartSumCostTokenText) {
    _chartSumCostTokenText->SetValue(any ? std::to_string(BuyHelpers::ConvertToToken(_toplamCash)) : "0");
  }
  if (_buyWithGold) _buyWithGold->interactable = any;
  if (_buyWithToken) _buyWithToken->interactable = any;
}

void CartShop::EmptyCart() {
  std::ranges::fill(_chartCosts, 0);
  std::ranges::fill(_chartPartIndexes, -1);
  for (int list = 0; list < int(_chartItems.size()); ++list) ShowRow(list);
  ShowTotals();
}

void CartShop::BuyParts(int currency) {
  if (_toplamCash <= 0) return;
  const bool paid = currency == 0 ? BuyHelpers::BuyWithCash(_toplamCash) : BuyHelpers::BuyWithToken(_toplamCash);
  // A refused payment returns before anything is saved or emptied: the rows stay, and so does a
  // pending request to go back, so the player can pay again.
  if (!paid) {
    KOV_TGGR::OnOpenTGGR.Raise(currency == 0 ? KOV_TGGR::kCashPage : KOV_TGGR::kTokenPage);
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  for (int list = 0; list < int(_partNames.size()); ++list) {
    const int item = _chartPartIndexes[list];
    if (item == -1) continue;
    // Two keys are written per item: for a prefix "Car", list "Rim" and item 3, "CarRim3" becomes
    // 1 and "CarRim" becomes 3. This must come before EmptyCart, which wipes the item indexes, and
    // before the refresh, which reads the keys.
    Preferences::SetInt(Key(list) + std::to_string(item), 1);
    Preferences::SetInt(Key(list), item);
  }
  EmptyCart();
  RefreshAfter(Action::kPurchase);
  // The exchange clears the request as it is read, so only the purchase that answers it closes the
  // shop; later ones leave it open.
  if (std::exchange(_requestBackToMainMenu, false)) CallAfter(kExitCall, kExitDelay, &CartShop::Exit);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
}

void CartShop::RemovePartFromChart(const std::string& list) {
  const auto found = _partIndexDict.find(list);
  if (found == _partIndexDict.end()) return;
  const int index = found->second;
  // Only this list goes back to its saved item, so previews in the other lists stay on the model
  // along with their rows.
  Restore(index, SavedItem(index));
  _chartPartIndexes[index] = -1;
  _chartCosts[index] = 0;
  ShowRow(index);
  ShowTotals();
  ShowBadges();
}

void CartShop::RemoveAllParts() {
  EmptyCart();
  RefreshAfter(Action::kClear);
}

void CartShop::ReturnToMainMenu() {
  if (_toplamCash > 0) {
    Show(_chart, true);
    // The request is remembered until the player pays or leaves. Swapping the clear button for the
    // leave button makes dropping the cart here lead out of the shop through RemovePartsOnExit.
    _requestBackToMainMenu = true;
    ChartClearAndExitActive(false);
    return;
  }
  Exit();
  RefreshAfter(Action::kBack);
}

void CartShop::RemovePartsOnExit() {
  // Leaving answers the request to go back: a later purchase must not close the shop.
  _requestBackToMainMenu = false;
  EmptyCart();
  RefreshAfter(Action::kLeave);
  CallAfter(kExitCall, kExitDelay, &CartShop::Exit);
}

void CartShop::Exit() {
  Show(_chart, false);
  if (_customUI) _customUI->SetActive(false);
  _returnToMenuEvent.Raise();
}

void CartShop::ChartClearAndExitActive(bool clear) {
  if (_clearAll) _clearAll->Owner().SetActive(clear);
  if (_exit) _exit->Owner().SetActive(!clear);
}

void CartShop::BindItems() {
  for (int list = 0; list < int(_contents.size()); ++list) {
    Object& content = *_contents[list];
    const int offered = OfferedItems(list);
    for (int item = 0; item < content.ChildCount(); ++item) {
      Object& button = content.Child(item);
      // Set both ways, because the next car may offer more: with 8 buttons and 5 offered items,
      // buttons 5 to 7 are hidden now and can come back at a later refresh.
      button.SetActive(item < offered);
      if (item >= offered) continue;
      Button& tap = *button.Get<Button>();
      // Refresh runs this again for the same buttons; without unbinding first, handlers would pile
      // up and one tap would act several times.
      tap.clicked.UnbindAll(this);
      tap.clicked.Bind(this, [this, item] {
        ChangePart(item);
        BuyControlPart(item);
      });
      if (const SpritePtr icon = Icon(list, item)) {
        // Without an icon the button keeps the sprite it has.
        if (Ref<Image> picture = button.Child(cart_layout::kItemPicture).Get<Image>()) picture->sprite = icon;
      }
    }
  }
}

void CartShop::ShowBadges() {
  for (int list = 0; list < int(_contents.size()); ++list) {
    Object& content = *_contents[list];
    const int saved = SavedItem(list), count = ItemCount(list);
    for (int item = 0; item < count; ++item) {
      Object& button = content.Child(item);
      const bool locked = !FreeOrOwned(list, item);
      button.Child(cart_layout::kItemLock).SetActive(locked);
      // With nothing saved the index is 0, so the first item carries the selection mark.
      button.Child(cart_layout::kItemSelected).SetActive(item == saved);
      if (Ref<Text> text = button.Child(cart_layout::kItemPrice).Get<Text>()) text->SetValue(PriceCaption(list, item));
    }
  }
}

void CartShop::Refresh() {
  const bool supported = Supported();
  if (Ref<Button>* button = MenuButton(); button && *button) (*button)->interactable = supported;
  if (supported) {
    BindItems();
    ShowBadges();
  }
  ChartClearAndExitActive(true);
  // Comes last and drops any preview, since the look is rebuilt from what is saved. It runs even
  // when the car does not support this shop's items.
  ApplySavedLook();
}

void CartShop::RefreshAfter(Action action) {
  if (RefreshesWithCar(action)) {
    Refresh();
    return;
  }
  // Back with an empty cart leaves the model alone, unless the shop asked for a full refresh
  // above.
  if (action == Action::kBack) return;
  ChartClearAndExitActive(true);
  // What was just bought loses its lock at once, though the lists wait for the next car.
  if (Supported()) ShowBadges();
  ApplySavedLook();
}

std::string CartShop::PriceCaption(int list, int item) const {
  const int price = Price(list, item);
  // A price of 1500 reads "1.500" until bought and then "OWNED"; 0 and kOwnedByAll both read
  // "FREE". The empty caption is left for any other negative price.
  if (!FreeOrOwned(list, item)) return price > 0 ? FormatPrice(price) : std::string();
  // What every player has, and what the player bought, say so rather than show nothing.
  return price > 0 ? std::string(kOwnedCaption) : std::string(kFreeCaption);
}

std::string CartShop::FormatPrice(int gold) {
  const std::string digits = fmt::format("{:02}", std::abs(gold));
  std::string grouped = gold < 0 ? "-" : "";
  for (size_t at = 0; at < digits.size(); ++at) {
    // A dot goes in wherever the digits still to come make whole groups of three: for "12000" that
    // is before index 2, with three digits left, giving "12.000". The sign is kept apart so that
    // it does not count as a digit.
    if (at > 0 && (digits.size() - at) % 3 == 0) grouped += '.';
    grouped += digits[at];
  }
  return grouped;
}

// Shops of the car on show

void CarCartShop::OnCreate() {
  FollowCar();
  CartShop::OnCreate();
}

void CarCartShop::FollowCar() { CarManager::OnCarChanged.Bind(this, &CarCartShop::CarManager_OnCarChanged); }

void CarCartShop::CarManager_OnCarChanged(Object& car) {
  // Rows of one car must never be paid under another's name.
  if (_carRoot != &car) EmptyCart();
  TakeCar(car);
  Refresh();
}

void CarCartShop::TakeCar(Object& car) {
  _carRoot = car;
  // The facade is looked up below the object and may be absent, so _car is tested separately from
  // _carRoot before use.
  _car = car.GetBelow<Qz::KOV_CarController>();
}

std::string CarCartShop::KeyPrefix() const { return _car ? _car->CarName() : std::string(); }

void CarCartShop::ApplySavedLook() {
  if (!_car) return;
  // A shop's restore is never the repeat that the store drops.
  VHX_Customization::ResetLoadTime();
  VHX_Customization::LoadStats(*_car);
}

namespace {

bool CarSupports(const Ref<Object>& carRoot, CustomiserModules kind) {
  // Until a car has been announced nothing is supported, which keeps the menu button disabled and
  // the items unbound.
  if (!carRoot) return false;
  const auto module = CustomiserModuleManager::GetModule(*carRoot);
  return module && module->ContainsModule(kind);
}

int PriceIn(const std::vector<ShopItemCosts>& costs, int list, int item) {
  const std::vector<int>& prices = costs.at(list).itemCosts;
  // An item past the end of the table counts as free, so callers keep within OfferedItems. A list
  // index past the tables throws, whereas PricesIn answers 0 for it.
  return item < int(prices.size()) ? prices[item] : 0;
}

int PricesIn(const std::vector<ShopItemCosts>& costs, int list) {
  return list < int(costs.size()) ? int(costs[list].itemCosts.size()) : 0;
}

}  // namespace

void CheckPrices(const CartShop& shop, const std::vector<ShopItemCosts>& costs) {
  for (int list = 0; list < int(shop._partNames.size()); ++list) {
    const int buttons = list < int(shop._contents.size()) ? shop._contents[list]->ChildCount() : 0;
    // BindItems would quietly hide buttons that have no price; checking at creation makes a short
    // table fail with the list's name instead. More prices than buttons are accepted.
    if (PricesIn(costs, list) < buttons) {
      throw std::invalid_argument(fmt::format("the list \"{}\" has {} prices for {} item buttons",
                                              shop._partNames[list], PricesIn(costs, list), buttons));
    }
  }
}

// Body parts

const std::vector<std::string> CustomManager::_carPartNames(VHX_Customization::carParts.begin(),
                                                            VHX_Customization::carParts.end());

CustomManager::CustomManager() { _partNames = _carPartNames; }

void CustomManager::TakeCar(Object& car) {
  CarCartShop::TakeCar(car);
  // Has to follow the base call, which sets _car. Without a facade there are no part groups, so
  // every list offers 0 items.
  _parts = _car ? _car->changable_part : nullptr;
  // This is the object's name; the saved keys are built from the facade's CarName instead.
  _lastCarName = car.Name();
}

void CustomManager::OpenMenu(bool open) {
  if (_bottomMenu) TweenPositionAxis(*_bottomMenu, 1, open ? kBottomMenuDrop : 0.f, kBottomMenuSeconds);
}

void CustomManager::CheckUI(int index) {
  ShowBadges();
  if (index == -1) return;
  for (int list = 0; list < int(_contents.size()); ++list) {
    const int count = ItemCount(list);
    // A list too short for the index keeps the mark that ShowBadges has just put on its saved
    // item. Only marks change here; nothing is saved or previewed.
    if (index >= count) continue;
    for (int item = 0; item < count; ++item) {
      _contents[list]->Child(item).Child(cart_layout::kItemSelected).SetActive(item == index);
    }
  }
}

namespace {

const CarParts* GroupOf(const Ref<KOV_ChangableParts>& parts, int list) {
  if (!parts) return nullptr;
  const std::vector<CarParts>& groups = parts->carParts;
  return list < int(groups.size()) ? &groups[list] : nullptr;
}

}  // namespace

int CustomManager::OfferedItems(int list) const {
  const CarParts* group = GroupOf(_parts, list);
  return group ? int(group->UIData.size()) : 0;
}

int CustomManager::Price(int list, int item) const {
  const CarParts* group = GroupOf(_parts, list);
  if (!group || item >= int(group->UIData.size())) return 0;
  const UIItemData& data = group->UIData[item];
  // A default part costs 0 whatever its gold price says, so a tap selects it without the cart.
  return data.isDefault ? 0 : data.GoldFiyat;
}

bool CustomManager::Supported() const { return CarSupports(_carRoot, CustomiserModules::ChangableParts); }

void CustomManager::Preview(int list, int item) {
  if (!_carRoot) return;
  if (const auto module = CustomiserModuleManager::GetModule(*_carRoot)) module->ModifyPart(list, item);
}

SpritePtr CustomManager::Icon(int list, int item) const {
  const CarParts* group = GroupOf(_parts, list);
  return group && item < int(group->UIData.size()) ? group->UIData[item].Resimler : nullptr;
}

void CustomManager::Restore(int list, int item) {
  // Restoring goes through the customisation store by list index, not through the car's module as
  // Preview does.
  if (_car) VHX_Customization::ChangePart(*_car, list, item);
}

// Wheels

const std::vector<std::string> WheelCustomManager::_carPartNames{"Tire", "Rim", "Worded", "Cover"};

WheelCustomManager::WheelCustomManager() { _partNames = _carPartNames; }

void WheelCustomManager::OnCreate() {
  // Checked before the base creation, so a short table throws before the shop listens for cars or
  // binds its buttons.
  CheckPrices(*this, _itemCosts);
  CarCartShop::OnCreate();
}

int WheelCustomManager::OfferedItems(int list) const { return PricesIn(_itemCosts, list); }
int WheelCustomManager::Price(int list, int item) const { return PriceIn(_itemCosts, list, item); }
bool WheelCustomManager::Supported() const { return CarSupports(_carRoot, CustomiserModules::ChangableWheels); }

void WheelCustomManager::Preview(int list, int item) {
  // The list index is cast straight to WheelPart, so the order of _carPartNames has to match that
  // enumeration. The item comes before the part here, the reverse of ModifyFlag.
  if (_car) VHX_Customization::ModifyWheel(*_car, item, WheelPart(list));
}

// Flags

FlagCustomManager::FlagCustomManager() {
  _partNames.assign(VHX_Customization::carFlags.begin(), VHX_Customization::carFlags.end());
  // Tables are matched to the lists by position, and the names in them are not looked up. The -2
  // entries are kOwnedByAll: item 4 of list 0 counts as owned with no saved key, so tapping it
  // selects it at once.
  _itemCosts = {{"_StickFlag", {0, 1000, 1000, 1000, -2, 1000, 1000, 1000, -2, 1000, 1000, -2, -2}},
                {"_ClothFlag", {0, 1000, 1000, -2, 1000, 1000, -2, 1000, -2}}};
}

void FlagCustomManager::OnCreate() {
  CheckPrices(*this, _itemCosts);
  CarCartShop::OnCreate();
}

int FlagCustomManager::OfferedItems(int list) const { return PricesIn(_itemCosts, list); }
int FlagCustomManager::Price(int list, int item) const { return PriceIn(_itemCosts, list, item); }
bool FlagCustomManager::Supported() const { return CarSupports(_carRoot, CustomiserModules::FlagSetter); }

void FlagCustomManager::Preview(int list, int item) {
  if (_car) VHX_Customization::ModifyFlag(*_car, list, item);
}

// Clothes

CharacterCustomManager::CharacterCustomManager() { _partNames = {"_Head", "_Body", "_Bottom", "_Shoe"}; }

void CharacterCustomManager::OnCreate() {
  CheckPrices(*this, _itemCosts);
  CartShop::OnCreate();
}

// No car event drives this shop, so enabling it is what binds its items and dresses the figure in
// the saved clothes.
void CharacterCustomManager::OnEnabled() { Refresh(); }

int CharacterCustomManager::OfferedItems(int list) const { return PricesIn(_itemCosts, list); }
int CharacterCustomManager::Price(int list, int item) const { return PriceIn(_itemCosts, list, item); }
void CharacterCustomManager::Preview(int list, int item) { Common::OnChangeCloth.Raise(list, item); }

void CharacterCustomManager::ApplySavedLook() {
  // Raised for each list, also where nothing was saved; such a list sends item 0.
  for (int list = 0; list < int(_partNames.size()); ++list) Common::OnChangeCloth.Raise(list, SavedItem(list));
}
