/*
 * Runs the garage scene, which opens on the bays, the dealer or the car selection. In the bays the
 * camera's index names the current bay; stepping the camera refreshes the buttons, and placing,
 * selecting and buying act on that bay. At the dealer one catalogue car stands on show, and its
 * carInfo feeds the card, the bars and the purchase, which loads the garage again on the bays.
 * Owned cars, bay contents and the selection are kept in preferences, with a car's catalogue name
 * as its key.
 */
#include "game/garage/garage.h"

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/scene_opener.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_information.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/settings.h"

using namespace engine;

namespace {

constexpr int kPriceChild = 1;     // Of the bay's buy button.
constexpr int kCurrencyChild = 1;  // Of a dealer's price button.
constexpr int kFirstCarImage = 2;
constexpr char kComingSoon[] = "Coming Soon";
constexpr char kOwned[] = "Owned";

const std::vector<Template>& Catalogue() { return Qz::B::GameSettings().AvailableVehicles; }

void Refuse() { Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused); }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Relies on the price text being set and sitting directly below its button.
Object& PriceButton(const Ref<Text>& price) { return *price->Owner().Parent(); }

void LoadLook(Object& car) {
  const Ref<Qz::KOV_CarController> facade = car.GetBelow<Qz::KOV_CarController>(Include::kInactiveToo);
  if (facade && facade->UseCustomiserModules) VHX_Customization::LoadStats(*facade);
}

}  // namespace

// The camera

void CustomCameraScript::ChangeDirection(int direction) {
  // Stops at both ends instead of wrapping: with 4 places, a step of 1 from index 3 stays there.
  // The event is raised even when nothing moved.
  const int last = int(tarnses.size()) - 1;
  if (direction == 1 && i < last) MoveTo(i + 1);
  if (direction == -1 && i > 0) MoveTo(i - 1);
  OnTransformChanged.Raise();
}

// Raises no event, so a caller that needs the buttons refreshed calls TransformChanged itself, as
// ChangeSceneType does at its end.
void CustomCameraScript::SetLocation(int index) {
  if (index >= 0 && index < int(tarnses.size())) MoveTo(index);
}

void CustomCameraScript::MoveTo(int index) {
  // The index changes at once while the camera is still gliding, so CurrentBay already names the
  // bay it is heading for.
  i = index;
  TweenPosition(Owner(), tarnses[size_t(index)]->Position(), kGlideSeconds);
}

// Opening

void Garage::OnStart() {
  // The first car is every player's, as in the hub, whichever scene the save first saw.
  if (InCatalogue(0)) Preferences::SetInt(KeyOf(0), 1);
  // Cleared first, so that TransformChanged is the one listener after this, however many were
  // bound before.
  garageCamera->OnTransformChanged.Clear();
  garageCamera->OnTransformChanged.Bind(this, &Garage::TransformChanged);
  // A ManualMapIndex of -1 means no override, and garageType decides; BuyVehicle sets that before
  // it loads the scene.
  StartRoutine(ChangeSceneType(ManualMapIndex != -1 ? ManualMapIndex : garageType));
  TGGRKontrol();
}

int Garage::CatalogueSize() const { return int(Catalogue().size()); }

std::string Garage::KeyOf(int index) const { return InCatalogue(index) ? Catalogue()[size_t(index)].name : ""; }

int Garage::Selected() const {
  const int saved = Preferences::GetInt(KOV_Vehicles::kSelectionKey);
  // A saved index the catalogue does not hold falls back to the first car: with 10 cars, a saved
  // 12 reads as 0.
  return InCatalogue(saved) ? saved : 0;
}

void Garage::ReadBays() {
  for (size_t b = 0; b < garageSlots.size(); ++b) {
    GarageVehicle& bay = garageSlots[b];
    // A stored index the catalogue no longer holds is an empty bay.
    const int stored = Preferences::GetInt(bay.saveSlot, b == 0 ? 0 : -1);
    bay.carIndex = InCatalogue(stored) ? stored : -1;
    // The stored value becomes 1 when the bay is bought, so 0 means locked. The first bay is not
    // read and keeps the value it has.
    if (b > 0) bay.locked = Preferences::GetInt(bay.saveSlot + kLockedSuffix) == 0;
  }
}

Object& Garage::Spawn(int index, Object& place, Object* parent) {
  const Template& entry = Catalogue()[size_t(index)];
  Object& car = Instantiate(entry, place.Position(), place.Rotation(), parent);
  // ChangeSceneType finds the selected car's bay by comparing this name with the catalogue key, so
  // it has to be the catalogue's.
  car.SetName(entry.name);
  return car;
}

Routine Garage::ChangeSceneType(int view) {
  if (view == kCarBuy) {
    Show(CarBuyMap, true);
    if (CarBuyCamera) garageCamera->Owner().SetPose(CarBuyCamera->Position(), CarBuyCamera->Rotation());
    // A step of 0 puts the car at CurrentBuyIndex on the stand without moving on.
    ChangeVehicle(0);
    co_return;
  }
  if (view == kCarSelection) Show(CarSelectionMap, true);
  if (view != kBays) co_return;
  Show(GarageMap, true);

  fillingBays_ = true;
  ReadBays();
  const std::string selected = KeyOf(Selected());
  std::vector<Ref<Object>> customised;
  for (size_t b = 0; b < garageSlots.size(); ++b) {
    GarageVehicle& bay = garageSlots[b];
    // A tap while the garage opens may have filled or emptied this bay already: it is not filled again.
    if (bay.carIndex != -1 && !bay.car) {
      Object& car = Spawn(bay.carIndex, *bay.spawnPos, &Owner());
      bay.car = car;
      const Ref<Qz::KOV_CarController> facade = car.GetBelow<Qz::KOV_CarController>(Include::kInactiveToo);
      if (facade && facade->UseCustomiserModules) customised.emplace_back(car);
      if (car.Name() == selected) garageCamera->SetLocation(int(b));
    }
    // Empty bays wait as well, so filling takes kBayLoadSeconds for each bay. Taps can change bays
    // during these waits, which is why the state is tested again after them.
    co_await Seconds(kBayLoadSeconds);
  }
  // One at a time, so that each car's look is its own.
  for (const Ref<Object>& car : customised) {
    if (!car) continue;  // Moved out by a tap meanwhile.
    LoadLook(*car);
    co_await Seconds(kBayLoadSeconds);
  }
  fillingBays_ = false;
  // SetLocation above raised no event, so the buttons are brought up to date here.
  TransformChanged();
  if (!carImages) co_return;
  for (int c = kFirstCarImage; c < carImages->ChildCount(); ++c) {
    Object& mark = carImages->Child(c);
    // From the third child on, each mark bears a car's key as its name and shows when that
    // preference is 1.
    mark.SetActive(Preferences::GetInt(mark.Name()) == 1);
  }
}

// The bays

GarageVehicle* Garage::CurrentBay() {
  const int at = garageCamera->i;
  // The camera may have more places than there are bays, so this can be null and its callers test
  // for it.
  return at >= 0 && at < int(garageSlots.size()) ? &garageSlots[size_t(at)] : nullptr;
}

void Garage::TransformChanged() {
  const GarageVehicle* bay = CurrentBay();
  if (!bay) return;
  // Offered only where there is something to select: a filled bay whose car is not the selected
  // one.
  selectButton->Owner().SetActive(bay->carIndex != -1 && bay->carIndex != Selected());
  Show(selectParent, !bay->locked);
  Show(buyButton, bay->locked);
  if (bay->locked) buyButton->Child(kPriceChild).GetBelow<Text>()->SetValue(std::to_string(bay->gold_fiyat));
}

// An index of -1 empties the current bay; any other puts that catalogue car into it. A locked bay
// or an unknown index changes nothing.
void Garage::MoveToGarage(int index) {
  GarageVehicle* bay = CurrentBay();
  if (!bay || bay->locked || (index != -1 && !InCatalogue(index))) return;
  bool keptLast = false;
  if (index == -1) {
    const auto filled = std::ranges::count_if(garageSlots, [](const GarageVehicle& b) { return bool(b.car); });
    // The garage keeps at least one car: with one bay filled, emptying it changes neither the bay
    // nor its preference; with two filled, the car is destroyed.
    keptLast = filled == 1 && bay->car;
    if (!keptLast && bay->car) bay->car->Destroy();
  } else {
    if (bay->car) bay->car->Destroy();
    Object& car = Spawn(index, *bay->spawnPos, &Owner());
    bay->car = car;
    LoadLook(car);
  }
  if (!keptLast) {
    if (index == -1) bay->car = nullptr;
    bay->carIndex = index;
    Preferences::SetInt(bay->saveSlot, index);
  }
  if (index >= 0) {
    for (GarageVehicle& other : garageSlots) {
      // A car stands in one bay at a time. Moving car 3 into bay 2 while bay 0 holds it leaves bay
      // 0 empty, with -1 stored.
      if (&other == bay || other.carIndex != index) continue;
      if (other.car) other.car->Destroy();
      other.car = nullptr;
      other.carIndex = -1;
      Preferences::SetInt(other.saveSlot, -1);
    }
  }
  TransformChanged();
  lastMovedVehicle = index;
}

void Garage::MoveToGarageByName(const std::string& name) {
  for (int c = 0; c < CatalogueSize(); ++c) {
    if (Catalogue()[size_t(c)].name != name) continue;
    // The car moved last is ignored, whichever bay is current now. Emptying a bay sets
    // lastMovedVehicle to -1, after which that car can be placed by name again.
    if (c != lastMovedVehicle) MoveToGarage(c);
    return;
  }
}

void Garage::SelectVehicle() {
  const GarageVehicle* bay = CurrentBay();
  if (!bay || bay->carIndex == -1) return;
  Preferences::SetInt(KOV_Vehicles::kSelectionKey, bay->carIndex);
  selectButton->Owner().SetActive(false);
}

void Garage::BuyGarageSlot() {
  GarageVehicle* bay = CurrentBay();
  if (!bay || !bay->locked) return;
  // Paid before anything is unlocked, so a refused payment leaves the bay and its preference as
  // they were.
  if (!balance::kGold.TrySpend(bay->gold_fiyat)) return Refuse();
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  Preferences::SetInt(bay->saveSlot + kLockedSuffix, 1);
  // TransformChanged reads this field and not the preference, so both have to be set.
  bay->locked = false;
  TGGRKontrol();
  TransformChanged();
}

// The dealer

void Garage::ChangeVehicle(int step) {
  const int last = CatalogueSize() - 1;
  if (last < 0) return;
  CurrentBuyIndex += step;
  // Wraps at both ends: with 5 cars, a step of 1 from index 4 gives 5 and becomes 0, and a step of
  // -1 from 0 becomes 4.
  if (CurrentBuyIndex > last) CurrentBuyIndex = 0;
  if (CurrentBuyIndex < 0) CurrentBuyIndex = last;

  if (CurrentBuyVehicle) CurrentBuyVehicle->Destroy();
  Object& car = Instantiate(Catalogue()[size_t(CurrentBuyIndex)], BuySpawnTransform.Get());
  car.SetName(Catalogue()[size_t(CurrentBuyIndex)].name);
  car.SetPose(kStandPosition, Euler(0, kStandYaw, 0));
  CurrentBuyVehicle = car;
  carInfo = car.GetBelow<KOV_CarInformation>(Include::kInactiveToo);
  // A car without a card leaves the previous texts in place. With carInfo empty, a running bar
  // animation ends and BuyVehicle refuses.
  if (!carInfo) return;
  ShowCard();
  // ChangeFillAmounts puts fillAmount back to 0 when it ends, so a value above 0 means that one is
  // still running and a second must not start beside it.
  if (fillAmount == 0.f) {
    StartRoutine(ChangeFillAmounts());
  } else {
    fillAmount = 0.f;  // The running animation starts its span again, toward this car.
  }
}

void Garage::ShowCard() {
  const KOV_CarInformation& card = *carInfo;
  const bool owned = Preferences::GetInt(KeyOf(CurrentBuyIndex)) == 1;
  Object& goldButton = PriceButton(carCostText);
  Object& tokenButton = PriceButton(carCostTextToken);
  carNameText->SetValue(card.CarName);
  // Off until the branch below finds a car that has a gold price, is no preview and is not yet
  // owned.
  goldButton.Get<Button>()->interactable = false;
  if (card.isPreview) {
    goldButton.SetActive(false);
    tokenButton.SetActive(false);
  } else if (card.CarCost != 0) {
    goldButton.SetActive(true);
    goldButton.Get<Button>()->interactable = !owned;
    tokenButton.SetActive(true);
  }
  const auto showIcons = [&](bool shown) {
    goldButton.Child(kCurrencyChild).SetActive(shown);
    tokenButton.Child(kCurrencyChild).SetActive(shown);
  };
  // Preview goes before owned: an owned preview car still reads as coming soon. Either way the
  // label goes on OwnedButton and the currency icons hide.
  if (card.isPreview || owned) {
    const char* says = card.isPreview ? kComingSoon : kOwned;
    carCostText->SetValue(says);
    carCostTextToken->SetValue(says);
    showIcons(false);
    if (owned && !card.isPreview) {
      goldButton.SetActive(false);
      tokenButton.SetActive(false);
    }
    OwnedButton->SetActive(true);
    OwnedButton->Child(0).GetBelow<Text>()->SetValue(says);
  } else {
    // A car priced 0 keeps its gold button off.
    goldButton.SetActive(card.CarCost != 0);
    tokenButton.SetActive(true);
    carCostText->SetValue(FormatNumber(float(card.CarCost)));
    carCostTextToken->SetValue(std::to_string(card.CarCostToken));
    showIcons(true);
    OwnedButton->SetActive(false);
  }
  Show(CustomText, card.isCustom);
  const bool favourite = Preferences::GetInt(KeyOf(CurrentBuyIndex) + kFavouriteSuffix) == 1;
  FavButton->Child(0).SetActive(!favourite);
  FavButton->Child(1).SetActive(favourite);
}

// Each bar moves by a share of the way it has left: from 0.2 toward 0.6 with a share of 0.5 it
// goes to 0.4. A share of 1 lands on the target.
void Garage::ShowBars(float towardTarget) {
  const KOV_CarInformation& card = *carInfo;
  const std::pair<Ref<Image>, float> bars[] = {
      {Torque, card.Torque / KOV_CarInformation::kFullTorque},
      {Brake, card.Brake / KOV_CarInformation::kFullBrake},
      {PowerToWeight, card.PowerToWeight / KOV_CarInformation::kFullPowerToWeight},
      {Engine, card.Engine / KOV_CarInformation::kFullEngine},
      {Handling, card.Handling / KOV_CarInformation::kFullHandling}};
  for (const auto& [bar, target] : bars) {
    if (bar) bar->SetFill(bar->Fill() + (target - bar->Fill()) * towardTarget);
  }
}

Routine Garage::ChangeFillAmounts() {
  // carInfo is read afresh each frame, so a car change in mid-run turns the bars toward the new
  // car. At a physics step of 0.02 each frame covers 0.08 of the way left and adds 0.01, about 100
  // frames in all.
  while (fillAmount < 1.f && carInfo) {
    ShowBars(Clamp01(Time::PhysicsStep() * 4.f));
    fillAmount += Time::PhysicsStep() * 0.5f;
    co_await NextFrame();
  }
  // Steps that take a share of the rest never quite arrive, so the last call sets the exact
  // values.
  if (carInfo) ShowBars(1.f);
  fillAmount = 0.f;
}

void Garage::BuyVehicle(int currency) {
  // A car without a card has no price to pay.
  if (!carInfo || carInfo->isPreview) return Refuse();
  // Currency 0 pays in gold; any other number pays in tokens.
  const bool inGold = currency == 0;
  const Balance& paid = inGold ? balance::kGold : balance::kTokens;
  const int price = inGold ? carInfo->CarCost : carInfo->CarCostToken;
  if (paid.Get() < price) return Refuse();
  paid.Add(-price);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  // Only marks the car as owned; it does not go into a bay until MoveToGarage puts it there.
  Preferences::SetInt(KeyOf(CurrentBuyIndex), 1);
  garageType = kBays;
  Scenes::Load(scene_name::kGarage);
}

void Garage::LikeVehicle() {
  if (!InCatalogue(CurrentBuyIndex)) return;
  const std::string key = KeyOf(CurrentBuyIndex) + kFavouriteSuffix;
  const bool favourite = Preferences::GetInt(key) != 0;
  Preferences::SetInt(key, favourite ? 0 : 1);
  // favourite still holds the state before the flip, so the two marks are set the opposite way
  // round from ShowCard.
  FavButton->Child(0).SetActive(favourite);
  FavButton->Child(1).SetActive(!favourite);
}

// The exchange

void Garage::Exchange(const std::vector<int>& prices, const std::vector<int>& amounts, int offer, std::string_view paid,
                      std::string_view goods) {
  // The offer has to exist in both lists: with 4 prices and 3 amounts, offer 3 does nothing.
  if (offer < 0 || offer >= int(prices.size()) || offer >= int(amounts.size())) return;
  const Balance from{paid}, to{goods};
  if (from.Get() < prices[size_t(offer)]) return Refuse();
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  from.Add(-prices[size_t(offer)]);
  to.Add(amounts[size_t(offer)]);
  TGGRKontrol();
}

void Garage::GoldSatinAl(int offer) { Exchange(GoldFiyat, GoldAdet, offer, balance::kTokens.key, balance::kGold.key); }
void Garage::GearSatinAl(int offer) { Exchange(GearFiyat, GearAdet, offer, balance::kGold.key, balance::kGear.key); }
void Garage::RepKitSatinAl(int offer) {
  Exchange(RepKitFiyat, RepKitAdet, offer, balance::kGold.key, balance::kRepairKits.key);
}

void Garage::TGGRKontrol() { KOV_TGGR::OnTGGRKontrolEvent.Raise(); }

// 999 reads "999", 1500 reads "1.5K" and a million reads "1000.0K", as there is no larger unit.
std::string Garage::FormatNumber(float value) {
  if (value >= 1000.f) return fmt::format("{:.1f}K", value / 1000.f);
  return std::to_string(RoundToInt(value));
}

void Garage::OpenScene() { VHX_CarSelectionExample::OpenScene(); }
