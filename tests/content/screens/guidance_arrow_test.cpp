// The guidance arrow over the car reads as an arrow, and which way it points, from any side: a flat arrow, whose face
// the guide turns to the camera, so that no view sees only its end.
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

TEST_F(GuidanceArrow, IsFlatWithABroadBrightHeadOnANarrowShaftAndADarkTail) {
  Object& camera = NewObject("Camera");
  content::screens::AddGuidanceArrow(camera, Scenes::Active(), NewObject("Character"));
  RunFrames(1);
  const Ref<Object> pointer = FindNamed("Pointer", Include::kInactiveToo);
  ASSERT_TRUE(pointer);
  const Mesh& mesh = *pointer->Get<MeshRenderer>()->mesh;
  ASSERT_EQ(mesh.colours.size(), mesh.positions.size());
  Bounds box{mesh.positions[0], mesh.positions[0]};
  for (const Vec3& p : mesh.positions) box = {glm::min(box.min, p), glm::max(box.max, p)};
  float head = 0.f, tail = 1e9f, tipWidth = 0.f, widest = 0.f, widestAlong = 0.f;
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    const float along = InverseLerp(box.min.z, box.max.z, p.z);
    if (along > 0.6f) head = std::max(head, Brightness(mesh.colours[i]));
    if (along < 0.1f) tail = std::min(tail, Brightness(mesh.colours[i]));
    if (along > 0.95f) tipWidth = std::max(tipWidth, 2.f * glm::abs(p.x));
    if (glm::abs(p.x) > widest) widest = glm::abs(p.x), widestAlong = along;
  }
  const Vec3 size = box.max - box.min;
  // Its outline is an arrow's: longer than wide, pointed at the front, widest across its head in the front half, and
  // thin across its face.
  EXPECT_GT(size.z, 1.5f * size.x);
  EXPECT_LT(tipWidth, 0.1f * size.x);
  EXPECT_GT(widestAlong, 0.4f);
  EXPECT_LT(size.y, 0.25f * size.x);
  EXPECT_GT(size.x, 0.5f);
  EXPECT_GT(head, 1.5f * tail);
}

}  // namespace
