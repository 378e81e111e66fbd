// A tree's leaves lie inside the colliders that the cameras keep out of, however the tree was grown and turned, and
// nothing but those cameras meets them.
#include "content/maps/land/tree_colliders.h"

#include <fmt/format.h>

#include "content/catalogue.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"
#include "game/foundation/layers.h"
#include "support/engine_test.h"

using namespace engine;
using content::land::TreeColliders;
namespace mesh = content::mesh;
namespace props = content::props;

namespace {

constexpr float kFarthest = 4.f;      // Metres searched for the leaves' shape around a point.
constexpr float kPrecision = 0.005f;  // Metres.
constexpr float kMostPast = 0.03f;    // Metres that the drawn leaves may reach past their shape.

struct Tree {
  const char* name;
  TreeColliders::Model model;
};

constexpr Tree kTrees[] = {{"Spruce", props::Spruce},
                           {"Pine", props::Pine},
                           {"Oak", props::Oak},
                           {"Maple", props::Maple},
                           {"Birch", props::Birch}};

/// Metres from `point` to the nearest leaves' collider: 0 inside one.
float PastTheLeaves(Vec3 point) {
  const QueryFilter leaves{MaskOf(layer::kFoliage), Triggers::kIgnore};
  if (CheckSphere(point, kPrecision, leaves)) return 0.f;
  float inside = kPrecision, outside = kFarthest;
  if (!CheckSphere(point, outside, leaves)) return kFarthest;
  while (outside - inside > kPrecision) {
    const float middle = (inside + outside) * 0.5f;
    (CheckSphere(point, middle, leaves) ? outside : inside) = middle;
  }
  return outside;
}

class TreeCollidersTest : public EngineTest, public testing::WithParamInterface<Tree> {};

// Each drawn leaf's corner, of a tree grown small and squat and of one grown large, tall, leaning and turned.
TEST_P(TreeCollidersTest, TheDrawnLeavesLieInsideTheCrownsColliders) {
  const TreeColliders tree(GetParam().model, 0.3f);
  ASSERT_FALSE(tree.Crown().empty());
  struct Grown {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const Grown grown[] = {{{0, 0, 0}, Euler(0, 0, 0), {0.75f, 0.68f, 0.75f}},
                         {{40, 3, -20}, Euler(0, 137, 0) * Euler(3, 0, -2), {1.3f, 1.5f, 1.3f}}};
  Object& holder = NewObject("Trees");
  for (const Grown& g : grown) tree.AddTo(holder, holder, g.position, g.rotation, g.scale);
  RunFrames(1);

  for (const Grown& g : grown) {
    mesh::Builder drawn;
    GetParam().model(drawn, props::Range::kNear);
    float most = 0.f;
    Vec3 worst{};
    int corners = 0;
    for (const mesh::Path& part : drawn.Hulls()) {
      for (Vec3 corner : part) {
        const Vec3 point = g.position + g.rotation * (corner * g.scale);
        if (const float past = PastTheLeaves(point); past > most) most = past, worst = corner;
        ++corners;
      }
    }
    EXPECT_GT(corners, 30);
    EXPECT_LE(most, kMostPast) << fmt::format("{} at scale {}: a leaf at ({}, {}, {}) reaches {:.2f} m past",
                                              GetParam().name, g.scale.y, worst.x, worst.y, worst.z, most);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TreeCollidersTest, testing::ValuesIn(kTrees),
                         [](const testing::TestParamInfo<Tree>& info) { return std::string(info.param.name); });

class TreeLeavesTest : public EngineTest {};

TEST_F(TreeLeavesTest, NothingButTheCamerasMeetsThem) {
  content::RegisterAll();
  for (int other = 0; other < kLayerCount; ++other) {
    EXPECT_FALSE(Physics::LayersCollide(layer::kFoliage, other)) << "layer " << other;
  }
}

}  // namespace
