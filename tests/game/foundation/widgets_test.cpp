/*
 * Checks small interface widgets one by one, from menus, sounds and scrolling to fades, notices
 * and touch listeners, with a few scene motions at the end. A test adds the component to the
 * fixture's canvas or to an object of its own, calls it or raises the event it listens to, lets
 * time pass where needed, and reads the visible or audible result. Notices, button sounds and
 * pings are reached through static events or an instance, so their components are added before
 * anything is raised. Expected visibility is often written as a row of digits, one for each child
 * in order.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/motions.h"
#include "game/foundation/ui/buttons.h"
#include "game/foundation/ui/car_functions.h"
#include "game/foundation/ui/fades.h"
#include "game/foundation/ui/gauge.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/notices.h"
#include "game/foundation/ui/screen_setup.h"
#include "game/foundation/ui/scrolling.h"
#include "game/foundation/ui/selection_effects.h"
#include "game/foundation/ui/ui_sound_manager.h"
#include "game/foundation/ui/wrap_menu.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class WidgetsTest : public EngineTest {
 protected:
  /// Which of the children are switched on, as "0110".
  static std::string Shown(const Object& parent) {
    // Reads each child's own switch, so the result is the same when the parent is hidden.
    std::string shown;
    for (const Object* child : parent.Children()) shown += child->IsActiveSelf() ? '1' : '0';
    return shown;
  }
  /// A hidden row of three buttons, each with a slide.
  template <class Effect>
  Effect& HiddenRow() {
    Object& row = AddHidden(screen);
    for (int i = 0; i < 3; ++i) AddWidget(AddPart<Button>(row).Owner(), "Slide", {}, {}, {10, 30});
    return row.Add<Effect>();
  }
  /// A view 200 high on a list of 1000.
  ScrollView& List() {
    auto& view = AddWidget(screen, "View", {}, {}, {200, 200}).Owner().Add<ScrollView>();
    // The travel is 1000 - 200 = 800 units, and the scroll position runs from 1 at the top to 0 at
    // the bottom.
    view.content = AddWidget(view.Owner(), "Content", Anchor::At(0.5f, 1.f), {}, {200, 1000});
    return view;
  }
  static SharedSound Clip() {
    return std::make_shared<Sound>("Clip", 30.f, [](std::span<float>) {});
  }

  /// A finger pressed and lifted at the centre of the widget, a frame each.
  void Tap(const Object& widget) {
    // Goes through the input feed, with a frame between press and lift so that each is seen as a
    // change of its own. Tests that call OnPointerDown and the like directly skip this path.
    InputFeed::Get().PressFinger(0, widget.Get<Widget>()->ScreenRect().Centre());
    RunFrames(1);
    InputFeed::Get().LiftFinger(0);
    RunFrames(1);
  }
  static std::shared_ptr<AnimationClip> Blank(std::string name) {
    return std::make_shared<AnimationClip>(std::move(name), 1.f);
  }

  Object& screen = NewObject("Screen").Add<Canvas>().Owner();
};

TEST_F(WidgetsTest, NamedMenusOpenGoBackAndReportTheRoot) {
  auto& menus = screen.Add<MenuActiver>();
  menus._menu = {{"MainMenu", "MainMenu", AddHidden(screen)},
                 {"Garage", "Elsewhere", AddHidden(screen)},
                 {"Garage", "MainMenu", AddHidden(screen)},
                 {"Bare", "Garage", nullptr}};
  std::string heard;
  menus.OnMenuChanged.Bind([&](const std::string& name) { heard = name; });
  // Each step gives the name asked for, the name announced and the panels shown. Bare has no
  // panel, so it shows 000; back follows its second field to Garage, and both panels of that name
  // open as 011. Back from there lands on MainMenu, not Elsewhere. MainMenu is its own parent, so
  // back there announces back itself and leaves 100. An unknown name hides all three panels, and
  // back recovers to MainMenu.
  const std::array<std::string, 3> steps[] = {{"Bare", "Bare", "000"},       {"back", "Garage", "011"},
                                              {"back", "MainMenu", "100"},   {"back", "back", "100"},
                                              {"Unknown", "Unknown", "000"}, {"back", "MainMenu", "100"}};
  for (const auto& [asked, announced, shown] : steps) {
    menus.OpenMenuByName(asked);
    EXPECT_EQ(heard, announced);
    EXPECT_EQ(Shown(screen), shown) << announced;
  }
}

TEST_F(WidgetsTest, TheSimpleSwitcherSurvivesRepeatedAndUnknownNames) {
  auto& opener = screen.Add<MenuOpener>();
  // The second A is logged and not used: A shows the panel at index 1. Late comes after the
  // repeated name and opens nothing, though it has a panel.
  for (const char* name : {"Menu", "A", "B", "A", "Late"}) opener._menus.push_back({name, AddHidden(screen)});
  RunFrames(1);
  EXPECT_TRUE(WasLogged("registered twice"));
  for (const auto& [key, shown] : {std::pair{"A", "01000"}, {"B", "00100"}, {"Late", "00000"}, {"Menu", "10000"}}) {
    opener.OpenMenu(key);
    EXPECT_EQ(Shown(screen), shown) << key;
  }
}

TEST_F(WidgetsTest, CarFunctionsAndPingsSwitchByName) {
  Object& hud = Build("Hud", [](Object& root) {
    root.Add<CarFunctionsActiver>()._functions = {{"Rope", AddHidden(root)}, {"Crane", AddHidden(root)}};
    Object& ping = AddPart<Image>(root).Owner();
    root.Add<CarFunctionsPing>()._pings = {{"Crane", ping.Add<ClipPlayer>()}};
    ping.Add<CornerFunctionsPing>();
  });
  auto& functions = *hud.Get<CarFunctionsActiver>();
  functions.AddFunctionsRange({"Rope", "Unknown", "Crane"});
  functions.RemoveFunction("Rope");
  EXPECT_EQ(Shown(hud), "011");

  const Image& highlight = *hud.Child(2).Get<Image>();
  EXPECT_FALSE(highlight.IsEnabled());
  CarFunctionsPing::Instance->AddFunction("Crane");
  EXPECT_TRUE(highlight.IsEnabled());

  hud.SetActive(false);
  // Crane's own switch is still on here, yet this call leaves it so; RemoveAllFunctions then
  // clears it under the same hidden parent.
  functions.RemoveFunction("Crane");
  EXPECT_EQ(Shown(hud), "011") << "under a hidden parent it counts as hidden";
  functions.RemoveAllFunctions();
  EXPECT_EQ(Shown(hud), "001");
}

TEST_F(WidgetsTest, ButtonSoundsCutEachOtherOffAndKeyedOnesOverlap) {
  const SharedSound first = Clip(), second = Clip(), fuel = Clip();
  auto& sounds = screen.Add<UI_SounManager>();
  sounds.UI_Source = screen.Add<SoundSource>();
  sounds.OneShotSource = screen.Add<SoundSource>();
  sounds.UI_ButtonClips = {first, second};
  sounds.ClipInfos = {{"Fuel", fuel}};
  auto& button = AddPart<Button>(screen);
  screen.Add<ButtonSoundSetter>()._soundConfigs = {{1, {button}}};
  RunFrames(1);

  // Clip 0 starts, then the click starts clip 1 and cuts it off. The indexes -1 and 2 lie just
  // outside the two clips and leave clip 1 playing. The two Fuel calls overlap, hence a count of
  // 2.
  Common::OnPlayUIButtonSound.Raise(0);
  button.clicked.Raise();
  for (const int missing : {-1, 2}) Common::OnPlayUIButtonSound.Raise(missing);
  for (const char* key : {"Fuel", "Unknown", "Fuel"}) Common::OnPlaySoundByKey.Raise(key);
  RunFrames(1);
  EXPECT_EQ(Audio::PlayingCount(*first), 0);
  EXPECT_EQ(Audio::PlayingCount(*second), 1);
  EXPECT_EQ(Audio::PlayingCount(*fuel), 2);
}

TEST_F(WidgetsTest, TheSoundSwitcherFadesOverAndNeverToTheSameClip) {
  auto& source = screen.Add<SoundSource>();
  auto& switcher = screen.Add<RandomSoundSwitcer>();
  // With one clip in the list the second switch has nothing new to turn to: a second later the
  // volume is still 0.8, and one copy is playing. In the first switch the volume is down to 0
  // after 2.5 seconds.
  switcher._clips = {Clip()};
  switcher._randomRange = 1.f;
  switcher._maxVolume = 0.8f;
  switcher.SwitchAudio();
  RunSeconds(2.5f);
  EXPECT_EQ(source.volume, 0.f);
  RunSeconds(3.f);
  switcher.SwitchAudio();
  RunSeconds(1.f);
  EXPECT_EQ(source.volume, 0.8f);
  EXPECT_EQ(Audio::PlayingCount(*switcher._clips[0]), 1);
}

TEST_F(WidgetsTest, TheScaleEffectWaitsForTheFirstShowingOnly) {
  auto& effect = HiddenRow<ScaleEffectControl>();
  Object& row = effect.Owner();
  const auto scales = [&] {
    return Vec3{row.Child(0).LocalScale().x, row.Child(1).LocalScale().y, row.Child(2).LocalScale().x};
  };
  // Called on a hidden row, this waits and takes effect when the row first appears.
  effect.ScaleEffect(2);
  row.SetActive(true);
  RunFrames(3);
  EXPECT_TRUE(Near(scales(), {1.f, 1.f, 1.1f}));

  row.Child(1).Get<Button>()->clicked.Raise();
  RunFrames(3);
  row.SetActive(false);
  // The row has been shown before, so this call while hidden is dropped and the clicked button 1
  // keeps its 1.1.
  effect.ScaleEffect(0);
  row.SetActive(true);
  RunFrames(3);
  EXPECT_TRUE(Near(scales(), {1.f, 1.1f, 1.f}));
}

TEST_F(WidgetsTest, OneSlideGrowsWhileTheOtherShrinks) {
  auto& effect = HiddenRow<SlideEffectControl>();
  const auto size = [&](int i) { return effect.Owner().Child(i).Child(0).Get<Widget>()->Size(); };
  effect.SlideEffect(1);
  effect.Owner().SetActive(true);
  EXPECT_EQ(size(1), Vec2(150, 30));

  // The call itself takes the first step of 10: slide 1 goes from 150 to 140 and slide 2 from 10
  // to 20, before a frame has run.
  effect.SlideEffect(2);
  EXPECT_EQ(Vec3(size(0).x, size(1).x, size(2).x), Vec3(10, 140, 20));
  RunFrames(8);
  effect.SlideEffect(2);
  EXPECT_EQ(Vec3(size(0).x, size(1).x, size(2).x), Vec3(10, 10, 150));
}

TEST_F(WidgetsTest, TheCarouselSnapsAndEnlargesTheNearestItem) {
  auto& carousel = AddPart<Swipe_Menu>(screen);
  carousel.scrollBar = AddPart<Slider>(screen);
  carousel.startValue = 0.7f;
  for (int i = 0; i < 5; ++i) carousel.Owner().AddChild("Item");
  RunFrames(1);
  // Five items stop at 0, 0.25, 0.5, 0.75 and 1. The nearest to 0.7 is 0.75, and one frame covers
  // a tenth of the gap: 0.7 + 0.1 × 0.05 = 0.705.
  EXPECT_NEAR(carousel.scrollBar->Value(), 0.705f, 1e-4f);
  RunSeconds(3.f);
  EXPECT_NEAR(carousel.scrollBar->Value(), 0.75f, 1e-3f);
  // Items count from the bar's far end: 0.75 belongs to child 1, as 1 - 1 × 0.25.
  EXPECT_TRUE(Near(carousel.Owner().Child(1).LocalScale(), Vec3{1.f}));
  EXPECT_TRUE(Near(carousel.Owner().Child(2).LocalScale(), Vec3{0.5f}));
  carousel.Owner().Child(0).Destroy();
  RunSeconds(3.f);
  // Four items now stop at thirds, and 2/3 is the nearest to 0.75.
  EXPECT_NEAR(carousel.scrollBar->Value(), 2.f / 3.f, 1e-3f);
}

TEST_F(WidgetsTest, AListSweepsDownAndBack) {
  ScrollView& view = List();
  Object& sweeper = AddHidden(screen);
  sweeper.Add<AutoScroll>().scrollRect = view;
  sweeper.SetActive(true);
  RunSeconds(5.f);
  // The sweep moves 0.1 a second: from 1 to 0.5 after 5 seconds, to 0 after 10, and back up to 0.2
  // after 12.
  EXPECT_NEAR(view.ScrollPosition().y, 0.5f, 0.01f);
  RunSeconds(7.f);
  EXPECT_NEAR(view.ScrollPosition().y, 0.2f, 0.01f);
}

TEST_F(WidgetsTest, FocusScrollsOnlyToAButtonOutOfView) {
  ScrollView& view = List();
  auto& focus = view.Owner().Add<ScrollViewFocus>();
  focus.scrollRect = view;
  const auto buttonAt = [&](float top) -> Object& {
    return AddWidget(view.content->Owner(), "Row", Anchor::At(0.5f, 1.f), {0, -top}, {200, 50})
        .Owner()
        .Add<Button>()
        .Owner();
  };
  focus.FocusButton(buttonAt(100));
  EXPECT_EQ(view.ScrollPosition().y, 1.f);
  focus.FocusButton(buttonAt(400));
  EXPECT_NEAR(view.ScrollPosition().y, 0.7f, 1e-3f);
}

TEST_F(WidgetsTest, AFadeRunsFromTheOppositeEndInRealTime) {
  Object& panel = AddHidden(screen);
  const auto& group = panel.Add<WidgetGroup>();
  auto& fader = panel.Add<CanvasAlphaSetterOnEvent>();
  Tally done(fader._callbackEvent);
  // Scaled time stands still, so a fade that gets anywhere is running on real time.
  Time::SetScale(0.f);
  // Starts from 0 and gains 1 a second: 0.25 after a quarter of a second, then it stops at 0.5.
  fader.SetAlpha(0.5f);
  RunSeconds(0.25f);
  EXPECT_NEAR(group.alpha, 0.25f, 0.03f);
  RunSeconds(0.5f);
  // A fade to 0 first jumps to 1, although the panel stood at 0.5, so it takes a full second.
  fader.SetAlpha(0.f);
  EXPECT_GT(group.alpha, 0.9f);
  RunSeconds(1.1f);
  EXPECT_EQ(group.alpha, 0.f);
  EXPECT_EQ(done.count, 2);
}

TEST_F(WidgetsTest, ASignInTheWorldFadesOutAsTheCameraComesClose) {
  Object& eye = NewObject("Main Camera").SetTag(kMainCameraTag);
  eye.Add<Camera>();
  Object& sign = NewObject("Sign");
  sign.Add<Canvas>(Canvas::Space::kWorld);
  const auto& group = sign.Add<WidgetGroup>();
  const auto& fade = sign.Add<FadeNearCamera>();
  // Both limits belong to the flat parts: exactly at shownFrom the sign is fully visible, and
  // exactly at hiddenWithin it is gone. Halfway between them the last check expects half the
  // alpha.
  const std::pair<float, float> cases[] = {{30.f, 1.f}, {fade.shownFrom, 1.f}, {fade.hiddenWithin, 0.f}, {1.f, 0.f}};
  for (const auto& [metres, alpha] : cases) {
    eye.SetPosition({0, 0, -metres});
    RunFrames(1);
    EXPECT_FLOAT_EQ(group.alpha, alpha) << metres << " m away";
  }
  eye.SetPosition({0, 0, -(fade.hiddenWithin + fade.shownFrom) * 0.5f});
  RunFrames(1);
  EXPECT_NEAR(group.alpha, 0.5f, 0.01f);
}

TEST_F(WidgetsTest, OneTabIsUnfoldedAtATime) {
  auto& menu = screen.Add<WrapMenu>();
  // A tab holds its header and two items, so it gives three digits: 111 unfolded, 100 folded.
  // Within the header the arrow is child 1.
  for (int i = 0; i < 2; ++i) {
    Object& tab = *menu.Tabs.emplace_back(screen.AddChild("Tab"));
    Object& header = AddPart<Button>(tab).Owner();
    for (const char* part : {"Title", "Arrow"}) header.AddChild(part);
    for (int item = 0; item < 2; ++item) AddHidden(tab);
  }
  RunFrames(1);
  // Tapping tab 1 folds tab 0, and tapping it again folds it too, so both may be closed.
  for (const auto& [tapped, shown] : {std::pair{0, "111100"}, {1, "100111"}, {1, "100100"}}) {
    menu.Tabs[tapped]->Child(0).Get<Button>()->clicked.Raise();
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(*menu.Tabs[0]) + Shown(*menu.Tabs[1]), shown);
    EXPECT_NEAR(menu.Tabs[1]->Child(0).Child(1).Up().y, menu.ActiveTabIndex == 1 ? -1.f : 1.f, 1e-3f);
  }
}

TEST_F(WidgetsTest, ALongPressRepeatsUnlessItIsOnce) {
  auto& listener = screen.Add<ButtonLongPressListener>();
  for (const auto& [once, seconds, raises] : {std::tuple{false, 1.2f, 2}, {true, 1.2f, 1}, {false, 0.4f, 0}}) {
    Tally presses(listener.onLongPress);
    listener.once = once;
    listener.OnPointerDown({});
    RunSeconds(seconds);
    listener.OnPointerUp({});
    RunSeconds(1.f);
    EXPECT_EQ(presses.count, raises) << seconds;
  }
}

TEST_F(WidgetsTest, ClicksPairUpAndATimedButtonUnlocksAfterTheFirstUse) {
  auto& button = AddPart<Button>(screen);
  auto& listener = button.Owner().Add<ButtonDoubleClickListener>();
  Tally doubles(listener.onDoubleClick);
  // The second click comes 0.5 seconds after the first, too late for a pair, but it opens a new
  // one that the third completes 0.3 later. That uses both up, so the fourth counts as a first
  // click even though it follows after 0.2.
  for (const auto& [pause, total] : {std::pair{0.f, 0}, {0.5f, 0}, {0.3f, 1}, {0.2f, 1}}) {
    RunSeconds(pause);
    listener.OnPointerClick({});
    EXPECT_EQ(doubles.count, total) << pause;
  }

  auto& lock = button.Owner().Add<TimedButtonActivator>();
  lock.Trigger();
  RunSeconds(0.4f);
  // A second trigger doesn't extend the lock: 0.4 + 0.15 = 0.55 seconds after the first, the
  // button works again.
  lock.Trigger();
  EXPECT_FALSE(button.IsEnabled());
  RunSeconds(0.15f);
  EXPECT_TRUE(button.IsEnabled());
}

TEST_F(WidgetsTest, AGaugeWithoutAMaximumIsEmpty) {
  const auto& bar = AddPart<Image>(screen);
  auto& gauge = bar.Owner().Add<KOV_Slider>();
  // Without a maximum the fraction has no divisor, and the gauge shows 0. With 15 set, 5 fills a
  // third, and reading it back gives 5.
  gauge.ChangeFillAmount(5.f);
  EXPECT_EQ(bar.Fill(), 0.f);
  EXPECT_EQ(gauge.GetFillAmount(), 0.f);
  gauge.SetMaxValue(15.f);
  gauge.ChangeFillAmount(5.f);
  EXPECT_FLOAT_EQ(bar.Fill(), 1.f / 3.f);
  EXPECT_FLOAT_EQ(gauge.GetFillAmount(), 5.f);
}

TEST_F(WidgetsTest, ANoticeShowsItsRowsForFiveSeconds) {
  auto& notices = screen.Add<KOV_NotificationManager>();
  Object& panel = AddHidden(screen);
  Text &title = AddPart<Text>(AddHidden(panel)), &amount = AddPart<Text>(AddHidden(panel));
  notices.panel = panel, notices.title = title, notices.amount = amount;
  KOV_NotificationManager::OnCallNotification.Raise({"Well done", 500});
  RunSeconds(4.9f);
  EXPECT_TRUE(title.IsRunning() && amount.IsRunning());
  EXPECT_EQ(title.Value() + amount.Value(), "Well done+500");
  RunSeconds(0.2f);
  KOV_NotificationManager::OnCallNotification.Raise({7});
  EXPECT_EQ(Shown(panel), "01");
}

TEST_F(WidgetsTest, ANoticeWaitsForTheSheetItWouldCoverAndThenShowsItsFiveSeconds) {
  auto& notices = screen.Add<KOV_NotificationManager>();
  Object& panel = AddHidden(screen);
  notices.panel = panel, notices.title = AddPart<Text>(AddHidden(panel)),
  notices.amount = AddPart<Text>(AddHidden(panel));
  Object& passed = screen.AddChild("Passed");
  KOV_NotificationManager::WaitFor(passed);
  // Raised while the sheet shows, and while a notice already shows when the sheet opens.
  for (const bool openFirst : {true, false}) {
    passed.SetActive(openFirst);
    KOV_NotificationManager::OnCallNotification.Raise({"Stone Mine", 2000});
    RunSeconds(1.f);
    passed.SetActive(true);
    RunSeconds(8.f);
    EXPECT_FALSE(panel.IsActive()) << openFirst;
    passed.SetActive(false);
    // A notice raised under the sheet hasn't used any of its five seconds, so it lasts the full 5
    // once the sheet is gone. One that showed for 1 second first has 4 left: still there after
    // 3.9, gone after 4.1.
    RunSeconds(openFirst ? 4.9f : 3.9f);
    EXPECT_TRUE(panel.IsActive()) << openFirst;
    RunSeconds(0.2f);
    EXPECT_FALSE(panel.IsActive()) << openFirst;
  }
  passed.Destroy();
}

TEST_F(WidgetsTest, ACountdownFiresEverySecondAfterZero) {
  Object& label = AddHidden(screen);
  const auto& text = label.Add<Text>();
  auto& countdown = label.Add<OnlineSaniyeSayaci>();
  countdown.initialTime = 3;
  Tally finished(countdown.TimerFinishedEvent);
  label.SetActive(true);
  RunSeconds(3.5f);
  EXPECT_EQ(text.Value(), "0");
  EXPECT_EQ(finished.count, 0);
  RunSeconds(2.f);
  label.SetActive(false);
  RunSeconds(2.f);
  // Zero is reached at 3 seconds; the event comes at 4 and at 5, and hiding the label at 5.5 stops
  // it.
  EXPECT_EQ(finished.count, 2);
}

TEST_F(WidgetsTest, TheSafeAreaKeepsClearOfANotch) {
  // 80 comes off the left edge and 20 off the upper end of y, so a height of 720 ends at 700; the
  // right edge still reaches 1280.
  ThisDevice().unsafeMargins = {80, 0, 0, 20};
  Object& panel = AddHidden(screen);
  panel.Add<SafeArea>().useSafeArea = true;
  panel.SetActive(true);
  const Rect rect = panel.Get<Widget>()->ScreenRect();
  EXPECT_TRUE(Near({rect.min.x, rect.max.x, rect.max.y}, {80, 1280, 700}));
}

TEST_F(WidgetsTest, ALerperMakesThreeMovesACall) {
  auto& lerper = screen.Add<FixedLerper>();
  lerper.tr = NewObject("Moved");
  lerper.target = {0, 0, 8};
  lerper.delta = 25.f;  // Half the way each time.
  // From 0 the three moves reach 4, 6 and 7; the ten frames leave time for a fourth that doesn't
  // come.
  lerper.UpdateLerper(0.f);
  RunFrames(10);
  EXPECT_TRUE(Near(lerper.tr->Position(), {0, 0, 7}));
}

TEST_F(WidgetsTest, ListenersHearEveryPressButEnterAndExitOnlyAnInteractableButton) {
  Object& pedal = AddWidget(screen, "Pedal", {}, {}, {120, 120}).Owner();
  pedal.Add<Image>();
  auto& button = pedal.Add<MyButton>();
  Tally clicks(button.clicked), ups(button.UIButtonUpEvent),
      downs(pedal.Add<ButtonPointerDownListener>().onPointerDown),
      lifts(pedal.Add<ButtonPointerUpListener>().onPointerUp),
      enters(pedal.Add<ButtonPointerEnterListener>().onPointerEnter),
      exits(pedal.Add<ButtonPointerExitListener>().onPointerExit);
  const auto counts = [&] {
    return std::array{clicks.count, ups.count, downs.count, lifts.count, enters.count, exits.count};
  };
  RunFrames(1);
  Tap(pedal);
  EXPECT_EQ(counts(), (std::array{1, 1, 1, 1, 1, 1}));
  // From here the click, enter and exit counts stay at 1, while UIButtonUpEvent and the down and
  // up listeners still fire.
  button.interactable = false;
  Tap(pedal);
  EXPECT_EQ(counts(), (std::array{1, 2, 2, 2, 1, 1}));
}

TEST_F(WidgetsTest, AClipFadesAPanelElsewhereThroughTheCameraFader) {
  Object& veil = AddHidden(screen, "Veil");
  const auto& group = veil.Add<WidgetGroup>();
  Object& rig = NewObject("Rig");
  rig.Add<CameraFader>()._alphaSetter = veil.Add<CanvasAlphaSetter>();
  auto clip = Blank("Blink");
  // The call lands on the fader beside the clip player, which passes the value on to the veil's
  // setter. It comes at 0.1 seconds, so at 0.45 the fade has run for 0.35 seconds at 1 a second.
  clip->Call(0.1f, &CameraFader::SetAlpha, {.floatValue = 0.5f});
  auto& player = rig.Add<ClipPlayer>();
  player.clips = {clip};
  player.Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(veil.IsActiveSelf());
  EXPECT_NEAR(group.alpha, 0.35f, 0.05f);
  RunSeconds(0.5f);
  EXPECT_EQ(group.alpha, 0.5f);
}

TEST_F(WidgetsTest, TheTutorialVeilBlocksTouchesInAllButTheOpenState) {
  Object& veil = AddPart<Image>(screen, "Veil").Owner();
  auto& player = veil.Add<ClipPlayer>();
  // Nothing plays by itself, so a clip found playing was started by SetFade.
  player.playOnEnable = false;
  player.clips = {Blank("TutorialFadeIn"), Blank("TutorialFadeOut")};
  auto& control = veil.Add<TutorialFadeControl>();
  const Image& image = *veil.Get<Image>();
  // States 3 and 1 block touches although the clip playing is the fade-out, so blocking depends on
  // the state and not on the clip.
  for (const auto& [state, blocks, clip] : {std::tuple{2, true, "TutorialFadeIn"},
                                            {0, false, "TutorialFadeOut"},
                                            {3, true, "TutorialFadeOut"},
                                            {1, true, "TutorialFadeOut"}}) {
    control.SetFade(state);
    RunSeconds(0.1f);
    EXPECT_EQ(image.catches == Graphic::Catch::kPointer, blocks) << state;
    EXPECT_TRUE(player.IsPlaying(clip)) << state;
  }
}

TEST_F(WidgetsTest, AMarkerFlashesOutAndSettlesEachTimeItIsShown) {
  Object& marker = AddHidden(screen, "Marker");
  const auto& look = marker.Add<MeshRenderer>();
  marker.Add<OnEnableMaterialFader>()._endValue = 0.6f;
  // The second round shows that a fade starts low again even though the first left the alpha at
  // 0.6.
  for (int showing = 0; showing < 2; ++showing) {
    marker.SetActive(true);
    RunSeconds(0.05f);
    EXPECT_LT(look.properties.tint.a, 0.15f);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(look.properties.tint.a, 0.6f);
    marker.SetActive(false);
  }
}

TEST_F(WidgetsTest, OnePageOfSlidersIsShownAndAnIndexOutsideHidesThemAll) {
  auto& pages = screen.Add<WrapperMenuInteraction>();
  Object& book = screen.AddChild("Pages");
  for (int i = 0; i < 3; ++i) pages.Sliders.emplace_back(book.AddChild("Page"));
  // 3 and -1 sit just outside the three pages; the final 0 shows that a page can be opened again
  // after them.
  for (const auto& [index, shown] : {std::pair{1, "010"}, {2, "001"}, {3, "000"}, {-1, "000"}, {0, "100"}}) {
    pages.OpenSlider(index);
    EXPECT_EQ(Shown(book), shown) << index;
  }
}

TEST_F(WidgetsTest, TheSpinnerTurnsATenthOfADegreeAFrameAndWrapsAt360) {
  Object& spinner = NewObject("Spinner");
  spinner.SetAngles({0, 358, 0});
  spinner.Add<SimpleRotator>();
  // 60 × 0.1 = 6 degrees, so 358 goes to 364, read as 4.
  RunFrames(60);
  EXPECT_NEAR(spinner.Angles().y, 4.f, 0.01f);
}

TEST_F(WidgetsTest, ALookAtKeepsItsChosenUpAndAPlacementDoesNotFollow) {
  Object &sign = NewObject("Sign"), &target = NewObject("Target"), &anchor = NewObject("Anchor");
  target.SetPosition({10, 0, 0});
  auto& look = sign.Add<LookAtWithUp>();
  look._targetTransform = target;
  look._up = {0, 0, 1};
  anchor.SetPosition({3, 2, 1});
  // The badge is put half a unit above the anchor once; moving the anchor later leaves it at 2.5.
  Object& badge = Build("Badge", [&](Object& root) { root.Add<AlwaysUpper>().trans = anchor; });
  RunFrames(1);
  EXPECT_TRUE(Near(sign.Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(sign.Up(), {0, 0, 1}));
  EXPECT_TRUE(Near(badge.Position(), {3, 2.5f, 1}));
  target.SetPosition({0, 10, 0});
  anchor.SetPosition({0, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(sign.Forward(), {0, 1, 0}));
  EXPECT_TRUE(Near(badge.Position(), {3, 2.5f, 1}));
}

TEST_F(WidgetsTest, TheRotationTesterFlipsAxesByKeyAndSaysSo) {
  Object& tester = NewObject("Tester");
  tester.Add<Jump_Over_Hills>();
  const auto press = [&](Key key) {
    InputFeed::Get().SetKey(key, true);
    RunFrames(1);
    InputFeed::Get().SetKey(key, false);
  };
  press(Key::kY);
  RunSeconds(1.f);
  press(Key::kZ);
  press(Key::kY);
  RunSeconds(1.f);
  // An axis turns 0.75 degrees a frame. Y runs from its own press through 60 frames to the frame
  // of Z; Z runs from its press through Y's second press and 60 more. That makes 62 frames each,
  // and 62 × 0.75 = 46.5.
  EXPECT_TRUE(Near(tester.Angles(), {0, 46.5f, 46.5f}, 0.1f)) << "each on for 62 frames";
  auto labels = FindAll<Text>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->Value(), "Rotating on X:0 Y:0 Z:1");
  EXPECT_TRUE(labels[1]->Value().starts_with("Transform.eulerAngle: (0.00, 46.")) << labels[1]->Value();
  // The tester made both labels itself, and switching it off takes them away within a frame.
  tester.SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(FindAll<Text>().empty());
}

}  // namespace
