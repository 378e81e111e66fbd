// What a frame of Rarezaz asks of the engine while the player stands still in the home yard.
#include "content/catalogue.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazAtRest : public RarezazTest {
 protected:
  void SetUp() override { OpenRarezaz(2.f); }
};

// The coins and question marks turn, but their zones stand still: a zone that turned would be tested again against
// every trigger it meets, in every step.
TEST_F(RarezazAtRest, NoColliderThatNoBodyCarriesMoves) {
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    ASSERT_EQ(Physics::FreeCollidersMovedInLastStep(), 0) << "in frame " << frame;
  }
}

// The planks of the fences, the props that wait to be knocked over and the clumps of the fields stand side by side
// by the hundred, and loads stand in the music's zones. They see only what could set them off, so that they are not
// told in every step that they still touch each other.
TEST_F(RarezazAtRest, FewStandingTriggersAreToldTheyStillTouch) {
  RunFrames(3);
  // 37 pairs; 1720 when the planks, props and clumps met every trigger, and 173 while the music's zones still met
  // the loads and barrels standing in them.
  EXPECT_LT(Physics::StaysToldInLastStep(), 100);
}

}  // namespace
