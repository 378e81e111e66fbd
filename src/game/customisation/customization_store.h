#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/ref.h"
#include "game/customisation/wheel_options.h"
#include "game/foundation/saving/list_preference.h"

class VHX_CarControllerV3;

namespace engine {
struct Template;
}
namespace KOV_Customisation {
class KOV_CustomiserModule;
}
namespace Qz {
class KOV_CarController;
}

/// The store of each car's look and tuning: preferences named by the car's name and a suffix. The shops write one
/// family of wheel and part keys ("Rim", "BUMPER_F"), which is applied offline; the customiser writes another ("_Rim",
/// "frontBumpers"), which is what other players see.
class VHX_Customization {
 public:
  VHX_Customization() = delete;
  using Car = Qz::KOV_CarController;

  /// The shops' key of each part group, in the groups' order.
  static constexpr std::array<const char*, 13> carParts{"BUMPER_F", "BUMPER_R", "H_LIGHT", "SKIRT", "ROOF",
                                                        "FENDER",   "SHNORKEL", "EXHAUST", "PLATE", "BODY_TOP",
                                                        "HOOD_TOP", "SPOILER",  "HORN"};
  /// The customiser's.
  static constexpr std::array<const char*, 13> customiserParts{
      "frontBumpers", "rearBumpers", "headLights", "skirts",   "roofs",    "fenders", "shnorkel",
      "exhaust",      "plate",       "bodyTops",   "hoodTops", "spoilers", "horns"};
  static constexpr std::array<const char*, 2> carFlags{"_StickFlag", "_ClothFlag"};

  // The items last applied through the store, to any car.
  static inline int rimIndex = 0, rimCoverIndex = 0, tireIndex = 0, tireWordIndex = 0, bodyColor = 0;
  static inline int stickFlagIndex = 0, clothFlagIndex = 0;
  /// The car last loaded, under whose name the saves are written.
  static inline std::string vehicleName;

  /// Applies the car's whole record. Several screens ask on one event, so a repeat within 0.5 s is dropped.
  static void LoadStats(Car& car);
  static void ResetLoadTime() { _lastLoaded = nullptr; }
  /// The player's own networked car publishes its record and applies it; another player's applies its owner's.
  static void LoadStatsOnline(Car& car);
  /// Saves the car's rim, tyre and lettering, as last changed on that car (its saved ones when they were not changed
  /// since it was spawned), and its suspension as it is now.
  static void SaveStats(engine::Ref<Car> car);
  /// Saves one group: 0 rim, 1 tyre, 4 levels, 5 lettering, 6 colour, 8 cover, 9 flag cloth, 10 flag pole.
  static void SaveStats(Car& car, int choice);
  /// False, with a line in the log, for no car.
  static bool CheckVehicle(engine::Ref<Car> car);

  /// Also remembers the rim, tyre and lettering for that car alone, for SaveStats.
  static void ModifyWheel(Car& car, int index, WheelPart partType);
  static void ModifyFlag(Car& car, int partType, int index);
  static void ChangePart(Car& car, int partType, int index);
  /// Shows sticker `index` on that side of the car, 0 for none; a side or sticker that the car lacks is skipped.
  static void ModifySticker(Car& car, int side, int index);
  /// The key of the sticker chosen for a side of the car; it holds 0, none, while there is no choice.
  static std::string StickerKey(const Car& car, int side);
  static void SetWheelSize(Car& car, WheelSizeType type, WheelLocation location, float value);
  static void SetRimSize(Car& car, WheelLocation location, float value);
  static void SetWheelCamber(Car& car, WheelLocation location, float value);
  /// The saved wheel sizes, rim sizes and the customiser's camber.
  static void SetAllWheelSize(KOV_Customisation::KOV_CustomiserModule& module, Car& car);
  static void SetAllWheelSize(Car& car);

  static void SetFrontSuspensionsDistances(Car& car, float distance);
  static void SetRearSuspensionsDistances(Car& car, float distance);
  static void SetFrontSuspensionsSpringForce(Car& car, float value);
  static void SetRearSuspensionsSpringForce(Car& car, float value);
  static void SetFrontSuspensionsSpringDamper(Car& car, float value);
  static void SetRearSuspensionsSpringDamper(Car& car, float value);
  static void SetMaximumSpeed(Car& car, int level);
  static void SetMaximumTorque(Car& car, int level);
  static void SetMaximumBrake(Car& car, int level);

  template <class Record>
  static std::string ConvertListToString(const std::vector<Record>& list) {
    return ListPreference::ToText(list);
  }
  template <class Record>
  static std::vector<Record> ConvertStringToList(std::string_view text) {
    return ListPreference::FromText<Record>(text);
  }

  // For a VHX car. Without one they only write a line to the log.

  using VhxCar = engine::Ref<VHX_CarControllerV3>;
  static void SetCustomizationMode(VhxCar car, bool on);
  static void ChangeWheels(VhxCar car, const engine::Template& wheel, bool applyRadius);
  static void SetFrontCambers(VhxCar car, float degrees);
  static void SetRearCambers(VhxCar car, float degrees);
  static void SetSmokeParticle(VhxCar car, bool on);
  static void SetExhaustFlame(VhxCar car, bool on);
  static void SetSmokeColor(VhxCar car, engine::Colour colour);
  static void SetHeadlightsColor(VhxCar car, engine::Colour colour);
  static void SetGearShiftingThreshold(VhxCar car, float value);
  static void SetClutchThreshold(VhxCar car, float value);
  static void SetCounterSteering(VhxCar car, bool on);
  static void SetSteeringLimit(VhxCar car, bool on);
  static void SetNOS(VhxCar car, bool on);
  static void SetTurbo(VhxCar car, bool on);
  static void SetUseExhaustFlame(VhxCar car, bool on);
  static void SetRevLimiter(VhxCar car, bool on);
  static void Repair(VhxCar car);

 private:
  /// The wheel items last put on one car.
  struct WheelChoice {
    engine::Ref<Car> car;
    int rim = -1, tire = -1, word = -1;  ///< -1 while not changed.
  };
  static WheelChoice& ChoiceOf(Car& car);
  static inline std::vector<WheelChoice> _wheelChoices;

  static inline engine::Ref<Car> _lastLoaded;
  static inline float _lastLoadTime = 0.f;
};
