#pragma once

#include "engine/physics/body.h"
#include "game/vehicles/drivetrain/ground_type.h"
#include "game/vehicles/framework/car_controller.h"
#include "support/engine_test.h"
#include "support/scripted_driver.h"

/// The game's real vehicles on a wide, plain ground.
class ProvingGround : public EngineTest {
 protected:
  ProvingGround();

  /// Replaces the ground by one that rises along z.
  void Pave(Qz::GroundType type, float degrees = 0.f);
  /// Replaces the car by a new one at the origin, settled on its springs.
  void Park(const engine::Template& vehicle);
  void Park(const std::string& key);
  /// Seats the driver and starts the engine.
  void Start();
  void Pedals(float throttle, float brake);

  float Speed() const;  ///< Along the car's heading.
  float Tilt() const;   ///< Degrees off the ground's normal.
  engine::Vec3 Position() const { return car->Owner().Position(); }

  engine::Ref<engine::Object> ground;
  engine::Ref<Qz::CarController> car;
  engine::Ref<ScriptedDriver> driver;
};
