/*
 * Passes the game's changes to a car on to the modules that hold its wheels, parts, paint,
 * suspension and engine. Requests are first checked against the car's flags, parts or tables, and
 * dropped if they fail. Saved decals and another player's decals go through the same stamping
 * routine. An accepted tuning level is stored as well as applied, so the getters report the last
 * one that passed. Tuning and painting use Car without a test, so it must be set by then; only
 * OnStart copes without it.
 */
#include "game/vehicles/facade/car_facade.h"

#include "engine/input/input.h"
#include "engine/net/net_view.h"
#include "engine/physics/wheel.h"
#include "engine/scene/search.h"
#include "game/customisation/changable_wheel.h"
#include "game/customisation/customization_store.h"
#include "game/customisation/flag_setter.h"
#include "game/customisation/paint.h"
#include "game/foundation/common.h"
#include "game/foundation/indexing.h"
#include "game/foundation/saving/list_preference.h"
#include "game/garage/decal.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/effects/ground/mud_effector.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/facade/colour_table.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace Qz {
namespace {

// Springs beyond these come from a damaged save or a bad peer.
constexpr float kLongestTravel = 3.f;
constexpr float kStrongestSpring = 1e6f;
constexpr float kStrongestDamper = 1e5f;

/// Stamps a decal from a slot, whose size is already set. One without an image is skipped.
void Stamp(PaintDecal& slot, const Decal& decal) {
  // Tests the table before the index, so a decal with an unknown index leaves its slot unstamped
  // and the caller goes on to the next.
  const auto table = KOV_DecalTextures::Instance();
  if (!table || !HasIndex(table->textures, decal.Decal_index)) return;
  slot.texture = table->textures[decal.Decal_index];
  slot.Owner().SetLocalPose(decal.Decal_position, Euler(decal.Decal_rotation));
  slot.Stamp();
  // The slot is hidden once it has been stamped, so a later bake has to look for inactive slots
  // too.
  slot.Owner().SetActive(false);
  PaintManager::ResetTimer();
}

}  // namespace

const std::string& KOV_CarController::CarName() const { return Car->Owner().Name(); }

void KOV_CarController::OnStart() {
  if (!Car) return;
  if (AlwaysAwd) Car->SetAwdControl(true);
  if (Car->Owner().Get<NetView>()) VHX_Customization::LoadStatsOnline(*this);
}

void KOV_CarController::WashCar() {
  if (const auto mud = Owner().GetBelow<mud_effector>()) mud->WashCar();
}

void KOV_CarController::ModifyWheel(int index, WheelPart partType) {
  if (UseChangableWheel && changable_wheel) changable_wheel->ModifyWheel(index, partType);
}

void KOV_CarController::SetWheelSize(WheelSizeType type, WheelLocation location, float value) {
  if (UseChangableWheel && changable_wheel) changable_wheel->SetWheelSize(type, location, value);
}

void KOV_CarController::SetWheelCamber(WheelLocation location, float value) {
  if (UseChangableWheel && changable_wheel) changable_wheel->SetWheelCamber(location, value);
}

void KOV_CarController::SetRimSize(WheelLocation location, float value) {
  if (UseChangableWheel && changable_wheel) changable_wheel->SetRimSize(location, value);
}

void KOV_CarController::ChangePart(int partType, int index) {
  if (UseChangablePart && changable_part) changable_part->ChangePart(partType, index);
}

void KOV_CarController::ModifyFlag(int partType, int partIndex) {
  if (FlagSet) FlagSet->ChangeFlag(partType, partIndex);
}

void KOV_CarController::ModifyBodyColor(int index) {
  if (DontUseCustom) return;
  if (!paintableMeshTexture) return LogWarning("PaintableMeshTexture Can't Find In {}", Owner().Name());
  if (const auto view = Car->Owner().Get<NetView>(); view && view->IsMine()) return;

  // The same index means an entry of the colour table or, if the car has textures, of its own
  // list. With two textures only 0 and 1 pass, however many colours the table holds.
  if (BodyTextures.empty()) {
    const auto table = KOV_CustomColor::Instance();
    const std::optional<Colour> colour = table ? table->At(index) : std::nullopt;
    if (!colour) return;
    paintableMeshTexture->baseColour = *colour;
  } else {
    if (!HasIndex(BodyTextures, index)) return;
    paintableMeshTexture->baseTexture = BodyTextures[index];
  }
  paintableMeshTexture->Replace();
}

void KOV_CarController::LoadCarTextures() {
  // The flag is set before baking and stays set even if the car has no decal parent, so only the
  // first call can bake. To paint again, call BakeSavedDecals directly.
  if (!std::exchange(_texturesLoaded, true)) BakeSavedDecals();
}

void KOV_CarController::BakeSavedDecals() {
  if (!liveDecalParent) return;
  // Renaming the car's object changes this key, and decals saved under the former name are no
  // longer found.
  const auto decals = ListPreference::Load<Decal>(CarName() + kDecalListKey);
  const auto slots = liveDecalParent->GetAllBelow<PaintDecal>(Include::kInactiveToo);
  // The last slot is never used.
  for (std::size_t i = 0; i < decals.size() && i + 1 < slots.size(); ++i) {
    // The radius comes before Stamp, which expects the size to be ready. With 5 slots and 8 saved
    // decals, i runs from 0 to 3 and the remaining decals are left out.
    slots[i]->radius = decals[i].Decal_scale;
    Stamp(*slots[i], decals[i]);
  }
  ResetDecalsAndColor();
}

void KOV_CarController::ModifydecalWithProperties(const std::vector<Decal>& decals) {
  for (int i = 0; liveDecalParent && HasIndex(decals, i) && i < liveDecalParent->ChildCount(); ++i) {
    // Here the size goes into the child's scale. Decals and children are paired by position up to
    // the end of the shorter list, and each child used must carry a PaintDecal, as it is
    // dereferenced untested.
    Object& slot = liveDecalParent->Child(i);
    slot.SetLocalScale(Vec3{decals[i].Decal_scale});
    Stamp(*slot.Get<PaintDecal>(), decals[i]);
  }
}

void KOV_CarController::ResetDecalsAndColor() {
  if (paintableMeshTexture) paintableMeshTexture->Replace();
}

Ref<WheelModel> KOV_CarController::GetWheelCollider(int direction) const {
  // Wheels lie in pairs, front first: direction 1 gives index 2, the first rear wheel.
  const bool exists = (direction == 0 || direction == 1) && HasIndex(Car->_wheels, 2 * direction);
  return exists ? Car->_wheels[2 * direction].wheel : nullptr;
}

void KOV_CarController::SetForPair(int direction, float WheelSettings::*setting, float value) {
  if (direction != 0 && direction != 1) return;
  // Direction 1 writes wheels 2 and 3, and an index beyond the car's wheels is skipped. The
  // pointer to member picks the setting, which lets the suspension setters share this loop.
  for (int i : {2 * direction, 2 * direction + 1}) {
    if (HasIndex(Car->_wheels, i)) (*Car->_wheels[i].wheel).*setting = value;
  }
}

void KOV_CarController::SetSuspensionDistance(int direction, float metres) {
  // A NaN fails the comparisons too, so it is refused along with zero, negative and overlong
  // values.
  if (metres > 0.f && metres <= kLongestTravel) SetForPair(direction, &WheelSettings::springLength, metres);
}

void KOV_CarController::SetSuspensionSpringForce(int direction, float newtons) {
  if (newtons > 0.f && newtons <= kStrongestSpring) SetForPair(direction, &WheelSettings::springForce, newtons);
}

void KOV_CarController::SetSuspensionsSpringDamper(int direction, float rate) {
  // Unlike length and force, a damping of 0 is accepted.
  if (rate >= 0.f && rate <= kStrongestDamper) SetForPair(direction, &WheelSettings::damping, rate);
}

void KOV_CarController::SetMaxSpeed(int level) {
  if (DontUseCustom || !HasIndex(EnginePowers, level)) return;
  e = level;
  const float power = EnginePowers[e];
  EngineConfig& config = Car->Engine;
  // All six values scale together and keep their ratios: a factor of 1.2 gives a maximum of 8400,
  // a cut-off of 7920 and a change to the next gear at 7800.
  config.MaxRPM = 7000.f * power;
  config.MinRPM = 700.f * power;
  config.CutOffRPM = 6600.f * power;
  config.TargetCutOffRPM = 6000.f * power;
  config.RPMToNextGear = 6500.f * power;
  config.RPMToPrevGearDiff = 1000.f * power;
}

void KOV_CarController::SetMaxTorque(int level) {
  if (DontUseCustom || !HasIndex(MaxMotorTorques, level)) return;
  t = level;
  Car->Engine.MaxMotorTorque = MaxMotorTorques[t];
  if (GearboxModule) GearboxModule->SetMaxMotorTorque(MaxMotorTorques[t]);
}

void KOV_CarController::SetMaxBrake(int level) {
  if (DontUseCustom || !HasIndex(BrakeTorques, level)) return;
  b = level;
  if (GearboxModule) GearboxModule->SetMaxBrakeTorque(BrakeTorques[b]);
}

const SliderCustom* KOV_CarController::GetSliderConfig(std::string_view name) const {
  // The result points into SliderConfig itself, so it holds only until that vector is changed. An
  // unknown name gives null.
  const auto config = std::ranges::find(SliderConfig, name, &SliderCustom::_name);
  return config == SliderConfig.end() ? nullptr : &*config;
}

float KOV_CarController::GetWheelSize(int direction, WheelSizeType type) const {
  const Ref<WheelModel> wheel = GetWheelCollider(direction);
  if (!wheel || !wheel->visual) return 0.f;
  const auto look = wheel->visual->GetBelow<ChangableWheelParameters>(Include::kInactiveToo);
  if (!look) return 0.f;
  const Vec3 scale = look->Owner().LocalScale();
  if (type == WheelSizeType::width) return scale.x;
  return type == WheelSizeType::radius ? scale.z : scale.y;
}

void KOV_CarController::CarDamage() { Common::OnDamageCar.Raise(); }

void KOV_Car::OnFrame() {
  const bool stop = Input::WentDown(Key::kM), start = Input::WentDown(Key::kB), name = Input::WentDown(Key::kP);
  // The tag search stands after the key test, so it runs only in a frame where one of the keys
  // went down.
  if (!(stop || start || name) || !FindTagged("RedCar")) return;
  if (stop) Owner().Get<CarController>()->StopEngine();
  if (start) Owner().Get<CarController>()->StartEngine();
  const Ref<PlayerController> player = PlayerController::Instance;
  if (name && player && player->Vehicle()) LogInfo("{}", player->Vehicle()->Owner().Name());
}

}  // namespace Qz
