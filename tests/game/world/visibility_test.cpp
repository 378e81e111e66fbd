/*
 * Checks the components that decide what is drawn and how objects fade, face or follow the camera,
 * down to the properties they set on a renderer. The tests place cards and components in a scene,
 * let frames or seconds pass, and then read the state left behind. The fixture's one camera is
 * what the components measure by, so moving or turning it changes what is near or on screen.
 */
#include "game/world/visibility.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/scene_manager.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

std::shared_ptr<Mesh> Card() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

/// The scene camera stands at the origin and looks along z.
class VisibilityTest : public EngineTest {
 protected:
  // The camera member is initialised before this body runs, so it can be handed out here.
  // SceneCamera is static and outlasts the fixture, which is why the destructor clears it.
  VisibilityTest() { KOV_SceneManager::SceneCamera = camera.Owner(); }
  ~VisibilityTest() override { KOV_SceneManager::SceneCamera = nullptr; }

  static MeshRenderer& CardAt(Vec3 position, std::string name = "Card") {
    Object& object = NewObject(std::move(name));
    object.SetPosition(position);
    return object.Add<MeshRenderer>(Card());
  }

  Camera& camera = NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>();
};

TEST_F(VisibilityTest, ASkipCountOfOneOrLessActsEveryFrame) {
  // Twelve divides by 2, 3 and 4, so the result does not depend on the frame the run starts at: a
  // count of 3 gives 12 / 3 = 4.
  const std::pair<int, int> cases[] = {{-1, 12}, {0, 12}, {1, 12}, {2, 6}, {3, 4}, {4, 3}};
  for (const auto& [count, expected] : cases) {
    int acted = 0;
    for (int frame = 0; frame < 12; ++frame) {
      RunFrames(1);
      acted += visibility::ActsThisFrame(count);
    }
    EXPECT_EQ(acted, expected) << count;
  }
}

TEST_F(VisibilityTest, DistanceCullingForcesOffFromItsDistanceOn) {
  const std::pair<float, bool> cases[] = {{24.99f, false}, {25.f, true}, {40.f, true}, {3.f, false}};
  std::vector<Ref<MeshRenderer>> cards;
  // The cards stand behind the camera, so distance alone decides and not the view. They keep the
  // order of the cases, which the later loop needs to match them by index.
  for (const auto& [distance, culled] : cases) cards.push_back(CardAt({0, 0, -distance}));
  Build("Clutter", [&](Object& root) { root.Add<KOV_LOD>().meshes = cards; });
  RunFrames(3);
  for (const Ref<MeshRenderer>& card : cards) EXPECT_FALSE(card->forcedOff) << "it waits a second first";

  RunSeconds(1.1f);
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(cards[i]->forcedOff, cases[i].second) << cases[i].first;
  cards[1]->Owner().SetPosition({0, 0, 5});
  RunFrames(2);
  EXPECT_FALSE(cards[1]->forcedOff);
  EXPECT_TRUE(cards[1]->Owner().IsActive()) << "its object keeps running";
}

TEST_F(VisibilityTest, ASpriteFadesInWithinTenMetresAndOutBeyond) {
  MeshRenderer& sprite = CardAt({0, 0, 10});
  SpriteAlphaBlender& blender = *Build("Blender", [&](Object& root) {
                                   root.Add<SpriteAlphaBlender>().spriteRenderer = sprite;
                                 }).Get<SpriteAlphaBlender>();
  RunFrames(1);
  EXPECT_TRUE(blender.tooFar) << "exactly 10 m is far";
  EXPECT_EQ(blender.targetAlpha, 0.f);
  RunSeconds(1.f);
  EXPECT_NEAR(sprite.properties.tint.a, 0.5f, 0.02f) << "half a unit of opacity each second";
  RunSeconds(1.2f);
  EXPECT_EQ(sprite.properties.tint, kWhite.WithAlpha(0.f));

  // Off screen it does not look: the watcher pauses.
  camera.Owner().SetPosition({0, 0, 0.5f});
  // The camera is now 9.5 m from the sprite, near enough for a fade in, but turned away. The far
  // state must last until it turns back.
  camera.Owner().SetAngles({0, 180, 0});
  RunSeconds(1.f);
  EXPECT_TRUE(blender.tooFar);
  camera.Owner().SetAngles({});
  RunSeconds(0.6f);
  EXPECT_TRUE(blender.tooClose);
  // After this the sprite has been in view for 1.6 s. At half a unit each second the fade can have
  // reached 0.8 at most, and a full second of it since the switch gives about 0.5, so 0.4 and 0.9
  // leave room on both sides.
  RunSeconds(1.f);
  EXPECT_GT(sprite.properties.tint.a, 0.4f) << "it went on with the wait where it had stopped";
  EXPECT_LT(sprite.properties.tint.a, 0.9f);
  EXPECT_EQ(sprite.material, nullptr) << "the material is left alone";

  // Back to exactly 10 m it stays as it is; only beyond it turns.
  camera.Owner().SetPosition({0, 0, 0});
  RunSeconds(1.f);
  EXPECT_TRUE(blender.tooClose);
  camera.Owner().SetPosition({0, 0, -0.1f});
  RunSeconds(0.6f);
  EXPECT_TRUE(blender.tooFar);
}

TEST_F(VisibilityTest, ASpriteSetBothCloseAndFarRemovesItself) {
  MeshRenderer& sprite = CardAt({0, 0, 5});
  Object& object = Build("Blender", [&](Object& root) {
    auto& blender = root.Add<SpriteAlphaBlender>();
    blender.spriteRenderer = sprite;
    blender.tooClose = blender.tooFar = true;
  });
  RunSeconds(2.f);
  EXPECT_EQ(object.Get<SpriteAlphaBlender>(), nullptr);
  EXPECT_EQ(sprite.properties.tint, kWhite);
}

/// A house far ahead with a stand-in below it whose own renderer is never drawn.
class StandInTest : public VisibilityTest {
 protected:
  StandInTest() {
    house.Owner().SetLocalScale({4, 3, 1});
    Object& standIn = house.Owner().AddChild("StandIn");
    MeshRenderer& own = standIn.Add<MeshRenderer>(Card());
    own.shadowOnly = true;
    own.castsShadow = false;
    control = standIn.Add<OnVisibleControl>();
    RunSeconds(0.2f);
  }

  MeshRenderer& house = CardAt({0, 0, 30}, "House");
  Ref<OnVisibleControl> control;
};

TEST_F(StandInTest, TheRendererShowsWhenWantedAndItsStandInIsOnScreen) {
  EXPECT_TRUE(house.forcedOff);
  EXPECT_EQ(house.properties.tint.a, 0.f);
  // The card mesh measures 1 by 1 by 0, so at the house's scale of 4, 3, 1 it is 4 by 3 by 0, the
  // numbers expected here.
  EXPECT_TRUE(Near(control->Owner().LocalScale(), {4, 3, 0}));

  control->Visibled(true);
  // Half opacity after 2 s means 4 s for a whole fade, which the waits of 4.5 s in the next test
  // rely on.
  RunSeconds(2.f);
  EXPECT_FALSE(house.forcedOff);
  EXPECT_NEAR(house.properties.tint.a, 0.5f, 0.02f);

  // Off screen it fades out and goes off; back on screen it comes back and fades in again.
  camera.Owner().SetAngles({0, 180, 0});
  RunSeconds(0.5f);
  EXPECT_TRUE(house.forcedOff);
  EXPECT_FALSE(control->m_visible);
  camera.Owner().SetAngles({});
  RunSeconds(0.5f);
  EXPECT_TRUE(control->m_visible);
  EXPECT_FALSE(house.forcedOff);
  EXPECT_EQ(house.properties.tint.a, 1.f);
}

TEST_F(StandInTest, ANewFadeCancelsTheLastOneAndItsSwitchingOff) {
  control->Visibled(true);
  RunSeconds(4.5f);
  // This hiding fade is cut short after 1 s. Left alive it would end 4 s from here, 3 s into the
  // last wait, and switch the house off while it should show.
  control->Visibled(false);
  RunSeconds(1.f);
  control->Visibled(true);
  RunSeconds(4.5f);
  EXPECT_FALSE(house.forcedOff) << "the hiding fade would have ended by now";
  EXPECT_EQ(house.properties.tint.a, 1.f);

  control->Visibled(false);
  RunSeconds(4.5f);
  EXPECT_TRUE(house.forcedOff);
  EXPECT_FALSE(control->m_wantToVisible);
}

TEST_F(VisibilityTest, AVisibilityTriggerTellsWhenItsRendererComesAndGoes) {
  MeshRenderer& card = CardAt({0, 0, 5});
  auto& trigger = card.Owner().Add<OnVisibleTrigger>();
  std::vector<bool> heard;
  trigger.OnVisibleEvent.Bind([&] { heard.push_back(true); });
  trigger.OnInvisibleEvent.Bind([&] { heard.push_back(false); });
  RunFrames(2);
  card.forcedOff = true;
  RunFrames(2);
  // The renderer comes back only after the trigger is disabled, so its second appearance must not
  // be heard.
  trigger.SetEnabled(false);
  card.forcedOff = false;
  RunFrames(2);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(VisibilityTest, TheLaterCullEntryForALayerWins) {
  auto& cull = camera.Owner().Add<SetLayerCullDistances>();
  // Pairs of layer and distance, taken in order: layer 8 ends at 200 rather than 100, and layers
  // without an entry stay at 0.
  cull._distances = {{8, 100.f}, {3, 60.f}, {8, 200.f}, {32, 10.f}};
  RunFrames(1);
  std::array<float, kLayerCount> expected{};
  expected[8] = 200.f;
  expected[3] = 60.f;
  EXPECT_EQ(camera.cullDistances, expected);
  EXPECT_TRUE(WasLogged("there is no layer 32"));
}

TEST_F(VisibilityTest, FacingAndFollowingComeBeforeTheCameraDraws) {
  camera.Owner().SetPose({0, 2, 0}, Euler(10, 30, 0));
  MeshRenderer& upright = CardAt({0, 0, 10});
  upright.Owner().Add<BillboradController>();
  MeshRenderer& tipped = CardAt({0, 0, 10});
  tipped.Owner().Add<BillboradController>().LockY = false;
  MeshRenderer& alike = CardAt({1, 0, 10});
  alike.Owner().Add<KOV_LookAt>();
  Object& car = NewObject("Car");
  car.SetPosition({2, 0, 12});
  MeshRenderer& above = CardAt({0, 0, 12});
  auto& follow = above.Owner().Add<KOV_AlwaysOnTransform>();
  follow.target = car;
  follow.upOffset = 1.5f;
  MeshRenderer& behind = CardAt({0, 0, -10});
  behind.Owner().Add<BillboradController>();
  RunFrames(4);

  // The camera is 2 m up, but with LockY left as it is the card turns about the vertical only, so
  // the height is dropped.
  const Vec3 toEye = glm::normalize(Vec3{0, 0, -10});
  EXPECT_TRUE(Near(upright.Owner().Forward(), toEye));
  EXPECT_TRUE(Near(tipped.Owner().Forward(), glm::normalize(Vec3{0, 3, -10})));
  EXPECT_TRUE(Near(alike.Owner().Forward(), camera.Owner().Forward()));
  EXPECT_TRUE(Near(above.Owner().Position(), {2, 1.5f, 12}));
  EXPECT_TRUE(Near(behind.Owner().Forward(), kForward)) << "out of view nothing is drawn, so it does not turn";
}

TEST_F(VisibilityTest, PointsResetOnceThenStayIdle) {
  Object& base = NewObject("Base");
  base.SetPosition({0, 5, 0});
  auto& up = base.Add<AlwaysUpY>();
  for (float x : {-1.f, 1.f}) up.points.push_back(base.AddChild("Point", {x, 0.7f, 2}));
  // A reset serves one frame and then becomes disable, which is why the 0.4 given to a point
  // afterwards survives.
  up.info = AlwaysUpY::MisTriggerCondition::reset;
  RunFrames(1);
  for (const Ref<Object>& point : up.points) EXPECT_EQ(point->LocalPosition().y, 0.f);
  EXPECT_EQ(up.info, AlwaysUpY::MisTriggerCondition::disable);
  up.points[0]->SetLocalPosition({-1, 0.4f, 2});
  RunFrames(3);
  EXPECT_EQ(up.points[0]->LocalPosition().y, 0.4f);
}

TEST_F(VisibilityTest, PointsEaseTowardTheGroundWithinTheirAllowance) {
  Object& ground = NewObject("Ground");
  ground.Add<BoxCollider>(Vec3{20, 1, 20});
  ground.SetPosition({0, 4.1f, 0});  // Its top at 4.6, 0.4 m under the base.
  Object& base = NewObject("Base");
  base.SetPosition({0, 5, 0});
  auto& up = base.Add<AlwaysUpY>();
  up.addOffset = 0.05f;
  up.points.push_back(base.AddChild("Point", {1, 0, 0}));
  up.info = AlwaysUpY::MisTriggerCondition::enable;
  RunSeconds(3.f);
  EXPECT_NEAR(up.points[0]->Position().y, 4.65f, 0.01f);
  EXPECT_EQ(up.points[0]->Position().x, 1.f);

  // The ground's top is now at -9.5, out of reach. The point returns to its base's origin within
  // two frames, and its x goes from 1 to 0 along with its height.
  ground.SetPosition({0, -10, 0});
  RunFrames(2);
  EXPECT_TRUE(Near(up.points[0]->LocalPosition(), {})) << "with no ground below it drops to its base";

  // A trigger of its own underneath stops the pass.
  up.points[0]->SetLocalPosition({1, 0.3f, 0});
  // There is still no ground, so a completed pass would send the point to the origin as above.
  // Staying at 0.3 shows that the pass stopped.
  base.AddChild("Own", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{1, 0.2f, 1}).SetTrigger(true);
  RunFrames(3);
  EXPECT_EQ(up.points[0]->LocalPosition().y, 0.3f);
}

TEST_F(VisibilityTest, TheCutOffAndTheProjectorReachTheRendererAlone) {
  MeshRenderer& leaf = CardAt({0, 0, 5});
  leaf.Owner().Add<PropBlock>()._Cutoff = 0.8f;
  MeshRenderer& decal = CardAt({3, 1, 2});
  decal.Owner().SetAngles({0, 90, 0});  // Its z along the world's x, its x along the world's -z.
  decal.Owner().Add<BoxCollider>(Vec3{4, 4, 4});
  decal.Owner().Add<CubeProjector>().m_mineMesh = decal;
  RunFrames(2);
  EXPECT_EQ(leaf.properties.cutOff, 0.8f);
  EXPECT_EQ(decal.properties.cutOff, MaterialProperties::kCutOutOpacity);

  const Mat4& toBox = decal.properties.worldToProjector;
  // The box is 4 m wide, so 2 m from its centre is 1 in its own space. The point 5, 3, 2 lies 2 m
  // along the world's x, the box's z, and 2 m up, hence 0, 1, 1.
  const std::pair<Vec3, Vec3> corners[] = {{{3, 1, 2}, {0, 0, 0}}, {{5, 3, 2}, {0, 1, 1}}, {{3, -1, 0}, {1, -1, 0}}};
  for (const auto& [world, box] : corners) EXPECT_TRUE(Near(Vec3(toBox * Vec4(world, 1.f)), box)) << world.x;
}

}  // namespace
