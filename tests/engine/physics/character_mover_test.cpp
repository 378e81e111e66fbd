/*
 * Walks a CharacterMover over slopes, kerbs and thin floors, and compares where its feet end up
 * with the geometry. The mover is moved by explicit calls, one a frame through Walk or directly
 * with Move, and has no speed that carries on between them. Each test adds its ground around a
 * walker that already stands at the origin.
 */
#include "engine/physics/character_mover.h"

#include "physics_test.h"

using namespace engine;

namespace {

class CharacterMoverTest : public PhysicsTest {
 protected:
  /// Pressed to the ground as the game does it.
  void Walk(Vec3 velocity, float seconds) {
    // Every frame also presses down at 2 m/s, so the mover stays on the ground where it falls away
    // and can slide where it is too steep.
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      RunFrames(1);
      mover.Move((velocity - 2.f * kUp) * Time::Delta());
    }
  }
  Vec3 Feet() const { return mover.Owner().Position(); }

  CharacterMover& mover = NewObject("Walker").Add<CharacterMover>();
};

TEST_F(CharacterMoverTest, StandsAndWalksOnAGentleSlope) {
  AddSlope(30);
  Walk({}, 2);
  EXPECT_TRUE(Near(Feet(), {}, 0.06f));
  EXPECT_TRUE(mover.IsGrounded());
  Walk({0, 0, 2}, 2);
  // Two metres a second for 2 s is 4 m along z, and the slope of 30° has risen 4 * tan 30°, about
  // 2.31, by then. The speed on the level is not lowered by the climb.
  EXPECT_TRUE(Near(Feet(), {0, 2.35f, 4}, 0.05f));
  EXPECT_NEAR(mover.Velocity().z, 2, 0.01f);
  mover.Move({0, 0.1f, 0});
  EXPECT_FALSE(mover.IsGrounded());
}

TEST_F(CharacterMoverTest, CannotClimbASteepSlope) {
  // Flat up to z = 2, then rising 1.5 for each metre, about 56°.
  AddTerrain(17, 2.f, [](float, float z) { return std::max(z - 2, 0.f) * 1.5f; });
  Walk({0, 0, 5}, 2);
  EXPECT_LT(Feet().y, 0.3f);
  // The slope is 3 high here, so the mover is dropped from half a metre above it and has to slide
  // all the way down.
  mover.Owner().SetPosition({0, 3.5f, 4});
  Walk({}, 3);
  EXPECT_LT(Feet().y, 0.3f);
}

TEST_F(CharacterMoverTest, StepsUpAKerbButNotALedgeAndSlidesAlongIt) {
  AddFloor();
  AddBlock({0, 0.1f, 6}, {40, 0.2f, 10});
  // The kerb starts at z = 1 and is 0.2 high; this ledge starts at z = 3 and stands 0.4 above the
  // kerb. The walk is stopped there by the mover's radius, while its sideways part goes on to x =
  // 3.
  AddBlock({0, 0.3f, 8}, {40, 0.6f, 10});
  Walk({1, 0, 2}, 3);
  EXPECT_TRUE(Near(Feet(), {3, 0.2f, 3 - mover.Radius()}, 0.02f));
  EXPECT_TRUE(Near(mover.Velocity(), {1, 0, 0}, 0.15f));
  EXPECT_TRUE(mover.IsGrounded());
}

TEST_F(CharacterMoverTest, NeitherFallsThroughAThinFloorNorPushesABody) {
  AddBlock({0, -20, 0}, {20, 0.02f, 20});
  const Body& crate = AddCrate({0, -19.49f, 2}, 1);
  // Each move is 150 times the thickness of the floor, and the seventh, from -18 to -21, would end
  // below it.
  for (int i = 0; i < 10; ++i) mover.Move({0, -3, 0});
  Walk({0, 0, 2}, 2);
  EXPECT_TRUE(Near(Feet(), {0, -19.99f, 1.5f - mover.Radius()}, 0.02f));
  EXPECT_NEAR(crate.Position().z, 2, 0.01f);
}

}  // namespace
