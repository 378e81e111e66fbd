// The ground probe under the mouse: a VHX ground surface names itself; a terrain's ground comes from its splat map.
#include "game/devtools/ground_probe.h"

#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/drivetrain/splat_map_reader.h"
#include "game/vehicles/effects/vhx/package_assets.h"
#include "support/engine_test.h"
#include "trial_shapes.h"

using namespace engine;

namespace {

// A floor seen from straight above, with a terrain on it and a probe that follows the mouse. The
// tests swap the surface on the floor's collider to choose which way the ground is found.
class GroundProbe : public EngineTest {
 protected:
  void SetUp() override {
    // The list's order is what the probe reports: gravel is 0 and tarmac is 1.
    Resources::Register<VHX_GroundMaterials>("VHX Assets/VHX_GroundMaterials", [=, this] {
      return VHX_GroundMaterials{{{gravel}, {tarmac}}};
    });
    floor = Floor(20.f);
    // Across the floor: red, green / blue, nothing; the first row is its -z half.
    Bitmap pixels({2, 2}, kClear);
    // The pixel at 1, 1 is left clear and stands for the fourth ground, 13.
    pixels.Set(0, 0, Colour{1, 0, 0, 1});
    pixels.Set(1, 0, Colour{0, 1, 0, 1});
    pixels.Set(0, 1, Colour{0, 0, 1, 1});
    auto& terrain = floor->Add<KOV_TerrainData>();
    terrain.physicsMaterial = soil;
    terrain.Splatmaps = {{std::make_shared<Texture>(pixels), {10, 11, 12, 13}}};
    manager = NewObject("Scene").Add<KOV_SceneManager>();
    manager->terrains = {terrain};
    Object& eye = NewObject("Eye");
    // Looking straight down from 10 up, nothing stands between the eye and the point that PointAt
    // aims for.
    eye.SetPose({0, 10, 0}, Euler({90, 0, 0}));
    camera = eye.Add<Camera>();
    probe = NewObject("Probe").Add<ExampleScript>();
    probe->cam = camera;
  }
  void PointAt(Vec3 ground) {
    InputFeed::Get().MoveMouse(Vec2(camera->WorldToScreen(ground)));
    RunFrames(2);
  }

  // All three hold the same default values, so only the identity of the object tells one from
  // another.
  const std::shared_ptr<Surface> gravel = std::make_shared<Surface>(), tarmac = std::make_shared<Surface>(),
                                 soil = std::make_shared<Surface>();
  Ref<Object> floor;
  Ref<KOV_SceneManager> manager;
  Ref<Camera> camera;
  Ref<ExampleScript> probe;
};

TEST_F(GroundProbe, AGroundSurfaceNamesItsOwnPlaceInTheListAndLeavesTheManagerBe) {
  // No ground in this scene has the number -5, so a write by the probe would show.
  manager->currentSplat = -5;
  floor->Get<Collider>()->SetSurface(tarmac);
  PointAt({3, 0, 3});
  EXPECT_EQ(probe->currentSplat, 1);
  EXPECT_EQ(manager->currentSplat, -5);
}

TEST_F(GroundProbe, OnTheTerrainTheSplatColourUnderTheMouseNamesTheGround) {
  floor->Get<Collider>()->SetSurface(soil);
  struct Case {
    Vec3 at;
    int ground;
  };
  // One point in each quarter of the floor. For example, 5, 0, -5 lies in the -z half on the +x
  // side, which is the green pixel and so ground 11.
  for (const Case& each : {Case{{-5, 0, -5}, 10}, Case{{5, 0, -5}, 11}, Case{{-5, 0, 5}, 12}, Case{{5, 0, 5}, 13}}) {
    PointAt(each.at);
    EXPECT_EQ(manager->currentSplat, each.ground) << each.at.x << " " << each.at.z;
    EXPECT_EQ(probe->currentSplat, each.ground);
  }
}

TEST_F(GroundProbe, AnUnlistedSurfaceOrAMissLeavesTheGroundAsItWas) {
  manager->currentSplat = 7;
  // The first point hits the floor, whose new surface is neither in the list nor the terrain's;
  // the second lies beyond the floor's edge.
  for (const Vec3& at : {Vec3{5, 0, 5}, Vec3{40, 0, 0}}) {
    floor->Get<Collider>()->SetSurface(std::make_shared<Surface>());
    PointAt(at);
    EXPECT_EQ(manager->currentSplat, 7);
    EXPECT_EQ(probe->currentSplat, 0);
  }
}

}  // namespace
