/*
 * Draws small scenes through a real OpenGL ES context without a window and checks the pixels that
 * come out, along with the counts of calls, triangles, programs and copies. A test places objects,
 * calls Draw, which also captures the frame, and then asks for the colour at a world point, which
 * the camera maps to a place in the frame. Most materials are unlit so that the expected colour is
 * the one given. Several tests repeat a scene at different quality levels, because these take
 * different paths to the screen that must look the same.
 */
#include "engine/render/picture.h"

#include <GLES3/gl3.h>

#include "engine/platform/offscreen_context.h"
#include "engine/render/camera.h"
#include "engine/render/flat_batch.h"
#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "engine/render/scatter.h"
#include "engine/render/terrain.h"
#include "engine/render/water.h"
#include "shapes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

const Int2 kScreen{160, 120};

// Light leaves these materials alone, so what is drawn can be compared with the colour passed in.
std::shared_ptr<Material> Unlit(Colour colour, Blend blend = Blend::kOpaque) {
  return NewMaterial({.colour = colour, .blend = blend, .lit = false});
}

/// A camera at the origin that looks along z at a black background.
class PictureTest : public EngineTest {
 protected:
  // The screen's size is given to the device before the camera is made, so projection and the
  // context's surface agree. The flat background makes empty places exactly black.
  PictureTest() : EngineTest({.device = {.screen = kScreen}}) { camera_.background = Camera::Background::kColour; }

  static MeshRenderer& Place(Vec3 position, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = {}) {
    Object& object = NewObject("Thing");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
  }
  // Pitched by 90 degrees, the camera has x to the right and z up the screen.
  void LookDownFrom(Vec3 position) { camera_.Owner().SetPose(position, Euler(90, 0, 0)); }
  static void AddSun(Vec3 angles) { NewObject("Sun").Add<Light>(Light::Kind::kSun).Owner().SetAngles(angles); }

  // The frame is captured at once, so the helpers below read the last drawing even after objects
  // have moved. Asking for the error here pins a wrong GL call to the drawing that made it.
  void Draw() {
    picture_->Draw();
    frame_ = picture_->Capture();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }
  Vec3 AtPixel(int x, int y) const { return RgbOf(frame_.Get(x, y)); }
  // Uses the camera's present pose. After moving the camera, draw again before asking, or the
  // point is looked up in a frame seen from elsewhere.
  Vec3 At(Vec3 point) const { return RgbOf(frame_.Sample(camera_.WorldToViewport(point))); }
  testing::AssertionResult Shows(Vec3 point, Colour colour) const { return Near(At(point), RgbOf(colour), 0.03f); }

  // Comes before the picture, so it exists when the picture makes its GL objects and, as members
  // go in reverse order, still exists when they are released.
  OffscreenContext context_{kScreen};
  // Optional so that a test can throw the picture away and make a new one in the same context.
  std::optional<Picture> picture_{std::in_place};
  Camera& camera_ = NewObject("Camera").Add<Camera>();
  Bitmap frame_;
};

TEST_F(PictureTest, SortsByDepthBlendsAndHidesBacksAndOtherLayers) {
  const auto square = Square(1);
  // (-2, 1, 5) and (-4, 2, 10) lie on one line from the camera, so the near square covers the far
  // one. The near ones are placed first, hence the order of placing gives no help in either pair.
  Place({-2, 1, 5}, square, Unlit(kRed));
  Place({-4, 2, 10}, Square(3), Unlit(kGreen));
  // Half blue over red gives (0.5, 0, 0.5) just when the farther square is drawn first. The other
  // way round, the opaque red would cover the blue or be hidden behind it.
  Place({2, 1, 5}, square, Unlit(kBlue.WithAlpha(0.5f), Blend::kTransparent));
  Place({4, 2, 10}, Square(3), Unlit(kRed, Blend::kTransparent));
  Place({-2, -1, 5}, square, Unlit(kWhite)).Owner().SetAngles({0, 180, 0});
  // A negative scale reverses the winding on the screen, so the choice of which faces to leave out
  // has to be reversed for it.
  Place({0, -1, 5}, square, Unlit(kWhite)).Owner().SetLocalScale({-1, 1, 1});
  Place({2, -1, 5}, square, Unlit(kWhite)).Owner().SetLayer(3);
  camera_.layers = ~MaskOf(3);
  Draw();

  EXPECT_TRUE(Shows({-2, 1, 5}, kRed));
  EXPECT_TRUE(Shows({2, 1, 5}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({-2, -1, 5}, kBlack));
  EXPECT_TRUE(Shows({0, -1, 5}, kWhite)) << "a mirrored mesh keeps its front";
  EXPECT_TRUE(Shows({2, -1, 5}, kBlack));
}

TEST_F(PictureTest, ManyThingsTakeFewCallsAndKeepTheirOwnTints) {
  const auto material = Unlit(kWhite);
  const auto repeated = Square(0.2f);
  // These share mesh and material and can be drawn as instances. The thirty after them have meshes
  // and materials of their own, and fit into five calls only if small meshes are joined and their
  // colours travel with them.
  for (int i = 0; i < 300; ++i) Place({0, -2, 5}, repeated, material);
  for (int i = 0; i < 30; ++i) Place({0, 2, 5}, Square(0.2f), Unlit(kWhite.Shaded(float(i) / 30.f)));
  // Tints belong to the renderer. Sharing a mesh and a material with hundreds of white squares
  // must not make this one white or the others red.
  Place({-1, 0, 2}, repeated, material).properties.tint = kRed;
  Place({1, 0, 2}, Square(0.2f), material).properties.tint = kGreen;
  Place({0, 0, -5}, repeated, material);
  Draw();

  EXPECT_TRUE(Shows({-1, 0, 2}, kRed));
  EXPECT_TRUE(Shows({1, 0, 2}, kGreen));
  EXPECT_LE(picture_->LastFrame().drawCalls, 5);
  EXPECT_NEAR(picture_->LastFrame().triangles, 332 * 2 + 2, 1) << "all but the one behind the camera";
}

TEST_F(PictureTest, ShowsEditsAndSurvivesANewPicture) {
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < 200; ++i) mesh->Append(*Square(2));  // Too large to be merged.
  const auto material = Unlit(kWhite);
  // Without smoothing the four texels keep hard edges, so each quarter of the square has one plain
  // colour.
  material->texture = std::make_shared<Texture>(Bitmap({2, 2}, kRed), TextureOptions{.smooth = false});
  Place({0, 0, 5}, mesh, material);
  Draw();

  // The square now spans 1 to 3 across. Its middle is x = 2, so 1.5 shows a texel left red, while
  // (2.5, 0.5) lies in the upper right quarter, the one texel changed.
  material->texture->Update({1, 1}, Bitmap({1, 1}, kGreen));
  for (Vec3& position : mesh->positions) position.x += 2.f;
  mesh->MarkChanged();
  // The first round shows that edits reach what is already on the GPU. The second uses a new
  // picture, which has to upload everything again from the meshes and textures themselves.
  for (int round = 0; round < 2; ++round) {
    Draw();
    EXPECT_TRUE(Shows({0, 0, 5}, kBlack));
    EXPECT_TRUE(Shows({1.5f, 0.5f, 5}, kRed));
    EXPECT_TRUE(Shows({2.5f, 0.5f, 5}, kGreen));
    picture_.reset();
    picture_.emplace();
  }
}

TEST_F(PictureTest, TheSunCastsShadowsOnAVastFloorAndLampsLightIt) {
  // The sun shines down at 45 degrees towards +x, so something at a height of 3 throws its shadow
  // 3 further along. The square above (0, 0) darkens x from 2 to 4 and leaves -3 in the sun.
  AddSun({45, 90, 0});
  LookDownFrom({0, 10, 0});
  Place({}, Square(1000), NewMaterial({.colour = Rgb(0x808080)})).Owner().SetAngles({90, 0, 0});
  // Finely cut, it casts as the two triangles of its outline; what lies outside the sun's view casts nothing.
  auto tiled = std::make_shared<Mesh>();
  for (int i = 0; i < 16; ++i)
    tiled->Append(*Square(0.5f), Compose({float(i % 4) * 0.5f - 0.75f, float(i / 4) * 0.5f - 0.75f, 0}, {}));
  Place({0, 3, 0}, tiled).Owner().SetAngles({90, 0, 0});
  // Far outside the sun's view, this square would add its own triangles to the count below if it
  // were not culled.
  Place({400, 3, 0}, Square(2)).Owner().SetAngles({90, 0, 0});
  const Vec3 shaded{3, 0, 0}, open{-3, 0, 0};
  Draw();
  const float sunlit = At(open).g;
  // The floor's 0x80 is 128 of 255, about 0.5.
  EXPECT_NEAR(sunlit, 0.5f, 0.08f) << "a sunlit surface shows about its own colour";
  EXPECT_LT(At(shaded).g, sunlit * 0.8f);
  // The tiles alone have 32 triangles and 64 corners, so these totals need the mesh's reduced
  // shadow caster.
  EXPECT_EQ(picture_->LastFrame().shadowTriangles, 2 + 2);
  EXPECT_EQ(picture_->LastFrame().shadowVertices, 4 + 4);

  Light& lamp = NewObject("Lamp").Add<Light>(Light::Kind::kSpot);
  lamp.Owner().SetPose({0, 2, 4}, Euler(90, 0, 0));
  Draw();
  EXPECT_GT(At({0, 0, 4}).g, sunlit * 1.15f);
  EXPECT_NEAR(At(open).g, sunlit, 0.02f);

  // The lowest quality has no shadows, so the shaded place must become as bright as the open one,
  // not stay dark from a shadow map made earlier.
  Quality::SetLevel(0);
  Draw();
  EXPECT_NEAR(At(shaded).g, sunlit, 0.02f);
}

// A view without shadows, such as a map's camera over the land, draws with the programs that the views with shadows
// compiled, each of which a software driver keeps more than a mebibyte for, and nothing of the shadow map darkens it.
TEST_F(PictureTest, AViewWithoutShadowsIsSunlitAndNeedsNoProgramsOfItsOwn) {
  // The same sun and heights as in the test before: the shadow lies around x = 3, and -3 is open.
  AddSun({45, 90, 0});
  LookDownFrom({0, 10, 0});
  Place({}, Square(1000), NewMaterial({.colour = Rgb(0x808080)})).Owner().SetAngles({90, 0, 0});
  Place({0, 3, 0}, Square(2)).Owner().SetAngles({90, 0, 0});
  const Vec3 shaded{3, 0, 0}, open{-3, 0, 0};
  Draw();
  const float sunlit = At(open).g;
  ASSERT_LT(At(shaded).g, sunlit * 0.8f);
  // Compared after each change below. A variant compiled just for views without shadows would
  // raise it.
  const int programs = picture_->LastFrame().programs;
  EXPECT_GT(programs, 0);

  camera_.shadows = false;
  Draw();
  EXPECT_NEAR(At(shaded).g, sunlit, 0.02f);
  EXPECT_NEAR(At(open).g, sunlit, 0.02f);
  EXPECT_EQ(picture_->LastFrame().programs, programs);

  // Both kinds of view now share one picture. The map has none, yet the main camera must keep its
  // shadow, so the setting has to be applied for each view and not once for the frame.
  camera_.shadows = true;
  Camera& map = NewObject("Map").Add<Camera>();
  map.Owner().SetPose({0, 20, 0}, Euler(90, 0, 0));
  map.target = std::make_shared<RenderTexture>(Int2{64});
  map.fillsScreen = false;
  map.orthographic = true;
  map.orthographicSize = 10.f;
  map.shadows = false;
  Draw();
  EXPECT_LT(At(shaded).g, sunlit * 0.8f);
  EXPECT_EQ(picture_->LastFrame().programs, programs);
}

TEST_F(PictureTest, TheInterfaceShowsAReducedSceneABlitAndClippedQuads) {
  // The scene is drawn at 80 by 60 and reaches the screen through the interface's quad.
  camera_.target = std::make_shared<RenderTexture>(kScreen / 2, 4);
  Place({-2, 1, 5}, Square(1), Unlit(kRed));
  const auto blitted = std::make_shared<RenderTexture>(Int2{4});
  const auto white = std::make_shared<Texture>(Bitmap({1, 1}, kWhite));
  // Two blits into one target take effect in the order they were asked for, so blue remains. They
  // are asked for before three frames pass without a drawing and must still be there afterwards.
  Blit(white, blitted, kRed);
  Blit(white, blitted, kBlue);
  RunFrames(3);

  const Rect whole{{0, 0}, {1, 1}};
  FlatBatch screen, sign;
  // Use sets the texture, and with it the clip, for the quads that follow it.
  screen.Use(camera_.target.get());
  screen.AddQuad({{0, 0}, kScreen}, whole, kWhite);
  screen.Use(blitted.get());
  screen.AddQuad({{0, 0}, {10, 10}}, whole, kWhite);
  // The quad runs from 20 to 60 but is cut at 30, so pixel 29 is half green over black and pixel
  // 30 is untouched.
  screen.Use(nullptr, Rect{{20, 0}, {30, 10}});
  screen.AddQuad({{20, 0}, {60, 10}}, whole, kGreen.WithAlpha(0.5f));
  // This batch stands in the world at a depth of 10, spanning x from -5 to 2. The red square at 5
  // lies on the line to its left part and must hide it, so the batch is tested against the scene's
  // depth.
  sign.placement = {.localToWorld = Compose({-4, 2, 10}, {})};
  sign.AddQuad({{-1, -1}, {6, 1}}, whole, kGreen);
  // The queue takes pointers, so both batches have to live until the last drawing of the test.
  FlatBatch::Wanted().Bind([&](FlatQueue& queue) { queue.insert(queue.end(), {&screen, &sign}); });

  for (const int quality : {1, 4}) {
    Quality::SetLevel(quality);
    Draw();
    EXPECT_TRUE(Shows({-2, 1, 5}, kRed));
    EXPECT_TRUE(Shows({0, 2, 10}, kGreen));
    EXPECT_TRUE(Near(AtPixel(5, 5), {0, 0, 1}, 0.01f));
    EXPECT_TRUE(Near(AtPixel(29, 5), {0, 0.5f, 0}, 0.01f));
    EXPECT_TRUE(Near(AtPixel(30, 5), {}, 0.01f));
  }
}

TEST_F(PictureTest, ACameraPictureOverTheWholeScreenIsCopiedThereUnderTheInterface) {
  camera_.target = std::make_shared<RenderTexture>(kScreen, 4);
  Place({-2, 1, 5}, Square(1), Unlit(kRed));
  RunFrames(1);
  const Rect whole{{0, 0}, {1, 1}};
  FlatBatch screen;
  // Captured by reference, so changing it between draws changes the quad without binding again.
  Colour tint = kWhite;
  FlatBatch::Wanted().Bind([&](FlatQueue& queue) {
    // The same batch is filled again at each call, and without clearing it the quads would pile
    // up.
    screen.Clear();
    // A clipped quad before it leaves the scissor on, which must not cut the copy.
    screen.Use(nullptr, Rect{{20, 0}, {30, 10}});
    screen.AddQuad({{20, 0}, {60, 10}}, whole, kBlue);
    screen.Use(camera_.target.get());
    screen.AddQuad({{0, 0}, kScreen}, whole, tint);
    screen.Use(nullptr);
    screen.AddQuad({{0, 0}, {10, 10}}, whole, kGreen);
    queue.push_back(&screen);
  });

  for (const int quality : {1, 3}) {
    Quality::SetLevel(quality);
    int calls[2];
    for (const float shade : {1.f, 0.5f}) {
      tint = Colour{shade, shade, shade, 1.f};
      RunFrames(1);
      Draw();
      // Entry 0 is the untinted drawing and entry 1 the tinted one. At quality 1 the copy saves
      // the one call for the picture's quad. At quality 3 the smoothing pass itself lands on the
      // screen, which saves that quad and the blue one hidden beneath it, hence a difference of 2.
      calls[shade < 1.f] = picture_->LastFrame().drawCalls;
      EXPECT_TRUE(Near(At({-2, 1, 5}), {shade, 0, 0}, 0.03f)) << quality << " " << shade;
      EXPECT_TRUE(Near(AtPixel(5, 5), {0, 1, 0}, 0.01f));
      EXPECT_TRUE(Near(AtPixel(25, 5), {}, 0.01f));
      // A place far from the clipped quad: were the scissor still on during the copy, the picture
      // would reach no further than that small rectangle.
      EXPECT_TRUE(Near(AtPixel(150, 110), {}, 0.01f));
    }
    // The untinted one is copied, or smoothed straight onto the screen, which also leaves out the quad below it; the
    // tinted one is drawn.
    EXPECT_EQ(calls[1], calls[0] + (quality == 3 ? 2 : 1)) << quality;
  }
}

TEST_F(PictureTest, ABackdropIsFinishedOnTheScreenItselfUnlessItIsShownElsewhereToo) {
  camera_.target = std::make_shared<RenderTexture>(kScreen, 4);
  MeshRenderer& square = Place({}, Square(1), Unlit(kRed));
  const Rect whole{{0, 0}, {1, 1}};
  bool thumbnail = false;
  FlatBatch screen;
  FlatBatch::Wanted().Bind([&](FlatQueue& queue) {
    screen.Clear();
    screen.Use(camera_.target.get());
    screen.AddQuad({{0, 0}, kScreen}, whole, kWhite);
    screen.Use(nullptr);
    screen.AddQuad({{150, 0}, {160, 10}}, whole, kGreen);
    // Naming the texture again without adding a quad must not count as showing it a second time,
    // or the cases without the thumbnail would take the longer way.
    screen.Use(camera_.target.get());
    if (thumbnail) screen.AddQuad({{0, 0}, {20, 20}}, whole, kWhite);
    queue.push_back(&screen);
  });

  // Smoothed, which needs no copy, multisampled and plain; smoothed once more with a second view of the same picture.
  const struct {
    int quality;
    bool thumbnail;
    int copies;
  } kCases[] = {{3, false, 0}, {4, false, 1}, {1, false, 1}, {3, true, 1}, {2, false, 0}};
  // The square moves by 1.5 with each case, more than its width of 1. A picture left over from the
  // case before would show red where black is expected at x - 1.5.
  float x = -3.f;
  for (const auto& [quality, withThumbnail, copies] : kCases) {
    Quality::SetLevel(quality);
    thumbnail = withThumbnail;
    square.Owner().SetPosition({x, 1, 5});
    RunFrames(1);
    // Again within the frame, as for a screenshot after the swap: the picture is not left in its texture.
    for (int draw = 0; draw < 2; ++draw) {
      // The second drawing has to render the scene again, as finishing on the screen leaves
      // nothing in the target to reuse, and it must cost the same number of copies.
      Draw();
      const std::string context = fmt::format("quality {}, thumbnail {}, draw {}", quality, withThumbnail, draw);
      EXPECT_TRUE(Shows({x, 1, 5}, kRed)) << context;
      EXPECT_TRUE(Shows({x - 1.5f, 1, 5}, kBlack)) << context;
      EXPECT_TRUE(Near(AtPixel(155, 5), {0, 1, 0}, 0.01f)) << context;
      EXPECT_EQ(picture_->LastFrame().screenCopies, copies) << context;
    }
    x += 1.5f;
  }
}

TEST_F(PictureTest, DrawsALandscape) {
  AddSun({50, 0, 0});
  std::vector<float> heights;
  // Columns 0 to 9, up to x = 18, are land at a height of 1. From column 10, at x = 20, the ground
  // lies at -8, under the water.
  for (int i = 0; i < 17 * 17; ++i) heights.push_back(i % 17 < 10 ? 1.f : -8.f);
  Terrain& terrain = NewObject("Ground").Add<Terrain>();
  terrain.SetHeights(16, 2.f, heights);
  terrain.Paint(32, [](Vec2) { return GroundLook{.colour = Rgb(0x40A040)}; });
  // A track along x = 12 from z = 10 to 14. The check at z = 12 falls in it and must be darker
  // than the same grass at z = 18.
  terrain.Tracks().Stamp({12, 10}, {12, 14}, 1.f);
  Water& water = NewObject("Sea").Add<Water>();
  water.terrain = terrain;
  Scatter& scatter = NewObject("Scatter").Add<Scatter>();
  // The square is laid flat to face the camera above. White material times a red tint gives red,
  // so the tint of a scattered thing must reach the shader.
  scatter.Add(scatter.AddKind({.levels = {{Square(2)}}, .material = Unlit(kWhite), .sway = 0.1f}),
              {.position = {8, 2, 22}, .rotation = Euler(90, 0, 0), .tint = kRed});
  LookDownFrom({16, 20, 16});
  Draw();

  const Vec3 grass = At({12, 1, 18}), sea = At({26, 0, 16});
  EXPECT_GT(grass.g, grass.b + 0.2f);
  EXPECT_LT(At({12, 1, 12}).g, grass.g * 0.88f);
  EXPECT_GT(sea.b, sea.r + 0.2f);
  EXPECT_TRUE(Shows({8, 2, 22}, kRed));

  // The camera turns up by 60 degrees, so the frame's middle sees sky and no ground.
  camera_.background = Camera::Background::kSky;
  camera_.Owner().SetAngles({-60, 0, 0});
  Draw();
  EXPECT_GT(AtPixel(80, 60).b, 0.7f);
}

TEST_F(PictureTest, DrawsLinesParticlesAndMud) {
  LineRenderer& rope = NewObject("Rope").Add<LineRenderer>();
  // The rope is checked at x = 1, between two of its points, where just the drawn band can put
  // colour.
  rope.points = {{-2, 2, 5}, {0, 2, 5}, {2, 2, 5}};
  rope.width = 0.3f;
  rope.material = Unlit(kGreen);
  NewObject("Sparks")
      .Add<ParticleSystem>(ParticleSettings{.shape = ParticleSettings::Shape::kSpark, .speed = 0.f, .size = 1.f})
      .Emit(1, {.position = Vec3{-2, 0, 5}, .colour = kRed});
  // A plain square to compare with: the muddy one differs from it in nothing but place and mud, so
  // the drop in blue comes from the mud.
  Place({0, 0, 5}, Square(1));
  Place({2, 0, 5}, Square(1)).properties.mud = 1.f;
  Draw();

  EXPECT_TRUE(Shows({1, 2, 5}, kGreen));
  EXPECT_GT(At({-2, 0, 5}).r, 0.7f);
  EXPECT_LT(At({2, 0, 5}).b, At({0, 0, 5}).b * 0.6f);
}

}  // namespace

TEST_F(PictureTest, ARendererOwnCutOffLeavesOutWhatItsMaterialWouldKeep) {
  // The texture is plain white, so the alpha tested is the colour's 0.6. That passes the
  // material's own threshold, and cut-out surfaces are not blended, so full red is expected.
  const auto material = Unlit(kRed.WithAlpha(0.6f), Blend::kCutOut);
  material->texture = std::make_shared<Texture>(Bitmap({1, 1}, kWhite));
  Place({-1, 0, 5}, Square(1), material);
  // 0.6 is below this renderer's 0.7, so it vanishes although its neighbour has the same mesh
  // shape and the very same material. Drawing the two together has to keep their thresholds apart.
  Place({1, 0, 5}, Square(1), material).properties.cutOff = 0.7f;
  // The opposite direction: an alpha of 0.3 is kept once the threshold is lowered to 0.2 through
  // the property's name.
  MeshRenderer& lowered = Place({0, 1.5f, 5}, Square(1), Unlit(kRed.WithAlpha(0.3f), Blend::kCutOut));
  lowered.material->texture = material->texture;
  *lowered.properties.Float("_Cutoff") = 0.2f;
  Draw();

  EXPECT_TRUE(Shows({-1, 0, 5}, kRed));
  EXPECT_TRUE(Shows({1, 0, 5}, kBlack)) << "the other copy of the same material";
  EXPECT_TRUE(Shows({0, 1.5f, 5}, kRed));
  // A name that stands for no property gives null, so callers must check before they write through
  // the pointer.
  EXPECT_EQ(lowered.properties.Float("_Other"), nullptr);
}
