/*
 * Gives tests a real roster car on flat ground. The constructor registers the resources and the
 * scene but loads nothing; Arrive loads the yard, and BuildYard then lays the floor and adds the
 * game controller. Car, Facade and Part look up the current player car at each call, so they need
 * an arrival first. A test that wants another groundType sets it before Arrive, since BuildYard
 * reads it while building.
 */
#pragma once

#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "game/foundation/layers.h"
#include "game/vehicles/drivetrain/ground_entity.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "support/engine_test.h"

/// An open map that is one level yard, where the selected car of the roster stands at the origin, facing +z.
class YardTest : public EngineTest {
 protected:
  YardTest() {
    content::vehicles::RegisterResources();
    engine::Scenes::Register("Yard", [this](engine::Scene& scene) { return BuildYard(scene); });
  }

  /// Leaves the yard, if there, and arrives anew.
  void Arrive(float seconds = 0.2f) {
    engine::Scenes::Load("Yard");
    RunFrames(3);
    RunSeconds(seconds);
  }
  static Qz::CarController& Car() { return *Qz::GameController::Instance->PlayerCar1; }
  static Qz::KOV_CarController& Facade() { return Part<Qz::KOV_CarController>(); }
  template <class T>
  static T& Part() {
    return *Car().Owner().GetBelow<T>(engine::Include::kInactiveToo);
  }

  Qz::GroundType groundType = Qz::GroundType::Asphalt;
  engine::Ref<Qz::ObjectGroundEntity> ground;

 private:
  engine::SceneBuild BuildYard(engine::Scene& scene) {
    // The box is 2 thick and centred at y = -1, so its top lies at y = 0.
    engine::Object& floor = scene.Add("Ground", {0, -1, 0}).SetLayer(layer::kGround);
    floor.Add<engine::BoxCollider>(engine::Vec3{400, 2, 400});
    ground = floor.Add<Qz::ObjectGroundEntity>();
    ground->GroundType = groundType;
    content::vehicles::AddGameController(scene, scene.Add("Start"));
    co_return;
  }
};
