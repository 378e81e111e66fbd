/*
 * Exercises four HUD parts in bare scenes, with only as many neighbours as the behaviour under
 * test needs. Each test builds its objects, sets their fields by hand and calls the handlers
 * directly. State is read back after frames or seconds have run, since starting up, sliding,
 * fading and the pause between presses all take time. Preferences and the bindings in Common are
 * reached statically, not through the scene.
 */
#include "content/kit/sound/radio_tracks.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/foundation/common.h"
#include "game/player/hud/control_panel.h"
#include "game/player/hud/press_button.h"
#include "game/player/hud/radio.h"
#include "game/player/hud/sliding_panel.h"
#include "support/engine_test.h"

using namespace engine;
using Hud = EngineTest;

TEST_F(Hud, TheRadioGoesRoundTheChosenTracksAndSkipsNonsense) {
  // With four tracks the valid numbers are 0 to 3, so x, 99 and -1 are dropped and the second list
  // is heard as 2, 0, 2. A heard value of -1 stands for no clip.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"3,1", {3, 1, 3}}, {"x,2,99,-1,0,,1", {2, 0, 2}}, {"", {-1, -1, -1}}};
  for (const auto& [stored, heard] : cases) {
    Preferences::SetString("MusicHangileri", stored);
    Object& root = NewObject("Radio");
    auto& radio = root.Add<KOV_RadioManager>();
    radio.radioSource = root.Add<SoundSource>();
    radio.musicImage = AddWidget(root, "Sleeve").Owner().Add<Image>();
    for (int track = 0; track < 4; ++track) radio.musics.push_back(content::sound::RadioTrack(track));
    radio.musicImages.resize(4);
    RunFrames(1);
    for (const int track : heard) {
      EXPECT_EQ(radio.radioSource->clip, track < 0 ? nullptr : radio.musics[size_t(track)]) << stored;
      radio.ChangeMusic(-1);
    }
  }
}

TEST_F(Hud, AButtonHiddenUnderAFingerLetsGo) {
  auto& pedal = AddWidget(NewObject("Hud"), "Pedal").Owner().Add<Qz::ButtonCustom>();
  int releases = 0;
  pedal.OnPointerUpAction.Bind([&] { ++releases; });
  pedal.OnPointerDown({});
  // Hiding the held pedal counts as its release. The second hiding finds no finger down and must
  // not release again.
  for (const bool shown : {false, true, false}) pedal.Owner().SetActive(shown);
  EXPECT_EQ(releases, 1);
}

TEST_F(Hud, TheTrayOffersToOpenOnlyOnceItHasClosed) {
  Ref<Qz::MobileButtonsPanel> tray;
  Build("Tray", [&](Object& root) {
    root.Add<Widget>();
    tray = root.Add<Qz::MobileButtonsPanel>();
    tray->OpenButton = root.AddChild("Open").Add<Button>();
    tray->CloseButton = root.AddChild("Close").Add<Button>();
    tray->OpenY = 500;
    tray->OpenOnAwake = true;
  });
  RunFrames(1);
  EXPECT_EQ(tray->Owner().Get<Widget>()->AnchoredPosition().y, 500.f);
  tray->CloseButton->clicked.Raise();
  RunSeconds(0.4f);
  EXPECT_FALSE(tray->OpenButton->IsRunning());
  RunSeconds(0.2f);
  EXPECT_TRUE(tray->OpenButton->IsRunning());
}

TEST_F(Hud, APanelWithoutACarOrAStationDoesNothingButLiftItsFade) {
  Ref<KOV_InteractManager> panel;
  Build("Panel", [&](Object& root) {
    panel = root.Add<KOV_InteractManager>();
    panel->InOutFade = NewObject("Fade");
    panel->HarvesterButton = root.AddChild("Harvest").Add<Button>();
  });
  int harvests = 0;
  Common::OnHarvestToggle.Assign([&] { ++harvests; });
  panel->StartStopEngine();
  panel->ToggleVinch(true);
  panel->ResqueCar();
  // Presses fall 0.6 s apart and two of the four count, so a press soon after an accepted one is
  // ignored.
  for (int press = 0; press < 4; ++press) {
    panel->HarvestToggle();
    RunSeconds(0.6f);
  }
  EXPECT_FALSE(panel->engineToggle());
  EXPECT_EQ(harvests, 2);
  EXPECT_TRUE(panel->InOutFade->IsActive());
  RunSeconds(0.7f);
  EXPECT_FALSE(panel->InOutFade->IsActive());
  // The harvest handler holds a reference to a local counter, so it must be unbound before the
  // test returns.
  Common::ClearAllBindings();
}
