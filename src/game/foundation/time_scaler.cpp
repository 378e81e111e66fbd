#include "game/foundation/time_scaler.h"

#include "engine/audio/audio.h"

using namespace engine;

namespace {

constexpr float kSlowScale = 0.05f;
constexpr float kCountedPerFrame = 0.04f;  // Seconds that the hold and the recovery count for each frame.
constexpr float kSlowVolume = 0.3f;
constexpr float kTimedRecoveryRate = 0.2f;
constexpr float kManualRecoveryRate = 0.5f;

}  // namespace

// The step is scaled from the one the game ran at before it slowed, and given back exactly: a fixed figure in its
// place would leave the physics stepping at another rate once the slow motion is over.
void KOV_TimeScaler::SetScale(float scale) {
  if (!_slowed) _unscaledStep = Time::PhysicsStep();
  Time::SetScale(scale);
  Time::SetPhysicsStep(scale * _unscaledStep);
}

void KOV_TimeScaler::SetTimeScaleWithSeconds(float seconds) { StartRoutine(HoldThenRecover(seconds)); }

void KOV_TimeScaler::ManualSetTimeScale() {
  SlowDown();
  Audio::SetMasterVolume(kSlowVolume);
}

void KOV_TimeScaler::ManualResetTimeScale() {
  if (!Owner().IsActive()) return Restore();
  StartRoutine(Recover(kManualRecoveryRate));
}

void KOV_TimeScaler::OnDisabled() {
  Instance = nullptr;
  StopRoutines();
  if (_slowed) Restore();
}

Routine KOV_TimeScaler::HoldThenRecover(float seconds) {
  SlowDown();
  for (int frame = 0; float(frame) * kCountedPerFrame < seconds; ++frame) co_await NextFrame();
  co_await Recover(kTimedRecoveryRate);
}

Routine KOV_TimeScaler::Recover(float rate) {
  while (Time::Scale() < 1.f) {
    SetScale(MoveTowards(Time::Scale(), 1.f, rate * kCountedPerFrame));
    _slowed = true;
    co_await NextFrame();
  }
  Restore();
}

void KOV_TimeScaler::SlowDown() {
  SetScale(kSlowScale);
  _slowed = true;
}

void KOV_TimeScaler::Restore() {
  SetScale(1.f);
  _slowed = false;
  Audio::SetMasterVolume(1.f);
}
