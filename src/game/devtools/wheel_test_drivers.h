// Keyboard drivers for trying bare wheels, without a car model.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class WheelModel;
}

class GasControlExternalTest : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WheelModel>> wheels;
  float maxTorque = 2000.f;
  float speedDelta = 20.f;  ///< Newton metres a frame.

 private:
  void OnFrame() override;
};

class SteerControlExternalTest : public engine::Component {
 public:
  std::vector<engine::Ref<engine::WheelModel>> wheels;
  float maxSteerAngle = 30.f;
  float speedDelta = 20.f;  ///< Degrees a frame.
  float currentSteer = 0.f;

 private:
  void OnFrame() override;
};
