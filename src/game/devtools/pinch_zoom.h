// A trial of two-finger zoom: pinching widens or narrows a camera's view. Nothing in the game places it.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// With two fingers down, changes the camera's field of view by half the pixels the fingers came closer, and then
/// asks the game to quit, which ends the trial.
class ScrollAndPinch : public engine::Component {
 public:
  engine::Ref<engine::Camera> Camera;
  static constexpr float kDegreesPerPixel = 0.5f;
  static constexpr float kNarrowest = 0.1f, kWidest = 179.9f;  ///< Degrees.

 private:
  void OnFrame() override;
};
