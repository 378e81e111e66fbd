// The garage: owned cars parked in numbered bays, the one to drive picked among them, more bays and new cars bought,
// favourites marked and currencies exchanged. Fiyat is a price, adet an amount, satin al "buy".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class KOV_CarInformation;

/// Moves the garage's camera from bay to bay.
class CustomCameraScript : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.5f;

  int i = 0;                                         ///< The bay in view, 0 to the last of `tarnses`.
  std::vector<engine::Ref<engine::Object>> tarnses;  ///< Where the camera stands for each bay.
  /// After every step asked of ChangeDirection, whether or not the camera moved.
  engine::Event<> OnTransformChanged;

  /// +1 is the next bay, -1 the previous one; at the ends and for other values nothing moves.
  void ChangeDirection(int direction);
  /// Goes to a bay without telling anyone.
  void SetLocation(int index);

 private:
  void MoveTo(int index);
};

/// One bay of the garage.
struct GarageVehicle {
  std::string saveSlot;  ///< Its key: the catalogue index of its car, -1 when empty.
  int carIndex = -1;
  engine::Ref<engine::Object> spawnPos;  ///< Where its car stands.
  engine::Ref<engine::Object> car;       ///< None while the bay is empty.
  bool locked = false;                   ///< It must be bought before use.
  int gold_fiyat = 0;                    ///< Its price in gold.
};

/// Runs the scene "KOV Garage". The cars are the catalogue of the vehicle settings, each named by its key, which is
/// also the key that marks it owned.
class Garage : public engine::Component {
 public:
  static constexpr int kBays = 0, kCarSelection = 1, kCarBuy = 2;  ///< The three views.
  static constexpr const char* kLockedSuffix = "locked";           ///< After a bay's key: 1 once bought.
  static constexpr const char* kFavouriteSuffix = "Fav";           ///< After a car's key: 1 while a favourite.
  /// Where the dealer's car stands, and how it is turned.
  static constexpr engine::Vec3 kStandPosition{-4.187f, 0.3f, -10.245f};
  static constexpr float kStandYaw = 130.f;
  static constexpr float kBayLoadSeconds = 0.2f;  ///< Between one bay's car and the next, as the garage opens.

  /// The view to open when `ManualMapIndex` is -1; the doors and menus set it before they load the scene.
  static inline int garageType = kBays;

  std::vector<GarageVehicle> garageSlots;
  engine::Ref<engine::Object> GarageMap, CarSelectionMap, CarBuyMap;
  engine::Ref<CustomCameraScript> garageCamera;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::Object> selectParent;  ///< The controls of a bought bay.
  engine::Ref<engine::Object> buyButton;     ///< Buys the bay in view; its child 1 holds the price.
  /// Ownership marks: the children from the third on are named after catalogue cars and shown while owned.
  engine::Ref<engine::Object> carImages;

  // The dealer.
  engine::Ref<KOV_CarInformation> carInfo;  ///< The card of the car on the stand; none for a car without one.
  float fillAmount = 0.f;                   ///< How far the bars' animation is, 0 when idle.
  engine::Ref<engine::Image> Torque, Brake, PowerToWeight, Engine, Handling;
  /// The price texts' parents are their buttons, whose child 1 is the currency's icon.
  engine::Ref<engine::Text> carNameText, carCostText, carCostTextToken;
  engine::Ref<engine::Object> OwnedButton;  ///< Shown in place of the prices; its child 0 holds a text.
  engine::Ref<engine::Object> CustomText;   ///< Shown for a car that can be customised.
  engine::Ref<engine::Object> FavButton;    ///< Child 0 shows "not a favourite", child 1 "a favourite".
  engine::Ref<engine::Object> CurrentBuyVehicle;
  int CurrentBuyIndex = -1;
  engine::Ref<engine::Object> BuySpawnTransform;
  engine::Ref<engine::Object> CarBuyCamera;  ///< Where the garage's camera stands to show the dealer's car.

  // The exchange: tokens for gold, gold for gear, gold for repair kits; prices and amounts by offer.
  std::vector<int> GoldFiyat, GearFiyat, RepKitFiyat;
  std::vector<int> GoldAdet, GearAdet, RepKitAdet;

  int ManualMapIndex = -1;   ///< A view that the scene insists on; -1 leaves it to `garageType`.
  int lastMovedVehicle = 0;  ///< The catalogue index moved into a bay last; -1 after a bay was emptied.

  /// Puts that car into the bay in view, or with -1 empties it (unless it holds the only car left).
  void MoveToGarage(int index);
  /// The same by the car's name; the car moved last is not moved again.
  void MoveToGarageByName(const std::string& name);
  /// The bay's car is the one to drive from now on.
  void SelectVehicle();
  void BuyGarageSlot();
  /// The dealer's next (+1) or previous (-1) car; 0 shows the same one again.
  void ChangeVehicle(int step);
  /// 0 pays in gold, anything else in tokens.
  void BuyVehicle(int currency);
  void LikeVehicle();
  void GoldSatinAl(int offer);
  void GearSatinAl(int offer);
  void RepKitSatinAl(int offer);
  /// Leaves for the scene remembered as the way back; with none, stays.
  void OpenScene();

  /// Shows the select and buy controls that suit the bay in view.
  void TransformChanged();
  /// Refreshes every balance on the screen.
  static void TGGRKontrol();
  /// Below 1000 the whole number, from 1000 thousands with one decimal and "K".
  static std::string FormatNumber(float value);

  /// Those still to come while the garage opens.
  bool IsFillingBays() const { return fillingBays_; }

 private:
  void OnStart() override;

  engine::Routine ChangeSceneType(int view);
  engine::Routine ChangeFillAmounts();
  void ReadBays();
  engine::Object& Spawn(int index, engine::Object& place, engine::Object* parent);
  GarageVehicle* CurrentBay();
  int CatalogueSize() const;
  bool InCatalogue(int index) const { return index >= 0 && index < CatalogueSize(); }
  /// The catalogue's key of a car; empty outside it.
  std::string KeyOf(int index) const;
  int Selected() const;
  void ShowCard();
  void ShowBars(float towardTarget);
  void Exchange(const std::vector<int>& prices, const std::vector<int>& amounts, int offer, std::string_view paid,
                std::string_view goods);

  bool fillingBays_ = false;
};
