// The hour of the day, and the sky that turns above it.
#pragma once

#include <memory>

#include "engine/core/curve.h"
#include "engine/render/environment.h"
#include "engine/scene/component.h"

/// A clock of 24 hours that grades the picture and turns the sun. Every physics step it writes the exposure and the
/// white balance of its hour into `desPostProfile` and pitches `m_sun`, then moves on by `timeChangeSpeed`. Disabled,
/// it gives the destination the source's grading back: the day look. (Ngt: night.)
class DayNghtCycle : public engine::Component {
 public:
  engine::Curve PostExposureCurve;  ///< Stops, by the hour (0 to 24).
  engine::Curve SunRotationCurve;   ///< Degrees of the sun above the horizon, about its x axis.
  engine::Curve TemparatureCurve;   ///< White balance, -100 cold to 100 warm.
  engine::Ref<engine::Object> m_sun;
  std::shared_ptr<const engine::GradingProfile> postProfile;  ///< The day look, restored when disabled.
  std::shared_ptr<engine::GradingProfile> desPostProfile;     ///< What the picture shows, written every step.
  engine::Grading colorGradingSettings;                       ///< The working copy.
  float CurrentTime = 12.f;                                   ///< Hours.
  /// Hours a physics step: at 0.02 s a step, a day lasts 16 minutes.
  float timeChangeSpeed = 0.0005f;

  /// One step of the clock: the look of the current hour, then the next hour.
  void Step();

 private:
  void OnStart() override;
  void OnPhysicsStep() override { Step(); }
  void OnDisabled() override;
};

/// Turns the sky about the vertical, slowly, touching it only on every `frameCount`-th frame.
class KOV_Skybox : public engine::Component {
 public:
  float Rotation = 0.f;                     ///< Degrees, 0 up to 360.
  float rotationSpeed = 1.f;                ///< Degrees a second of the acting frames.
  int frameCount = 8;                       ///< Acts on frames whose number it divides; 1 or less acts on every frame.
  engine::Ref<engine::Environment> skybox;  ///< The scene's first, when it starts, unless set.

  /// What one acting frame does.
  void Turn(float frameSeconds);

 private:
  void OnStart() override;
  void OnLateFrame() override;
};
