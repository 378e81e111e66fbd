#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

/// The settings and pause panel. The camera draws into a texture whose size follows the quality level, and an image
/// stretches that over the screen. Put it on an object that stays active: disabling it ends the pause.
class Settings : public engine::Component {
 public:
  static constexpr int kLevelCount = 5;

  struct MemoryToStartQualityLevel {
    int MemorySize;  ///< Megabytes, up to and including.
    int TargetQualityLevel;
  };

  /// What the orbit cameras multiply a drag by.
  static inline float dragDeltaFactor = 1.5f;

  std::vector<engine::Ref<engine::Object>> Qualitys;  ///< A marker for each level; the chosen one's is shown.
  engine::Ref<engine::RawImage> _renderTextureCanvas;
  engine::Ref<engine::Camera> _mainCamera;
  std::shared_ptr<engine::RenderTexture> _mainRT;  ///< When empty, the resource "Main Render Texture".
  /// By level: what a phone's screen size is divided by, and the samples a pixel.
  std::array<float, kLevelCount> _resolutionDivides{4.f, 3.f, 2.5f, 2.f, 2.f};
  std::array<int, kLevelCount> _antiAliasings{4, 4, 4, 4, 4};
  std::vector<MemoryToStartQualityLevel> startQualityLevels{{2000, 1}, {3000, 2}, {4000, 3}, {6000, 3}, {100000, 3}};
  int _startQualityLevel = 0;  ///< The device's own level; no scene starts above it.

  /// Chooses a level (hangisi: which), 0 to 4.
  void Quality(int Hangisi);
  /// The pause: time crawls at a tenth and sounds hold.
  void SetActivePanel(bool value);
  void SetResolution(float divide, int antiAliasing);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisabled() override { SetActivePanel(false); }

  int StoredLevel() const;
  void Apply(int level);
};
