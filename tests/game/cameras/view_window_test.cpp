// A camera framed for the room that the menus leave.
#include "game/player/cameras/view_window.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using ViewWindowTest = EngineTest;

TEST_F(ViewWindowTest, TheFrameHoldsTheSubjectInTheWindowAndTheWholeScreenWithoutIt) {
  ThisDevice().screen = {1280, 720};  // A canvas unit is then a pixel.
  Object& screen = NewObject("Screen").Add<Canvas>().Owner();
  Widget& window = AddWidget(screen, "Window", Anchor::At(0, 0));
  Camera& camera = NewObject("Camera").Add<Camera>();
  ViewWindow& framing = *Build("Framing", [&](Object& root) {
                           auto& view = root.Add<ViewWindow>();
                           view.camera = camera;
                           view.windows = {window};
                         }).Get<ViewWindow>();
  struct Case {
    Rect window;   ///< In pixels.
    Rect subject;  ///< In shares of the view.
    Rect frame;    ///< In shares of the screen.
  };
  const Case cases[] = {
      {{{0, 0}, {1280, 720}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
      {{{0, 360}, {1280, 720}}, {{0, 0}, {1, 1}}, {{0, 0.5f}, {1, 1}}},
      // A window over the subject's own place leaves the view as it is; elsewhere the frame follows it.
      {{{320, 144}, {960, 576}}, {{0.25f, 0.2f}, {0.75f, 0.8f}}, {{0, 0}, {1, 1}}},
      {{{0, 432}, {1280, 648}}, {{0.25f, 0.2f}, {0.75f, 0.8f}}, {{-0.5f, 0.5f}, {1.5f, 1}}},
  };
  for (const Case& test : cases) {
    window.Place(Anchor::At(0, 0), test.window.min, test.window.Size());
    framing.subject = test.subject;
    RunFrames(1);
    EXPECT_TRUE(Near({camera.frame.min, 0}, {test.frame.min, 0}));
    EXPECT_TRUE(Near({camera.frame.max, 0}, {test.frame.max, 0}));
  }
  // The first window shown wins; with none, the whole screen.
  Widget& other = AddWidget(screen, "Other", Anchor::At(0, 0), {0, 0}, {1280, 360});
  framing.windows.push_back(other);
  framing.subject = {{0, 0}, {1, 1}};
  window.Owner().SetActive(false);
  RunFrames(1);
  EXPECT_EQ(camera.frame, (Rect{{0, 0}, {1, 0.5f}}));
  other.Owner().SetActive(false);
  RunFrames(1);
  EXPECT_EQ(camera.frame, (Rect{{0, 0}, {1, 1}}));
}

}  // namespace
