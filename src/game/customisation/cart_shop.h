// The cart shop: the one design behind the garage's part, wheel and flag shops and the clothes shop.
//
// A shop owns a few item lists, one per key name. Tapping an item previews it at once and puts it into a cart that
// holds at most one row per list; the cart shows each row's gold price, the gold total and its token price. Paying
// marks every item in the cart owned and selected. An item that is owned or free is selected at once and never enters
// the cart. Leaving with a filled cart asks to pay or to drop it; dropping puts the saved look back.
//
// Keys: with p the shop's prefix (the car's name, or nothing for clothes) and L a list name, p + L holds the index of
// the selected item (0 when nothing is saved) and p + L + i holds 1 once item i is owned.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class MenuActiver;
class KOV_ChangableParts;

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Qz {
class KOV_CarController;
}

/// What the item buttons and cart rows hold, by child index.
namespace cart_layout {
inline constexpr int kItemPicture = 1;
inline constexpr int kItemLock = 2;
inline constexpr int kItemSelected = 3;
inline constexpr int kItemPrice = 4;
inline constexpr int kRowPrice = 3;
inline constexpr int kRowRemove = 4;
}  // namespace cart_layout

/// A list's gold prices, item by item: 0 is free, kOwnedByAll owned by every player.
struct ShopItemCosts {
  std::string name;
  std::vector<int> itemCosts;

  ShopItemCosts(std::string name, std::vector<int> itemCosts)
      : name(std::move(name)), itemCosts(std::move(itemCosts)) {}
};

/// The engine. Its members say what a list holds, what an item costs and how it is shown.
class CartShop : public engine::Component {
 public:
  static constexpr int kOwnedByAll = -2;  ///< A price that marks an item every player owns.
  static constexpr float kExitDelay = 0.4f;

  std::vector<std::string> _partNames;                   ///< The lists' key names, in list order.
  std::map<std::string, int> _partIndexDict;             ///< List name to list index, filled at creation.
  std::vector<engine::Ref<engine::Object>> _contents;    ///< Per list: the item buttons, in item order.
  std::vector<engine::Ref<MenuActiver>> _menuActiver;    ///< Their menus are named after the lists.
  engine::Ref<engine::Object> _customUI;                 ///< The shop's screen.
  engine::Ref<engine::Object> _chart;                    ///< The cart panel.
  std::vector<engine::Ref<engine::Object>> _chartItems;  ///< Per list, its row.
  engine::Ref<engine::Text> _chartSumCostText, _chartSumCostTokenText;
  /// The pay buttons, the clear button (while browsing) and the leave button (after back with a filled cart).
  engine::Ref<engine::Button> _buyWithGold, _buyWithToken, _clearAll, _exit;
  engine::Event<> _returnToMenuEvent;  ///< Raised when the shop closes.

  int _toplamCash = 0;                  ///< "Toplam" is the total: the cart's, in gold.
  std::vector<int> _chartCosts;         ///< Per list, its row's gold price; 0 without a row.
  std::vector<int> _chartPartIndexes;   ///< Per list, its row's item; -1 without a row.
  bool _requestBackToMainMenu = false;  ///< The player asked to leave while the cart was filled.
  int _currentMenuIndex = -1;           ///< The list on show, -1 for none.

  void MenuActiver_OnMenuChanged(const std::string& menu);
  /// A tap on item i of the list on show: preview, and select when owned or free.
  void ChangePart(int index);
  /// The second half of a tap: a cart row for an item to pay for, or none.
  void BuyControlPart(int index);
  /// 0 pays in gold, anything else in tokens.
  void BuyParts(int currency);
  void RemovePartFromChart(const std::string& list);
  void RemoveAllParts();
  /// Back: closes, or shows the cart with pay and leave when it is filled.
  void ReturnToMainMenu();
  /// Leave: drops the cart, puts the saved look back and closes a moment later.
  void RemovePartsOnExit();
  void Exit();
  /// True offers clear, false offers leave.
  void ChartClearAndExitActive(bool clear);
  /// Rebinds the items, the lock badges and the selection and puts the saved look back.
  void Refresh();

  /// What the shop refreshes after: paying, clearing the cart, leaving it, and back with an empty cart.
  enum class Action { kPurchase, kClear, kLeave, kBack };

  /// "1.500", "12.000", "950", "00" is never shown: prices of 1 to 9 keep two digits, as "05".
  static std::string FormatPrice(int gold);
  /// What an item's button says under its picture: its price while it is to be bought, else that it is free (to
  /// every player) or owned (bought).
  std::string PriceCaption(int list, int item) const;
  static constexpr std::string_view kFreeCaption = "FREE", kOwnedCaption = "OWNED";
  int SavedItem(int list) const;
  bool Owns(int list, int item) const;
  int ItemCount(int list) const;

 protected:
  void OnCreate() override;

  // What each member decides.
  virtual std::string KeyPrefix() const = 0;
  /// Items that the list offers now.
  virtual int OfferedItems(int list) const = 0;
  /// Gold; 0 is free and kOwnedByAll owned.
  virtual int Price(int list, int item) const = 0;
  virtual bool Supported() const = 0;
  virtual void Preview(int list, int item) = 0;
  /// Puts the saved item of the list back.
  virtual void Restore(int list, int item) { Preview(list, item); }
  /// Puts the whole saved look back.
  virtual void ApplySavedLook() = 0;
  /// The item's picture when it depends on what is on show; none keeps the button's own.
  virtual engine::SpritePtr Icon(int /*list*/, int /*item*/) const { return nullptr; }

  void EmptyCart();
  /// Each item's lock badge, selection mark and price caption.
  void ShowBadges();
  /// The button that opens the shop, interactable only for what it supports; each member names its own.
  virtual engine::Ref<engine::Button>* MenuButton() { return nullptr; }
  /// Whether the shop refreshes as for a car shown again after the action (Refresh), or only puts the saved look
  /// back and its badges right, leaving the lists as they were (and after back, nothing). The garage's shops refresh
  /// after all but back.
  virtual bool RefreshesWithCar(Action action) const { return action != Action::kBack; }

 private:
  void RefreshAfter(Action action);
  bool FreeOrOwned(int list, int item) const;
  void ShowRow(int list);
  void ShowTotals();
  void BindItems();
  std::string Key(int list) const;
};

/// A cart shop that follows the garage's car browser and sells for the car on show.
class CarCartShop : public CartShop {
 public:
  /// The car browser's event: the car on show. Another car empties the cart.
  void CarManager_OnCarChanged(engine::Object& car);

 protected:
  void OnCreate() override;
  /// Listens for the car to sell for: the browser's, unless a scene of its own announces it.
  virtual void FollowCar();
  std::string KeyPrefix() const override;
  void ApplySavedLook() override;
  /// Takes the car's facade and object; a member may take more of it.
  virtual void TakeCar(engine::Object& car);

  engine::Ref<Qz::KOV_CarController> _car;
  engine::Ref<engine::Object> _carRoot;
};

/// The body-part shop: the car's part groups, priced by the car.
class CustomManager : public CarCartShop {
 public:
  /// The record's part names, which are the lists, in the order of the car's part groups.
  static const std::vector<std::string> _carPartNames;
  engine::Ref<KOV_ChangableParts> _parts;  ///< The part groups of the car on show.
  std::string _lastCarName;                ///< The car taken last.
  engine::Ref<engine::Button> _partsButton;
  engine::Ref<engine::Object> _bottomMenu;  ///< The bar that OpenMenu moves.
  static constexpr float kBottomMenuDrop = -226, kBottomMenuSeconds = 0.2f;

  CustomManager();
  /// Moves the bottom menu bar down by kBottomMenuDrop while open, back to 0 when not.
  void OpenMenu(bool open);
  /// The lock badges and selection again: with -1 each list's saved item is selected, with another index that item
  /// in every list that has it.
  void CheckUI(int index);

 protected:
  int OfferedItems(int list) const override;
  int Price(int list, int item) const override;
  bool Supported() const override;
  void Preview(int list, int item) override;
  void Restore(int list, int item) override;
  engine::SpritePtr Icon(int list, int item) const override;
  engine::Ref<engine::Button>* MenuButton() override { return &_partsButton; }
  void TakeCar(engine::Object& car) override;
};

/// The wheel shop: tyre, rim, lettering and cover, by the WheelPart order.
class WheelCustomManager : public CarCartShop {
 public:
  using ItemCosts = ShopItemCosts;
  static const std::vector<std::string> _carPartNames;  ///< "Tire", "Rim", "Worded", "Cover".
  std::vector<ItemCosts> _itemCosts;  ///< Per list. Fewer prices than item buttons is a fault at creation.
  engine::Ref<engine::Button> _thisMenuButton;

  WheelCustomManager();

 protected:
  void OnCreate() override;
  int OfferedItems(int list) const override;
  int Price(int list, int item) const override;
  bool Supported() const override;
  void Preview(int list, int item) override;
  engine::Ref<engine::Button>* MenuButton() override { return &_thisMenuButton; }
};

/// A car's shop whose lists are priced by tables of its own.
class ShoppingSystemBase : public CarCartShop {
 public:
  using ItemCosts = ShopItemCosts;
  std::vector<ItemCosts> _itemCosts;  ///< Per list.
};

/// The flag shop: list 0 the poles, list 1 the cloths, with prices of its own.
class FlagCustomManager : public ShoppingSystemBase {
 public:
  engine::Ref<engine::Button> _thisMenuButton;

  FlagCustomManager();

 protected:
  void OnCreate() override;
  int OfferedItems(int list) const override;
  int Price(int list, int item) const override;
  bool Supported() const override;
  void Preview(int list, int item) override;
  engine::Ref<engine::Button>* MenuButton() override { return &_thisMenuButton; }
  /// Back puts the saved flags up again too.
  bool RefreshesWithCar(Action) const override { return true; }
};

/// The clothes shop: head, body, legs and shoes of the player's character, saved without a car's name. Its preview
/// dresses the figure that listens to Common::OnChangeCloth.
class CharacterCustomManager : public CartShop {
 public:
  std::vector<ShopItemCosts> _itemCosts;

  CharacterCustomManager();

 protected:
  void OnCreate() override;
  std::string KeyPrefix() const override { return {}; }
  int OfferedItems(int list) const override;
  int Price(int list, int item) const override;
  bool Supported() const override { return true; }
  void Preview(int list, int item) override;
  void ApplySavedLook() override;

 private:
  void OnEnabled() override;
};

/// Raises a fault naming the list when it has fewer prices than item buttons.
void CheckPrices(const CartShop& shop, const std::vector<ShopItemCosts>& costs);
