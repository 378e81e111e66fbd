/*
 * Plays the start-up flow from code: the timed intro, the hub's typed story and name question,
 * name entry, the loading screen and the additive scene loader. A test builds a panel or registers
 * a scene, lets frames or seconds pass, then reads active flags, captions, stored preferences or
 * the name of the active scene. Preferences outlive a panel, so building the hub again within a
 * test shows what a later visit finds. Where timing matters, one wait ends just before the moment
 * and the next just after it.
 */
#include "engine/audio/sound_source.h"
#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/player_name_field.h"
#include "game/foundation/flow/scene_loader.h"
#include "game/foundation/flow/starting_ui.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class StartUpTest : public EngineTest {
 protected:
  // Both panels start hidden, so a test that finds one active knows the hub opened it. One frame
  // runs before the return, so the first page is already being typed.
  StartingUI& StartHub() {
    Object& panel = Build("StartingUI", [](Object& root) {
      auto& start = root.Add<StartingUI>();
      Object& story = AddHidden(root, "Story");
      AddHidden(root, "Name");
      // The ç takes two bytes in UTF-8, so typing byte by byte would show a broken character.
      start.Yazilar = {"çay", "two", "three", "four"};
      for (int page = 0; page < StartingUI::kPageCount; ++page) {
        start.Resimler.push_back(AddPart<Image>(story));
        start.ResimYazilar.push_back(AddPart<Text>(story));
      }
      start.UI_Source = root.Add<SoundSource>();
    });
    RunFrames(1);
    return *panel.Get<StartingUI>();
  }

  /// Its children: the field, the save button, the tick.
  Object& BuildNamePanel() {
    return Build("Name", [](Object& root) {
      auto& field = AddPart<InputField>(root);
      field.label = AddPart<Text>(field.Owner());
      auto& name = field.Owner().Add<MyPlayerNameInputField>();
      // Both events lead to the component on the field's own object: an edit goes to
      // SetPlayerName, and a click on the save button to SavePlayerName.
      field.changed.Bind(name, &MyPlayerNameInputField::SetPlayerName);
      AddPart<Button>(root).clicked.Bind(name, &MyPlayerNameInputField::SavePlayerName);
      AddHidden(root);
    });
  }

  static void RegisterLoadingScreen() {
    RegisterScene("KOV Loading Map", [](Scene& scene) {
      auto& loading = scene.Add("Loading").Add<Loading>();
      loading.animatedBg = AddHidden(loading.Owner());
      loading.staticBg = AddHidden(loading.Owner());
      // The stills exist whichever map is opened but start hidden, so a search that finds one
      // means the screen switched it on.
      for (int i = 0; i < 4; ++i) AddHidden(*loading.staticBg, "Still");
    });
  }
};

TEST_F(StartUpTest, TheIntroWaitsAndThenOpensTheHub) {
  RegisterScene("KOV_Quorrin");
  Object& splash = NewObject("Intro");
  splash.Add<intro>().LadingBar = AddPart<Image>(splash);
  const Ref<Object> waiting = splash.AddChild("Waiting"), loading = AddHidden(splash);
  RunSeconds(10.9f);
  EXPECT_TRUE(waiting->IsActive());
  RunSeconds(1.f);
  EXPECT_TRUE(loading->IsActive() && !waiting->IsActive());
  EXPECT_TRUE(RunUntil([] { return Scenes::Active().Name() == "KOV_Quorrin"; }, 0.5f));
}

TEST_F(StartUpTest, AFreshHubTellsTheWholeStoryAndThenAsksForAName) {
  StartingUI& start = StartHub();
  EXPECT_EQ(Preferences::GetInt("GoldText"), 12000);
  EXPECT_EQ(Preferences::GetInt("Music1"), 1);
  EXPECT_EQ(Preferences::GetString("MusicHangileri"), "1");
  EXPECT_FALSE(Preferences::Has("UserName"));
  EXPECT_TRUE(start.ResimYazilar[0]->Value().starts_with("ç")) << "half a character was typed";

  ASSERT_TRUE(RunUntil([&] { return start.ResimYazilar[3]->Value() == "four"; }, 12.f));
  EXPECT_EQ(Preferences::GetInt("HikayeGoruldu"), 0);
  ASSERT_TRUE(RunUntil([&] { return start.Owner().Child("Name").IsActive(); }, 4.f));
  EXPECT_FALSE(start.Owner().Child("Story").IsActive());

  // A changed amount shows that the second visit doesn't hand out the 12000 again.
  Preferences::SetInt("GoldText", 7);
  const Object& again = StartHub().Owner();
  EXPECT_TRUE(again.Child("Name").IsActive() && !again.Child("Story").IsActive());
  EXPECT_EQ(Preferences::GetInt("GoldText"), 7);
  Preferences::SetInt("NameYazildimi", 1);
  EXPECT_FALSE(StartHub().Owner().Child("Name").IsActive());
}

TEST_F(StartUpTest, TheLastCaptionStaysLongEnoughToReadAndTheNameFollowsWithoutADarkPause) {
  StartingUI& start = StartHub();
  const std::string last = "Fill the tank and check the winch.\nThe valley needs a driver, and that driver is you.";
  // The text can still be replaced after the first frame, as page 3 is only typed once the earlier
  // pages are done.
  start.Yazilar[3] = last;
  ASSERT_TRUE(RunUntil([&] { return start.ResimYazilar[3]->Value() == last; }, 30.f));
  const double typed = Time::RealNow();
  const Object& name = start.Owner().Child("Name");
  // Stops at whichever comes first, a changed caption or the name panel, since either ends the
  // reading time.
  ASSERT_TRUE(RunUntil([&] { return start.ResimYazilar[3]->Value() != last || name.IsActive(); }, 10.f));
  EXPECT_GE(Time::RealNow() - typed, 3.0) << "the caption went before it could be read";
  // And then no dark screen: the name is asked while the last picture is still in sight.
  ASSERT_TRUE(RunUntil([&] { return name.IsActive(); }, 0.5f));
  EXPECT_GT(start.Resimler[3]->alpha, 0.5f);
}

TEST_F(StartUpTest, SkippingRewindsTheStory) {
  StartingUI& start = StartHub();
  // Stops in the middle of a word, so the skip has to end a page that is still being typed and
  // clear it.
  ASSERT_TRUE(RunUntil([&] { return start.ResimYazilar[1]->Value() == "tw"; }, 5.f));
  start.HikayeyiGec();
  RunSeconds(1.f);
  EXPECT_TRUE(start.Owner().Child("Name").IsActive());
  EXPECT_EQ(start.ResimYazilar[1]->Value(), "");

  start.HikayeyeBak();
  RunSeconds(0.5f);
  EXPECT_EQ(start.ResimYazilar[0]->Value(), "çay");
  EXPECT_TRUE(start.Resimler[0]->Owner().IsActive());
  EXPECT_EQ(start.Resimler[0]->alpha, 1.f);
}

TEST_F(StartUpTest, ANameNeedsTwoCharactersAndAClearedFieldKeepsTheOldOne) {
  Object& panel = BuildNamePanel();
  InputField& field = *panel.Child(0).Get<InputField>();
  Button& save = *panel.Child(1).Get<Button>();
  EXPECT_FALSE(save.interactable);
  // One character but two bytes in UTF-8: a length counted in bytes would already enable the
  // button.
  field.SetValue("Ö");
  EXPECT_FALSE(save.interactable);
  field.SetValue("Öz");
  EXPECT_TRUE(save.interactable);
  save.clicked.Raise();
  EXPECT_EQ(Preferences::GetInt("NameYazildimi"), 1);

  // Saving an empty field leaves the stored name alone, and switching the panel off and on puts
  // that name back into the field.
  field.SetValue("");
  save.clicked.Raise();
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(field.Value(), "Öz");
  EXPECT_TRUE(!save.Owner().IsActive() && panel.Child(2).IsActive());
}

TEST_F(StartUpTest, TheLoadingScreenShowsABackgroundAndLoadsAfterThreeSeconds) {
  RegisterLoadingScreen();
  for (const std::string map : {"Rarezaz", "Other"}) {
    RegisterScene(map);
    Loading::Open(map);
    RunSeconds(2.9f);
    EXPECT_EQ(FindFirst<Loading>()->animatedBg->IsActive(), map == "Rarezaz");
    EXPECT_EQ(bool(FindNamed("Still")), map != "Rarezaz");
    EXPECT_TRUE(RunUntil([&] { return Scenes::Active().Name() == map; }, 0.5f));
  }
  // It came before the hub, so it made up a name and gave no gold.
  EXPECT_EQ(Preferences::GetString("UserName").size(), std::string("User1234567").size());
  StartHub();
  EXPECT_FALSE(Preferences::Has("GoldText"));
}

TEST_F(StartUpTest, TheSceneLoaderCoversALoadAndIgnoresALoadedScene) {
  using namespace SceneManagement;
  RegisterScene("Extra");
  // The test makes no loader itself, so the instance read below comes from this template, which is
  // why it is registered before the button is built.
  Resources::Register<Template>("SceneLoader", [] {
    return Template{"SceneLoader", [](Object& root) { root.Add<SceneLoader>().loadingScreen = AddHidden(root); }};
  });
  Object& button = Build("Button", [](Object& root) {
    root.Add<Button>();
    root.Add<SceneLoaderButton>().loadSceneMode = LoadMode::kAdditive;
  });
  auto& listener = button.Add<SceneLoadListener>();
  Tally loads(listener.loadCallback), unloads(listener.unLoadCallback);
  const Ref<Object> overlay = SceneLoader::instance->loadingScreen;

  button.Get<Button>()->clicked.Raise();
  EXPECT_TRUE(overlay->IsActive());
  RunFrames(5);
  // The scene is loaded by now, so a second click must not bring the overlay back; nor must 42, an
  // index without a scene.
  button.Get<Button>()->clicked.Raise();
  button.Get<SceneLoaderButton>()->LoadScene(42);
  EXPECT_FALSE(overlay->IsActive());
  button.Get<SceneLoaderButton>()->LoadScene(-1);
  RunFrames(2);
  EXPECT_EQ(loads.count, 1);
  EXPECT_EQ(unloads.count, 1);
}

}  // namespace
