/*
 * Drives each car of the roster into a wall and checks that the hit deforms its meshes and breaks
 * glass, and that a repair puts both right. The vertex positions are copied before the crash, and
 * later shapes are measured against that copy. The second test alters one dented mesh's vertex
 * count before the repair, which must then leave that mesh alone and still restore the others.
 */
#include "content/vehicles/vehicle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/damage/glass.h"
#include "game/vehicles/facade/roster.h"
#include "proving_ground.h"

using namespace engine;

namespace {

constexpr float kWall = 40.f;  ///< Metres ahead: room for every car to reach a crashing speed.

/// The shape of every mesh of a car, by renderer.
using Shapes = std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>>;

class Crash : public ProvingGround, public testing::WithParamInterface<int> {
 protected:
  Crash() {
    Park(std::string(KOV_Vehicles::kRoster[GetParam()].key));
    Build("Wall", [](Object& wall) {
      wall.SetLayer(layer::kDefault).SetLocalPosition({0, 0, kWall});
      wall.Add<BoxCollider>(Vec3{12, 6, 1}, Vec3{0, 3, 0});
    });
    RunFrames(1);
  }

  // The positions are copied, not referred to, because dents change the mesh in place and a
  // reference would follow them.
  Shapes ShapeNow() const {
    Shapes shapes;
    for (const Ref<MeshRenderer>& renderer : car->Owner().GetAllBelow<MeshRenderer>())
      if (renderer->mesh) shapes.emplace_back(renderer, renderer->mesh->positions);
    return shapes;
  }
  /// How far the furthest vertex has moved from where it was.
  static float Moved(const Shapes& before) {
    float furthest = 0.f;
    for (const auto& [renderer, positions] : before) {
      // A renderer that is gone, or a mesh whose vertex count has changed, cannot be compared
      // index by index and is left out of the result.
      if (!renderer || renderer->mesh->positions.size() != positions.size()) continue;
      for (std::size_t i = 0; i < positions.size(); ++i)
        furthest = std::max(furthest, glm::distance(positions[i], renderer->mesh->positions[i]));
    }
    return furthest;
  }
  void HitTheWall() {
    Start();
    Pedals(1, 0);
    // Passing the halfway mark first is essential: a car at its start is also slower than 2 m/s
    // and would count as stopped at once. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return Position().z > kWall / 2; }, 10));
    ASSERT_TRUE(RunUntil([&] { return Speed() < 2.f; }, 3)) << "it should stop at the wall";
    Pedals(0, 0);
    RunSeconds(1);
  }
  int BrokenPanes() const {
    int broken = 0;
    for (const Ref<Qz::GlassDO>& glass : car->Owner().GetAllBelow<Qz::GlassDO>()) broken += glass->IsDead();
    return broken;
  }
};

TEST_P(Crash, AHitDentsTheBodyAndBreaksGlassAndARepairUndoesBoth) {
  const Shapes whole = ShapeNow();
  HitTheWall();
  EXPECT_GT(Moved(whole), 0.05f) << "no panel was dented";
  EXPECT_GT(BrokenPanes(), 0);

  car->RestoreVehicle();
  // The repair is given time to finish and the car to settle before shape and tilt are measured.
  RunSeconds(2);
  EXPECT_LT(Moved(whole), 1e-4f);
  EXPECT_EQ(BrokenPanes(), 0);
  EXPECT_LT(Tilt(), 3.f);
}

TEST_P(Crash, ARepairLeavesAPanelThatChangedItsShapeAndMendsTheRest) {
  Shapes whole = ShapeNow();
  HitTheWall();
  // Picks the mesh with the largest movement, so the one altered below is certain to have a dent
  // to mend.
  const auto dented = std::ranges::max_element(whole, {}, [](const auto& shape) { return Moved({shape}); });
  ASSERT_GT(Moved({*dented}), 0.05f);
  Mesh& changed = *dented->first->mesh;
  // Repeats the last vertex in each stream in use, so their lengths still agree. The indices are
  // untouched and no triangle uses the extra vertex.
  changed.positions.push_back(changed.positions.back());
  if (!changed.normals.empty()) changed.normals.push_back(changed.normals.back());
  if (!changed.uvs.empty()) changed.uvs.push_back(changed.uvs.back());
  if (!changed.colours.empty()) changed.colours.push_back(changed.colours.back());
  const std::vector<Vec3> kept = changed.positions;
  // `changed` refers to the mesh itself and not to this list entry, so it stays usable after the
  // erase.
  whole.erase(dented);

  car->RestoreVehicle();
  RunSeconds(2);
  EXPECT_LT(Moved(whole), 1e-4f);
  // `kept` was taken after the crash, so equality means the dents are still there as well as the
  // added vertex.
  EXPECT_EQ(changed.positions, kept);
  EXPECT_TRUE(WasLogged("Verticle sayisi Esit degil"));
}

INSTANTIATE_TEST_SUITE_P(Each, Crash, testing::Range(0, int(KOV_Vehicles::kRoster.size())),
                         [](const auto& info) { return std::string(KOV_Vehicles::kRoster[info.param].key); });

}  // namespace
