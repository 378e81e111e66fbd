/*
 * Gives physics tests a fixture with one-line helpers for static blocks, a floor, crates and
 * sloping ground, where a crate is a block with a body added to its object.
 */
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "test_vehicle.h"

class PhysicsTest : public EngineTest {
 protected:
  static engine::BoxCollider& AddBlock(engine::Vec3 centre, engine::Vec3 size, engine::Vec3 angles = {}) {
    engine::Object& object = engine::NewObject("Block");
    object.SetPose(centre, engine::Euler(angles));
    return object.Add<engine::BoxCollider>(size);
  }
  /// Its top is at height 0.
  static engine::BoxCollider& AddFloor() { return AddBlock({0, -0.5f, 0}, {1000, 1, 1000}); }
  static engine::Body& AddCrate(engine::Vec3 centre, float mass = 50.f, float size = 1.f) {
    return AddBlock(centre, engine::Vec3(size)).Owner().Add<engine::Body>(mass);
  }
  /// Terrain through the origin that rises along z.
  static void AddSlope(float degrees) {
    // 65 samples 2 m apart reach 64 m to each side of the origin, so longer drives leave the
    // slope.
    AddTerrain(65, 2.f, [&](float, float z) { return z * std::tan(degrees * engine::kDegToRad); });
  }
};
