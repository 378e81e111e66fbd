// Rarezaz's trees, bushes, windfalls and boulders stand on the ground as it is drawn: none sunk into it, none hanging
// over it.
#include <fmt/format.h>

#include "content/catalogue.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/render/scatter.h"
#include "engine/render/terrain.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazScatter : public RarezazTest {
 protected:
  void SetUp() override { OpenRarezaz(); }
};

TEST_F(RarezazScatter, NothingStandsSunkOrFloats) {
  // Metres between the foot of a thing and the drawn ground under it, and a little way round it: a trunk or a stone
  // more than that below the ground shows as a crown or a stray shape lying flat on it, more than that above as
  // floating.
  constexpr float kMostOff = 0.35f, kRound = 0.6f;
  const Ref<Object> wilds = FindNamed("Wilds"), terrainObject = FindNamed("Terrain");
  ASSERT_TRUE(wilds && terrainObject);
  const Ref<Scatter> scatter = wilds->Get<Scatter>();
  const Ref<Terrain> terrain = terrainObject->Get<Terrain>();
  ASSERT_TRUE(scatter && terrain);
  int things = 0, wrong = 0;
  float worst = 0.f;
  std::string worstAt = "none";
  scatter->ForEachInstance([&](int kind, const ScatterInstance& instance) {
    ++things;
    const Vec2 place{instance.position.x, instance.position.z};
    float lowest = 1e9f, highest = -1e9f;
    for (const Vec2& round : {Vec2{0, 0}, Vec2{kRound, 0}, Vec2{-kRound, 0}, Vec2{0, kRound}, Vec2{0, -kRound}}) {
      const float ground = terrain->HeightAt(place + round);
      lowest = std::min(lowest, ground);
      highest = std::max(highest, ground);
    }
    // Sunk: the foot below all of the ground round it. Floating: above all of it.
    const float off = std::max(lowest - instance.position.y, instance.position.y - highest);
    const float gap = std::abs(instance.position.y - terrain->HeightAt(place));
    if (gap > worst) worst = gap, worstAt = fmt::format("kind {} at {:.1f} {:.1f}", kind, place.x, place.y);
    if (off > kMostOff && ++wrong <= 20) {
      ADD_FAILURE() << "kind " << kind << " at " << place.x << " " << place.y << " stands " << instance.position.y
                    << " over ground from " << lowest << " to " << highest;
    }
  });
  EXPECT_GT(things, 1000);
  EXPECT_EQ(wrong, 0);
  fmt::print("{} things scattered; the farthest foot from the ground under it is {:.3f} m off, {}\n", things, worst,
             worstAt);
}

}  // namespace
