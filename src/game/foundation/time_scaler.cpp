#include "game/foundation/time_scaler.h"

#include "engine/audio/audio.h"

using namespace engine;

namespace {

constexpr float kSlowScale = 0.05f;
constexpr float kUnscaledStep = 0.04f;  // Also what the hold and the recovery count for each frame.
constexpr float kSlowVolume = 0.3f;
constexpr float kTimedRecoveryRate = 0.2f;
constexpr float kManualRecoveryRate = 0.5f;

void SetScale(float scale) {
  Time::SetScale(scale);
  Time::SetPhysicsStep(scale * kUnscaledStep);
}

}  // namespace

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
  for (int frame = 0; float(frame) * kUnscaledStep < seconds; ++frame) co_await NextFrame();
  co_await Recover(kTimedRecoveryRate);
}

Routine KOV_TimeScaler::Recover(float rate) {
  while (Time::Scale() < 1.f) {
    _slowed = true;
    SetScale(MoveTowards(Time::Scale(), 1.f, rate * kUnscaledStep));
    co_await NextFrame();
  }
  Restore();
}

void KOV_TimeScaler::SlowDown() {
  _slowed = true;
  SetScale(kSlowScale);
}

void KOV_TimeScaler::Restore() {
  _slowed = false;
  SetScale(1.f);
  Audio::SetMasterVolume(1.f);
}
