#pragma once

#include "engine/scene/component.h"

class KOV_WheelController;

namespace engine {
class Body;
}

/// Holds a car to the speed that the ground allows. Low gear raises that on sand and mud.
class VehicleForwardClamper : public engine::Component {
 public:
  engine::Ref<KOV_WheelController> _cggWheelController;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  engine::Ref<engine::Body> body_;
  float lowGearFactor_ = 1.f;
  bool inLowGear_ = false;
};
