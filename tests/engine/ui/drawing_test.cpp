/*
 * Asks the interface for its batch of triangles and measures it: the area covered, the number of
 * draw calls, and the atlas behind them. Raising Wanted is what makes the canvas build its batch
 * and paint the pictures it still lacks, so a test decides with Draw when that happens. Sprites
 * carry a paint function, which lets a test count the calls.
 */
#include "engine/render/flat_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "interface_test.h"

using namespace engine;

namespace {

class DrawingTest : public InterfaceTest {
 protected:
  static const FlatBatch& Draw() {
    FlatQueue queue;
    FlatBatch::Wanted().Raise(queue);
    return *queue.at(0);
  }

  // Adds up half the cross product of two sides for each three indices. Triangles that overlap
  // count twice, so the sum equals the visible area just where they don't.
  static float CoveredArea(const FlatBatch& batch) {
    float area = 0;
    const auto corner = [&](size_t i) { return Vec3(batch.Vertices()[batch.Indices()[i]].position, 0); };
    for (size_t i = 0; i < batch.Indices().size(); i += 3) {
      area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    return area;
  }
};

TEST_F(DrawingTest, FillsAndMasksCutWhatIsDrawn) {
  Object& window = AddWidget(screen, "Window", Anchor::At(0, 0), {}, {100, 100}).Owner();
  Image& image = *Box(window, {50, 50}).Get<Image>();
  image.SetFill(0.75f);
  for (const auto from : {Image::FillFrom::kLeft, Image::FillFrom::kTop, Image::FillFrom::kClockwise}) {
    image.fillFrom = from;
    EXPECT_NEAR(CoveredArea(Draw()), 7500, 1);
  }
  window.Add<Mask>().cornerRadius = 50;
  // A radius of 50 turns the square of 100 into a circle, of which the clockwise fill leaves three
  // quarters, about 5890. The tolerance allows for an edge made of straight pieces.
  EXPECT_NEAR(CoveredArea(Draw()), 0.75f * kPi * 50 * 50, 20);
}

TEST_F(DrawingTest, TextsAndSpritesShareOneDrawCallAndArePaintedOnce) {
  int paints = 0;
  const auto paint = [&](Int2 pixels) {
    ++paints;
    return Bitmap(pixels, kWhite);
  };
  // More than the first atlas holds.
  for (int i = 0; i < 12; ++i) {
    Box(screen, {300, 300}, {300, 300}).Get<Image>()->sprite =
        std::make_shared<Sprite>(Sprite{Vec2{1}, paint, Insets{}, 300.f});
    AddWidget(screen, "Text", {}, {}, {200, 50}).Owner().Add<Text>().SetValue("Fuel");
  }
  RunFrames(2);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(Draw().Runs().size(), 1u);
  const int firstFrame = paints;
  // Each round adds one quad for the picture and four for the letters of "Fuel", with six indices
  // to a quad: 360 in all.
  EXPECT_EQ(Draw().Indices().size(), 12u * (1 + 4) * 6);
  // The second Draw above has to find every picture in the atlas.
  EXPECT_EQ(paints, firstFrame);
}

TEST_F(DrawingTest, SpritesThatAreGoneNeitherStayAliveNorCrowdTheAtlas) {
  // Each round is a scene of its own, with pictures of its own: four of these fill half of the first atlas.
  std::weak_ptr<const Sprite> first;
  for (int round = 0; round < 12; ++round) {
    Object& scene = AddWidget(screen, "Scene", {}, {}, {1280, 720}).Owner();
    for (int i = 0; i < 4; ++i) {
      auto sprite = std::make_shared<Sprite>(
          Vec2{1}, [](Int2 pixels) { return Bitmap(pixels, kWhite); }, Insets{}, 300.f);
      Box(scene, {150 + 300 * i, 300}, {300, 300}).Get<Image>()->sprite = sprite;
      if (round == 0 && i == 0) first = sprite;
    }
    RunFrames(1);
    const FlatBatch& batch = Draw();
    ASSERT_EQ(batch.Runs().size(), 1u);
    // Twelve rounds bring 48 pictures of 300 by 300, four times what 1024 by 1024 holds, so the
    // size stays the same just if the room of gone sprites is used again.
    EXPECT_EQ(batch.Runs()[0].texture->Size().x, 1024) << "round " << round;
    scene.Destroy();
    RunFrames(1);
  }
  // One more request after the last scene is gone lets the atlas drop what it still knows; Draw
  // would not do, as it expects a batch.
  FlatQueue queue;
  FlatBatch::Wanted().Raise(queue);
  EXPECT_TRUE(first.expired());
}

}  // namespace
