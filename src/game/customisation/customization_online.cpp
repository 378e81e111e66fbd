// A car's record as the properties of the player who owns it.
#include "engine/net/net_view.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/printer.h"
#include "game/foundation/saving/list_preference.h"
#include "game/garage/decal.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;
using Store = VHX_Customization;

namespace {

// Pairs each published key with the wheel part it sets. ReadRecord must publish under the same
// keys, or the item is skipped on arrival.
constexpr std::pair<const char*, WheelPart> kWheelItems[] = {{"_Rim", WheelPart::rim},
                                                             {"_Tire", WheelPart::tire},
                                                             {"_TireWord", WheelPart::worded},
                                                             {"_Cover", WheelPart::cover}};

// Saved keys begin with the car's name and published ones do not: for a car named Falcon,
// FalconBrake is read and Brake is sent.
std::vector<Json::Member> ReadRecord(const Store::Car& car) {
  std::vector<Json::Member> record;
  const auto add = [&](const char* key, int fallback = 0) {
    record.emplace_back(key, Preferences::GetInt(car.CarName() + key, fallback));
  };
  for (const char* key : {"_Rim", "_Tire", "_TireWord", "_BodyColor", "_Cover"}) add(key);
  for (const char* key : Store::customiserParts) add(key);
  for (const char* key : Store::carFlags) add(key);
  // With nothing saved, the levels fall back to car.b and car.e, not to 0.
  add("Brake", car.b);
  add("Tork", car.e);
  add("Engine", car.e);
  // The whole list is packed into one string, which ApplySpringsAndPaint unpacks again with
  // ConvertStringToList.
  record.emplace_back(kDecalListKey,
                      Store::ConvertListToString(ListPreference::Load<Decal>(car.CarName() + kDecalListKey)));
  return record;
}

/// Like the next, it skips each property that is missing or of the wrong type.
void ApplyItemsAndLevels(Store::Car& car, const NetPlayer& owner) {
  const auto number = [&owner](const char* key) { return owner.Property(key).AsInt(); };
  // Going through the store's ModifyWheel also records the rim, tyre and lettering as this car's
  // choices, which SaveStats can later write.
  for (const auto& [key, part] : kWheelItems) {
    if (const auto index = number(key)) Store::ModifyWheel(car, *index, part);
  }
  // The position in the array is the group number, so the order of customiserParts matters as much
  // as its keys. The same holds for carFlags below.
  for (int group = 0; group < int(Store::customiserParts.size()); ++group) {
    if (const auto index = number(Store::customiserParts[group])) car.ChangePart(group, *index);
  }
  for (int part = 0; part < int(Store::carFlags.size()); ++part) {
    if (const auto index = number(Store::carFlags[part])) Store::ModifyFlag(car, part, *index);
  }
  if (const auto level = number("Brake")) car.SetMaxBrake(*level);
  if (const auto level = number("Tork")) car.SetMaxTorque(*level);
  if (const auto level = number("Engine")) car.SetMaxSpeed(*level);
}

void ApplySpringsAndPaint(Store::Car& car, const NetPlayer& owner) {
  // The two distance setters replace 0 or less with the shortest travel, while force and damper
  // are passed on as they are.
  constexpr std::pair<const char*, void (*)(Store::Car&, float)> kSprings[] = {
      {"_FrontSuspensionsDistance", Store::SetFrontSuspensionsDistances},
      {"_RearSuspensionsDistance", Store::SetRearSuspensionsDistances},
      {"_FrontSuspensionsSpring", Store::SetFrontSuspensionsSpringForce},
      {"_RearSuspensionsSpring", Store::SetRearSuspensionsSpringForce},
      {"_FrontSuspensionsDamper", Store::SetFrontSuspensionsSpringDamper},
      {"_RearSuspensionsDamper", Store::SetRearSuspensionsSpringDamper}};
  for (const auto& [key, set] : kSprings) {
    if (const auto value = owner.Property(key).AsFloat()) set(car, *value);
  }
  if (const auto colour = owner.Property("_BodyColor").AsInt()) car.ModifyBodyColor(*colour);
  // The decals are handed over even when the property is missing, then as the list that an empty
  // text converts to.
  const std::string decals = owner.Property(kDecalListKey).AsString().value_or("");
  car.ModifydecalWithProperties(Store::ConvertStringToList<Decal>(decals));
}

}  // namespace

// For the player's own car, the saved record is published, then items and levels are applied from
// the local player's properties, by the same code that dresses other players' cars. Another
// player's car takes springs and paint from its owner's properties as well. Without a network view
// nothing is applied, though vehicleName has already been set to this car.
void VHX_Customization::LoadStatsOnline(Car& car) {
  vehicleName = car.CarName();
  const Ref<NetView> view = car.Car->Owner().Get<NetView>();
  if (!view) return;
  if (view->IsMine()) {
    Net::Publish(ReadRecord(car));
    ApplyItemsAndLevels(car, Net::LocalPlayer());
  } else if (const NetPlayer* owner = view->Player()) {
    ApplyItemsAndLevels(car, *owner);
    ApplySpringsAndPaint(car, *owner);
  }
  Printer::Print("LOAD!");
}
