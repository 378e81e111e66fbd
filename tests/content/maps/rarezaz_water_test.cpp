// Rarezaz's river reads as deep where it is too deep to drive, and as shallow at the ford.
#include "content/catalogue.h"
#include "content/maps/land/landscape.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/render/water.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazWater : public RarezazTest {
 protected:
  void SetUp() override { OpenRarezaz(); }
};

TEST_F(RarezazWater, TheChannelShowsItsDeepColourAndTheFordItsShallowOne) {
  // Shares of the way from the shallow colour to the deep one: the ford keeps to the pale end, and the river's channel,
  // where a car's engine drowns, is fully dark.
  constexpr float kFordAtMost = 0.3f, kChannelAtLeast = 1.f;
  const content::land::Landscape& land = content::rarezaz::Land();
  const Ref<Object> sea = FindNamed("Sea");
  ASSERT_TRUE(sea && sea->Get<Water>());
  const Water& water = *sea->Get<Water>();
  const auto share = [&](Vec2 place) { return (sea->Position().y - land.relief.HeightAt(place)) / water.deepAt; };
  const auto ford = std::ranges::find(land.plan.sites, "Ford", &content::land::Site::name);
  ASSERT_NE(ford, land.plan.sites.end());
  EXPECT_LE(share(ford->centre), kFordAtMost);
  // The river's middle beside the timber bridge, and up and down the river from the ford.
  for (const Vec2& channel : {Vec2{-188, 160}, Vec2{-188, 132}, Vec2{-165, 22}, Vec2{-162, -40}}) {
    EXPECT_GE(share(channel), kChannelAtLeast) << "at " << channel.x << " " << channel.y;
  }
}

}  // namespace
