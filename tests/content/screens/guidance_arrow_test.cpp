// The guidance arrow over the car reads as a solid arrow, and which way it points, from any side.
#include "content/screens/phone/mission_screens.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using GuidanceArrow = EngineTest;

float Brightness(Colour colour) { return colour.r + colour.g + colour.b; }

TEST_F(GuidanceArrow, IsRoundAcrossItsLengthWithABrightHeadAndADarkTail) {
  Object& camera = NewObject("Camera");
  content::screens::AddGuidanceArrow(camera, Scenes::Active(), NewObject("Character"));
  RunFrames(1);
  const Ref<Object> pointer = FindNamed("Pointer", Include::kInactiveToo);
  ASSERT_TRUE(pointer);
  const Mesh& mesh = *pointer->Get<MeshRenderer>()->mesh;
  ASSERT_EQ(mesh.colours.size(), mesh.positions.size());
  Bounds box{mesh.positions[0], mesh.positions[0]};
  float head = 0.f, tail = 1e9f;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    box = {glm::min(box.min, p), glm::max(box.max, p)};
  }
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const float along = InverseLerp(box.min.z, box.max.z, mesh.positions[i].z);
    if (along > 0.6f) head = std::max(head, Brightness(mesh.colours[i]));
    if (along < 0.1f) tail = std::min(tail, Brightness(mesh.colours[i]));
  }
  const Vec3 size = box.max - box.min;
  // As thick seen from its face as from its edge, so that no view shows a plank, and a good deal longer than wide.
  EXPECT_NEAR(size.x, size.y, 0.01f);
  EXPECT_GT(size.y, 0.5f);
  EXPECT_GT(size.z, 2.f * size.x);
  EXPECT_GT(head, 1.5f * tail);
}

}  // namespace
