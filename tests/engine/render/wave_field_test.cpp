#include "engine/render/wave_field.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

using namespace engine;

namespace {

constexpr int kCells = 32;

struct Grid {
  float step, viscosity, speedShare;
};

// Steps, dampings and speeds as a map might set them.
constexpr Grid kGrids[] = {{0.02f, 1.f, 0.99f}, {0.02f, 3.f, 0.5f}, {0.01f, 4.f, 0.3f}, {0.04f, 0.5f, 0.9f}};

float Largest(const WaveField& field) {
  float largest = 0.f;
  for (int y = 0; y < field.Resolution(); ++y) {
    for (int x = 0; x < field.Resolution(); ++x) {
      const float height = std::abs(field.HeightAt({x, y}));
      largest = std::isfinite(height) ? std::max(largest, height) : INFINITY;
    }
  }
  return largest;
}

TEST(WaveFieldTest, WaterPushedUpEverywhereComesToRestLevel) {
  // Without attenuation a damped wave loses its motion but keeps its water: it settles, level, above where it was.
  for (const Grid& grid : kGrids) {
    const auto c = WaveField::Coefficients::For(kCells, grid.step, grid.viscosity, grid.speedShare);
    WaveField field(kCells);
    field.Mark({0.5f, 0.5f}, 1.f, 0.5f);
    for (int i = 0; i < 3000; ++i) field.Transmit(c, 1.f);
    const float settled = field.HeightAt({0, 0});
    field.Transmit(c, 1.f);
    EXPECT_NEAR(field.HeightAt({0, 0}), settled, 1e-4f) << grid.step << " " << grid.viscosity;
    EXPECT_NEAR(field.HeightAt({kCells / 2, 7}), settled, 1e-4f);
    EXPECT_GT(settled, 0.5f);
  }
}

TEST(WaveFieldTest, TheFastestStableSpeedIsTheLimitOfStability) {
  // The finest ripple the grid holds, cell against cell, is the first to run away when the wave is too fast.
  struct Case {
    float viscosity, speedShare;
    bool grows;
  };
  for (const Case& test : {Case{0.f, 0.95f, false}, Case{1.f, 0.99f, false}, Case{0.f, 1.05f, true},
                           Case{1.f, 1.05f, true}, Case{3.f, 1.1f, true}}) {
    const auto c = WaveField::Coefficients::For(kCells, 0.02f, test.viscosity, test.speedShare);
    WaveField field(kCells);
    for (int y = 0; y < kCells; ++y) {
      for (int x = 0; x < kCells; ++x)
        field.Mark((Vec2(x, y) + 0.5f) / float(kCells), 0.f, (x + y) % 2 ? 0.01f : -0.01f);
    }
    for (int i = 0; i < 60; ++i) field.Transmit(c, 1.f);
    EXPECT_EQ(Largest(field) > 1.f, test.grows) << test.viscosity << " " << test.speedShare << ": " << Largest(field);
  }
}

TEST(WaveFieldTest, ARippleSpreadsEvenlyAndDiesAway) {
  const auto c = WaveField::Coefficients::For(kCells, 0.02f, 1.f, 0.5f);
  WaveField field(kCells);
  field.Mark({0.5f, 0.5f}, 0.05f * 0.05f, 1.f);
  EXPECT_EQ(field.HeightAt({16, 16}), 1.f);
  EXPECT_EQ(field.HeightAt({16, 20}), 0.f);  // Outside the radius.
  for (int i = 0; i < 6; ++i) field.Transmit(c, 0.99f);
  EXPECT_NE(field.HeightAt({16, 21}), 0.f);
  // The same at the same distance each way from the ripple's centre, between cells 15 and 16.
  EXPECT_FLOAT_EQ(field.HeightAt({15, 21}), field.HeightAt({21, 15}));
  EXPECT_FLOAT_EQ(field.HeightAt({15, 21}), field.HeightAt({10, 16}));
  for (int i = 0; i < 1500; ++i) field.Transmit(c, 0.99f);
  EXPECT_LT(Largest(field), 1e-3f);
  EXPECT_EQ(field.Steps(), 1506);
}

// A pond that nobody drives through costs nothing a frame: once a ripple has died out the water is exactly level, its
// picture is left alone, and a new ripple wakes it.
TEST(WaveFieldTest, WaterAtRestStaysExactlyLevelUntilMarkedAgain) {
  const auto c = WaveField::Coefficients::For(kCells, 0.02f, 1.f, 0.5f);
  WaveField field(kCells);
  field.Mark({0.5f, 0.5f}, 0.05f * 0.05f, 1.f);
  for (int i = 0; i < 1500; ++i) field.Transmit(c, 0.99f);
  EXPECT_EQ(Largest(field), 0.f);
  field.Picture()->TakeEdits();
  field.Mark({2.f, 2.f}, 0.05f * 0.05f, 1.f);  // Beyond the grid, as a wheel beside the pond marks it.
  field.Mark({0.5f, 0.5f}, 0.05f * 0.05f, 0.f);
  for (int i = 0; i < 10; ++i) field.Transmit(c, 0.99f);
  EXPECT_EQ(Largest(field), 0.f);
  EXPECT_TRUE(field.Picture()->TakeEdits().IsEmpty());
  EXPECT_EQ(field.Steps(), 1510);

  field.Mark({0.5f, 0.5f}, 0.05f * 0.05f, 1.f);
  for (int i = 0; i < 6; ++i) field.Transmit(c, 0.99f);
  EXPECT_NE(field.HeightAt({16, 21}), 0.f);
  EXPECT_FALSE(field.Picture()->TakeEdits().IsEmpty());
}

TEST(WaveFieldTest, ThePictureShowsTheHeightsAndSlopes) {
  const auto c = WaveField::Coefficients::For(kCells, 0.02f, 1.f, 0.5f);
  WaveField field(kCells);
  field.Transmit(c, 1.f);
  EXPECT_EQ(field.Picture()->Pixels().At(3, 3).r, 128);  // Level.
  field.Mark({0.25f, 0.5f}, 0.1f * 0.1f, 1.f);
  field.Transmit(c, 1.f);
  const Bitmap& pixels = field.Picture()->Pixels();
  EXPECT_GT(pixels.At(8, 16).r, 200);
  // Rising towards the ripple on its left, falling past it on its right.
  EXPECT_GT(pixels.At(4, 16).g, 128);
  EXPECT_LT(pixels.At(12, 16).g, 128);
  field.Reset();
  EXPECT_EQ(field.Picture()->Pixels().At(8, 16).r, 128);
}

}  // namespace
