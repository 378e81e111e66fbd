/*
 * Pins down the conventions of the maths helpers: the handedness and order of turns, angles read
 * back from 0 to 360, rounding, and sound results where a direction or axis is undefined.
 */
#include "engine/core/math.h"

#include "support/engine_test.h"

using namespace engine;

TEST(Math, TurnsAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
  // would end elsewhere.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.f, 1e-3f);
}

TEST(Math, AnglesReadBackInAFullTurn) {
  const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                         {{-10, -170, -1}, {350, 190, 359}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_TRUE(Near(ToEuler(Euler(given)), read, 0.05f));
}

TEST(Math, DegenerateDirectionsStillGiveRotations) {
  // Looking along the up vector leaves the roll open, a zero vector has no direction, and opposite
  // vectors have no single axis between them.
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  EXPECT_EQ(LookRotation({}), Quat{});
  EXPECT_TRUE(Near(RotationBetween(kUp, -kUp) * kUp, -kUp));
  EXPECT_TRUE(Near(RotationBetween({1, 2, 3}, kRight) * Normalized(Vec3{1, 2, 3}), kRight));
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, 2147483647}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
  // The starting speed alone would carry the value far past 1 within a few frames.
  float value = 0.f, velocity = 50.f;
  for (int i = 0; i < 120; ++i) {
    value = SmoothDamp(value, 1.f, velocity, 0.3f, 1.f / 60.f);
    ASSERT_LE(value, 1.f);
  }
  EXPECT_NEAR(value, 1.f, 1e-3f);
}
