#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/customisation/wheel_options.h"

class ChangableWheel;
class FlagSetter;
class KOV_CarryRope;
class KOV_CarVinch;
class KOV_ChangableParts;
class KOV_GearBoxModule;
class PaintableBody;
struct Decal;

namespace engine {
class Texture;
class WheelModel;
struct WheelSettings;
}  // namespace engine

/// The bounds of one tuning slider, with an entry for each upgrade level.
struct SliderCustom {
  std::string _name;
  float initialMin = 0.f, initialMax = 0.f;
  std::vector<float> minVals, maxVals;
};

namespace Qz {

class CarController;

/// The game's side of a car, beside its CarController: what it can do, its upgrade levels and its look. The rest of
/// the game changes a car only through this. An operation that the car lacks the flag or the part for does nothing, and
/// so does an index or level outside the car's tables.
class KOV_CarController : public engine::Component {
 public:
  engine::Ref<CarController> Car;
  engine::Ref<KOV_CarVinch> CarVinch;  ///< The winch.
  engine::Ref<KOV_CarryRope> CarryRope;
  engine::Ref<KOV_GearBoxModule> GearboxModule;

  // What the control panel offers.
  bool UseRepair = false;
  bool UseVinch = false;
  bool UseCarryRope = false;
  bool UseLowGear = false;
  bool UseAwd = false;
  bool UseHarvester = false;
  bool UseForklift = false;

  bool UseCustomiserModules = false;  ///< It takes its saved look and tuning.
  bool AlwaysAwd = false;
  bool UseChangableWheel = false;
  bool UseChangablePart = false;
  bool DontUseCustom = false;  ///< Its colour and levels are fixed.

  engine::Ref<FlagSetter> FlagSet;
  engine::Ref<ChangableWheel> changable_wheel;
  engine::Ref<KOV_ChangableParts> changable_part;
  engine::Ref<PaintableBody> paintableMeshTexture;
  engine::Ref<engine::Object> liveDecalParent;                 ///< Its children are the decal stamps.
  std::vector<std::shared_ptr<engine::Texture>> BodyTextures;  ///< With any, they take the place of colours.
  int bodyColorIndex = 0;                                      ///< Kept by the paint editors.

  int e = 0, t = 0, b = 0;          ///< The engine, torque and brake levels.
  std::vector<float> EnginePowers;  ///< By level, a factor on the engine's revolutions.
  std::vector<float> MaxMotorTorques;
  std::vector<float> BrakeTorques;
  std::vector<SliderCustom> SliderConfig;

  /// Begins every key that is saved for this car.
  const std::string& CarName() const;

  // Winch and carry rope

  /// When the control panel binds to the car, and lets go of it.
  void Initialize();
  void UnInitialize();
  void VinchToggle(bool aim);
  /// Whether the hook was thrown.
  bool AttachVinch();
  void PullWinch(bool pull);
  /// No point lets go.
  void CarryRopeAttachToPoint(engine::Ref<engine::Object> point);

  // Look

  void WashCar();
  void ModifyWheel(int index, WheelPart partType);
  void SetWheelSize(WheelSizeType type, WheelLocation location, float value);
  void SetWheelCamber(WheelLocation location, float value);
  void SetRimSize(WheelLocation location, float value);
  void ChangePart(int partType, int index);
  void ModifyFlag(int partType, int partIndex);
  /// For an offline car or another player's.
  void ModifyBodyColor(int index);
  /// Paints the saved decals, the first time it is called.
  void LoadCarTextures();
  /// Paints the saved decals over the base, as they are saved now.
  void BakeSavedDecals();
  /// Paints another player's decals.
  void ModifydecalWithProperties(const std::vector<Decal>& decals);
  void ResetDecalsAndColor();

  // Tuning. A direction is 0 for the front pair of wheels and 1 for the rear.

  void SetSuspensionDistance(int direction, float metres);
  void SetSuspensionSpringForce(int direction, float newtons);
  void SetSuspensionsSpringStiffness(int direction, float newtons) { SetSuspensionSpringForce(direction, newtons); }
  void SetSuspensionsSpringDamper(int direction, float rate);
  void SetMaxSpeed(int level);
  void SetMaxTorque(int level);
  void SetMaxBrake(int level);
  const SliderCustom* GetSliderConfig(std::string_view name) const;
  /// The first wheel of the pair.
  engine::Ref<engine::WheelModel> GetWheelCollider(int direction) const;
  /// The scale of the pair's look.
  float GetWheelSize(int direction, WheelSizeType type) const;

  float maxSpeed() const { return float(e); }
  float maxEngineTorque() const { return float(t); }
  float brakeTorque() const { return float(b); }

  /// Tells the game of a strong hit.
  void CarDamage();

 private:
  void OnStart() override;
  void SetForPair(int direction, float engine::WheelSettings::*setting, float value);

  bool _texturesLoaded = false;
};

/// Test keys, live while the scene holds an object tagged "RedCar": M stops the engine, B starts it, and P names the
/// player's vehicle.
class KOV_Car : public engine::Component {
 private:
  void OnFrame() override;
};

}  // namespace Qz
