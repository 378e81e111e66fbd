/*
 * Exercises the scene manager, the settings panel, timers with slow motion, and small helpers for
 * singletons, numbers and object searches. Much of what they change is global: static events,
 * preferences, quality level, time scale, physics step and volume. The tests therefore check both
 * that a change takes effect and that it is undone when its owner is disabled or destroyed. Many
 * need a frame to run between an action and its check, since starting and destroying take effect
 * then.
 */
#include "game/foundation/scene_manager.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/foundation/common.h"
#include "game/foundation/developer_panel.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/printer.h"
#include "game/foundation/settings.h"
#include "game/foundation/singleton.h"
#include "game/foundation/time_scaler.h"
#include "game/foundation/timers.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using SceneManagerTest = EngineTest;

TEST_F(SceneManagerTest, ASceneChangeEmptiesTheHubButForTheKeptEvents) {
  NewObject("Manager").Add<KOV_SceneManager>();
  RunFrames(1);
  Tally sound(Common::OnPlayUIButtonSound), search(RigidAttachManager::OnActiveSearch), late(Common::OnSceneChange);
  Tally drag(Common::OnCameraDrag), built(Common::OnEvInsaEdildi), hotel(Common::OnDunmirHotelChallenge);
  Tally release(RigidAttachManager::onDetachRope);
  Common::LoadTrailerType = QuestType::Log;

  // The tally named late was bound after the manager had started, yet it must still hear this
  // raise, although the same raise empties the event.
  Common::OnSceneChange.Raise();

  EXPECT_EQ(late.count, 1);
  EXPECT_FALSE(Common::OnSceneChange.HasHandler() || Common::OnPlayUIButtonSound.HasHandler() ||
               RigidAttachManager::OnActiveSearch.HasHandler());
  EXPECT_TRUE(Common::OnCameraDrag.HasHandler() && Common::OnEvInsaEdildi.HasHandler() &&
              Common::OnDunmirHotelChallenge.HasHandler() && RigidAttachManager::onDetachRope.HasHandler());
  EXPECT_EQ(Common::LoadTrailerType, QuestType::None);
}

TEST_F(SceneManagerTest, PublishesTheCameraOnceAndForgetsAllWhenItGoes) {
  EXPECT_FALSE(KOV_SceneManager::IsCustomisation());
  auto& manager = NewObject("Manager").Add<KOV_SceneManager>();
  manager._isCustomisation = true;
  Tally found(Common::OnSceneCameraFinded);
  // With no camera in the scene the manager keeps looking without publishing. Once one appears,
  // three more frames still give a single event.
  RunFrames(3);
  EXPECT_EQ(found.count, 0);

  Object& camera = NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>().Owner();
  RunFrames(3);
  EXPECT_EQ(found.count, 1);
  EXPECT_EQ(KOV_SceneManager::SceneCamera, &camera);
  EXPECT_TRUE(KOV_SceneManager::IsCustomisation());

  manager.Owner().Destroy();
  RunFrames(1);
  EXPECT_FALSE(KOV_SceneManager::instance() || KOV_SceneManager::SceneCam || Common::OnSceneCameraFinded.HasHandler());
}

TEST_F(SceneManagerTest, FixesTheGoldOnceWithoutOverflow) {
  // The pairs agree with taking off 100000, holding the result between 500 and 999999999, and
  // adding 5000: 250000 becomes 150000, then 155000. INT_MIN would overflow if the subtraction
  // were done in int.
  const std::pair<int, int> cases[] = {{0, 5500},        {12000, 5500},         {100501, 5501},
                                       {250000, 155000}, {INT_MAX, 1000004999}, {INT_MIN, 5500}};
  for (const auto& [before, after] : cases) {
    // Removing the mark lets the fix run again for the next pair. The second manager finds it set
    // and must leave the amount alone; another round would turn 155000 into 60000.
    Preferences::Remove("SaveFix1");
    Preferences::SetInt("GoldText", before);
    NewObject("First").Add<KOV_SceneManager>();
    NewObject("Second").Add<KOV_SceneManager>();
    EXPECT_EQ(Preferences::GetInt("GoldText"), after) << before;
  }
}

TEST_F(SceneManagerTest, TheDeveloperSwitchReachesThePrinterWithTheNextManager) {
  NewObject("Manager").Add<KOV_SceneManager>();
  // The panel only stores the switch. The printer stays silent until another manager is added, so
  // the first message is lost and the second is logged.
  NewObject("Panel").Add<KOV_DeveloperCodeUI>().SaveFunction("EnableLogs");
  Printer::PrintWithDebugMode("too early");
  NewObject("Manager").Add<KOV_SceneManager>();
  Printer::PrintWithDebugMode("in time");
  EXPECT_FALSE(WasLogged("too early"));
  EXPECT_TRUE(WasLogged("in time"));
}

class SettingsTest : public EngineTest {
 protected:
  Settings& Start(Device device, std::optional<int> stored = {}) {
    Restart({.device = std::move(device)});
    // Stored before the panel is built, because the panel reads the choice when it starts, in the
    // frame run below.
    if (stored) Preferences::SetInt("Quality", *stored);
    Object& panel = Build("Settings", [](Object& root) {
      auto& settings = root.Add<Settings>();
      // One marker for each level, added in order, so that the index of the active marker is the
      // level shown.
      for (int i = 0; i < Settings::kLevelCount; ++i) settings.Qualitys.push_back(root.AddChild("Marker"));
      settings._mainRT = std::make_shared<RenderTexture>();
      settings._mainCamera = root.Add<Camera>();
      settings._renderTextureCanvas = AddPart<RawImage>(root);
    });
    RunFrames(1);
    return *panel.Get<Settings>();
  }
};

TEST_F(SettingsTest, StartsAtTheLevelThatTheMemoryAllows) {
  // 2000 still belongs to level 1 and 2001 to level 2. A very large figure gives level 0, so
  // levels do not simply rise with memory.
  for (const auto& [memory, level] : {std::pair{1500, 1}, {2000, 1}, {2001, 2}, {3072, 3}, {200000, 0}}) {
    EXPECT_TRUE(Start({.memoryMb = memory}).Qualitys[level]->IsActive()) << memory;
    EXPECT_EQ(Quality::Level(), level) << memory;
  }
}

TEST_F(SettingsTest, AStoredChoiceSizesThePictureButDoesNotRaiseTheStartLevel) {
  // Two sources are at work: 3000 MB sets the engine's level to 2, while the stored 77, beyond the
  // markers, lights marker 4 and gives the 640 by 360 picture.
  Settings& settings = Start({.memoryMb = 3000}, 77);
  EXPECT_EQ(Quality::Level(), 2);
  EXPECT_TRUE(settings.Qualitys[4]->IsActive() && !settings.Qualitys[2]->IsActive());
  EXPECT_EQ(settings._mainCamera->target->Size(), Int2(640, 360));

  settings.Quality(2);
  EXPECT_EQ(Preferences::GetInt("Quality"), 2);
  EXPECT_EQ(settings._renderTextureCanvas->texture->Size(), Int2(512, 288));

  EXPECT_EQ(Start({.isPhone = false}, 0)._mainCamera->target->Size(), Int2(1280, 720));
}

TEST_F(SettingsTest, ThePauseEndsWithThePanel) {
  Settings& settings = Start({});
  settings.SetActivePanel(true);
  EXPECT_EQ(Time::Scale(), 0.1f);
  EXPECT_TRUE(Audio::IsPaused());
  // The panel is hidden through its object, not through SetActivePanel(false), so the pause must
  // also be lifted when the component is disabled.
  settings.Owner().SetActive(false);
  EXPECT_EQ(Time::Scale(), 1.f);
  EXPECT_FALSE(Audio::IsPaused());
}

using TimeTest = EngineTest;

// Packs three global values into one vector so that a single Near call compares them all.
Vec3 ScaleStepAndVolume() { return {Time::Scale(), Time::PhysicsStep(), Audio::MasterVolume()}; }

TEST_F(TimeTest, ARepeatingTimerCountsAndEndsWithItsHost) {
  auto& host = NewObject("Host").Add<KOV_TimeScaler>();
  std::vector<int> calls;
  KOV_Time::SetRepeatingTimer(host, 0.5f, 2, [&](int i) { calls.push_back(i); });
  // A timer without a callback must run out quietly.
  KOV_Time::SetTimer(host, 0.1f, nullptr);
  KOV_Time::SetTimer(host, 3.f, [&] { calls.push_back(99); });
  RunSeconds(0.6f);
  EXPECT_EQ(calls, std::vector{0});
  RunSeconds(2.f);
  // By now 2.6 s have passed. Switching the host off cancels the 3 s timer, so 99 is missing from
  // the list although the clock goes on to 3.6 s.
  host.Owner().SetActive(false);
  RunSeconds(1.f);
  EXPECT_EQ(calls, (std::vector{0, 1}));
}

// The physics step is scaled from the game's own and given back exactly, whatever it was: a slow motion that left
// another step behind would change every later physics step's work (a tipping bed would pour at half the rate).
TEST_F(TimeTest, TimedSlowMotionHoldsThenRecoversTheGamesOwnStep) {
  // After 24 frames the slow motion is fully on, after 124 it is most of the way back at 0.85, and
  // after 146 it is over. For a step of 0.02 the held value is 0.05 * 0.02 = 0.001. The volume
  // stays at 1, unlike in the manual slow motion.
  for (const float step : {0.02f, 0.01f}) {
    Time::SetPhysicsStep(step);
    auto& scaler = NewObject("Scaler").Add<KOV_TimeScaler>();
    scaler.SetTimeScaleWithSeconds(1.f);
    RunFrames(24);
    EXPECT_TRUE(Near(ScaleStepAndVolume(), {0.05f, 0.05f * step, 1.f}, 1e-6f)) << step;
    RunFrames(100);
    EXPECT_NEAR(Time::Scale(), 0.85f, 0.01f) << step;
    EXPECT_NEAR(Time::PhysicsStep(), Time::Scale() * step, 1e-6f) << step;
    RunFrames(22);
    EXPECT_TRUE(Near(ScaleStepAndVolume(), {1.f, step, 1.f}, 1e-6f)) << step;
    scaler.SetTimeScaleWithSeconds(1.f);
    RunFrames(150);
    // Compared exactly, since a small error left by each slow motion would add up.
    EXPECT_EQ(Time::PhysicsStep(), step) << "a second slow motion";
    scaler.Owner().SetActive(false);
  }
}

TEST_F(TimeTest, AScalerThatGoesTakesItsSlowMotionAlong) {
  NewObject("Idle").Add<KOV_TimeScaler>().SetEnabled(false);
  EXPECT_EQ(Time::PhysicsStep(), 0.02f);

  auto& held = NewObject("Held").Add<KOV_TimeScaler>();
  held.ManualSetTimeScale();
  held.SetEnabled(false);
  EXPECT_TRUE(Near(ScaleStepAndVolume(), {1.f, 0.02f, 1.f}, 1e-6f)) << "switched off while slowed";

  auto& scaler = NewObject("Scaler").Add<KOV_TimeScaler>();
  scaler.ManualSetTimeScale();
  EXPECT_TRUE(Near(ScaleStepAndVolume(), {0.05f, 0.001f, 0.3f}, 1e-6f));
  scaler.ManualResetTimeScale();
  // Switched off five frames after the reset was asked for, the scaler must leave the normal
  // values at once, with no recovery still to run.
  RunFrames(5);
  scaler.Owner().SetActive(false);
  EXPECT_TRUE(Near(ScaleStepAndVolume(), {1.f, 0.02f, 1.f}, 1e-6f));
  EXPECT_FALSE(KOV_TimeScaler::Instance);
}

// Records whether AwakeSingleton ran, which tells the instance that won from a rejected one.
struct Manager : Qz::Singleton<Manager> {
  void AwakeSingleton() override { awake = true; }
  bool awake = false;
};

using HelpersTest = EngineTest;

TEST_F(HelpersTest, TheFirstSingletonWinsWhileItLives) {
  const Ref<Manager> first = NewObject("First").Add<Manager>();
  Object& other = NewObject("Second");
  // The loser is added but not awakened, and it is gone after the next frame, so its reference
  // must not be kept.
  EXPECT_FALSE(other.Add<Manager>().awake);
  RunFrames(1);
  EXPECT_FALSE(other.Get<Manager>());
  EXPECT_EQ(Manager::Instance, first);

  first->Destroy();
  RunFrames(1);
  EXPECT_TRUE(other.Add<Manager>().awake);
}

TEST_F(HelpersTest, NumbersWrapAndClamp) {
  // Both bounds belong to the range: 0 to 9 holds ten values, so 25 wraps to 5 and -1 to 9.
  // INT_MIN checks that the wrapping does not overflow.
  EXPECT_EQ(MathExtentions::Repeat(25, 0, 9), 5);
  EXPECT_EQ(MathExtentions::Repeat(-1, 0, 9), 9);
  EXPECT_EQ(MathExtentions::Repeat(INT_MIN, 1, 2), 2);
  EXPECT_EQ(MathfHelpers::ClampAngle(-400, -90, 90), -40);
  // Only one turn is taken off: 725 becomes 365, which is then held at 360 rather than reduced to
  // 5.
  EXPECT_EQ(MathfHelpers::ClampAngle(725, 0, 360), 360);
}

TEST_F(HelpersTest, SearchesSkipHiddenObjectsAndFindTheTopmost) {
  Object& top = NewObject("Top");
  AddHidden(top, "Wanted");
  Object& wanted = top.AddChild("Middle").AddChild("Wanted");
  EXPECT_EQ(OtherExtentions::FindInChildren(top, "Wanted"), &wanted);
  // The path is a list of child indices. The hidden child counts here as index 0, so 1 is "Middle"
  // and the following 0 its first child.
  EXPECT_EQ(OtherExtentions::GetChilderen(top, {1, 0}), &wanted);
  EXPECT_FALSE(OtherExtentions::GetChilderen(top, {}));

  wanted.Parent()->Add<WidgetGroup>();
  const auto& topmost = top.Add<WidgetGroup>();
  EXPECT_EQ(TransformExtensions::GetTopmostParentComponent<WidgetGroup>(wanted), &topmost);
  // The search begins at the parent, so a group on the starting object itself is not found.
  EXPECT_FALSE(TransformExtensions::GetTopmostParentComponent<WidgetGroup>(top));
}

}  // namespace
