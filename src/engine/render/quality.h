#pragma once

namespace engine {

/// What a quality level switches. The size of the picture is the game's own choice, by its camera's target.
struct QualitySettings {
  int shadowMapSize;     ///< Pixels; 0 is no shadows.
  float shadowDistance;  ///< Metres in front of the camera.
  int shadowTaps;        ///< 1, 2 or 4: more are softer.
  float detailRange;     ///< Scales the distances of detail levels and of scattered things.
  float coverDensity;    ///< The share of ground cover that is drawn.
  int localLights;       ///< Point and spot lights in one view.
};

/// The five quality levels, from 0, the fastest. A Runtime starts at 3.
class Quality {
 public:
  Quality() = delete;

  static constexpr int kLevelCount = 5;

  static int Level();
  /// Clamped.
  static void SetLevel(int level);
  static const QualitySettings& Settings();
};

}  // namespace engine
