/*
 * Checks how water moves: wheels that stamp ripples into a wave field, a simulation that steps its
 * grid at intervals, and a sea whose swell and chop drift. The pond's tests share one manager and
 * field, and count steps or read cell heights after a known number of frames. Wheels are added
 * after the pond is built, and their order of adding is the order of their turns.
 */
#include "game/world/water_effects.h"

#include "engine/physics/collider.h"
#include "engine/render/water.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr int kCells = 64;

/// A pond 40 m by 20 m around (100, 10, 50), on level ground 0.2 m below its surface.
class WaterManagerTest : public EngineTest {
 protected:
  WaterManagerTest() {
    Object& ground = NewObject("Ground");
    ground.SetPosition({100, 9.8f, 50});
    // The box is 1 m high and its centre sits 0.5 m below the object, which puts its top at the
    // object's own height of 9.8.
    ground.Add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
    Build("Pond", [this](Object& root) {
      root.SetPosition({100, 10, 50});
      water = root.Add<Water>();
      water->size = {40, 20};
      manager = root.Add<WaterManager>();
      manager->WaterPlane = &root;
      manager->WaterPlaneWidth = 40.f;
      manager->WaterPlaneLength = 20.f;
      manager->WaveTextureResolution = kCells;
      manager->WaveRadius = 0.02f;
      manager->WaveSpeed = 0.5f;
    });
  }

  Object& Wheel(Vec3 at) {
    Object& wheel = NewObject("Wheel");
    wheel.SetPosition(at);
    manager->tekerler.emplace_back(&wheel);
    return wheel;
  }
  // Takes a place as a share of the pond and finds its cell: 0.75 of 64 is cell 48. A share must
  // stay below 1, as 1 would give cell 64, one past the last.
  float HeightAt(Vec2 share) const { return manager->Waves()->HeightAt(Int2(glm::floor(share * float(kCells)))); }

  Ref<Water> water;
  Ref<WaterManager> manager;
};

TEST_F(WaterManagerTest, TheSurfaceShowsTheFieldThatTheCoefficientsStep) {
  EXPECT_EQ(water->waves, manager->Waves());
  EXPECT_FLOAT_EQ(water->waveHeight, manager->WaveHeight);
  EXPECT_EQ(manager->Waves()->Resolution(), kCells);
  const auto& c = manager->TransmitParams();
  const auto expected = WaveField::Coefficients::For(kCells, Time::PhysicsStep(), 1.f, 0.5f);
  EXPECT_FLOAT_EQ(c.current, expected.current);
  EXPECT_FLOAT_EQ(c.neighbours, expected.neighbours);
  EXPECT_FLOAT_EQ(c.spacing, 1.f / kCells);
  EXPECT_TRUE(WasLogged("p1 "));
  EXPECT_TRUE(WasLogged("maxSpeed "));
}

TEST_F(WaterManagerTest, WithoutWheelsOrWithNoneOverTheWaterTheWaveStillRuns) {
  // Steps taken while the pond was set up are left out by counting from here; after that one frame
  // is one step.
  const int before = manager->Waves()->Steps();
  RunFrames(3);
  EXPECT_FALSE(manager->hasHit);
  EXPECT_EQ(manager->Waves()->Steps(), before + 3);

  Wheel({100, 30, 50});     // High above the water.
  Wheel({400, 10.2f, 50});  // Over bare ground: no ray reaches any.
  RunFrames(4);
  EXPECT_FALSE(manager->hasHit);
  EXPECT_EQ(manager->Waves()->Steps(), before + 7);
  EXPECT_EQ(HeightAt({0.5f, 0.5f}), 0.f);
}

TEST_F(WaterManagerTest, EachWheelInTurnStampsARippleWhereItTouches) {
  Wheel({100, 30, 50});
  Wheel({110, 10.2f, 45});  // A quarter of the way in from the east edge, a quarter from the south.
  RunFrames(1);
  EXPECT_EQ(manager->tekerIndex, 1);
  EXPECT_TRUE(manager->hasHit);
  // The pond runs from 80 to 120 in x and from 40 to 60 in z, so the wheel is at (110 - 80) / 40 =
  // 0.75 and (45 - 40) / 20 = 0.25. The mark carries the radius squared.
  EXPECT_TRUE(Near({manager->hitPos, 0}, {0.75f, 0.25f, 0}));
  EXPECT_TRUE(Near(Vec3(manager->WaveMarkParams()), {0.75f, 0.25f, 0.02f * 0.02f}));
  EXPECT_FLOAT_EQ(manager->WaveMarkParams().w, manager->WaveHeight);
  EXPECT_NE(HeightAt({0.75f, 0.25f}), 0.f);
  EXPECT_EQ(HeightAt({0.25f, 0.75f}), 0.f);

  RunFrames(1);
  EXPECT_EQ(manager->tekerIndex, 0);  // Round to the first, which touches nothing.
  EXPECT_FALSE(manager->hasHit);
}

class WaterSimulationTest : public EngineTest {};

TEST_F(WaterSimulationTest, ItStepsItsGridOnEveryThirdFrame) {
  auto field = std::make_shared<WaveField>(16);
  field->Mark({0.5f, 0.5f}, 1.f, 1.f);
  Ref<WaterSimulation> simulation;
  Build("Grid", [&](Object& root) {
    simulation = root.Add<WaterSimulation>();
    simulation->texture = field;
    simulation->coefficients = WaveField::Coefficients::For(16, 0.02f, 1.f, 0.5f);
  });
  RunFrames(1);
  EXPECT_EQ(field->HeightAt({3, 3}), 0.f);  // At rest once started.
  const int before = field->Steps();
  RunFrames(30);
  // Thirty frames hold ten turns of three frames, wherever the count starts, and each turn makes
  // five steps, 50 in all.
  EXPECT_EQ(field->Steps() - before, 10 * 5);
}

TEST_F(WaterSimulationTest, TheSeaDriftsByItsDirectionsEachFrame) {
  Ref<Water> sea;
  Ref<Denizz> drift;
  Build("Sea", [&](Object& root) {
    sea = root.Add<Water>();
    drift = root.Add<Denizz>();
    drift->rendererr = sea;
    drift->mainOffset = {0.002f, 0.f};
    drift->mainOffset1 = {0.f, -0.004f};
  });
  RunFrames(10);
  const Vec2 swell = sea->swellDrift, chop = sea->chopDrift;
  RunFrames(10);
  // The difference over ten frames leaves out where the drift began. A frame adds half the offset,
  // so the swell gains 10 * 0.001 = 0.01.
  EXPECT_NEAR(sea->swellDrift.x - swell.x, 10 * 0.002f * 0.5f, 1e-5f);
  EXPECT_NEAR(sea->chopDrift.y - chop.y, -10 * 0.004f * 0.5f, 1e-5f);
  EXPECT_EQ(sea->swellDrift, drift->currrentMainOffset);
}

}  // namespace
