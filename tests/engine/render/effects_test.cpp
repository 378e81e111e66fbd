/*
 * Checks particles and trails over simulated time, paint stamped onto a car's body, rays against
 * drawn meshes, and the mesh operations behind them. The paint tests share one shape: two squares
 * back to back, unwrapped so that each has its own part of the texture, which shows whether paint
 * leaks to the side that faces away. Paint is read back through the mesh's own uvs, so unwrapping,
 * stamping and lookup are tested together. The body has to be unwrapped and given to a renderer
 * before anything is stamped on it.
 */
#include "engine/render/lines.h"
#include "engine/render/paintable_texture.h"
#include "engine/render/particles.h"
#include "engine/render/surface_ray.h"
#include "shapes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

using EffectsTest = EngineTest;

// The burst gives 5 and half a second at 20 a second gives 10 more. At 0.9 seconds emission is
// over but none has reached its life of 1, hence 15. The last are born at 0.5 and gone by 1.5,
// before the count at 1.6.
TEST_F(EffectsTest, ParticlesAreEmittedFallAndDie) {
  auto& system = NewObject("Spray").Add<ParticleSystem>(ParticleSettings{
      .rate = 20, .burst = 5, .duration = 0.5f, .maxParticles = 40, .life = 1.f, .speed = 0.f, .gravity = 1});
  EXPECT_EQ(system.ParticleCount(), 5);
  RunSeconds(0.9f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_NEAR(system.ParticleCount(), 15, 1);
  // With no starting speed the oldest have simply fallen for 0.9 seconds: half of 9.81 times 0.81
  // is about 4.
  EXPECT_NEAR(system.WorldBounds().min.y, -4.2f, 0.3f);
  RunSeconds(0.7f);
  EXPECT_EQ(system.ParticleCount(), 0);
  // A system that has stopped playing still emits when asked, but no further than its maximum of
  // 40.
  system.Emit(100);
  EXPECT_EQ(system.ParticleCount(), 40);
}

TEST_F(EffectsTest, ATrailFollowsItsObjectAndFades) {
  auto& trail = NewObject("Tyre").Add<TrailRenderer>();
  trail.life = 1.f;
  // The object ends at z = 12 after moving 0.1 a frame. At 60 frames a second, a life of one
  // second keeps the last 6 units, so the trail runs from 6 to 12.
  for (int frame = 0; frame <= 120; ++frame) {
    trail.Owner().SetPosition({0, 0, float(frame) * 0.1f});
    RunFrames(1);
  }
  EXPECT_NEAR(trail.WorldBounds().min.z, 6.f, 0.5f);
  EXPECT_NEAR(trail.WorldBounds().max.z, 12.f, 0.5f);
  // Nothing new is laid down, and what is left outlives its one second by no more than the wait of
  // 1.1.
  trail.emitting = false;
  RunSeconds(1.1f);
  EXPECT_TRUE(trail.IsEmpty());
}

TEST_F(EffectsTest, AStampPaintsTheFacingSideOnceUntilTheBaseIsApplied) {
  // A square's front looks towards -z. The first stays that way at z = -0.2, and the second is
  // turned about to face +z at 0.2.
  const auto body = std::make_shared<Mesh>();
  body->Append(*Square(2), Compose({0, 0, -0.2f}, {}));
  body->Append(*Square(2), Compose({0, 0, 0.2f}, Euler(0, 180, 0)));
  UnwrapForPaint(*body, body->LocalBounds());
  Object& car = NewObject("Car");
  car.SetPosition({10, 0, 0});
  car.Add<MeshRenderer>(body);
  auto& paint = car.Add<PaintableTexture>();
  paint.baseColour = kBlue;
  paint.resolution = 128;
  // The stamp's box reaches 0.5 in depth and so contains both squares. Only the way a surface
  // faces can keep the back one blue.
  paint.Stamp({.texture = std::make_shared<Texture>(Bitmap({2, 2}, kRed.WithAlpha(0.5f))),
               .pose = {{10, 0, 0}},
               .halfSize = Vec3{0.5f}});

  // Each square adds four corners, of which the first and the third are opposite. Blending their
  // uvs walks the diagonal: 0.5 is the middle, and 0.1 lies at -0.8, outside the stamp's half size
  // of 0.5.
  const auto paintAlongDiagonal = [&](int side, float t) {
    return RgbOf(paint.ColourAt(Lerp(body->uvs[4 * side], body->uvs[4 * side + 2], t)));
  };
  EXPECT_TRUE(Near(paintAlongDiagonal(0, 0.5f), {0.5f, 0, 0.5f}, 0.02f));
  EXPECT_TRUE(Near(paintAlongDiagonal(0, 0.1f), {0, 0, 1}));
  EXPECT_TRUE(Near(paintAlongDiagonal(1, 0.5f), {0, 0, 1}));
  // Applying the base covers the whole texture in its colour again, so the half red that made
  // purple over blue disappears.
  paint.ApplyBase();
  EXPECT_TRUE(Near(paintAlongDiagonal(0, 0.5f), {0, 0, 1}));
}

/// Two squares facing away from each other, painted blue, with a red stamp baked at the middle of the front one.
class LivePaintTest : public EngineTest {
 protected:
  // The car and its paint already exist as members by now, but the stamp has to wait until the
  // mesh, the colour and the resolution are set.
  void SetUp() override {
    EngineTest::SetUp();
    body->Append(*Square(2), Compose({0, 0, -0.2f}, {}));
    body->Append(*Square(2), Compose({0, 0, 0.2f}, Euler(0, 180, 0)));
    UnwrapForPaint(*body, body->LocalBounds());
    car.SetPosition({10, 0, 0});
    car.Add<MeshRenderer>(body);
    paint.baseColour = kBlue;
    paint.resolution = 64;
    paint.Stamp({.texture = Plain(kRed.WithAlpha(0.5f)), .pose = {{10, 0, 0}}, .halfSize = Vec3{0.2f}});
  }
  static std::shared_ptr<Texture> Plain(Colour colour) { return std::make_shared<Texture>(Bitmap({2, 2}, colour)); }
  /// The front's paint at a point of its diagonal, 0 at the bottom left.
  Vec3 Front(float t) const { return RgbOf(paint.ColourAt(Lerp(body->uvs[0], body->uvs[2], t))); }
  // The offset is in world units from the car's middle. At 0.6 with a half size of 0.3 the sticker
  // covers 0.3 to 0.9, or 0.65 to 0.95 of the diagonal, and so stays clear of the baked stamp
  // between 0.4 and 0.6.
  PaintStamp Sticker(Vec2 at) const {
    return {.texture = Plain(kGreen), .pose = {{10 + at.x, at.y, 0}}, .halfSize = Vec3{0.3f}};
  }

  std::shared_ptr<Mesh> body = std::make_shared<Mesh>();
  // Declared before the paint, whose initialiser adds to this object.
  Object& car = NewObject("Car");
  PaintableTexture& paint = car.Add<PaintableTexture>();
};

// Live stamps are a layer over the baked paint. Showing a new list replaces the old one, and what
// was covered has to come back from the baked layer, since reading it from the shown texture would
// keep the old sticker.
TEST_F(LivePaintTest, ALiveStampFollowsItsPoseOverTheBakedPaintAndLeavesNoTrace) {
  const Vec3 purple{0.5f, 0, 0.5f}, green{0, 1, 0}, blue{0, 0, 1};
  const std::vector<PaintStamp> upperRight{Sticker({0.6f, 0.6f})}, lowerLeft{Sticker({-0.6f, -0.6f})};
  paint.ShowLive(upperRight);
  EXPECT_TRUE(Near(Front(0.8f), green));
  EXPECT_TRUE(Near(Front(0.5f), purple, 0.02f));

  // The renderer's own properties override the material's texture, under the name a default
  // material uses. Its edits are taken once before the move, so that the region read afterwards
  // holds just what the move changed.
  Texture& shown = *car.Get<MeshRenderer>()->properties.textures.at(Material{}.textureName);
  (void)shown.TakeEdits();
  paint.ShowLive(lowerLeft);
  EXPECT_TRUE(Near(Front(0.2f), green));
  EXPECT_TRUE(Near(Front(0.8f), blue)) << "where it was, the baked paint again";
  EXPECT_TRUE(Near(Front(0.5f), purple, 0.02f));
  const Texture::Region edited = shown.TakeEdits();
  const Int2 size = edited.end - edited.begin;
  EXPECT_GT(size.x * size.y, 0);
  EXPECT_LT(size.x * size.y, 64 * 64 / 2) << "only what the two poses touched is sent again";

  // Baked and live paint are kept apart: this clears the baked stamp, while the live one is laid
  // over the new base again.
  paint.ApplyBase();
  EXPECT_TRUE(Near(Front(0.5f), blue)) << "the baked stamp is gone";
  EXPECT_TRUE(Near(Front(0.2f), green)) << "the live one stays";
  EXPECT_EQ(paint.LiveCount(), 1);
  paint.ShowLive({});
  EXPECT_TRUE(Near(Front(0.2f), blue));
  EXPECT_EQ(paint.LiveCount(), 0);
}

TEST_F(LivePaintTest, ARayMeetsTheNearestShownTriangleOfTheBody) {
  // Doubling the scale moves the front to z = -0.4, which is 4.6 from the ray's start. Paint is
  // stored by uv, so the stamp made before the scaling grows with the body and still lies under
  // the ray.
  car.SetLocalScale(Vec3{2});
  // Slightly off the middle, the ray misses both diagonals, so it meets the inside of one triangle
  // and not an edge shared by two.
  const Ray ray{{10.04f, 0.02f, -5}, kForward};
  const auto hit = paint.Raycast(ray, 100.f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.6f, 1e-3f);
  EXPECT_TRUE(Near(hit->point, {10.04f, 0.02f, -0.4f}));
  EXPECT_TRUE(Near(hit->normal, -kForward));
  EXPECT_EQ(hit->renderer, car.Get<MeshRenderer>());
  EXPECT_TRUE(Near(RgbOf(paint.ColourAt(hit->uv)), {0.5f, 0, 0.5f}, 0.02f)) << "its uv is where the paint is";

  EXPECT_FALSE(paint.Raycast(ray, 4.5f)) << "too short";
  EXPECT_FALSE(paint.Raycast({{10.04f, 0.02f, -5}, -kForward}, 100.f)) << "away from it";
  const auto back = paint.Raycast({{10.04f, 0.02f, 5}, -kForward}, 100.f);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->point.z, 0.4f, 1e-3f) << "the back from behind";

  // At z = -2 the cover is 3 from the ray's start and so nearer than the body, although it comes
  // second in the list.
  auto& cover = NewObject("Cover").Add<MeshRenderer>(Square(10));
  cover.Owner().SetPosition({10, 0, -2});
  const std::vector<Ref<MeshRenderer>> both{car.Get<MeshRenderer>(), cover};
  EXPECT_EQ(RaycastSurfaces(both, ray, 100.f)->renderer, &cover);
  cover.SetEnabled(false);
  EXPECT_EQ(RaycastSurfaces(both, ray, 100.f)->renderer, car.Get<MeshRenderer>()) << "a hidden one is passed over";
}

TEST(MeshTest, AppendingMirrorsFrontsAndFillsMissingColours) {
  Mesh mesh = *Square(2);
  EXPECT_TRUE(Near(mesh.LocalBounds().max, {1, 1, 0}));
  // The mesh is appended to itself, so Append must cope with a source that grows while it is read.
  // Mirroring along z turns the normals round but leaves the flat square's winding as it was, so
  // the triangles have to be reversed as well.
  mesh.Append(mesh, Compose({0, 0, 3}, {}, {1, 1, -1}), kRed);
  EXPECT_TRUE(Near(mesh.LocalBounds().max, {1, 1, 3}));
  // The square came without colours. Once the appended part has one, the first four corners must
  // be filled with white to keep one colour for each corner.
  EXPECT_EQ(mesh.colours.at(0), kWhite);
  EXPECT_EQ(mesh.colours.at(4), kRed);
  EXPECT_TRUE(Near(mesh.normals[4], kForward));
  // Worked out from the winding this time, the normal must agree with the mirrored one, which
  // proves that the triangles were turned.
  mesh.RecalculateNormals();
  EXPECT_TRUE(Near(mesh.normals[4], kForward));
}

TEST(MeshTest, AShadowCasterKeepsTheShapeWithFewerCornersAndFollowsEdits) {
  // Four walls of sixteen tiles make 128 triangles and 256 corners, a tube open at the top and
  // bottom. The limits below allow 16 of each.
  Mesh box;
  for (int side = 0; side < 4; ++side) {
    for (int i = 0; i < 16; ++i) {
      const Vec3 tile{float(i % 4) * 0.25f - 0.375f, float(i / 4) * 0.25f - 0.375f, -0.5f};
      box.Append(*Square(0.25f), Compose({}, Euler(0, 90.f * float(side), 0)) * Compose(tile, {}));
    }
  }
  const Mesh& caster = box.ShadowCaster();
  EXPECT_EQ(&box.ShadowCaster(), &caster) << "made once";
  EXPECT_LE(caster.TriangleCount(), 4 * 2 + 8) << "flat sides need no inner corners";
  EXPECT_LE(caster.VertexCount(), 8 + 8);
  EXPECT_TRUE(Near(caster.LocalBounds().min, box.LocalBounds().min));
  EXPECT_TRUE(Near(caster.LocalBounds().max, box.LocalBounds().max));
  // Taken as a number now, because the caster is made anew after the edit.
  const int coarse = caster.TriangleCount();

  // A bend in the wall is kept: it is more than a texel of shadow.
  for (Vec3& position : box.positions) {
    // Four tiles meet in the middle of the front wall, each with its own copy of that corner. All
    // four match and move together, so the wall bends without tearing.
    if (position.z < -0.49f && std::abs(position.x) < 0.01f && std::abs(position.y) < 0.01f) position.z -= 0.2f;
  }
  box.MarkChanged();
  EXPECT_NEAR(box.ShadowCaster().LocalBounds().min.z, -0.7f, 1e-4f);
  EXPECT_GT(box.ShadowCaster().TriangleCount(), coarse);
}

TEST(MeshTest, SimplifyingKeepsTheOutline) {
  Mesh wall;
  for (int i = 0; i < 64; ++i) wall.Append(*Square(1), Compose(Vec3(i % 8, i / 8, 0), {}));
  // A quarter of 128 triangles is 32. A flat outline cut into triangles without inner corners has
  // two more corners than triangles, whereas unshared ones would come to three for each triangle.
  const Mesh coarse = Simplified(wall, 0.25f);
  EXPECT_LE(coarse.TriangleCount(), 32);
  EXPECT_LE(coarse.VertexCount(), coarse.TriangleCount() + 2) << "flat neighbours share their corners";
  EXPECT_TRUE(Near(coarse.LocalBounds().Size(), {8, 8, 0}));
}

}  // namespace
