// A car's engine, as its sound, exhaust and dashboard know it.
#include "engine/core/random.h"
#include "engine/physics/wheel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kPedalThreshold = 0.1f;
constexpr float kTurboPedalThreshold = 0.2f;
constexpr float kFreeRevLead = 1000.f;  ///< How far ahead of itself an engine without load aims.
constexpr float kFullLoadRpmGap = 300.f;

}  // namespace

void CarController::StartEngine() {
  if (!EngineIsStarting()) starting_ = StartRoutine(Crank());
}

// Revolutions climb with the square of the time cranked: half way through, a MinRPM of 800 shows
// 200. A stalled engine gains none and gives up past the half. One that fails to catch at the end
// has its revolutions cleared by the next StepEngine().
Routine CarController::Crank() {
  OnStartEngineAction.Raise(StartEngineDellay);
  rpm_ = 0.f;
  for (float cranked = 0.f; cranked < StartEngineDellay;) {
    co_await NextFrame();
    cranked += Time::Delta();
    const float share = InverseLerp(0.f, StartEngineDellay, cranked);
    if (!stalled_) {
      rpm_ = MinRPM() * share * share;
    } else if (share > 0.5f) {
      co_return;
    }
  }
  rpm_ = MinRPM();
  engineOn_ = !stalled_ && (!EngineDamageableObject || Dice().Chance(EngineHealth()));
}

void CarController::StopEngine() {
  // Cranking ends first, or the routine would switch the engine on again later.
  starting_.Stop();
  engineOn_ = false;
  rpm_ = 0.f;
  OnStopEngineAction.Raise();
}

void CarController::SetEngineStalled(bool stalled) {
  stalled_ = stalled;
  OnStopEngineAction.Raise();
}

void CarController::PlayBackfireWithProbability(float probability) {
  if (Dice().Chance(probability)) BackFireAction.Raise();
}

float CarController::EngineHealth() const {
  return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1.f;
}

// The curve is read in thousands of revolutions. A speed limit above zero fades the torque over
// its upper half: with a limit of 100, a speed of 75 leaves half and 100 leaves none.
float CarController::CurrentMotorTorque() const {
  const float limit = Engine.SpeedLimit;
  return Engine.MotorTorqueFromRpmCurve.At(rpm_ * 0.001f) * (1.f + turbo_ * Engine.TurboAdditionalTorque) *
         (inBoost_ ? 1.f + Engine.BoostAdditionalPower : 1.f) * tractionFactor_ *
         (limit > 0.f ? InverseLerp(limit, limit / 2, CurrentSpeed()) : 1.f);
}

void CarController::StepEngine() {
  if (!engineOn_) {
    // While it cranks, the revolutions belong to Crank() and are left alone.
    if (!EngineIsStarting()) rpm_ = turbo_ = brake_ = acceleration_ = load_ = 0.f;
    return;
  }
  ReadPedals();
  StepRevolutions();
  StepTurboAndBoost();
}

void CarController::ReadPedals() {
  const bool driven = CarControl && !BlockControl;
  acceleration_ = driven ? CarControl->Acceleration() : 0.f;
  brake_ = driven ? CarControl->BrakeReverse() : 0.f;
  // In an automatic's reverse the brake pedal drives the car, so from here on acceleration_ means
  // power in the gear engaged, and brake_ what slows it. The easing at the end needs them in that
  // sense.
  if (Gearbox.AutomaticGearBox && gear_ < 0) std::swap(acceleration_, brake_);

  tractionFactor_ = 1.f;
  if (Steer.TCS > 0.f && acceleration_ > kPedalThreshold && !Wheels.empty()) {
    float slip = 0.f;
    for (const Ref<Wheel>& wheel : Wheels) slip += wheel->ForwardSlipNormalized() / float(Wheels.size());
    // With TCS at 1 an average slip of 1 keeps all the torque, 1.25 half of it and 1.5 none.
    tractionFactor_ = Clamp01((Steer.TCS * 0.5f + slip - 2.f) * -2.f);
  }
  if (!stalled_) acceleration_ *= EngineHealth();
  EaseReverseNearCoupling();
}

void CarController::StepRevolutions() {
  const float step = Time::Delta();
  if (inCutOff_ && cutOffTimer_ > 0.f) {
    cutOffTimer_ -= step;
    rpm_ = Lerp(rpm_, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * step);
  } else if (inCutOff_) {
    rpm_ = Engine.TargetCutOffRPM;
    inCutOff_ = false;
  }

  load_ = 0.f;
  if (!inCutOff_) {
    // In neutral the aim runs ahead of the present revolutions, scaled by the pedal: half a pedal
    // settles at 1000, if MinRPM is no higher, since (1000 + 1000) * 0.5 gives 1000 again.
    float target = gear_ == 0 && !InHandBrake() ? (rpm_ + kFreeRevLead) * acceleration_ : GearedRevolutions();
    if (gear_ == kReverseGear && !Gearbox.HasRGear) target = 0.f;
    targetRpm_ = Clamp(target, MinRPM(), MaxRPM());

    const bool pulling = std::abs(acceleration_) > kPedalThreshold && targetRpm_ > rpm_;
    // Taken before rpm_ moves, which would narrow the gap: 150 short of the target at full pedal
    // is a load of 0.5.
    load_ = Clamp((targetRpm_ - rpm_) / kFullLoadRpmGap, -1.f, 1.f) * acceleration_;
    rpm_ = Lerp(rpm_, targetRpm_, (pulling ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow) * step);
  }

  // Only on reaching the limit: a limiter that pulls down slowly would otherwise rearm itself on every step.
  if (!inCutOff_ && rpm_ >= Engine.CutOffRPM) {
    PlayBackfireWithProbability();
    inCutOff_ = true;
    cutOffTimer_ = Engine.CutOffTime;
  }
}

void CarController::StepTurboAndBoost() {
  if (Engine.EnableTurbo) {
    const float revs = InverseLerp(0.f, Engine.CutOffRPM, rpm_);
    const float target = InChangeGear() || acceleration_ < kTurboPedalThreshold ? 0.f : revs;
    // Pressure builds at a rate that grows with the revolutions, so the turbo lags low down.
    const float rate = target > turbo_ ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed;
    turbo_ = Lerp(turbo_, target, rate * Time::Delta());
  }
  inBoost_ = Engine.EnableBoost && CarControl && CarControl->Boost() && boostLeft_ > 0.f && !BlockControl;
  if (inBoost_) boostLeft_ = std::max(0.f, boostLeft_ - Time::Delta());
}

float CarController::GearedRevolutions() const {
  const float wheelRpm = PoweredWheelRpm();
  // Wheels that turn against the gear, or a neutral gear, count as zero and leave the slip value
  // to hold the engine up.
  const float geared = wheelRpm * float(gear_) > 0.f ? std::abs(wheelRpm * GearRatio()) : 0.f;
  return std::max(geared, Engine.SlipRPM * acceleration_);
}

float CarController::PoweredWheelRpm() const {
  float sum = 0.f;
  int count = 0;
  for (const WheelEntry& entry : _wheels) {
    if (!entry.power) continue;
    sum += entry.wheel->Rpm();
    ++count;
  }
  return count > 0 ? sum / float(count) : MinRPM();
}

float CarController::GearRatio() const {
  if (gear_ == kReverseGear) return -Gearbox.ReversGearRatio * Gearbox.MainRatio;
  const bool engaged = gear_ > 0 && gear_ <= int(Gearbox.GearsRatio.size());
  return engaged ? Gearbox.GearsRatio[gear_ - 1] * Gearbox.MainRatio : 0.f;
}

}  // namespace Qz
