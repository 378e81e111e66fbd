// The mode clock, the checkpoint chains, the trails' stars and keys, and one mode at a time between the parkour
// courses and the two families of trails.
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/missions/mission_config.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour.h"
#include "game/missions/modes/track_points.h"
#include "game/missions/modes/trails.h"
#include "game/progression/balances.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// The clock gets an object of its own, since stopping a timer may hide its owner and must not take
// the rest of the panel with it.
KOV_Timer& AddTimer(Object& parent) {
  Object& clock = AddWidget(parent, "Timer").Owner();
  auto& timer = clock.Add<KOV_Timer>();
  timer.TimerText = AddPart<Text>(clock);
  return timer;
}

class ModeClock : public EngineTest {
 protected:
  // Must stay above the tallies: members are initialised in order of declaration, and the tallies
  // attach to this timer's events.
  KOV_Timer& timer = *Build("Clock", [](Object& root) { AddTimer(root); }).FindBelow("Timer")->Get<KOV_Timer>();
  Tally updated{timer.TimerUpdatedEvent}, finished{timer.TimerFinishedEvent};
};

TEST_F(ModeClock, CountsUpInRealTimeFromOneSecondAtOnce) {
  // With game time frozen, only a clock that follows real time can advance.
  Time::SetScale(0.f);
  timer.StartIncreaseTimer();
  EXPECT_EQ(timer.TimeAsString(), "00:01");
  // The clock shows 1 at the start, so 58 whole seconds later it shows 59. The extra half second
  // keeps the checks away from the moment of a tick.
  RunSeconds(58.5f);
  EXPECT_EQ(timer.TimeAsString(), "00:59");
  RunSeconds(1.f);
  EXPECT_EQ(timer.TimeAsString(), "01:00");
  RunSeconds(5.f);
  EXPECT_EQ(timer.TimeAsString(), "01:05");
  EXPECT_EQ(timer.GetMaxSaniye(), 65);
  EXPECT_EQ(timer.GetClockData().minute, 1);
  EXPECT_EQ(timer.GetClockData().second, 5);
  // One update comes with the start and 64 with the ticks that follow, which makes 65.
  EXPECT_EQ(updated.count, 65);
}

TEST_F(ModeClock, CountsDownToZeroAndFinishesOnce) {
  // The arguments are minutes and seconds. The first second is taken off at once, so two minutes
  // show as 01:59.
  timer.StartTimer(2, 0);
  EXPECT_EQ(timer.TimeAsString(), "01:59");
  // Starting from zero replaces the running countdown and finishes within the call. Each of the
  // two starts has raised one update.
  timer.StartTimer(0, 0);
  EXPECT_EQ(updated.count, 2);
  EXPECT_EQ(finished.count, 1);
  EXPECT_EQ(timer.TimeAsString(), "00:00");
  RunSeconds(3.f);
  EXPECT_EQ(finished.count, 1);
  EXPECT_FALSE(timer.isUpdating);

  // The countdown finishes after the full two seconds: not yet at 1.5, but by 2.5.
  timer.StartTimer(0, 2);
  RunSeconds(1.5f);
  EXPECT_EQ(finished.count, 1);
  RunSeconds(1.f);
  EXPECT_EQ(finished.count, 2);
}

TEST_F(ModeClock, AStartWhileItRunsStartsItOverAndTicksOnceASecond) {
  timer.StartIncreaseTimer();
  RunSeconds(10.5f);
  timer.StopTimer(false);
  timer.StartIncreaseTimer();
  RunSeconds(0.5f);
  // This start comes while the clock is running. After 4.7 seconds it must read 1 + 4 = 5; a tick
  // left over from an earlier start would push it further.
  timer.StartIncreaseTimer();
  RunSeconds(4.7f);
  EXPECT_EQ(timer.TimeAsString(), "00:05");
}

TEST_F(ModeClock, StoppingKeepsTheTimeAndHidesOnlyWhenAsked) {
  timer.StartIncreaseTimer();
  RunSeconds(2.5f);
  timer.StopTimer(false);
  RunSeconds(3.f);
  // 2.5 seconds give 1 + 2 = 3, and the three seconds after the stop add nothing.
  EXPECT_EQ(timer.TimeAsString(), "00:03");
  EXPECT_TRUE(timer.Owner().IsActive());
  timer.StopTimer(true);
  EXPECT_FALSE(timer.Owner().IsActive());
  // Hiding the clock does not clear it, so the time can still be read afterwards.
  EXPECT_EQ(timer.GetMaxSaniye(), 3);
}

TEST(TrailStars, TheHighestThresholdKeptWithinIsTheStarValue) {
  const KOV_TrailData::TrailDataList record{.TimeParams = {120, 90, 60}};
  // The value is the index of the tightest limit met: 61 misses 60 but keeps within 90, giving 1.
  // Missing every limit gives 0, the same as keeping only the first.
  const struct { int seconds, stars; } kCases[] = {{50, 2}, {60, 2}, {61, 1}, {90, 1}, {100, 0}, {120, 0}, {130, 0}};
  for (const auto& run : kCases) EXPECT_EQ(record.CalculateStarCount(7, run.seconds), run.stars) << run.seconds;
  EXPECT_EQ(TrailTime(65), "01m 05s");
  // Keys are compared letter by letter, because a stored value is found again only under exactly
  // the same key.
  EXPECT_EQ(trail_keys::Star(0, 3), "trail\\0\\3\\star");
  EXPECT_EQ(trail_keys::FlagPassedCount(0), "0\\All\\FlagTrail");
}

// A map with two chains of checkpoints, three courses' worth of parkour and a timed and a flag trail.

struct Site {
  Object* root;
  // One checkpoint serves the courses and both families of trails; the chain that is switched on
  // moves it from point to point.
  Object* checkpoint;
  std::vector<Object*> courses, courseStarts, trails, trailStarts, flagTrails, flagStarts;
  ParkourSystem::ParkourContainer* container;
  ParkourSystem::ParkourNotifyUI* parkourUi;
  TrailManager* trailWorld;
  TrailUIManager* trailUi;
  TrailUIManagerMission* flagUi;
  KOV_Timer* courseClock;
};

/// A chain of points along x at `z`, hidden.
Object& AddChain(Object& parent, std::string name, float z, int points) {
  Object& chain = parent.AddChild(std::move(name));
  auto& setter = chain.Add<TrackPointSetter>();
  // The points lie 10 apart, at x = 0, 10, 20 and so on, and each chain's own z tells it from the
  // others.
  for (int i = 0; i < points; ++i) {
    setter.Locations.push_back({float(i) * 10.f, 0, z});
    setter.Rotations.push_back({0, 90, 0});
  }
  // Holds the last index and not the number of points: a chain of three gets 2.
  setter.ArrayLength = points - 1;
  // Hidden from the start, because switching a chain on is what brings the checkpoint to its first
  // point.
  chain.SetActive(false);
  return chain;
}

TrailUI& AddTrailPanel(Object& parent, std::string name, bool flag) {
  Object& panel = AddHidden(parent, std::move(name));
  // Both kinds are handled through the base type, so the flag only decides which class the panel
  // really carries.
  TrailUI& ui = flag ? panel.Add<TrailUIMission>() : panel.Add<TrailUI>();
  // The offer uses text 0 for the best time and the following ones for the limits, loosest first.
  for (int i = 0; i < 4; ++i) ui.times.push_back(AddPart<Text>(panel, "Time"));
  for (int i = 0; i < 3; ++i) ui.stars.push_back(AddHidden(panel, "Star"));
  return ui;
}

// Builds one family of trails: a world with two chains and their start areas, and a screen with
// its clock, its offer and its result panel. It is used once for the timed trails and once for the
// flag trails, which differ in their manager and screen classes and in the name put before each
// object's name.
template <class Manager, class Ui>
void AddTrails(Site& site, Object& root, const std::string& name, std::vector<Object*>& trails,
               std::vector<Object*>& starts, Object*& uiObject) {
  Object& world = root.AddChild(name + "World");
  auto& container = world.AddChild(name + "Starts").Add<TrailPointContainer>();
  auto& manager = world.Add<Manager>();
  // Both families are given the same checkpoint, so their chains must not run together.
  manager.trackPoint = site.checkpoint;
  manager.trailPointContainer = container;
  for (int i = 0; i < 2; ++i) {
    trails.push_back(&AddChain(world, name + std::to_string(i), 50.f + float(i), 3));
    // Passing a chain's last point calls the manager; without this link a run would never reach
    // its result.
    trails.back()->Get<TrackPointSetter>()->AfterTargetPointsFinishedEvent.Bind(manager, &Manager::TrailPassed);
    manager.TrailTransforms.push_back(trails.back());
    starts.push_back(&container.Owner().AddChild("Start"));
    container.TrailTriggers.push_back(starts.back());
  }
  Object& ui = AddWidget(root, name + "Ui").Owner();
  auto& uiManager = ui.Add<Ui>();
  uiManager.timer = AddTimer(ui);  // Child 0; child 1 shows while a trail runs.
  AddHidden(ui, "Running");
  uiManager.trailNotifyUI = AddTrailPanel(ui, "Offer", std::is_same_v<Ui, TrailUIManagerMission>);
  uiManager.trailCompletedUI = AddTrailPanel(ui, "Result", std::is_same_v<Ui, TrailUIManagerMission>);
  // Both trails have prefix 0 and their index as ID, which are the two numbers in the storage keys
  // that the tests read.
  for (int i = 0; i < 2; ++i)
    uiManager.trailData.data.push_back({.Prefix_ID = 0, .ID = i, .TimeParams = {120, 90, 60}});
  uiObject = &ui;
}

class Modes : public EngineTest {
 protected:
  // Each test gets a freshly built site, made before its body runs.
  Site site = Make();

  static Site Make() {
    Site site{};
    Build("Site", [&site](Object& root) {
      site.root = &root;
      site.checkpoint = &root.AddChild("Checkpoint");
      // The trail managers are handed the checkpoint directly, but the courses are given no
      // pointer to it here, so the tag must be in place before a course is switched on.
      site.checkpoint->SetTag(TrackPointSetter::kCheckpointTag);
      site.checkpoint->Add<TrackPointTrigger>();
      site.checkpoint->SetActive(false);

      Object& courses = root.AddChild("Courses");
      auto& container = courses.Add<ParkourSystem::ParkourContainer>();
      container._finishGate = &courses.AddChild("FinishGate");
      container._finishGate->SetActive(false);
      for (int i = 0; i < 3; ++i) {
        Object& course = AddChain(courses, "Course" + std::to_string(i), float(i) * 10.f, 2);
        // The finish points differ in z by course number, so the gate's position tells whose
        // finish it was moved to.
        course.AddChild(ParkourSystem::ParkourContainer::kFinishPoint, {30, 0, float(i)});
        // The container must hear of the last point, since it is the one that then opens the gate.
        course.Get<TrackPointSetter>()->AfterTargetPointsFinishedEvent.Bind(
            container, &ParkourSystem::ParkourContainer::OnParkourFinish);
        container._parkours.push_back(course);
        container._parkourStartObjects.push_back(&courses.AddChild("CourseStart"));
        site.courses.push_back(&course);
        site.courseStarts.push_back(container._parkourStartObjects.back());
      }
      site.container = &container;

      Object& ui = AddWidget(root, "ParkourUi").Owner();
      auto& parkour = ui.Add<ParkourSystem::ParkourNotifyUI>();
      parkour._parkourUI = AddHidden(ui, "Offer");
      parkour._startButton = AddPart<Button>(*parkour._parkourUI, "_startButton");
      parkour._completedUI = AddHidden(ui, "Result");
      parkour._endButton = AddPart<Button>(*parkour._completedUI, "_endButton");
      parkour._cancelParkourButton = AddPart<Button>(AddHidden(ui, "Cancel"), "_cancelParkourButton");
      parkour._timeText = AddPart<Text>(*parkour._completedUI);
      parkour.timer = AddTimer(ui);
      site.courseClock = parkour.timer;
      site.parkourUi = &parkour;

      Object* trailUi = nullptr;
      Object* flagUi = nullptr;
      AddTrails<TrailManager, TrailUIManager>(site, root, "Trail", site.trails, site.trailStarts, trailUi);
      AddTrails<TrailManagerMission, TrailUIManagerMission>(site, root, "Flag", site.flagTrails, site.flagStarts,
                                                            flagUi);
      site.trailWorld = root.FindBelow("TrailWorld")->Get<TrailManager>();
      site.trailUi = trailUi->Get<TrailUIManager>();
      site.flagUi = flagUi->Get<TrailUIManagerMission>();
    });
    return site;
  }

  /// The player crosses the checkpoint where it stands now.
  void Reach() { site.checkpoint->Get<TrackPointTrigger>()->SetTrigger(); }

  // Looks at each object's own flag, whatever its parents are. An empty list passes.
  bool AllShown(const std::vector<Object*>& objects, bool shown) const {
    return std::ranges::all_of(objects, [shown](Object* o) { return o->IsActiveSelf() == shown; });
  }
  // Covers all three kinds of start area, because a running mode hides the others' as well as its
  // own.
  bool StartAreasShown(bool shown) const {
    return AllShown(site.courseStarts, shown) && AllShown(site.trailStarts, shown) && AllShown(site.flagStarts, shown);
  }
};

TEST_F(Modes, EachChainFindsTheCheckpointThatTheLastOneLeftHidden) {
  for (Object* course : site.courses) {
    // The courses are switched on directly, without an offer or the container, to try the chain
    // and the checkpoint by themselves.
    course->SetActive(true);
    Vec3 seen;
    EXPECT_TRUE(site.checkpoint->IsActive());
    seen = site.checkpoint->Position();
    EXPECT_TRUE(Near(seen, course->Get<TrackPointSetter>()->Locations[0]));
    // Two points to a course, so the second crossing ends it and hides the checkpoint.
    Reach();
    Reach();
    EXPECT_FALSE(site.checkpoint->IsActive()) << course->Name() << " finished";
    course->SetActive(false);
    // Switching the course off parks the checkpoint, still hidden, and the next round of the loop
    // has to find it in that state.
    EXPECT_TRUE(Near(site.checkpoint->Position(), TrackPointSetter::kParked));
  }
  // All three chains were passed, but none as a started course, so the gate is closed at the end.
  EXPECT_TRUE(site.container->_finishGate->IsActiveSelf() == false);
}

TEST_F(Modes, ACourseRunsToItsGatePaysOnceAndGivesTheStartAreasBackWhenItsResultCloses) {
  balance::kGold.Set(0);
  // Carries the course's index and whether to show the offer; nothing runs until the button is
  // pressed.
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(1, true);
  EXPECT_TRUE(site.parkourUi->_parkourUI->IsActiveSelf());
  site.parkourUi->_startButton->clicked.Raise();
  EXPECT_TRUE(site.courses[1]->IsActiveSelf());
  EXPECT_FALSE(site.courses[0]->IsActiveSelf());
  EXPECT_TRUE(StartAreasShown(false));
  EXPECT_EQ(site.courseClock->TimeAsString(), "00:01");
  // The first of two points, so the gate must still be closed; it opens at the second.
  Reach();
  EXPECT_FALSE(site.container->_finishGate->IsActiveSelf());
  Reach();
  ASSERT_TRUE(site.container->_finishGate->IsActiveSelf());
  // The gate is moved to the finish point of course 1, the one with z = 1.
  EXPECT_TRUE(Near(site.container->_finishGate->Position(), {30, 0, 1}));
  RunSeconds(3.f);
  site.container->ParkourFinish();
  // A second pass through the gate must not pay again: the gold below is exactly one prize.
  site.container->ParkourFinish();
  EXPECT_EQ(balance::kGold.Get(), ParkourSystem::ParkourNotifyUI::kGold);
  EXPECT_TRUE(site.parkourUi->_completedUI->IsActiveSelf());
  // The clock shows 1 at once and three more seconds pass, hence 00:04.
  EXPECT_EQ(site.parkourUi->_timeText->Value(), "00:04");
  // While the result is open no mode may start, nor a course's end stop another's run.
  EXPECT_TRUE(StartAreasShown(false));
  Common::OnTrailNotify.Raise(true, 0);
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(0, true);
  EXPECT_FALSE(site.trailUi->trailNotifyUI->Owner().IsActiveSelf());
  EXPECT_FALSE(site.parkourUi->_parkourUI->IsActiveSelf());

  site.parkourUi->_endButton->clicked.Raise();
  EXPECT_TRUE(StartAreasShown(true));
  // Compared again after closing, since the prize belongs to the finish and not to the button.
  EXPECT_EQ(balance::kGold.Get(), ParkourSystem::ParkourNotifyUI::kGold);
  EXPECT_FALSE(site.courseClock->Owner().IsActiveSelf());
}

TEST_F(Modes, ACancelledCoursePaysNothingAndItsGateCannotPayLater) {
  balance::kGold.Set(0);
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(2, true);
  site.parkourUi->_startButton->clicked.Raise();
  // Both points are passed before the cancel, so the gate is already open. That is the case in
  // which a late finish could still pay.
  Reach();
  Reach();
  site.parkourUi->_cancelParkourButton->clicked.Raise();
  site.container->ParkourFinish();
  EXPECT_EQ(balance::kGold.Get(), 0);
  EXPECT_TRUE(StartAreasShown(true));
  EXPECT_TRUE(AllShown(site.courses, false));
  EXPECT_FALSE(site.container->_finishGate->IsActiveSelf());
  EXPECT_FALSE(site.parkourUi->_completedUI->IsActiveSelf());
}

TEST_F(Modes, ATrailStoresItsRunsAndCountsOnlyItsFirstPass) {
  // One whole run: offer, start, wait, the three points, and closing the result, without which the
  // next offer would go unheard.
  const auto run = [this](int trail, float seconds) {
    Common::OnTrailNotify.Raise(true, trail);
    site.trailUi->trailNotifyUI->StartStopTrail(0);
    RunSeconds(seconds);
    Reach();
    Reach();
    Reach();
    site.trailUi->CloseResult();
  };
  balance::kGold.Set(0);
  // 79.5 seconds read as 80 on the clock. That is within 90 but not 60, so the star value is 1.
  run(1, 79.5f);
  EXPECT_EQ(Preferences::GetInt(trail_keys::Best(0, 1)), 80);
  EXPECT_EQ(Preferences::GetInt(trail_keys::Star(0, 1)), 1);
  EXPECT_EQ(Preferences::GetInt(trail_keys::PassedCount(0)), 1);
  // The result shows bare seconds, while the offer further down writes the same time as "01m 20s".
  EXPECT_EQ(site.trailUi->trailCompletedUI->times[0]->Value(), "80");
  // 95 seconds is slower, so the best time stays at 80, but the star value is that of the latest
  // run and falls to 0. The trail was passed before, so the count stays at 1.
  run(1, 94.5f);
  EXPECT_EQ(Preferences::GetInt(trail_keys::Best(0, 1)), 80);
  EXPECT_EQ(Preferences::GetInt(trail_keys::Star(0, 1)), 0);
  EXPECT_EQ(Preferences::GetInt(trail_keys::PassedCount(0)), 1);
  // The total for both runs together.
  EXPECT_EQ(balance::kGold.Get(), 4000);

  Common::OnTrailNotify.Raise(true, 1);
  const TrailUI& offer = *site.trailUi->trailNotifyUI;
  EXPECT_EQ(offer.times[0]->Value(), "01m 20s");
  EXPECT_EQ(offer.times[1]->Value(), "02m 00s");
  EXPECT_EQ(offer.times[3]->Value(), "01m 00s");
  // A star value of 0 still lights one star: the value is the index of the last star lit.
  EXPECT_TRUE(offer.stars[0]->IsActiveSelf());
  EXPECT_FALSE(offer.stars[1]->IsActiveSelf());
}

TEST_F(Modes, AFlagTrailWritesOnlyItsPassAndNoStarOrBest) {
  balance::kGold.Set(0);
  // The same trail is passed twice, to show that the pass is counted once.
  for (int pass = 0; pass < 2; ++pass) {
    Common::OnTrailNotifyMission.Raise(true, 0);
    ASSERT_TRUE(site.flagUi->trailNotifyUI->Owner().IsActiveSelf());
    site.flagUi->trailNotifyUI->StartStopTrail(0);
    for (int i = 0; i < 3; ++i) Reach();
    // After the last point the result is still open, and the start areas stay hidden until it is
    // closed.
    EXPECT_TRUE(StartAreasShown(false));
    site.flagUi->CloseResult();
    EXPECT_TRUE(StartAreasShown(true));
  }
  EXPECT_EQ(Preferences::GetInt(trail_keys::FlagPassed(0, 0)), 1);
  EXPECT_EQ(Preferences::GetInt(trail_keys::FlagPassedCount(0)), 1);
  // The default of -1 tells a key that was never written from a stored star value of 0.
  EXPECT_EQ(Preferences::GetInt(trail_keys::Star(0, 0), -1), -1);
  EXPECT_EQ(Preferences::GetInt(trail_keys::Best(0, 0)), 0);
  EXPECT_EQ(balance::kGold.Get(), 3000);
}

TEST_F(Modes, OnlyOneModeRunsAtATime) {
  Common::OnTrailNotify.Raise(true, 0);
  site.trailUi->trailNotifyUI->StartStopTrail(0);
  EXPECT_TRUE(StartAreasShown(false));
  EXPECT_TRUE(site.trails[0]->IsActiveSelf());
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(0, true);
  // Called directly, without an open offer, so the refusal has to come from the start itself and
  // not only from the hidden panel.
  site.parkourUi->StartParkour();
  Common::OnTrailNotifyMission.Raise(true, 1);
  EXPECT_FALSE(site.parkourUi->_parkourUI->IsActiveSelf());
  EXPECT_TRUE(AllShown(site.courses, false));
  EXPECT_FALSE(site.flagUi->trailNotifyUI->Owner().IsActiveSelf());

  // A negative argument gives the trail up, where 0 starts it. Everything must go back as it was,
  // and no pass may be counted.
  site.trailUi->trailNotifyUI->StartStopTrail(-1);
  EXPECT_TRUE(StartAreasShown(true));
  EXPECT_FALSE(site.trails[0]->IsActiveSelf());
  EXPECT_FALSE(site.checkpoint->IsActiveSelf());
  EXPECT_FALSE(site.trailUi->timer->Owner().IsActiveSelf());
  EXPECT_EQ(Preferences::GetInt(trail_keys::PassedCount(0)), 0);
}

TEST_F(Modes, AJobTakenOnThePhoneKeepsEveryOfferUnheardUntilItIsDropped) {
  // A mission with a save slot counts as a job taken; the empty one set further down means there
  // is none.
  Common::GetActiveMission = [] { return MissionConfig{.saveSlot = "StoneMine"}; };
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(0, true);
  Common::OnTrailNotify.Raise(true, 0);
  Common::OnTrailNotifyMission.Raise(true, 0);
  EXPECT_FALSE(site.parkourUi->_parkourUI->IsActiveSelf());
  EXPECT_FALSE(site.trailUi->trailNotifyUI->Owner().IsActiveSelf());
  EXPECT_FALSE(site.flagUi->trailNotifyUI->Owner().IsActiveSelf());

  Common::GetActiveMission = [] { return MissionConfig{}; };
  ParkourSystem::ParkourNotifyUI::OnParkourNotify.Raise(0, true);
  Common::OnTrailNotify.Raise(true, 0);
  // Both offers may be open together, since neither mode has been started yet.
  EXPECT_TRUE(site.parkourUi->_parkourUI->IsActiveSelf());
  EXPECT_TRUE(site.trailUi->trailNotifyUI->Owner().IsActiveSelf());
  // The hook is shared by the whole program and outlives the test, so it is cleared to keep later
  // tests from inheriting it.
  Common::GetActiveMission = nullptr;
}

}  // namespace
