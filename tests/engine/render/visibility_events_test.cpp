#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "shapes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

/// A square 10 m ahead of a screen camera at the origin, watched, with every event counted.
class VisibilityEventsTest : public EngineTest {
 protected:
  VisibilityEventsTest() {
    square.becameVisible.Bind([this] { ++shown; });
    square.becameInvisible.Bind([this] { ++hidden; });
    square.aboutToBeDrawn.Bind([this](const Camera& by) { drawnBy.push_back(&by); });
    square.Watch();
  }

  Camera& camera = NewObject("Camera").Add<Camera>();
  MeshRenderer& square = Placed(NewObject("Square"), {0, 0, 10});
  int shown = 0, hidden = 0;
  std::vector<const Camera*> drawnBy;

  static MeshRenderer& Placed(Object& object, Vec3 position) {
    object.SetPosition(position);
    return object.Add<MeshRenderer>(Square(1));
  }
};

TEST_F(VisibilityEventsTest, ComingOnAndOffScreenIsTold) {
  RunFrames(1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(square.IsOnScreen());

  const std::function<void()> hides[] = {
      [&] {
        camera.Owner().SetAngles({0, 180, 0});
      },  // out of the view
      [&] { square.forcedOff = true; },
      [&] { square.SetEnabled(false); },
      [&] { square.maxDistance = 9.f; },
      [&] { camera.cullDistances[0] = 9.f; },
      [&] { camera.layers = ~MaskOf(0); },
  };
  for (int i = 0; const auto& hide : hides) {
    SCOPED_TRACE(i++);
    hide();
    RunFrames(2);
    EXPECT_EQ(hidden, i);
    EXPECT_FALSE(square.IsOnScreen());
    camera.Owner().SetAngles({});
    square.forcedOff = false;
    square.SetEnabled(true);
    square.maxDistance = 1e9f;
    camera.cullDistances[0] = 0.f;
    camera.layers = kAllLayers;
    RunFrames(2);
    EXPECT_EQ(shown, i + 1) << "once, however many frames it stays in view";
  }
}

TEST_F(VisibilityEventsTest, ATextureCameraSeesItWithoutPuttingItOnScreen) {
  Camera& minimap = NewObject("Minimap").Add<Camera>();
  minimap.target = std::make_shared<RenderTexture>(Int2{64, 64});
  camera.Owner().SetAngles({0, 180, 0});
  RunFrames(3);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(drawnBy, std::vector<const Camera*>(3, &minimap)) << "but it hears that it will be drawn";

  drawnBy.clear();
  camera.Owner().SetAngles({});
  RunFrames(1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(drawnBy.size(), 2u) << "once for each camera";
}

TEST_F(VisibilityEventsTest, AsManyUnwatchesAsWatchesEndTheEvents) {
  square.Watch();
  RunFrames(1);
  square.Unwatch();
  camera.Owner().SetAngles({0, 180, 0});
  RunFrames(1);
  EXPECT_EQ(hidden, 1) << "one watcher is left";

  square.Unwatch();
  camera.Owner().SetAngles({});
  RunFrames(2);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(square.IsOnScreen());

  // A renderer destroyed while watched, and one that another handler destroys, end cleanly.
  MeshRenderer& other = Placed(NewObject("Other"), {0, 0, 5});
  other.Watch();
  other.becameVisible.Bind([&] { square.Owner().Destroy(); });
  square.Watch();
  RunFrames(3);
  EXPECT_TRUE(other.IsOnScreen());
}

}  // namespace
