/*
 * Registers two small scenes, "a" and "b", and checks how they replace each other, load in the
 * background or stand side by side. Their builder is a coroutine that yields its progress halfway,
 * so a load can be watched between its two probes. Requests take effect in the frames that follow,
 * which is why each is followed by RunFrames.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "probe.h"

using namespace engine;

namespace {

/// The second probe is added first in the hierarchy, but later in time.
SceneBuild BuildPair(Scene& scene, std::string* diary) {
  Object& top = scene.Add(scene.Name() + "Top");
  scene.Add("Bottom").Add<Probe>(*diary, scene.Name() + "1");
  co_yield 0.5f;
  top.Add<Probe>(*diary, scene.Name() + "2");
}

struct SceneLoading : SceneTest {
  SceneLoading() {
    // The order of registration gives the scenes their numbers: Load(1) below brings "b".
    for (const char* name : {"a", "b"})
      Scenes::Register(name, [this](Scene& scene) { return BuildPair(scene, &diary); });
    Scenes::Load("a");
    RunFrames(1);
  }
};

TEST_F(SceneLoading, CreatesInOrderBeforeAnyStartAndAfterTheOldSceneIsGone) {
  // Starts wait until the builder has run to its end, and then follow the order of creation, not
  // that of the hierarchy.
  EXPECT_EQ(Read(), "a1.create a1.enable a2.create a2.enable a1.start a2.start a1.frame a2.frame ");
  FindNamed("aTop")->KeepAcrossScenes();
  Scenes::Load(1);
  RunFrames(1);
  EXPECT_TRUE(Read().starts_with("a1.disable a1.destroy b1.create "));
  EXPECT_EQ(Scenes::Active().Name(), "b");
  EXPECT_TRUE(FindNamed("aTop"));
}

TEST_F(SceneLoading, ABackgroundLoadStaysUnseenAndRestsBeforeItBegins) {
  const auto load = Scenes::LoadAsync("b");
  load->mayBegin = false;
  RunFrames(1);
  // The builder's own share fills the first 0.9: its yield of 0.5 shows as 0.45, and a finished
  // build rests at 0.9 until mayBegin is set.
  EXPECT_FLOAT_EQ(load->progress, 0.45f);
  RunFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(FindNamed("bTop", Include::kInactiveToo));
  load->mayBegin = true;
  RunFrames(1);
  EXPECT_TRUE(load->done);
  EXPECT_TRUE(FindNamed("bTop"));
}

TEST_F(SceneLoading, AdditiveScenesComeAndGoBesideTheActiveOne) {
  std::string news;
  Scenes::Loaded().Bind([&](Scene& scene) { news += "+" + scene.Name(); });
  Scenes::Unloaded().Bind([&](Scene& scene) { news += "-" + scene.Name(); });
  Scenes::Load("b", LoadMode::kAdditive);
  RunFrames(1);
  EXPECT_EQ(Scenes::Active().Name(), "a");
  Scenes::Unload(0);
  Scenes::Unload(1);
  RunFrames(1);
  // The second request has no effect: b is the last scene left by then, so it stays and becomes
  // the active one.
  EXPECT_EQ(news, "+b-a");
  EXPECT_EQ(Scenes::Active().Name(), "b");
}

TEST_F(SceneLoading, UnknownNamesAreLoggedAndChangeNothing) {
  Resources::Register<int>("Answer", [] { return 42; });
  EXPECT_EQ(Resources::Load<int>("Answer"), Resources::Load<int>("Answer"));
  // A known name asked for as another type counts as unknown and is logged as such.
  EXPECT_FALSE(Resources::Load<Template>("Answer"));
  EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));
  Scenes::Load(7);
  RunFrames(1);
  EXPECT_TRUE(WasLogged("no scene \"Nowhere\"") && WasLogged("no resource \"Answer\""));
  EXPECT_EQ(Scenes::Active().Name(), "a");
}

}  // namespace
