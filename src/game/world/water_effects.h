// What moves on the water: ripples behind the player's wheels, a wave grid that runs by itself, and the sea's drift.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/wave_field.h"
#include "engine/scene/component.h"

namespace engine {
class Water;
}

namespace Qz {
class CarController;
}

/// Stamps a ripple into `WaterPlane`'s wave field wherever one of the player's wheels touches it, and steps the wave
/// every frame, touched or not. One wheel is probed a frame, in turn. (Tekerler: the wheels.)
class WaterManager : public engine::Component {
 public:
  static constexpr float kProbeLength = 0.5f;  ///< Metres below a wheel's hub.

  engine::Ref<engine::Object> WaterPlane;  ///< Holds the Water that shows the ripples.
  float WaterPlaneWidth = 1.f;             ///< Metres along its x.
  float WaterPlaneLength = 1.f;            ///< Metres along its z.
  float WaveRadius = 1.f;                  ///< Of a ripple, as a share of the plane's sides.
  float WaveSpeed = 1.f;                   ///< As a share of the fastest wave that the grid keeps stable.
  float WaveViscosity = 1.f;               ///< Damping.
  float WaveAtten = 0.99f;                 ///< Each step's heights are multiplied by this.
  float WaveHeight = 0.999f;               ///< Of a fresh ripple; the water shows its waves this tall too.
  int WaveTextureResolution = 512;         ///< Cells along each side of the grid.
  std::vector<engine::Ref<engine::Object>> tekerler;
  int tekerIndex = 0;   ///< The wheel probed last.
  engine::Vec2 hitPos;  ///< The last touch, as shares of the plane's sides from its corner.
  bool hasHit = false;  ///< A wheel touched the water this frame.

  /// The wheels of `car` from now on. Null (the player got out) keeps those of the car left behind.
  void SetWheelsOf(Qz::CarController* car);
  /// The probe, the ripple and the wave's step of one frame.
  void Ripple();

  const std::shared_ptr<engine::WaveField>& Waves() const { return waves_; }
  const engine::WaveField::Coefficients& TransmitParams() const { return transmit_; }
  engine::Vec4 WaveMarkParams() const { return m_waveMarkParams; }

 private:
  void OnCreate() override;
  void OnLateFrame() override { Ripple(); }
  void Probe();

  std::shared_ptr<engine::WaveField> waves_;
  engine::WaveField::Coefficients transmit_;
  engine::Vec4 m_waveMarkParams;  ///< Hit u, hit v, radius squared, height.
};

/// A wave grid that runs by itself: every third frame it takes `iterationPerFrame` steps.
class WaterSimulation : public engine::Component {
 public:
  std::shared_ptr<engine::WaveField> texture;  ///< Set at rest when the scene starts.
  engine::WaveField::Coefficients coefficients;
  float attenuation = 1.f;
  int iterationPerFrame = 5;

  /// Its grid has no zones that need clearing.
  void UpdateZones() {}

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// Lets the sea's two layers of waves drift: each frame, not each second, by `scrollSpeed` times their directions.
class Denizz : public engine::Component {
 public:
  engine::Ref<engine::Water> rendererr;  ///< The sea. (Deniz: sea.)
  float scrollSpeed = 0.5f;
  engine::Vec2 mainOffset;   ///< The swell's drift a frame, in turns of its pattern, before `scrollSpeed`.
  engine::Vec2 mainOffset1;  ///< The ripples' drift.
  engine::Vec2 currrentMainOffset;
  engine::Vec2 currrentMainOffset1;

 private:
  void OnFrame() override;
};
