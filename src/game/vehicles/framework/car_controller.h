#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/vehicles/framework/car_config.h"
#include "game/vehicles/framework/car_control.h"
#include "game/vehicles/framework/vehicle_controller.h"

class IVehicleSleepListener;

namespace Qz {

class DamageableObject;
class TrailerController;

/// The model of a car or truck: engine, steering, brakes, drive switches and hitch. The torque that moves it comes
/// from the KOV_GearBoxModule beside it. It is inert for its first half second.
class CarController : public VehicleController {
 public:
  static constexpr int kReverseGear = -1;

  EngineConfig Engine;
  GearboxConfig Gearbox;
  SteerConfig Steer;
  float SteerPercent = 1.5f;  ///< Degrees that each steered wheel adds to the shared steer angle per step.
  engine::Ref<engine::Object> SteerWheel;
  float SteerWheelMaxAngle = 0.f;
  engine::Ref<DamageableObject> EngineDamageableObject;
  float StartEngineDellay = 0.5f;  ///< Seconds of cranking.
  bool StartEngineInAwake = false;
  bool SetAwdInAwake = false;
  engine::LayerMask TrailerConnectorMask = 0;            ///< The layers of trailers' hitch colliders.
  engine::Ref<engine::Object> TrailerConnectorPosition;  ///< The hitch point; a direct child.

  engine::Ref<ICarControl> CarControl;  ///< Without one the car holds its handbrake.
  bool BlockControl = false;
  bool ExternalControl = false;  ///< Something else drives it, so nobody can get in.
  bool overrideUpdates = false;  ///< Suspends the car's physics step.

  engine::Event<float> OnStartEngineAction;  ///< With the seconds the start will take.
  engine::Event<> OnStopEngineAction;
  engine::Event<int> OnChangeGearAction;
  engine::Event<bool> OnLowGear;
  engine::Event<bool> OnEnterExitAction;
  engine::Event<> BackFireAction;
  engine::Event<> OnConnectTrailer;  ///< After coupling and after uncoupling.

  // Engine

  /// Cranks it; a drowned or damaged engine may stay off.
  void StartEngine();
  void StopEngine();
  void SetEngineStalled(bool stalled);
  void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
  void PlayBackfireWithProbability(float probability);

  bool EngineIsOn() const { return engineOn_; }
  bool EngineIsStarting() const { return starting_.IsRunning(); }
  bool EngineIsStalled() const { return stalled_; }
  float EngineHealth() const;  ///< 0..1
  float EngineRPM() const { return rpm_; }
  float TargetRPM() const { return targetRpm_; }
  float MinRPM() const { return Engine.MinRPM; }
  float MaxRPM() const { return Engine.MaxRPM; }
  float EngineLoad() const { return load_; }  ///< -1..1
  bool InCutOff() const { return inCutOff_; }
  float CurrentTurbo() const { return turbo_; }
  float BoostAmount() const { return boostLeft_; }
  bool InBoost() const { return inBoost_; }
  float TCSMultiplayer() const { return tractionFactor_; }
  /// The share of the engine's torque that is on offer now.
  float CurrentMotorTorque() const;

  // Gears and drive

  /// -1 is reverse and 0 neutral.
  int CurrentGear() const { return gear_; }
  void SetCurrentGear(int gear);
  /// Puts it into that gear as a shift does, which holds up the next manual step. The gearbox module drives this.
  void ShiftTo(int gear);
  int CurrentGearIndex() const { return gear_ + 1; }
  bool InChangeGear() const { return changeGearTimer_ > 0.f; }
  void NextGear();
  void PrevGear();

  /// Powers the rear pair too.
  void SetAwdControl(bool on);
  void SetLowGearControl(bool on);
  bool AwdToggle() const { return awd_; }
  bool LowGearToggle() const { return lowGear_; }
  const std::vector<engine::Ref<Wheel>>& DriveWheels() const { return Wheels; }

  // Controls, as the car takes them

  float CurrentAcceleration() const { return acceleration_; }
  float CurrentBrake() const { return brake_; }
  float HorizontalControl() const;
  /// Accelerator less brake, while the engine runs.
  virtual float Vertical() const;
  bool InHandBrake() const;
  bool ABSIsActive() const { return absActive_; }
  float CurrentSteerAngle() const { return steerAngle_; }
  float WheelMaxSteerAngle() const { return largestSteerShare_; }

  // The player

  void EnterInCar();
  void ExitFromCar();
  /// Called by the player's rig.
  void BindCar();
  void UnBindCar();
  /// Stands the car on its wheels where it stands, and a trailer it tows in line behind it. Pressed again before the
  /// car has got away from there, it goes back along the way it came, a few metres further each time, to where it
  /// last drove freely: a car wedged, or on a bank that tips it over again, gets going.
  void ResetVehicle() override;
  bool VehicleIsSleeping() const { return sleeping_; }
  bool isInitialized() const { return initialized_; }

  // Trailers

  /// Uncouples the trailer, or couples the one at the hitch. A driven car that backs slowly into a coupling couples it
  /// by itself, though not one it has just let go until its ball has left that coupling.
  virtual void TryConnectDisconnectTrailer();
  bool CanConnectTrailer() const { return canConnectTrailer_; }
  engine::Ref<TrailerController> NearestTrailer() const { return nearestTrailer_; }
  engine::Ref<TrailerController> ConnectedTrailer() const { return connectedTrailer_; }
  /// Tells the car that a free trailer's coupling is this many metres from its ball; the trailer's guide does so each
  /// frame. While a car that tows nothing reverses near one, its reverse eases towards a speed at which it couples.
  void NoteCouplingNear(float metres);
  /// m/s: how fast the car may back now; slower near a free coupling noted lately, and without a limit elsewhere.
  float ReverseSpeedAllowed() const;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void OnDestroyed() override;

 private:
  void StartWait();
  void StepSleep();
  void SetSleeping(bool sleeping);

  // car_engine.cpp
  engine::Routine Crank();
  void StepEngine();
  void ReadPedals();
  /// Holds the reverse back near a coupling that was noted lately (car_hitch.cpp).
  void EaseReverseNearCoupling();
  void StepRevolutions();
  void StepTurboAndBoost();
  /// Those of the wheels through the gear, or those that the slipping drive holds when the wheels are slower or turn
  /// the other way.
  float GearedRevolutions() const;
  float PoweredWheelRpm() const;
  float GearRatio() const;

  // car_steering.cpp
  void SteerWheelModels();
  void StepBrakes();
  void StepSteering();
  void HelpYaw();
  void TurnSteeringWheel();

  // car_reset.cpp
  /// Notes, now and then, where the car drives freely on its wheels.
  void StepTrail();
  /// Where a reset pressed again goes back to, if it does.
  std::optional<engine::Pose> StepBackAlongTrail();
  void StandTrailerBehind();

  // car_hitch.cpp
  bool IsHitchCollider(const engine::Collider& collider) const;
  /// The trailer of a coupling still in reach, or none.
  engine::Ref<TrailerController> CouplingStillInReach() const;
  /// Couples the trailer in reach when the driven car backs into it slowly.
  void StepSlowRollHitch();

  engine::RoutineHandle starting_;
  float rpm_ = 0.f;
  float targetRpm_ = 0.f;
  float load_ = 0.f;
  float cutOffTimer_ = 0.f;
  float turbo_ = 0.f;
  float boostLeft_ = 0.f;
  float tractionFactor_ = 1.f;
  float acceleration_ = 0.f;
  float brake_ = 0.f;
  bool engineOn_ = false;
  bool stalled_ = false;
  bool inCutOff_ = false;
  bool inBoost_ = false;

  int gear_ = 0;
  float changeGearTimer_ = 0.f;
  bool awd_ = false;
  bool lowGear_ = false;

  std::vector<engine::Ref<Wheel>> steeringWheels_;
  float largestSteerShare_ = 0.f;
  float modelSteerAngle_ = 0.f;
  float steerAngle_ = 0.f;
  float previousSteerAngle_ = 0.f;
  float steerWheelTilt_ = 0.f;
  bool absActive_ = false;

  /// Where the car drove freely, every kTrailInterval seconds, for the last kTrailLength of them; newest at `trailEnd_
  /// - 1`.
  static constexpr int kTrailLength = 30;
  std::array<engine::Pose, kTrailLength> trail_;
  int trailEnd_ = 0;
  int trailCount_ = 0;
  float trailTimer_ = 0.f;
  float lastResetAt_ = -1e9f;  ///< Seconds of the clock.
  engine::Vec3 lastResetSpot_;

  std::vector<engine::Ref<IVehicleSleepListener>> sleepListeners_;
  bool sleepTimerRunning_ = false;
  bool sleeping_ = false;
  bool initialized_ = false;

  /// Couplings of several trailers may stand in reach at once: leaving one keeps the others.
  static constexpr int kMostCouplingsInReach = 4;
  std::array<engine::Ref<engine::Collider>, kMostCouplingsInReach> couplingsInReach_;
  engine::Ref<TrailerController> nearestTrailer_;
  engine::Ref<TrailerController> connectedTrailer_;
  bool canConnectTrailer_ = false;
  bool justUnhitched_ = false;
  float couplingNear_ = 0.f;      ///< Metres to the nearest coupling noted lately.
  float couplingNoteAge_ = 1e9f;  ///< Seconds since a coupling was noted.
};

}  // namespace Qz
