/*
 * Applies the look of the current hour at each clock step, and turns the sky in a separate
 * component that shares no state with the clock. The clock edits a copy of the destination's
 * grading taken at the start, so settings other than exposure and temperature are written back as
 * they were.
 */
#include "game/world/day_night.h"

#include "engine/scene/search.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

constexpr float kDayHours = 24.f;
constexpr float kFullTurn = 360.f;

}  // namespace

void DayNghtCycle::OnStart() {
  if (desPostProfile) colorGradingSettings = desPostProfile->grading;
}

void DayNghtCycle::Step() {
  colorGradingSettings.exposure = PostExposureCurve.At(CurrentTime);
  colorGradingSettings.temperature = TemparatureCurve.At(CurrentTime);
  if (desPostProfile) desPostProfile->grading = colorGradingSettings;
  m_sun->SetLocalAngles({SunRotationCurve.At(CurrentTime), 0.f, 0.f});
  CurrentTime += timeChangeSpeed;
  if (CurrentTime > kDayHours) CurrentTime = 0.f;
}

void DayNghtCycle::OnDisabled() {
  if (postProfile && desPostProfile) desPostProfile->grading = postProfile->grading;
}

void KOV_Skybox::OnStart() {
  if (!skybox) skybox = FindFirst<Environment>();
}

void KOV_Skybox::OnLateFrame() {
  // Only the acting frame's own duration is passed on: at a `frameCount` of 8 and even frames, the
  // sky turns at an eighth of `rotationSpeed`.
  if (frameCount > 1 && Time::Frame() % frameCount != 0) return;
  Turn(Time::Delta());
}

void KOV_Skybox::Turn(float frameSeconds) {
  if (skybox) skybox->sky.rotation = Rotation;
  Rotation += frameSeconds * rotationSpeed;
  if (Rotation >= kFullTurn) Rotation = 0.f;
}
