// Customisation parts that a showcase or garage scene may bind: finishes from the colour table, sticker setters, the
// tyre morph, and a slider bounded by the car's upgrade level.
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/slider.h"
#include "game/bodywork/yard_test.h"
#include "game/customisation/changable_wheel.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/decal_setters.h"
#include "game/customisation/paint.h"
#include "game/vehicles/facade/colour_table.h"
#include "game/vehicles/facade/upgrade_slider.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using Showpieces = YardTest;

// Makes a new texture at each call, so that comparing pointers tells one sticker from another even
// though they look the same.
std::shared_ptr<Texture> Sticker() { return std::make_shared<Texture>(Bitmap({4, 4})); }

TEST_F(Showpieces, TheColourTableFinishTakesTheNearestEntry) {
  Arrive();
  PaintableBody& paint = Part<PaintableBody>();
  const KOV_CustomColor& table = *KOV_CustomColor::Instance();
  const int last = int(table.hexValues.size()) - 1;
  // With more than three entries, index 2 lies inside the table and is not itself a clamped
  // result.
  ASSERT_GT(last, 2);
  const KOV_Customisation::BodyColorData colours;
  // Pairs of a requested index and the entry expected: 2 stays 2, one past the end falls back to
  // the last, and -3 rises to 0.
  for (const auto& [index, entry] : {std::pair{2, 2}, {last + 1, last}, {-3, 0}}) {
    colours.ChangeBodyColor(paint, index);
    EXPECT_EQ(paint.baseColour, *table.At(entry)) << index;
  }
  const Colour before = paint.baseColour;
  // Without a body the call does nothing; in particular, colour 1 does not land on the body
  // painted before.
  colours.ChangeBodyColor(nullptr, 1);
  EXPECT_EQ(paint.baseColour, before);
}

TEST_F(Showpieces, AStickerSetterTouchesOnlyItsSidesTexture) {
  auto& renderer = NewObject("Door").Add<MeshRenderer>();
  const auto dirt = Sticker();
  renderer.properties.textures["Dirt"] = dirt;
  auto& setter = NewObject("Stickers").Add<DecalSetter>();
  setter.text2 = {Sticker(), Sticker(), Sticker()};
  setter.decals = {{.TextureName = "Left"}, {.TextureName = "Right"}};
  // The arguments are side, sticker and renderer. Side 1 is "Right" and takes text2[2]. The next
  // two calls are out of range, side 2 of two and sticker 3 of three, and change nothing, so
  // "Dirt" and "Right" are the two entries left.
  setter.ModifySticker(1, 2, renderer);
  setter.ModifySticker(2, 0, renderer);
  setter.ModifySticker(0, 3, renderer);
  EXPECT_EQ(renderer.properties.textures.at("Right"), setter.text2[2]);
  EXPECT_EQ(renderer.properties.textures.at("Dirt"), dirt);
  EXPECT_EQ(renderer.properties.textures.size(), 2u);
}

TEST_F(Showpieces, TheDecalAdjusterKeepsASetPerSideAndShowsNothingForMinusOne) {
  auto& renderer = NewObject("Door").Add<MeshRenderer>();
  renderer.properties.textures["Dirt"] = Sticker();
  auto& adjuster = NewObject("Stickers").Add<decal_ayarlama>();
  adjuster.text2 = {Sticker(), Sticker(), Sticker()};
  adjuster.decals = {{.TextureName = "Front", .offset = {0.2f, 0.1f}, .tiling = {2, 3}},
                     {.TextureName = "Back"},
                     {.TextureName = "Roof"}};
  // Unlike DecalSetter above, the adjuster puts its own set of properties on the renderer, so the
  // "Dirt" that was there is gone afterwards.
  adjuster.ModifySticker(0, 1, renderer);
  EXPECT_EQ(renderer.properties.textures.at("Front"), adjuster.text2[1]);
  EXPECT_FALSE(renderer.properties.textures.contains("Dirt"));

  adjuster.ModifySticker(1, 2, renderer);
  adjuster.ModifySticker(2, -1, renderer);
  EXPECT_FALSE(renderer.properties.textures.contains("Front"));
  EXPECT_EQ(renderer.properties.textures.at("Back"), adjuster.text2[2]);
  // Sticker -1 still binds a texture to the side instead of leaving the entry out. Its width of 32
  // sets it apart from the stickers, which are 4 wide.
  const std::shared_ptr<Texture> none = renderer.properties.textures.at("Roof");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Pixels().Width(), 32);
  EXPECT_NE(none, adjuster.text2[0]);

  // DecalKontrol writes the offset into this material, so it is set beforehand. Tiling and offset
  // come from the first entry of decals.
  adjuster.mat = std::make_shared<Material>();
  adjuster.DecalKontrol(0);
  EXPECT_EQ(adjuster.MateBlock._DecalTex, adjuster.text2[0]);
  EXPECT_EQ(adjuster.MateBlock._Rotation1, 1.5f);
  EXPECT_EQ(adjuster.MateBlock._Rotation3, adjuster.f2);
  EXPECT_EQ(adjuster.MateBlock._Tiling, Vec2(2, 3));
  EXPECT_EQ(adjuster.mat->offset, Vec2(0.2f, 0.1f));
}

TEST_F(Showpieces, TheShowTyreMorphsWithItsRimAndStretchesBySlider) {
  const auto tyre = std::make_shared<Mesh>();
  tyre->positions = {{0, 1, 0}, {0, 0, 2}};
  Ref<TekerVerticleSetter> morph;
  Build("Tyre", [&](Object& root) {
    morph = root.Add<TekerVerticleSetter>();
    morph->meshFilter = root.Add<MeshRenderer>(tyre);
    morph->smallVerticles = {{0, 1, 0}, {0, 0, 2}};
    morph->bigVerticles = {{0, 3, 0}, {0, 0, 4}};
    morph->Rim = root.AddChild("Rim");
    morph->minMax = {1, 2};
    morph->curve = Curve{{0, 1}, {4, 1}};
    // A quarter of the way from small to big: y goes from 1 to 1 + 0.25 * 2 = 1.5 and z from 2 to
    // 2.5. The rim grows within minMax to 1 + 0.25 * 1 = 1.25, across its axle but not along it.
    morph->delta = 0.25f;
  });
  RunFrames(1);
  // This reference serves to the end of the test, so the morph has to edit one mesh of its own in
  // place. The mesh it was given stays as it was, since other tyres may share it.
  const Mesh& shown = *morph->meshFilter->mesh;
  EXPECT_NE(&shown, tyre.get());
  EXPECT_TRUE(Near(shown.positions[0], {0, 1.5f, 0}));
  EXPECT_TRUE(Near(shown.positions[1], {0, 0, 2.5f}));
  EXPECT_TRUE(Near(morph->Rim->LocalScale(), {1, 1.25f, 1.25f}));
  EXPECT_TRUE(Near(tyre->positions[0], {0, 1, 0}));

  morph->SetVerticesBySlider(0.5f);
  // The nearer vertex drops to 0.5, while the farther one is back at its unmorphed 2 and stays
  // there at slider 0 as well.
  EXPECT_TRUE(Near(shown.positions[0], {0, 0.5f, 0}));
  EXPECT_TRUE(Near(shown.positions[1], {0, 0, 2}));
  morph->SetVerticesBySlider(0.f);
  EXPECT_TRUE(Near(shown.positions[1], {0, 0, 2}));
  EXPECT_EQ(TekerVerticleSetter::Normalize(15, 10, 20), 0.5f);
}

TEST_F(Showpieces, AnUpgradeSliderTakesTheBoundsOfItsLevelAndKeepsItsFirstConfiguration) {
  Arrive();
  const SliderCustom& rim = *Facade().GetSliderConfig("RimRadius");
  // Levels index the bounds from 0, and levels 1 and 2 are read below, so three entries are
  // needed.
  ASSERT_GE(rim.minVals.size(), 3u);
  Ref<KOV_CustomSlider> upgrade;
  Build("RimSlider", [&](Object& root) {
    upgrade = root.Add<KOV_CustomSlider>();
    upgrade->slider = AddPart<Slider>(root);
    upgrade->UpgreadeSliderName = "RimRadius";
    upgrade->Level = 1;
  });
  RunFrames(2);
  EXPECT_EQ(upgrade->slider->Min(), rim.minVals[1]);
  EXPECT_EQ(upgrade->slider->Max(), rim.maxVals[1]);

  // The name rim is a reference, so the original numbers are copied before the loop overwrites the
  // facade's minima with -50.
  const SliderCustom first = rim;
  for (SliderCustom& config : Facade().SliderConfig) {
    if (config._name == "RimRadius") config.minVals.assign(config.minVals.size(), -50.f);
  }
  upgrade->UpgreadeSlider(2);
  RunFrames(1);
  // The level 2 minimum still comes from the configuration taken at the start; reading the facade
  // again would give -50.
  EXPECT_EQ(upgrade->slider->Min(), first.minVals[2]);
  EXPECT_EQ(upgrade->slider->Max(), first.maxVals[2]);
}

}  // namespace
