/*
 * Builds the small scene that the on-foot tests stand on. The content is registered first, then
 * come the managers, the tagged main camera and the ground. As a base class it finishes before a
 * derived fixture's members are initialised, so those can create characters and cars straight
 * away.
 */
#pragma once

#include "content/catalogue.h"
#include "content/characters/walker.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/foundation/layers.h"
#include "game/foundation/scene_manager.h"
#include "game/player/on_foot/character.h"
#include "game/vehicles/framework/game_controller.h"
#include "support/engine_test.h"

/// A flat yard with a scene manager, a camera and a game controller that spawns nothing.
class YardTest : public EngineTest {
 protected:
  static constexpr float kWaterLevel = -20.f;

  explicit YardTest(bool online = false) {
    using namespace engine;
    content::RegisterAll();
    Build("Manager", [&](Object& root) {
      root.Add<KOV_SceneManager>().IsOnline = online;
      auto& game = root.Add<Qz::GameController>();
      game.manualSpawnCar = game.isGamingMap = true;
    });
    camera.SetTag(kMainCameraTag).Add<Camera>();
    // Two units high and centred at -1, so the top of the ground lies at height 0.
    NewObject("Ground").SetLayer(layer::kGround).Add<BoxCollider>(Vec3{200, 2, 200}, Vec3{0, -1, 0});
  }

  engine::Object& camera = engine::NewObject("Camera");
};
