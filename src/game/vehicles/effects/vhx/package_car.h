// The second kind of car, VHX. The game spawns none: these are the members that its cameras, panels and customiser use
// when a scene is built with one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class SoundSource;
class WheelCollider;
}  // namespace engine

class VHX_CarControllerV3;

/// Base of the managers of which a scene has one or none.
template <class T>
class VHX_Singleton : public engine::Component {
 public:
  /// None when the scene has none. It costs no search, so it may be asked in every frame.
  static engine::Ref<T> Instance() { return instance_; }

 private:
  void OnCreate() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }

  static inline engine::Ref<T> instance_;
};

class VHX_SceneManager : public VHX_Singleton<VHX_SceneManager> {
 public:
  /// What the dashboard shows.
  enum class Display { kFull, kCustomization };

  static inline engine::Event<> OnVehicleChanged;

  engine::Ref<VHX_CarControllerV3> activePlayerVehicle, lastActivePlayerVehicle;
  std::vector<engine::Ref<VHX_CarControllerV3>> allVehicles;
  bool registerFirstVehicleAsPlayer = true;
  Display displayType = Display::kFull;
  engine::Event<> thirdPersonViewWanted;  ///< For the active camera.

  /// None without a manager, too.
  static engine::Ref<VHX_CarControllerV3> PlayerVehicle() {
    return Instance() ? Instance()->activePlayerVehicle : nullptr;
  }
  void RegisterPlayer(VHX_CarControllerV3& vehicle);
};

class VHX_WheelCollider : public engine::Component {
 public:
  engine::Ref<engine::Object> wheelModel;
  float camber = 0.f;  ///< Degrees.

  /// The one on the same object.
  engine::Ref<engine::WheelCollider> wheelCollider();

 private:
  engine::Ref<engine::WheelCollider> wheelCollider_;
};

class VHX_Exhaust : public engine::Component {
 public:
  bool previewFlames = false;
};

/// Beside a light.
class VHX_Light : public engine::Component {
 public:
  enum class Type { HeadLight, BrakeLight, ReverseLight, Indicator, ParkLight, HighBeamHeadLight };

  Type lightType = Type::HeadLight;
};

/// All 0..1.
struct VHX_Inputs {
  float fuelInput = 0.f, brakeInput = 0.f, handbrakeInput = 0.f;
};

class VHX_CarControllerV3 : public engine::Component, public VHX_Inputs {
 public:
  static inline engine::Event<VHX_CarControllerV3&> OnVHXPlayerSpawned;

  bool canControl = true, externalController = false;
  bool engineRunning = false, permanentGas = false, carStopBool = false;
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  engine::Ref<engine::Component> BodyAnim;
  engine::Ref<engine::SoundSource> engineStartSound;
  engine::Ref<VHX_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;

  engine::Ref<engine::Object> Vinch, Hitch;
  bool lowGearOn = false;
  float InitialMaxTorque = 0.f;
  bool UseHeadlights = false, UseLowerLights = false, UseVinch = false, UseLowGear = false, UseAwd = false;
  bool UseHitch = false, UseHarvester = false, UseForklift = false;

  // What the customiser sets.
  float gearShiftingThreshold = 0.8f, clutchInertia = 0.25f;
  bool useCounterSteering = true, useSteeringLimiter = true, useRevLimiter = true;
  bool useNOS = false, useTurbo = false, useExhaustFlame = false;
  bool ESP = true, ABS = true, TCS = true, steeringHelper = true;
  float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f;

  engine::Ref<engine::Body> rigid();
  std::vector<engine::Ref<VHX_WheelCollider>> allWheelColliders() const;
  void KillEngine();
  /// Only tells whether the car has a winch.
  bool EnableVinch(engine::Ref<engine::Object> button) const;
  /// Holds the car in place with its wheels spinning.
  void PreviewSmokeParticle(bool on);
  /// The parts are repaired in the next frame.
  void Repair() { repairNow_ = true; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;

  engine::Ref<engine::Body> rigid_;
  std::vector<engine::Ref<class VHX_DetachablePart>> parts_;
  bool repairNow_ = false;
};
