// Materials that change while the game runs: the scrolling stripe and the boards that dissolve under the mouse.
#include "game/devtools/material_tests.h"

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "trial_shapes.h"

using namespace engine;

namespace {

using MaterialTrials = EngineTest;

// The scroll runs at about 0.1 a second, so two seconds give 0.2. The paint handed in must stay at
// zero, since other renderers may share it.
TEST_F(MaterialTrials, TheStripeScrollsItsOwnCopyOfTheMaterialAndStartsAgainPastTheWrap) {
  const auto paint = NewMaterial();
  Object& stripe = Build("Stripe", [&](Object& root) {
    root.Add<MeshRenderer>(Crate({1, 1, 1}), paint);
    root.Add<Warning_MatOffset>();
  });
  RunSeconds(2.f);
  const Material& scrolled = *stripe.Get<MeshRenderer>()->material;
  EXPECT_NEAR(scrolled.offset.x, 0.2f, 0.01f);
  EXPECT_EQ(scrolled.offset.y, 0.f);
  EXPECT_EQ(paint->offset.x, 0.f);

  // Set just short of the wrap: a tenth of a second adds about 0.01 and crosses it. The reference
  // taken above still sees this, because the renderer keeps the same copy.
  stripe.Get<MeshRenderer>()->material->offset.x = Warning_MatOffset::kWrap - 0.001f;
  RunSeconds(0.1f);
  EXPECT_LT(scrolled.offset.x, 0.02f);
}

TEST_F(MaterialTrials, TheBoardTurnsAndDissolvesWhileTheButtonIsHeldAndDrawsItsCameraOnceThin) {
  Camera& camera = NewObject("BoardCam").Add<Camera>();
  const auto texture = std::make_shared<RenderTexture>(Int2{64, 64});
  MeshBoard& board = *Build("Board", [&](Object& root) {
                        root.Add<MeshRenderer>(Crate({1, 1, 1}));
                        auto& made = root.Add<MeshBoard>();
                        made.RenderCam = camera;
                        made.texture = texture;
                      }).Get<MeshBoard>();
  // The board registers itself as the shared instance while it is being built, before any frame
  // has run.
  EXPECT_EQ(MeshBoard::Minstance, &board);
  RunFrames(2);
  EXPECT_FALSE(camera.IsEnabled());

  InputFeed::Get().SetKey(Key::kMouseLeft, true);
  // Four seconds at 20 degrees a second give the 80 around x. The board is not yet thin enough at
  // 2.7 for its camera to be switched on; that comes within the next second and a half.
  RunSeconds(4.f);
  EXPECT_NEAR(board.fade.value, 2.7f, 0.01f);
  EXPECT_NEAR(board.Owner().Get<MeshRenderer>()->properties.cutOff, 2.7f, 0.01f);
  EXPECT_NEAR(board.Owner().LocalAngles().x, 80.f, 0.5f);
  EXPECT_FALSE(camera.IsEnabled());
  RunSeconds(1.5f);
  EXPECT_TRUE(camera.IsEnabled());
  EXPECT_EQ(camera.target, texture);

  InputFeed::Get().SetKey(Key::kMouseLeft, false);
  // Read before another frame runs, so the exact comparison below catches even one step of fading
  // after the release.
  const float held = board.fade.value;
  RunSeconds(1.f);
  EXPECT_EQ(board.fade.value, held);
}

TEST_F(MaterialTrials, TheRealBoardOnlyDissolvesAndNeverBelowItsLeast) {
  RealMeshBoard& board = *Build("Board", [&](Object& root) {
                            root.Add<MeshRenderer>(Crate({1, 1, 1}));
                            root.Add<RealMeshBoard>();
                          }).Get<RealMeshBoard>();
  EXPECT_EQ(board.fade.value, 3.5f);
  InputFeed::Get().SetKey(Key::kMouseLeft, true);
  // Long enough to run from 3.5 down to the least value. The fade is held there exactly, which is
  // why the checks need no tolerance.
  RunSeconds(20.f);
  EXPECT_EQ(board.fade.value, CutOffFade::kLowest);
  EXPECT_EQ(board.Owner().Get<MeshRenderer>()->properties.cutOff, CutOffFade::kLowest);
  // Unlike the other board, this one must not have turned at all while the button was held.
  EXPECT_EQ(board.Owner().Rotation(), Quat{});
}

}  // namespace
