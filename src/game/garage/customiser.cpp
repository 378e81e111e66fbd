/*
 * Runs the customisation scene: it readies a car and the camera, switches menus, sells parts and
 * passes slider values on. InitializeCars starts the routine CheckVehivle, which builds the shop
 * only once a car and a camera controller are there. The open menu's name is the state most of the
 * shop shares: ChangePart and Buy derive the part group and the Preferences keys from it. A
 * purchase is written to Preferences first, then ChangePart fits the part and BuyControl redraws
 * the rows from the saved values. The wheel handlers from SetFrontWheelWidth to ChangeCover do
 * nothing without a car.
 */
#include "game/garage/customiser.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/indexing.h"
#include "game/foundation/printer.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/scene_opener.h"
#include "game/player/cameras/follow_camera.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/progression/level_system.h"
#include "game/vehicles/effects/vhx/package_assets.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;
using Store = VHX_Customization;
using Customiser = VHX_CustomizerExample;

namespace {

/// Where a row keeps what it shows.
enum RowChild { kItem, kGoldPrice, kTokenPrice, kOwned, kSelected, kLevelLock };
constexpr float kStandPull = 5.f;  ///< Of the way to the stand, each second.
constexpr float kShopPassSeconds = 1.f;
constexpr float kShiftLeast = 0.5f, kShiftMost = 0.95f;
constexpr float kClutchLeast = 0.1f, kClutchMost = 0.9f;
/// "PlayerLevel" of a new player.
constexpr int kFirstLevel = 1;

/// The object holding a menu's rows.
Ref<Object> ListContent(const UIMenus& menu) {
  // Each level is checked before it is entered, so a menu that lacks the nested children gives
  // null and its callers skip it.
  if (!menu.menu || menu.menu->ChildCount() == 0) return nullptr;
  Object& card = menu.menu->Child(0);
  if (card.ChildCount() == 0 || card.Child(0).ChildCount() == 0) return nullptr;
  return card.Child(0).Child(0);
}

void Show(Object& row, RowChild child, bool shown) {
  // The enum value is the child's position in the row, so a row with fewer children ignores the
  // call.
  if (row.ChildCount() > child) row.Child(child).SetActive(shown);
}

bool Shown(const Object& row, RowChild child) { return row.ChildCount() > child && row.Child(child).IsActiveSelf(); }

void SetText(Object& object, std::string_view text) {
  // Inactive objects are searched too, since rows can be filled while their menu is closed.
  if (const Ref<Text> label = object.GetBelow<Text>(Include::kInactiveToo)) label->SetValue(text);
}

/// The item button's picture is its last child.
void ShowPicture(Object& button, const SpritePtr& picture) {
  if (button.ChildCount() == 0 || !picture) return;
  if (const Ref<Image> image = button.Child(button.ChildCount() - 1).Get<Image>()) image->sprite = picture;
}

int PlayerLevel() { return Preferences::GetInt(LevelSystem::kLevelKey, kFirstLevel); }

void SetSlider(const Ref<Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}

}  // namespace

void Customiser::OnCreate() { Instance = this; }

void Customiser::OnDestroyed() {
  // A newer controller may already have taken the place, and its entry must survive the end of
  // this one.
  if (Instance == this) Instance = nullptr;
}

int Customiser::PartGroupOf(std::string_view menu) {
  for (int group = 0; group < int(Store::customiserParts.size()); ++group) {
    if (menu == Store::customiserParts[group]) return group;
  }
  return -1;
}

// Set-up and the stand

void Customiser::InitializeCars(std::vector<Ref<Qz::KOV_CarController>> cars) {
  Cars = std::move(cars);
  StartRoutine(CheckVehivle());
}

Routine Customiser::CheckVehivle() {
  // A car set beforehand is kept; otherwise the first of the list is taken. With neither, the
  // routine ends here and no shop is built.
  if (!Car && !Cars.empty()) {
    Car = Cars.front();
    co_await NextFrame();
  }
  if (!Car) co_return;
  Store::LoadStats(*Car);
  // Looks again each frame until a camera controller exists. Everything below waits for it, the
  // shop included.
  while (!MCamera) {
    MCamera = FindFirst<Qz::CameraController>();
    if (!MCamera) co_await NextFrame();
  }
  // The scene's camera rides on the rig, which holds it about the car and slides it aside for a menu.
  if (const Ref<Camera> eye = Camera::Main(); eye && MCamera->CameraParentTransform) {
    eye->Owner().SetParent(MCamera->CameraParentTransform.Get(), Keep::kLocalPose);
    eye->Owner().SetLocalPose({}, Quat{1, 0, 0, 0});
  }
  if (IsCustomisation) SpawnItems();
  CheckUIs();
  // Started as a routine of its own because it never ends; awaiting it here would keep the
  // handbrake line from being reached.
  StartRoutine(SetCarDefPos());
  if (const Ref<Qz::CarControllerInput> input = FindFirst<Qz::CarControllerInput>()) input->SetHandBrake(true);
}

Routine Customiser::SetCarDefPos() {
  while (true) {
    if (Car) {
      Object& car = Car->Owner();
      const Vec3 at = car.Position();
      // Taking over the car's own height first means that the pull works on x and z only, and the
      // car stays free to move up and down.
      CarDefPos.y = at.y;
      // A frame of 0.02 s closes 0.02 * 5 = 0.1 of the remaining way. From 0.2 s upwards the clamp
      // holds the factor at 1, so that a long frame cannot carry the car past the stand.
      car.SetPosition(Lerp(at, CarDefPos, Clamp01(Time::Delta() * kStandPull)));
    }
    co_await NextFrame();
  }
}

// Menus

void Customiser::OpenMenuByName(std::string name) {
  // Say menu A goes back to B, and B to "MainMenu". With A open, "back" opens B and makes
  // "MainMenu" the back menu; a second "back" then leaves the scene through here.
  if (name == kBack && backMenu == kRootMenu) return OpenLevel();
  if (name == kBack) name = backMenu;
  menuName = name;
  // Every menu but the named one is hidden, so a name that matches none closes them all and leaves
  // backMenu as it was.
  for (const UIMenus& entry : customMenus) {
    const bool open = entry.name == menuName;
    if (open) backMenu = entry.backMenuName;
    if (entry.menu) entry.menu->SetActive(open);
  }
  // Has to follow the loop, which updates backMenu: in the example above the camera is offset for
  // A and centred for B.
  if (MCamera) MCamera->SetCustomOffset(backMenu == kRootMenu ? 0.f : kMenuOffset);
  if (Car) Store::LoadStats(*Car);
}

void Customiser::OpenLevel() {
  if (CustomEnter::customBackMenu.empty()) return;
  // Raised ahead of the load, so listeners hear of the change before it is asked for.
  Common::OnSceneChange.Raise();
  Scenes::Load(CustomEnter::customBackMenu);
}

// The parts shop

std::string Customiser::SelectionKey() const { return Car ? Car->CarName() + menuName : menuName; }
// For a car "Alpha" with the menu "Wheels" open, item 2 has the key "AlphaWheels2" and the
// selection the key "AlphaWheels". Both follow menuName, so they change as soon as another menu
// opens.
std::string Customiser::OwnedKey(int index) const { return SelectionKey() + std::to_string(index); }

void Customiser::SpawnItems() {
  if (!Car || !Car->changable_part) return;
  const std::vector<CarParts>& groups = Car->changable_part->carParts;
  bool built = false;
  for (const UIMenus& menu : customMenus) {
    // Tested on each turn, because the erase below can empty the list and front() needs an
    // element.
    if (ItemMenus.empty()) break;
    const int group = PartGroupOf(menu.name);
    // Only the front of the queue is served. With ItemMenus B, A and customMenus A, B, the first
    // pass skips A and builds B, and the next pass builds A.
    if (group < 0 || menu.name != ItemMenus.front()) continue;
    // Removed before the checks, so that a menu without a shop does not block those queued behind
    // it.
    ItemMenus.erase(ItemMenus.begin());
    if (!HasIndex(groups, group) || !groups[size_t(group)].isSpawnableItem) {
      LogError("{} has no shop", HasIndex(groups, group) ? groups[size_t(group)].name : menu.name);
      continue;
    }
    BuildRows(menu, group);
    built = true;
  }
  // A pass that built nothing asks for no other, so a queued name that matches no menu cannot
  // cause endless retries.
  if (built && !ItemMenus.empty()) CallAfter("SpawnItems", kShopPassSeconds, &Customiser::SpawnItems);
}

void Customiser::BuildRows(const UIMenus& menu, int group) {
  const Ref<Object> content = ListContent(menu);
  if (!content || !BuyButton) return;
  const std::string prefix = Car->CarName() + menu.name;
  const int selected = Preferences::GetInt(prefix);
  const std::vector<UIItemData>& items = Car->changable_part->carParts[size_t(group)].UIData;
  // Row k has to become child k of the content, because BuyControl takes a row's position for its
  // item index. The content must therefore be empty beforehand.
  for (int k = 0; k < int(items.size()); ++k) {
    const UIItemData& item = items[size_t(k)];
    const std::string owned = prefix + std::to_string(k);
    Object& row = Instantiate(BuyButton, content.Get());
    row.SetName(fmt::format("{}[{}]", BuyButton.name, k));
    if (const Ref<Button> choose = row.Child(kItem).Get<Button>()) {
      // k is copied, as the handler outlives the loop. The click acts on the menu open at that
      // moment, not on the one the row was built for.
      choose->clicked.Bind(this, [this, k] {
        ChangePart(k);
        Common::OnPlayUIButtonSound.Raise(button_sound::kSelect);
      });
    }
    ShowPicture(row.Child(kItem), item.Resimler);
    const int state = Preferences::GetInt(owned);
    // State 1 shows the owned or the selected mark, depending on the saved selection; any other
    // nonzero state always shows the selected mark.
    if (state != 0) {
      Show(row, kOwned, state == 1 && selected != k);
      Show(row, kSelected, state != 1 || selected == k);
      continue;
    }
    // Comes before the level test, so a free item is not locked by its required level.
    if (item.isDefault) {
      Show(row, kOwned, selected != k);
      Show(row, kSelected, selected == k);
      // A free item saved as chosen stays chosen: it is marked owned, and the selection keeps its index.
      if (selected == k) Preferences::SetInt(owned, 1);
      continue;
    }
    // At level 3, an item that requires 5 shows "Level 5". Its price buttons get no handlers, so
    // it cannot be bought from this row even if the level rises later.
    if (PlayerLevel() < item.requiredLevel) {
      Show(row, kLevelLock, true);
      SetText(row.Child(kLevelLock), fmt::format("Level {}", item.requiredLevel));
      continue;
    }
    Show(row, kGoldPrice, true);
    Show(row, kTokenPrice, true);
    SetText(row.Child(kGoldPrice), std::to_string(item.GoldFiyat));
    SetText(row.Child(kTokenPrice), std::to_string(item.TokenFiyat));
    if (const Ref<Button> gold = row.Child(kGoldPrice).Get<Button>()) {
      // The price is fixed when the row is built; the handler does not look it up again.
      gold->clicked.Bind(this, [this, k, price = item.GoldFiyat] { BuyWithGold(k, price); });
    }
    if (const Ref<Button> tokens = row.Child(kTokenPrice).Get<Button>()) {
      tokens->clicked.Bind(this, [this, k, price = item.TokenFiyat] { BuyWithToken(k, price); });
    }
  }
}

void Customiser::ChangePart(int index) {
  const int group = PartGroupOf(menuName);
  if (group < 0 || !Car) return;
  // Fitted before ownership is looked at, so the player can see a part on the car without owning
  // it.
  Car->ChangePart(group, index);
  // Only an owned item is saved as the selection; a part merely tried on leaves the saved choice
  // alone.
  if (Preferences::GetInt(OwnedKey(index)) == 1) Preferences::SetInt(SelectionKey(), index);
  const auto open = std::ranges::find(customMenus, menuName, &UIMenus::name);
  BuyControl(open == customMenus.end() ? 0 : int(open - customMenus.begin()));
}

void Customiser::BuyWithGold(int index, int price) { Buy(index, price, false); }
void Customiser::BuyWithToken(int index, int price) { Buy(index, price, true); }

void Customiser::Buy(int index, int price, bool inTokens) {
  if (PartGroupOf(menuName) < 0) return;
  const Balance& wallet = inTokens ? balance::kTokens : balance::kGold;
  if (Preferences::GetInt(OwnedKey(index)) == 1) {
    // An item already owned is selected again at no cost.
    Preferences::SetInt(SelectionKey(), index);
    Common::OnPlayUIButtonSound.Raise(button_sound::kSelect);
  } else if (wallet.Get() < price) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    // This changes menuName, and the ChangePart below works with the new name: if that is no part
    // group, it returns at once and the part is not fitted.
    OpenMenuByName(inTokens ? kTokensMenu : kGoldsMenu);
  } else {
    // A balance equal to the price is enough: 500 for a price of 500 leaves 0. The price is
    // widened before it is negated, so the negation cannot overflow an int.
    wallet.Add(-std::int64_t{price});
    Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
    // Both keys have to be written before ChangePart, whose redraw reads them to replace the
    // prices with the selected mark.
    Preferences::SetInt(OwnedKey(index), 1);
    Preferences::SetInt(SelectionKey(), index);
  }
  ChangePart(index);
}

void Customiser::BuyControl(int menuPosition) {
  // The balances are refreshed even when the position turns out to be invalid.
  TGGRKontrol();
  if (!HasIndex(customMenus, menuPosition)) return;
  const UIMenus& menu = customMenus[size_t(menuPosition)];
  const Ref<Object> content = ListContent(menu);
  if (!content || !Car) return;
  const std::string prefix = Car->CarName() + menu.name;
  const int selected = Preferences::GetInt(prefix);
  for (int i = 0; i < content->ChildCount(); ++i) {
    Object& row = content->Child(i);
    // The row's position serves as the item index, as BuildRows laid it out.
    const int owned = Preferences::GetInt(prefix + std::to_string(i));
    if (owned == 1) {
      Show(row, kGoldPrice, false);
      Show(row, kTokenPrice, false);
      Show(row, kOwned, selected != i);
      Show(row, kSelected, selected == i);
    } else if (owned == 0 && !Shown(row, kLevelLock)) {
      // Reached only without a level lock, so locked rows keep hiding their prices. States other
      // than 0 and 1 are left as BuildRows drew them.
      Show(row, kGoldPrice, true);
      Show(row, kTokenPrice, true);
      Show(row, kOwned, false);
      Show(row, kSelected, false);
    }
  }
}

void Customiser::TGGRKontrol() const {
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  for (const Balance& shown : {balance::kTokens, balance::kGold}) {
    // The balance's key doubles as the tag of its text, so the two have to be renamed together.
    if (const Ref<Object> object = FindTagged(shown.key)) {
      if (const Ref<Text> text = object->Get<Text>()) text->SetValue(FormatNumber(float(shown.Get())));
    }
  }
}

std::string Customiser::FormatNumber(float value) {
  // The range is chosen before rounding: 999.6 gives "1000", and 1000 itself gives "1.0K".
  if (value < 1000.f) return std::to_string(RoundToInt(value));
  if (value < 1000000.f) return fmt::format("{:.1f}K", value / 1000.f);
  return fmt::format("{:.1f}M", value / 1000000.f);
}

// Wheels and tuning

void Customiser::SetFrontWheelWidth(float value) {
  // Sizes and cambers go to the car as they come, without a clamp here; the damper handlers below
  // do limit theirs.
  if (Car) Car->SetWheelSize(WheelSizeType::width, WheelLocation::front, value);
}
void Customiser::SetRearWheelWidth(float value) {
  if (Car) Car->SetWheelSize(WheelSizeType::width, WheelLocation::rear, value);
}
void Customiser::SetFrontWheeRadius(float value) {
  if (Car) Car->SetWheelSize(WheelSizeType::radius, WheelLocation::front, value);
}
void Customiser::SetRearWheeRadius(float value) {
  if (Car) Car->SetWheelSize(WheelSizeType::radius, WheelLocation::rear, value);
}
void Customiser::SetFrontRimSize(float value) {
  if (Car) Car->SetRimSize(WheelLocation::front, value);
}
void Customiser::SetRearRimSize(float value) {
  if (Car) Car->SetRimSize(WheelLocation::rear, value);
}
void Customiser::SetFrontCamber(float value) {
  if (Car) Car->SetWheelCamber(WheelLocation::front, value);
}
void Customiser::SetRearCamber(float value) {
  if (Car) Car->SetWheelCamber(WheelLocation::rear, value);
}
void Customiser::SetFrontSuspensionsSpringDamperBySlider(float value) {
  // Axle 0 is the front and 1 the rear. A slider value of 500 becomes 1000, and 12000 becomes
  // 10000.
  if (Car) Car->SetSuspensionsSpringDamper(0, Clamp(value, kDamperLeast, kDamperMost));
}
void Customiser::SetRearSuspensionsSpringDamperBySlider(float value) {
  if (Car) Car->SetSuspensionsSpringDamper(1, Clamp(value, kDamperLeast, kDamperMost));
}
void Customiser::SetFrontSuspensionsSpringForceBySlider(float value) {
  if (Car) Car->SetSuspensionSpringForce(0, value);
}
void Customiser::SetRearSuspensionsSpringForceBySlider(float value) {
  if (Car) Car->SetSuspensionSpringForce(1, value);
}
void Customiser::SetFrontSuspensionDistancesBySlider(float value) {
  // Suspension distances go through the store, unlike the spring settings, which are set on the
  // car directly.
  if (Car) Store::SetFrontSuspensionsDistances(*Car, value);
}
void Customiser::SetRearSuspensionDistancesBySlider(float value) {
  if (Car) Store::SetRearSuspensionsDistances(*Car, value);
}
void Customiser::ChangeTire(int index) {
  // The four wheel handlers share one store call and differ only in the part they name; the index
  // is passed on unchecked.
  if (Car) Store::ModifyWheel(*Car, index, WheelPart::tire);
}
void Customiser::ChangeRim(int index) {
  if (Car) Store::ModifyWheel(*Car, index, WheelPart::rim);
}
void Customiser::ChangeTireWord(int index) {
  if (Car) Store::ModifyWheel(*Car, index, WheelPart::worded);
}
void Customiser::ChangeCover(int index) {
  if (Car) Store::ModifyWheel(*Car, index, WheelPart::cover);
}

void Customiser::SaveStats() { Store::SaveStats(Car); }

void Customiser::SetMaximumTorque(int level) {
  if (Car) Car->SetMaxTorque(level);
  // Saves at once, unlike the other tuning handlers, and the line below reports every call as an
  // error in the log.
  Store::SaveStats(Car);
  LogError("SetMaximumTorque Kullaniliyormus !");
}

void Customiser::CheckUIs() {
  // The suspension sliders are not set here, but all four have to exist before any other slider
  // is.
  if (!Car || !frontSuspensionDistances || !rearSuspensionDistances || !frontSuspensionDampers ||
      !rearSuspensionDampers) {
    return;
  }
  const std::string& name = Car->CarName();
  // Keys are the car's name plus a suffix, such as "Alpha_FrontCamber", so each car keeps its own
  // values.
  const auto saved = [&name](const char* key, float fallback) { return Preferences::GetFloat(name + key, fallback); };
  SetSlider(frontCamber, saved("_FrontCamber", 0.f));
  SetSlider(rearCamber, saved("_RearCamber", 0.f));
  // The front width slider stands for the whole group: without it no wheel size or rim slider is
  // set. With it, SetSlider still skips others that are missing.
  if (frontWheelWidth) {
    SetSlider(frontWheelWidth, saved("_FrontWheelWidth", Car->GetWheelSize(0, WheelSizeType::width)));
    SetSlider(rearWheelWidth, saved("_RearWheelWidth", Car->GetWheelSize(1, WheelSizeType::width)));
    SetSlider(frontWheelRadius, saved("_FrontWheelRadius", Car->GetWheelSize(0, WheelSizeType::radius)));
    SetSlider(rearWheelRadius, saved("_RearWheelRadius", Car->GetWheelSize(1, WheelSizeType::radius)));
    for (const auto& [slider, key] :
         {std::pair{frontRimRadius, "_FrontRimRadius"}, {rearRimRadius, "_RearRimRadius"}}) {
      const float rim = saved(key, 1.f);
      // Written only when the value differs. A car without a saved rim size gets 1.
      if (slider && slider->Value() != rim) slider->SetValue(rim);
    }
  }
  Printer::Print("CheckUIS");
}

void Customiser::OpenMenu(Object& panel) {
  if (panel.IsActiveSelf()) return panel.SetActive(false);
  // Closes the other panels first, but only the four listed in CloseAllMenus; a panel outside that
  // list stays open when another one opens.
  CloseAllMenus();
  panel.SetActive(true);
}

void Customiser::CloseAllMenus() {
  for (const Ref<Object>& panel : {wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu}) {
    if (panel) panel->SetActive(false);
  }
}

// The VHX package's car

void Customiser::ChangeWheelsBySlider(float value) {
  const std::shared_ptr<VHX_ChangableWheels> catalogue = VHX_ChangableWheels::Instance();
  // These tests come before the cast, as NaN and infinity have no int value. Truncation would turn
  // -0.5 into 0 and pick the first wheel, so negatives are refused; 2.9 picks wheel 2.
  if (!catalogue || !std::isfinite(value) || value < 0.f) return;
  const int index = int(value);
  if (!HasIndex(catalogue->wheels, index)) return;
  Store::ChangeWheels(VHX_SceneManager::PlayerVehicle(), catalogue->wheels[size_t(index)], true);
}

void Customiser::SetCambersBySlider(float value) {
  // One slider drives both axles with the same value.
  Store::SetRearCambers(VHX_SceneManager::PlayerVehicle(), value);
  Store::SetFrontCambers(VHX_SceneManager::PlayerVehicle(), value);
}
void Customiser::SetFrontCambersBySlider(float value) {
  Store::SetFrontCambers(VHX_SceneManager::PlayerVehicle(), value);
}
void Customiser::SetRearCambersBySlider(float value) {
  Store::SetRearCambers(VHX_SceneManager::PlayerVehicle(), value);
}
void Customiser::SetGearShiftingThresholdBySlider(float value) {
  // A slider value of 0.3 is raised to 0.5, and 1 is lowered to 0.95.
  Store::SetGearShiftingThreshold(VHX_SceneManager::PlayerVehicle(), Clamp(value, kShiftLeast, kShiftMost));
}
void Customiser::SetClutchThresholdBySlider(float value) {
  // Held within 0.1 to 0.9, so neither end of a 0 to 1 slider reaches the store as it is.
  Store::SetClutchThreshold(VHX_SceneManager::PlayerVehicle(), Clamp(value, kClutchLeast, kClutchMost));
}
