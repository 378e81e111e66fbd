#pragma once

#include "engine/scene/component.h"

/// The scene's slow motion. The physics step follows the time scale, so that motion stays smooth, and is the game's own
/// again once the scale is back at 1.
class KOV_TimeScaler : public engine::Component {
 public:
  static inline engine::Ref<KOV_TimeScaler> Instance;  ///< None in a scene without one, and once it is disabled.

  /// Slows down for 25 frames a second asked, then speeds up again gently.
  void SetTimeScaleWithSeconds(float seconds);
  /// Slows down and lowers the volume until the reset.
  void ManualSetTimeScale();
  void ManualResetTimeScale();

 private:
  void OnCreate() override { Instance = this; }
  void OnDisabled() override;

  engine::Routine HoldThenRecover(float seconds);
  engine::Routine Recover(float rate);
  void SlowDown();
  void Restore();
  void SetScale(float scale);

  bool _slowed = false;
  float _unscaledStep = 0.f;  ///< The physics step at a time scale of 1, taken as it begins to slow.
};
