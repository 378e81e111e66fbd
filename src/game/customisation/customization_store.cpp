/*
 * Moves a car's choices between the preferences and the car, and remembers what was last changed.
 * Loading sets vehicleName first, because the key helpers build on it, then applies looks,
 * stickers, levels and springs, leaving out looks and springs where the car's module does not
 * cover them. ModifyWheel and ModifyFlag apply an item and note its index. Of the two SaveStats,
 * one writes the choices noted for the given car, the other the latest values, which all cars
 * share.
 */
#include "game/customisation/customization_store.h"

#include "engine/physics/wheel.h"
#include "engine/storage/preferences.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/decal_setters.h"
#include "game/customisation/flag_setter.h"
#include "game/customisation/paint.h"
#include "game/foundation/printer.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;
using KOV_Customisation::CustomiserModules;
using KOV_Customisation::KOV_CustomiserModule;
using Car = VHX_Customization::Car;

namespace {

// LoadStats ignores a repeated call for the same car within this time.
constexpr float kRepeatSeconds = 0.5f;
constexpr float kSmallestWheel = 0.8f;
constexpr float kLargestWheel = 4.f;
constexpr float kUsualRimSize = 0.5f;
constexpr float kUsualTravel = 0.4f;
constexpr float kShortestTravel = 0.05f;
constexpr float kUsualSpringForce = 7500.f;
constexpr float kUsualDamper = 3000.f;
constexpr int kStickerSides = 2;

/// A pair of wheels, and how its keys begin.
struct Pair {
  WheelLocation location;
  const char* prefix;

  // Cast straight from the enum, so its values must agree with the 0 for front and 1 for rear that
  // the suspension setters below pass.
  int Direction() const { return int(location); }
  // Depends on vehicleName being set beforehand. For a car named Falcon, the front pair's rim size
  // is kept under Falcon_FrontRimRadius.
  std::string Key(std::string_view name) const { return VHX_Customization::vehicleName + prefix + std::string(name); }
  float Read(std::string_view name, float fallback) const {
    const float saved = Preferences::GetFloat(Key(name), fallback);
    // A saved NaN or infinity is replaced here, before it can reach the wheels or the springs.
    return std::isfinite(saved) ? saved : fallback;
  }
};
constexpr Pair kPairs[] = {{WheelLocation::front, "_Front"}, {WheelLocation::rear, "_Rear"}};

int ReadInt(const char* suffix, int fallback = 0) {
  return Preferences::GetInt(VHX_Customization::vehicleName + suffix, fallback);
}

void WriteInt(const char* suffix, int value) { Preferences::SetInt(VHX_Customization::vehicleName + suffix, value); }

// Keeps a spring from having no travel: 0 and negative distances become 0.05, and 0.3 stays 0.3.
float Travel(float distance) { return distance <= 0.f ? kShortestTravel : distance; }

/// `wheels` is the car's facade or its module.
template <class Wheels>
void LoadWheelSizes(Wheels& wheels, const Car& car) {
  // The module and the facade offer the same setters, so one body serves both.
  for (const Pair& pair : kPairs) {
    for (const auto& [type, name] : {std::pair{WheelSizeType::width, "WheelWidth"},  //
                                     std::pair{WheelSizeType::radius, "WheelRadius"}}) {
      // Without a saved size, the car's current one is used. Either is then clamped, so 10 becomes
      // 4 and 0.2 becomes 0.8.
      const float size = pair.Read(name, car.GetWheelSize(pair.Direction(), type));
      wheels.SetWheelSize(type, pair.location, Clamp(size, kSmallestWheel, kLargestWheel));
    }
    wheels.SetRimSize(pair.location, pair.Read("RimRadius", kUsualRimSize));
    wheels.SetWheelCamber(pair.location, pair.Read("Camber", 0.f));
  }
}

void LoadLook(KOV_CustomiserModule& module, Car& car) {
  if (car.paintableMeshTexture) car.paintableMeshTexture->KeepStamps();
  module.ModifyBodyColor(ReadInt("_BodyColor"));
  // These go straight to the module and not through the store's ModifyWheel, so loading an item
  // does not count as a choice made on the car.
  module.ModifyWheel(ReadInt("Rim"), WheelPart::rim);
  module.ModifyWheel(ReadInt("Tire"), WheelPart::tire);
  module.ModifyWheel(ReadInt("Worded"), WheelPart::worded);
  module.ModifyWheel(ReadInt("Cover"), WheelPart::cover);
  if (module.ContainsModule(CustomiserModules::ChangableParts)) {
    // The position of a key in carParts is the group number passed on, so reordering the array
    // would change which part each saved index reaches.
    for (int group = 0; const char* key : VHX_Customization::carParts) module.ModifyPart(group++, ReadInt(key));
  }
  if (module.ContainsModule(CustomiserModules::ChangableWheels)) {
    VHX_Customization::SetAllWheelSize(module, car);
    for (const Pair& pair : kPairs) module.SetWheelCamber(pair.location, pair.Read("WheelCamber", 0.f));
  }
  if (module.ContainsModule(CustomiserModules::FlagSetter)) {
    for (int part = 0; const char* key : VHX_Customization::carFlags) {
      // Unlike the wheel items, flags go through the store's own function, which also updates the
      // indices that SaveStats writes for choices 9 and 10.
      VHX_Customization::ModifyFlag(car, part++, ReadInt(key));
    }
  }
}

void LoadStickers(Car& car) {
  for (int side = 0; side < kStickerSides; ++side) {
    VHX_Customization::ModifySticker(car, side, Preferences::GetInt(VHX_Customization::StickerKey(car, side)));
  }
}

void LoadSprings(Car& car) {
  for (const Pair& pair : kPairs) {
    // The saved distance also passes through Travel, so a stored 0 still gives the spring 0.05.
    // With nothing saved, the pair gets 0.4 of travel, a force of 7500 and a damper of 3000.
    car.SetSuspensionDistance(pair.Direction(), Travel(pair.Read("SuspensionsDistance", kUsualTravel)));
    car.SetSuspensionSpringForce(pair.Direction(), pair.Read("SpringStiffness", kUsualSpringForce));
    car.SetSuspensionsSpringDamper(pair.Direction(), pair.Read("SuspensionsDamper", kUsualDamper));
  }
}

}  // namespace

void VHX_Customization::LoadStats(Car& car) {
  // The same car within half a second is skipped before anything is read or applied. A different
  // car is loaded at once, however recent the last load.
  if (_lastLoaded == &car && Time::Now() - _lastLoadTime < kRepeatSeconds) return;
  _lastLoaded = car;
  _lastLoadTime = Time::Now();
  // Must come before the first ReadInt or Pair::Read, which would otherwise use the keys of the
  // car loaded before.
  vehicleName = car.CarName();

  const auto module = KOV_Customisation::CustomiserModuleManager::GetModule(car.Car->Owner());
  car.LoadCarTextures();
  if (module) LoadLook(*module, car);
  LoadStickers(car);
  // Levels are applied with or without a module, falling back to car.b and car.e when nothing is
  // saved.
  car.SetMaxBrake(ReadInt("Brake", car.b));
  car.SetMaxTorque(ReadInt("Tork", car.e));
  car.SetMaxSpeed(ReadInt("Engine", car.e));
  if (module && module->ContainsModule(CustomiserModules::ChangableSuspensions)) LoadSprings(car);
}

bool VHX_Customization::CheckVehicle(Ref<Car> car) {
  if (!car) LogError("KOV Vehicle is missing!");
  return car != nullptr;
}

VHX_Customization::WheelChoice& VHX_Customization::ChoiceOf(Car& car) {
  // Entries whose car is gone are dropped first, then this car's entry is found or added. Since
  // any call may erase entries, the returned reference should not be kept across another call.
  std::erase_if(_wheelChoices, [](const WheelChoice& choice) { return !choice.car; });
  const auto known = std::ranges::find(_wheelChoices, &car, [](const WheelChoice& choice) { return choice.car.Get(); });
  return known != _wheelChoices.end() ? *known : _wheelChoices.emplace_back(WheelChoice{car});
}

void VHX_Customization::SaveStats(Ref<Car> car) {
  if (!CheckVehicle(car)) return;
  // Another car's items, or none at all, must not be written over this car's: what was not changed on it stays.
  const std::string& name = car->CarName();
  const WheelChoice& choice = ChoiceOf(*car);
  // A negative index means that no such item was chosen on this car, so its saved value is left
  // alone. The keys use the car's own name, not vehicleName, which may belong to another car.
  for (const auto& [key, index] : {std::pair{"_Rim", choice.rim}, {"_Tire", choice.tire}, {"_TireWord", choice.word}}) {
    if (index >= 0) Preferences::SetInt(name + key, index);
  }
  for (const Pair& pair : kPairs) {
    // Reads the values in force on the pair's wheel and stores them under the keys that
    // LoadSprings reads. A pair without a wheel keeps what was saved.
    const Ref<WheelModel> wheel = car->GetWheelCollider(pair.Direction());
    if (!wheel) continue;
    const std::string key = name + pair.prefix;
    Preferences::SetFloat(key + "SuspensionsDistance", wheel->springLength);
    Preferences::SetFloat(key + "SuspensionsDamper", wheel->damping);
  }
  Printer::Print("SAVED -> 1!");
}

// Writes the one group that `choice` selects; a number with no branch saves nothing. Keys come
// from vehicleName and the indices from the last change made on any car, so both must belong to
// the car being saved. `car` itself is read for choice 4 alone.
void VHX_Customization::SaveStats(Car& car, int choice) {
  if (choice == 0) WriteInt("_Rim", rimIndex);
  if (choice == 1) WriteInt("_Tire", tireIndex);
  if (choice == 4) {
    Preferences::SetFloat(vehicleName + "_MaximumSpeed", car.maxSpeed());
    Preferences::SetFloat(vehicleName + "_MaximumBrake", car.brakeTorque());
    Preferences::SetFloat(vehicleName + "_MaximumTorque", car.maxEngineTorque());
  }
  if (choice == 5) WriteInt("_TireWord", tireWordIndex);
  if (choice == 6) WriteInt("_BodyColor", bodyColor);
  if (choice == 8) WriteInt("_Cover", rimCoverIndex);
  if (choice == 9) WriteInt("_ClothFlag", clothFlagIndex);
  if (choice == 10) WriteInt("_StickFlag", stickFlagIndex);
  Printer::Print("SAVED -> 2!");
}

// The index is noted twice: in the values shared by all cars, for the SaveStats that takes a
// choice, and in this car's own entry, for the other one. The cover is noted in the shared values
// alone.
void VHX_Customization::ModifyWheel(Car& car, int index, WheelPart partType) {
  car.ModifyWheel(index, partType);
  if (partType == WheelPart::tire) tireIndex = index;
  if (partType == WheelPart::rim) rimIndex = index;
  if (partType == WheelPart::worded) tireWordIndex = index;
  if (partType == WheelPart::cover) rimCoverIndex = index;
  WheelChoice& choice = ChoiceOf(car);
  if (partType == WheelPart::tire) choice.tire = index;
  if (partType == WheelPart::rim) choice.rim = index;
  if (partType == WheelPart::worded) choice.word = index;
}

// Only the pole and the cloth are remembered; another part type is applied to the car and leaves
// both indices as they were.
void VHX_Customization::ModifyFlag(Car& car, int partType, int index) {
  car.ModifyFlag(partType, index);
  if (partType == FlagSetter::kPole) stickFlagIndex = index;
  if (partType == FlagSetter::kCloth) clothFlagIndex = index;
}

void VHX_Customization::ChangePart(Car& car, int partType, int index) { car.ChangePart(partType, index); }

void VHX_Customization::ModifySticker(Car& car, int side, int index) {
  // A car without StickerSides below it is passed over.
  if (const Ref<StickerSides> stickers = car.Owner().GetBelow<StickerSides>()) stickers->Show(side, index);
}

std::string VHX_Customization::StickerKey(const Car& car, int side) {
  // Side 0 of a car named Falcon gives FalconStickerSide0. The name comes from the car itself, so
  // vehicleName plays no part.
  return car.CarName() + "StickerSide" + std::to_string(side);
}

void VHX_Customization::SetWheelSize(Car& car, WheelSizeType type, WheelLocation location, float value) {
  car.SetWheelSize(type, location, value);
}

void VHX_Customization::SetRimSize(Car& car, WheelLocation location, float value) { car.SetRimSize(location, value); }

void VHX_Customization::SetWheelCamber(Car& car, WheelLocation location, float value) {
  car.SetWheelCamber(location, value);
}

// The module version is the one used while loading a look; the other sends the same saved values
// through the car's facade.
void VHX_Customization::SetAllWheelSize(KOV_CustomiserModule& module, Car& car) { LoadWheelSizes(module, car); }
void VHX_Customization::SetAllWheelSize(Car& car) { LoadWheelSizes(car, car); }

// The distance setters go through Travel, so a 0 from a slider or a network property still leaves
// 0.05 of travel.
void VHX_Customization::SetFrontSuspensionsDistances(Car& car, float distance) {
  car.SetSuspensionDistance(0, Travel(distance));
}
void VHX_Customization::SetRearSuspensionsDistances(Car& car, float distance) {
  car.SetSuspensionDistance(1, Travel(distance));
}
// Force and damper values, front and rear, reach the car unchanged, without the lower limit that
// distances have.
void VHX_Customization::SetFrontSuspensionsSpringForce(Car& car, float value) {
  car.SetSuspensionSpringForce(0, value);
}
void VHX_Customization::SetRearSuspensionsSpringForce(Car& car, float value) { car.SetSuspensionSpringForce(1, value); }
void VHX_Customization::SetFrontSuspensionsSpringDamper(Car& car, float value) {
  car.SetSuspensionsSpringDamper(0, value);
}
void VHX_Customization::SetRearSuspensionsSpringDamper(Car& car, float value) {
  car.SetSuspensionsSpringDamper(1, value);
}

// These apply a level without saving it. LoadStats takes its levels from the Engine, Tork and
// Brake keys, so a level must be stored there to be applied on the next load.
void VHX_Customization::SetMaximumSpeed(Car& car, int level) { car.SetMaxSpeed(level); }
void VHX_Customization::SetMaximumTorque(Car& car, int level) { car.SetMaxTorque(level); }
void VHX_Customization::SetMaximumBrake(Car& car, int level) { car.SetMaxBrake(level); }
