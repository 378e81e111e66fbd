// Each stage of the fun maps starts on open ground: the car is put down behind the start gate on no prop, cabin or
// woodpile, with room behind it for the camera that follows it.
#include <fmt/format.h>

#include "content/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr int kStages = 5;
/// Around the car, half its length and a little more; and where the camera stands, this far behind it.
constexpr float kCarRoom = 3.5f, kCameraRoom = 2.5f, kCameraBehind = 7.f, kCameraUp = 3.f;

class FunMapStarts : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { content::RegisterAll(); }
};

/// What stands in that sphere: props, buildings, loads and tree crowns, by name.
std::vector<std::string> InTheWay(Vec3 centre, float radius) {
  const QueryFilter solid(MaskOf(layer::kDefault, layer::kCargo, layer::kFoliage), Triggers::kIgnore);
  std::vector<std::string> names;
  for (const Ref<Collider>& collider : OverlapSphere(centre, radius, solid)) names.push_back(collider->Owner().Path());
  return names;
}

TEST_P(FunMapStarts, EveryStageStartsClearOfTheScenery) {
  Scenes::Load(GetParam());
  RunFrames(2);
  ASSERT_EQ(Scenes::Active().Name(), GetParam());
  for (int stage = 0; stage < kStages; ++stage) {
    const Ref<Object> start = FindNamed(fmt::format("Stage{}Start", stage));
    ASSERT_TRUE(start) << stage;
    const Vec3 car = start->Position() + kUp;
    const Vec3 camera = car - start->Forward() * kCameraBehind + kUp * kCameraUp;
    EXPECT_EQ(InTheWay(car, kCarRoom), std::vector<std::string>{}) << "stage " << stage + 1 << ": at the car";
    EXPECT_EQ(InTheWay(camera, kCameraRoom), std::vector<std::string>{}) << "stage " << stage + 1 << ": behind it";
  }
}

INSTANTIATE_TEST_SUITE_P(EachMap, FunMapStarts,
                         testing::Values(scene_name::kFunCoast, scene_name::kFunWood, scene_name::kFunTrain));

}  // namespace
