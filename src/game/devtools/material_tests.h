// Trials of materials that change while the game runs: a scrolling warning stripe, and boards that dissolve while
// the mouse button is held. Nothing in the game places them.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Material;
class MeshRenderer;
class RenderTexture;
}  // namespace engine

/// Scrolls the texture of its renderer's material sideways, as a moving warning stripe. The renderer gets a copy of
/// the material, so that others sharing it stand still.
class Warning_MatOffset : public engine::Component {
 public:
  float speed = 0.1f;                     ///< Texture widths a second.
  static constexpr float kWrap = 1000.f;  ///< Past this the offset starts again from 0.

 private:
  void OnStart() override;
  void OnLateFrame() override;

  std::shared_ptr<engine::Material> material_;
};

/// The cut-off of a renderer's cut-out, lowered while the left mouse button (or a finger) is held. The two boards
/// share it.
class CutOffFade {
 public:
  static constexpr float kStart = 3.5f, kLowest = 0.1f, kHighest = 3.5f;
  static constexpr float kRate = 0.2f;  ///< A second.

  float value = kStart;

  /// Lowers the value while the button is held and gives it to the renderer; true while it is held.
  bool Step(engine::MeshRenderer* renderer);
};

/// Turns about its x axis and dissolves while the left mouse button is held; once dissolved below kRenderBelow its
/// camera draws into its texture.
class MeshBoard : public engine::Component {
 public:
  static inline engine::Ref<MeshBoard> Minstance;  ///< The last one created.
  static constexpr float kTurnRate = 20.f;         ///< Degrees a second.
  static constexpr float kRenderBelow = 2.5f;

  engine::Ref<engine::Camera> RenderCam;
  std::shared_ptr<engine::RenderTexture> texture;
  CutOffFade fade;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// The board's dissolve alone, without turning or drawing.
class RealMeshBoard : public engine::Component {
 public:
  CutOffFade fade;

 private:
  void OnFrame() override;
};
