/*
 * Gives the machine tests a common base: gravity is zeroed before each test, Common's bindings are
 * cleared after it, and two builders make a loose tagged box and put a trigger sphere on an
 * object.
 */
#pragma once

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/common.h"
#include "support/engine_test.h"

/// A world without gravity, in which things stay where a test puts them.
class MachineTest : public EngineTest {
 protected:
  MachineTest() { engine::Physics::SetGravity({}); }
  // Tests bind lambdas that capture their own locals by reference, so a binding left over would
  // point at a dead stack frame.
  ~MachineTest() override { Common::ClearAllBindings(); }

  /// A small loose box.
  static engine::Object& Thing(std::string_view tag, engine::Vec3 position,
                               const std::function<void(engine::Object&)>& more = {}) {
    return Build(std::string(tag), [&](engine::Object& thing) {
      thing.SetTag(tag).SetPosition(position);
      thing.Add<engine::Body>(10.f);
      thing.Add<engine::BoxCollider>(engine::Vec3{0.2f});
      if (more) more(thing);
    });
  }

  static engine::Object& AddTrigger(engine::Object& object, float radius = 1.f) {
    object.Add<engine::SphereCollider>(radius).SetTrigger(true);
    return object;
  }
};
