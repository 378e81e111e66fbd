/*
 * Steps wave grids and scrolls the sea's layers from the frame callbacks. WaterManager shares one
 * WaveField with its plane's Water; each late frame Probe leaves its result in hasHit and
 * m_waveMarkParams, and Ripple stamps that before it transmits. Until SetWheelsOf has supplied
 * wheels, no probe can hit.
 */
#include "game/world/water_effects.h"

#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/render/water.h"
#include "engine/scene/time.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"

using namespace engine;

namespace {

constexpr int kSimulationFrames = 3;  // The free-running grid steps on every third frame.

}  // namespace

void WaterManager::OnCreate() {
  waves_ = std::make_shared<WaveField>(WaveTextureResolution);
  transmit_ = WaveField::Coefficients::For(WaveTextureResolution, Time::PhysicsStep(), WaveViscosity, WaveSpeed);
  const float d = transmit_.spacing, u = WaveViscosity, speed = WaveSpeed * transmit_.maxSpeed;
  LogInfo("i {} j {} maxSpeed {}", std::sqrt(u * u + 32.f * speed * speed / (d * d)), 8.f * speed * speed / (d * d),
          transmit_.maxSpeed);
  LogInfo("p1 {} p2 {} p3 {}", transmit_.current, transmit_.previous, transmit_.neighbours);
  if (!WaterPlane) return;
  if (const Ref<Water> water = WaterPlane->Get<Water>()) {
    // Shared, not copied, so what Ripple stamps is what the water shows.
    water->waves = waves_;
    water->waveHeight = WaveHeight;
  }
}

void WaterManager::SetWheelsOf(Qz::CarController* car) {
  // Tested before the clear, so that a null car leaves the list untouched.
  if (!car) return;
  tekerler.clear();
  for (const Ref<Qz::Wheel>& wheel : car->DriveWheels()) {
    if (wheel) tekerler.emplace_back(&wheel->Owner());
  }
  tekerIndex = 0;
}

void WaterManager::Ripple() {
  Probe();
  if (hasHit) waves_->Mark(hitPos, m_waveMarkParams.z, m_waveMarkParams.w);
  waves_->Transmit(transmit_, WaveAtten);
}

void WaterManager::Probe() {
  // Cleared first, so that no early return below lets Ripple stamp an old hit again.
  hasHit = false;
  // Without wheels there is nothing to probe, and the wave runs on alone.
  if (tekerler.empty()) return;
  // Advances before it probes: with four wheels the first look after SetWheelsOf is at index 1,
  // then 2, 3 and 0.
  tekerIndex = (tekerIndex + 1) % int(tekerler.size());
  const Ref<Object>& wheel = tekerler[tekerIndex];
  if (!wheel) return;
  const std::optional<Hit> hit = Raycast({wheel->Position(), -kUp}, kProbeLength, {kAllLayers, Triggers::kIgnore});
  if (!hit) return;
  const Vec3 local = WaterPlane->PointToLocal(hit->point);
  // Local coordinates count from the plane's centre, hence the half: on a plane 10 m wide, a local
  // x of 2.5 gives 0.75.
  hitPos = {local.x / WaterPlaneWidth + 0.5f, local.z / WaterPlaneLength + 0.5f};
  m_waveMarkParams = {hitPos, WaveRadius * WaveRadius, WaveHeight};
  hasHit = true;
}

void WaterSimulation::OnStart() {
  if (texture) texture->Reset();
}

void WaterSimulation::OnFrame() {
  UpdateZones();
  if (Time::Frame() % kSimulationFrames != 0) return;
  for (int i = 0; i < iterationPerFrame; ++i) texture->Transmit(coefficients, attenuation);
}

void Denizz::OnFrame() {
  // With an offset of 0.01 and a scrollSpeed of 0.5, the drift grows by 0.005 a frame.
  currrentMainOffset += mainOffset * scrollSpeed;
  currrentMainOffset1 += mainOffset1 * scrollSpeed;
  rendererr->swellDrift = currrentMainOffset;
  rendererr->chopDrift = currrentMainOffset1;
}
