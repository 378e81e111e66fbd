/*
 * Checks the map camera that follows a target, icons clamped to the map's edge, the waypoint
 * toggle and dragging by finger or mouse. The fixture places a target, a camera and a plane, and
 * Follower wires them into a MiniMap, so the tests read the result from the camera's position or
 * from DragOffset. Components act only as frames run, so the tests step frames or seconds between
 * a change and its check. The drag test restarts the engine per device and builds its own scene.
 */
#include "game/world/minimap.h"

#include "engine/input/input_feed.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

Ref<Object> Placed(std::string name, Vec3 position) {
  Object& object = NewObject(std::move(name));
  object.SetPosition(position);
  return object;
}

/// A map camera over a plane at 10 m, following a target at (100, 0, 200).
class MiniMapTest : public EngineTest {
 protected:
  MiniMapTest() {
    target = Placed("Target", {100, 0, 200});
    // The camera and the plane bear the names that MiniMap searches for. The camera starts at a
    // height of 5, so a test can tell whether the map has moved it.
    camera = Placed(std::string(MiniMap::kCameraName), {0, 5, 0});
    plane = Placed(std::string(MiniMap::kPlaneName), {0, 10, 0});
  }
  MiniMap& Follower() {
    MiniMap& map = NewObject("MiniMap").Add<MiniMap>();
    // The component's start gets its frames first; the fields are set by hand afterwards, so that
    // its search cannot replace them.
    RunFrames(2);
    // The scene's start finds these by name once the player's car and character exist; this scene has neither.
    map.Target = target;
    map.miniMapCamera = camera;
    map.mapPlane = plane;
    return map;
  }

  Ref<Object> target, camera, plane;
};

// The drag offset is subtracted from the target's place, its y counting along z: (200, -100)
// pixels give (20, -10) m, so the camera goes from (100, 200) to (80, 210) in x and z.
TEST_F(MiniMapTest, TheCameraFollowsLessTheDragAndSpringsBackFiveSecondsAfterTheLastDrag) {
  MiniMap& map = Follower();
  RunFrames(1);
  EXPECT_TRUE(Near(camera->Position(), {100, 60, 200}));
  // 200 pixels to the right and 100 down, at a tenth of a metre a pixel.
  map.SetDragDelta(Vec2{200, -100} * PinchToZoom::kDragGain);
  RunFrames(1);
  EXPECT_TRUE(Near(camera->Position(), {80, 60, 210}));
  // Together with the frame before, this stays just under the five seconds; the next half second
  // crosses them and the camera must have begun to move back.
  RunSeconds(4.9f);
  EXPECT_TRUE(Near(camera->Position(), {80, 60, 210}));
  RunSeconds(0.5f);
  EXPECT_GT(camera->Position().x, 80.5f);
  RunSeconds(3.f);
  // Compared exactly, because the spring has to end at zero and not merely come close to it.
  EXPECT_EQ(map.DragOffset, Vec2{});
  EXPECT_TRUE(Near(camera->Position(), {100, 60, 200}));
}

TEST_F(MiniMapTest, WithoutThePlaneTheCameraStaysWhereItIs) {
  // The frame after Destroy lets the removal take effect before Follower hands out the reference.
  // The camera must then keep its starting place although a target is set.
  plane->Destroy();
  RunFrames(1);
  Follower();
  RunSeconds(0.5f);
  EXPECT_TRUE(Near(camera->Position(), {0, 5, 0}));
}

// The limit is the orthographic half-height times boundFactor: 50 * 0.9 = 45 m from the camera,
// which stands at the origin. Each axis is clamped separately, so (-70, 90) becomes (-45, 45) and
// does not keep its direction; the height of 3 stays. Only the child badge is moved, never the
// icon itself.
TEST_F(MiniMapTest, AnIconOutOfViewIsKeptAtTheEdgeOfTheMap) {
  Camera& view = camera->Add<Camera>();
  view.orthographic = true;
  view.orthographicSize = 50.f;
  Object& icons = NewObject("Icons");
  icons.Add<MiniMapManager>().MiniMapCamera = view;
  Object& icon = icons.AddChild("CarIcon");
  Object& badge = icon.AddChild("Badge");
  StayInside2& inside = icon.Add<StayInside2>();
  inside.MinimapCam = camera;
  inside._transform = badge;
  inside.boundFactor = 0.9f;
  const std::pair<Vec3, Vec3> cases[] = {{{10, 3, 10}, {10, 3, 10}},
                                         {{80, 3, 0}, {45, 3, 0}},
                                         {{-70, 3, 90}, {-45, 3, 45}},
                                         {{30, 3, -300}, {30, 3, -45}}};
  for (const auto& [place, shown] : cases) {
    // Switching off puts the badge back on its icon, so no case starts from the clamped place of
    // the one before.
    inside.SetEnabled(false);
    icon.SetPosition(place);
    inside.SetEnabled(true);
    // Clamping runs only once in several frames, so the wait has to cover a full interval.
    RunFrames(StayInside2::kFramesPerClamp + 1);
    EXPECT_TRUE(Near(badge.Position(), shown)) << place.x;
  }
  // Switched off, the badge goes back onto its icon.
  inside.SetEnabled(false);
  EXPECT_TRUE(Near(badge.Position(), {30, 3, -300}));
}

// SetIconLocation is called directly in place of a real press, and it toggles on whether the
// waypoint is active. Hiding is not immediate: the icon first swells past 1.1, is still active
// after 0.05 s, and is gone by 0.25 s.
TEST_F(MiniMapTest, ALongPressPlacesTheWaypointAndTheNextTakesItAway) {
  Camera& view = camera->Add<Camera>();
  // A pitch of 90 degrees turns the camera straight down onto the ground.
  camera->SetPose({100, 60, 200}, Euler(90, 0, 0));
  view.orthographic = true;
  view.orthographicSize = 50.f;
  view.target = std::make_shared<RenderTexture>(Int2{256});
  view.fillsScreen = false;
  Object& screen = NewObject("Screen");
  screen.Add<Canvas>(Canvas::Space::kScreen, 0);
  Object& image = AddWidget(screen, "MapImage", {}, {}, {400, 400}).Owner();
  Object& waypoint = *Placed("Waypoint", {0, 30, 0});
  waypoint.SetActive(false);
  PinchToZoomAndShrink& press = image.Add<PinchToZoomAndShrink>();
  press.icon = waypoint;
  press._camera = view;
  RunFrames(2);

  // Nothing to hit below: it shows where it was.
  press.SetIconLocation();
  EXPECT_TRUE(waypoint.IsActive());
  EXPECT_TRUE(Near(waypoint.Position(), {0, 30, 0}));
  press.SetIconLocation();
  RunSeconds(0.05f);
  EXPECT_TRUE(waypoint.IsActive());
  EXPECT_GT(waypoint.LocalScale().x, 1.1f);
  RunSeconds(0.2f);
  EXPECT_FALSE(waypoint.IsActive());
}

// A finger or the mouse that moves and lets go between two frames, as a quick flick in a window does, drags the map
// by that last move too; so does one that moves over several frames.
TEST_F(MiniMapTest, AFingerOrTheMouseDragsTheMapByEveryMoveUpToItsRelease) {
  for (const bool phone : {true, false}) {
    for (const int moves : {1, 4}) {
      Restart({.device = {.isPhone = phone}});
      // Belongs to the restarted scene and hides the fixture's member of the same name.
      Object& target = *Placed("Target", {100, 0, 200});
      Object& screen = NewObject("Screen");
      screen.Add<Canvas>(Canvas::Space::kScreen, 0);
      Object& image = AddWidget(screen, "MapImage", {}, {}, {400, 400}).Owner();
      image.Add<Image>();
      MiniMap& map = NewObject("MiniMap").Add<MiniMap>();
      map.Target = target;
      image.Add<PinchToZoom>()._miniMap = map;
      RunFrames(2);

      InputFeed& feed = InputFeed::Get();
      const Vec2 from{640, 360}, way{200, -100};
      const auto moveTo = [&](Vec2 point) { phone ? feed.MoveFinger(0, point) : feed.MoveMouse(point); };
      if (phone) {
        feed.PressFinger(0, from);
      } else {
        // The mouse goes to the start before its button is pressed, so that this jump does not
        // count as dragging.
        feed.MoveMouse(from);
        feed.SetKey(Key::kMouseLeft, true);
      }
      RunFrames(1);
      // With four moves this steps to (690, 335), (740, 310) and (790, 285), a frame apiece; with
      // one move it does not run at all.
      for (int move = 1; move < moves; ++move) {
        moveTo(from + way * (float(move) / float(moves)));
        RunFrames(1);
      }
      // No frame runs between the last move and the release, so both reach the map in the same
      // frame. The offset must still be the whole way times the gain, (20, -10), whatever the
      // number of moves.
      moveTo(from + way);
      phone ? feed.LiftFinger(0) : feed.SetKey(Key::kMouseLeft, false);
      RunFrames(2);
      EXPECT_TRUE(Near(Vec3(map.DragOffset, 0), Vec3(way * PinchToZoom::kDragGain, 0)))
          << (phone ? "finger, " : "mouse, ") << moves << " moves: " << map.DragOffset.x << ", " << map.DragOffset.y;
    }
  }
}

}  // namespace
