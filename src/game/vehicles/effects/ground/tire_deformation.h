#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/framework/sleep_listener.h"

namespace engine {
class MeshRenderer;
class WheelModel;
}  // namespace engine

/// Flattens tyres under their load and shears them in a slide. It sees to one tyre a frame.
class TireDeformation : public engine::Component, public IVehicleSleepListener {
 public:
  struct Tire {
    engine::Ref<engine::WheelModel> wheelCollider;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    float travel = 0.f;     ///< 0.5 hanging to 1.5 bottomed out; fades to 0 in the air.
    float sideSlide = 0.f;  ///< 1 at the best grip.
  };

  std::vector<Tire> tires;
  bool dead = false;  ///< It ignores the car's sleep.

  void SleepVehicle(bool sleep) override;

 private:
  void OnLateFrame() override;

  std::size_t next_ = 0;
};
