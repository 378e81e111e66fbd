// The mission maps: choosing a map's mission, the stages of a mission to its pass, what fails it, the result panels,
// a checkpoint track, pieces built by rope, and points set on the ground.
#include "game/missions/modes/mission_maps.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/modes/track_points.h"
#include "game/vehicles/framework/car_controller.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// The objects belong to the scene and are merely pointed to. The watcher is shared: this struct
// and the lists of two stages hold the same one, so a change to it here applies to both stages.
struct Mission {
  ModeMissionManager* manager;
  ModeMissionStageManager* stages;
  std::vector<Object*> stageObjects;
  std::shared_ptr<M1Cont> leaveCar;  ///< Watches stages 1 and 2.
};

/// A mission of three stages below `parent`, hidden until shown; the first stage has a target, the others watch that
/// the player stays in the car.
Mission AddMission(Object& parent, std::string name) {
  Mission mission{};
  Object& root = parent.AddChild(std::move(name));
  // Both components sit on the mission's root, and the manager is linked to its stages by hand.
  // The tests advance through the manager and read index, flags and events from the stages.
  mission.stages = &root.Add<ModeMissionStageManager>();
  mission.manager = &root.Add<ModeMissionManager>();
  mission.manager->modeMissionStageManager = *mission.stages;
  mission.leaveCar = std::make_shared<M1Cont>();
  for (int i = 0; i < 3; ++i) {
    Object& stage = root.AddChild("Stage" + std::to_string(i));
    mission.stageObjects.push_back(&stage);
    ModeMissionStageManager::ModeMissionStage entry;
    entry.StageTransform = stage;
    // The one target of the mission, so the guidance arrow has something to point at in stage 0
    // and nothing of its own in stages 1 and 2.
    if (i == 0) stage.Add<MissionTargets>().Targets = {&stage.AddChild("Target")};
    if (i > 0) entry.missionFailedObjects.push_back(mission.leaveCar);
    mission.stages->MissionStages.push_back(std::move(entry));
  }
  root.SetActive(false);
  return mission;
}

class MissionMaps : public EngineTest {
 protected:
  // The selection is static and is read when the level starts. By default map 0, mission 0 is
  // chosen, which makes missions[0] the running mission in most tests; the destructor puts the
  // statics back to unset for later suites.
  MissionMaps() {
    MissonLevelSelector::MapIndex = 0;
    MissonLevelSelector::MissionIndex = 0;
    MissonLevelSelector::isFreeMode = false;
  }
  ~MissionMaps() override {
    MissonLevelSelector::MapIndex = MissonLevelSelector::kUnset;
    MissonLevelSelector::MissionIndex = MissonLevelSelector::kUnset;
    MissonLevelSelector::isFreeMode = false;
  }

  /// Two maps of two missions each, with their free-driving set-ups, and the result panels.
  void BuildMaps() {
    // The arrow is built ahead of the level, so that it exists when the first stage of the chosen
    // mission hands it a target.
    Build("Arrow", [&](Object& root) {
      arrow = &root.Add<MissionHelper_Arrow>();
      arrow->arrow = root.AddChild("Pointer");
    });
    Build("Level", [&](Object& root) {
      selector = &root.Add<MissonLevelSelector>();
      start = &root.AddChild("PlayerStart");
      selector->PlayerStart = *start;
      for (int m = 0; m < 2; ++m) {
        Object& map = root.AddChild("Map" + std::to_string(m));
        Object& free = root.AddChild("Free" + std::to_string(m));
        // Start points lie 100 units apart in x, at (0, 0, 5) and (100, 0, 5). Neither is where
        // the player's start is created, so a start that was not moved is noticed even for map 0.
        Object& begin = root.AddChild("Start" + std::to_string(m), {float(m) * 100.f, 0, 5});
        // Maps and free set-ups begin hidden, which leaves it to the selector to show what was
        // chosen.
        map.SetActive(false);
        free.SetActive(false);
        maps.push_back(&map);
        freeSetUps.push_back(&free);
        // The missions go into one flat list, two to a map: mission i of map m is at 2m + i, so
        // map 1, mission 1 is missions[3].
        for (int i = 0; i < 2; ++i) missions.push_back(AddMission(map, "Mission" + std::to_string(i)));
        selector->missionMapsConfig.push_back({.MapTransform = map, .FreeModeSolulManager = free, .StartPoint = begin});
      }
      Object& panels = AddWidget(root, "Panels").Owner();
      results = &panels.Add<PassedFailedManager>();
      results->Passed = AddHidden(panels, "Passed");
      results->Failed = AddHidden(panels, "Failed");
      for (Mission& mission : missions) {
        // Both events lead to the same method, and the bound true or false decides which panel
        // shows. All four missions share the one pair of panels.
        mission.stages->MissionPassedEvent.Bind(*results, &PassedFailedManager::SetMissionPassed, true);
        mission.stages->MissionFailedEvent.Bind(*results, &PassedFailedManager::SetMissionPassed, false);
      }
    });
    RunFrames(1);
  }

  // Looks at each stage's own flag and not at its parents, so the result does not depend on
  // whether the map or the mission above it is shown.
  std::vector<int> ShownStages(const Mission& mission) const {
    std::vector<int> shown;
    for (size_t i = 0; i < mission.stageObjects.size(); ++i)
      if (mission.stageObjects[i]->IsActiveSelf()) shown.push_back(int(i));
    return shown;
  }

  MissionHelper_Arrow* arrow = nullptr;
  MissonLevelSelector* selector = nullptr;
  Object* start = nullptr;
  PassedFailedManager* results = nullptr;
  std::vector<Object*> maps, freeSetUps;
  std::vector<Mission> missions;
};

// Free driving shows the map and its free set-up but no mission. If either index is unset, nothing
// is shown at all, yet a chosen map still moves the player's start, as the fourth case has it.
TEST_F(MissionMaps, TheChosenMissionAloneIsShownOrTheFreeSetUpOrNothing) {
  struct Case {
    int map, mission;
    bool free;
    int shownMap, shownMission, shownFree;  // -1: none
  };
  // `shownMission` is the index into the flat list: map 1, mission 1 gives 3.
  const Case cases[] = {{1, 1, false, 1, 3, -1},
                        {0, 0, false, 0, 0, -1},
                        {1, 0, true, 1, -1, 1},
                        {0, MissonLevelSelector::kUnset, false, -1, -1, -1},
                        {MissonLevelSelector::kUnset, 0, false, -1, -1, -1}};
  for (const Case& c : cases) {
    MissonLevelSelector::MapIndex = c.map;
    MissonLevelSelector::MissionIndex = c.mission;
    MissonLevelSelector::isFreeMode = c.free;
    BuildMaps();
    const std::string name = fmt::format("map {} mission {} free {}", c.map, c.mission, c.free);
    for (int m = 0; m < 2; ++m) {
      EXPECT_EQ(maps[size_t(m)]->IsActiveSelf(), m == c.shownMap) << name;
      EXPECT_EQ(freeSetUps[size_t(m)]->IsActiveSelf(), m == c.shownFree) << name;
    }
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(missions[size_t(i)].manager->Owner().IsActiveSelf(), i == c.shownMission) << name;
    if (c.map >= 0) {
      EXPECT_TRUE(Near(start->Position(), {float(c.map) * 100.f, 0, 5})) << name;
    }
    selector->Owner().Destroy();
    RunFrames(1);
    // BuildMaps appends to these lists, so without clearing them the next round would look at
    // objects of the level just destroyed.
    missions.clear();
    maps.clear();
    freeSetUps.clear();
  }
}

TEST_F(MissionMaps, ThreeStagesLeadToOnePassAndLaterAdvancesDoNothing) {
  BuildMaps();
  const Mission& mission = missions[0];
  Tally passed{mission.stages->MissionPassedEvent};
  ASSERT_EQ(mission.stages->CurrentStageIndex, 0);
  EXPECT_EQ(ShownStages(mission), std::vector<int>{0});
  EXPECT_EQ(arrow->target().Get(), mission.stageObjects[0]->FindChild("Target").Get());
  for (int stage : {1, 2}) {
    mission.manager->SetNextMissionStage();
    EXPECT_EQ(ShownStages(mission), std::vector<int>{stage});
    EXPECT_EQ(passed.count, 0);
  }
  // The first of these calls finishes stage 2 and passes the mission; the other two change
  // nothing. The index rests at 3, one past the last stage, and the pass is raised once.
  for (int i = 0; i < 3; ++i) mission.manager->SetNextMissionStage();
  EXPECT_EQ(passed.count, 1);
  EXPECT_TRUE(mission.stages->isPassed);
  EXPECT_EQ(mission.stages->CurrentStageIndex, 3);
  EXPECT_TRUE(ShownStages(mission).empty());
  EXPECT_FALSE(arrow->target());
  EXPECT_TRUE(results->Passed->IsActiveSelf());
}

// Switching the stages on again keeps the index but replays the step into the current stage: stage
// 0's finish and stage 1's start are each raised a second time. Handlers of those events therefore
// have to bear being run twice.
TEST_F(MissionMaps, SwitchedOffAndOnInStageOneItFinishesStageZeroAgainAndWatchesOnce) {
  BuildMaps();
  const Mission& mission = missions[0];
  Tally finished0{mission.stages->MissionStages[0].StageFinishEvent};
  Tally started1{mission.stages->MissionStages[1].StageStartEvent};
  Tally failed{mission.stages->MissionFailedEvent};
  mission.manager->SetNextMissionStage();
  ASSERT_EQ(finished0.count, 1);
  ASSERT_EQ(started1.count, 1);

  mission.stages->SetEnabled(false);
  // The disabled manager gives up the shared instance, which is what the watcher needs in order to
  // report a failure.
  EXPECT_FALSE(ModeMissionStageManager::Instance);
  Common::OnArabaEnterExit.Raise(nullptr);  // With no manager, nothing fails and nothing faults.
  EXPECT_EQ(failed.count, 0);

  mission.stages->SetEnabled(true);
  EXPECT_EQ(ModeMissionStageManager::Instance.Get(), mission.stages);
  EXPECT_EQ(finished0.count, 2);
  EXPECT_EQ(started1.count, 2);
  EXPECT_EQ(mission.stages->CurrentStageIndex, 1);
  Common::OnArabaEnterExit.Raise(nullptr);
  // One failure and not two: although stage 1 was started twice, its watcher hears the event once.
  EXPECT_EQ(failed.count, 1);
  EXPECT_TRUE(results->Failed->IsActiveSelf());
}

// The event carries the car entered, or null when the player leaves one. With `AlertOnFail` set
// the mission fails on leaving, and with it cleared on entering, so each setting ignores the
// opposite move.
TEST_F(MissionMaps, LeavingOrEnteringACarFailsAsTheWatcherSays) {
  Object& car = Build("Car", [](Object& root) {
    root.Add<Body>().SetKinematic(true);
    root.Add<Qz::CarController>().overrideUpdates = true;
  });
  BuildMaps();
  struct Case {
    bool alertOnFail, leaving;
    int failures;
  };
  for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 1}}) {
    const Mission& mission = missions[0];
    Tally failed{mission.stages->MissionFailedEvent};
    mission.leaveCar->AlertOnFail = c.alertOnFail;
    mission.manager->SetNextMissionStage();  // Stage 1 watches.
    Common::OnArabaEnterExit.Raise(c.leaving ? nullptr : car.Get<Qz::CarController>());
    EXPECT_EQ(failed.count, c.failures) << "alert " << c.alertOnFail << " leaving " << c.leaving;
    // The same mission serves all four cases, so it is wound back by hand. In the rounds without a
    // failure the watcher is still bound, and a failed mission would refuse to advance again while
    // isFailed is set.
    mission.leaveCar->UnBindFunction();
    mission.stages->CurrentStageIndex = 0;
    mission.stages->isFailed = false;
  }
}

// Two guards are checked: the pass unbinds the watcher, so the event no longer reaches it, and a
// direct call of MissionFailedControl is turned down because the mission is already passed.
TEST_F(MissionMaps, OncePassedLeavingTheCarShowsNoFailure) {
  BuildMaps();
  const Mission& mission = missions[0];
  Tally failed{mission.stages->MissionFailedEvent};
  for (int i = 0; i < 3; ++i) mission.manager->SetNextMissionStage();
  ASSERT_TRUE(mission.stages->isPassed);
  EXPECT_FALSE(mission.leaveCar->IsBound());
  Common::OnArabaEnterExit.Raise(nullptr);
  mission.stages->MissionFailedControl();
  EXPECT_EQ(failed.count, 0);
  EXPECT_TRUE(results->Passed->IsActiveSelf());
  EXPECT_FALSE(results->Failed->IsActiveSelf());
}

TEST_F(MissionMaps, AFailedMissionIsOverAndReachingItsPlacesAfterwardsPassesNothing) {
  BuildMaps();
  // A known amount to start from, so that a reward paid by mistake after the failure would show.
  Preferences::SetInt("GoldText", 1000);
  const Mission& mission = missions[0];
  Tally failed{mission.stages->MissionFailedEvent};
  Tally passed{mission.stages->MissionPassedEvent};
  mission.manager->SetNextMissionStage();  // Stage 1 watches.
  Common::OnArabaEnterExit.Raise(nullptr);
  ASSERT_EQ(failed.count, 1);
  // Failing ends the mission at once: the watcher is unbound and the arrow loses its target,
  // though the index stays at the stage where it failed.
  EXPECT_FALSE(mission.leaveCar->IsBound());
  EXPECT_FALSE(arrow->target());

  // On foot, on to the places that are left, and out of a car again: the failure stands alone.
  for (int i = 0; i < 3; ++i) mission.manager->SetNextMissionStage();
  Common::OnArabaEnterExit.Raise(nullptr);
  // Switching off and on replays the current stage in a running mission; a failed one must not
  // come back to life that way.
  mission.stages->SetEnabled(false);
  mission.stages->SetEnabled(true);
  EXPECT_EQ(failed.count, 1);
  EXPECT_EQ(passed.count, 0);
  EXPECT_EQ(mission.stages->CurrentStageIndex, 1);
  EXPECT_TRUE(results->Failed->IsActiveSelf());
  EXPECT_FALSE(results->Passed->IsActiveSelf());
  EXPECT_EQ(Preferences::GetInt(MissonLevelSelector::GetLevelName()), 0);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 1000);
}

// Binding twice and unbinding once has to leave no handler behind; otherwise the event would keep
// calling a watcher that is destroyed at the end of this test.
TEST_F(MissionMaps, AWatcherWithoutAManagerDoesNothing) {
  M1Cont watcher;
  ModeMissionStageManager::Instance = nullptr;
  watcher.BindFunction();
  watcher.BindFunction();
  Common::OnArabaEnterExit.Raise(nullptr);
  watcher.UnBindFunction();
  EXPECT_FALSE(Common::OnArabaEnterExit.HasHandler());
  EXPECT_TRUE(TakeFaults().empty());
}

// Each map has two missions, so the index goes from 0 to 1 and then stays, never naming a level
// the map does not have.
TEST_F(MissionMaps, TheNextMissionButtonStopsAtTheMapsLastMission) {
  BuildMaps();
  selector->SetNextMission();
  EXPECT_EQ(MissonLevelSelector::MissionIndex, 1);
  selector->SetNextMission();
  EXPECT_EQ(MissonLevelSelector::MissionIndex, 1);
  EXPECT_EQ(MissonLevelSelector::GetLevelName(), "LvlMis_0_1");
}

// A pass pays 250 each time, so two take 1000 to 1500, while the level's mark simply stays 1. A
// failure costs nothing and swaps the panels.
TEST_F(MissionMaps, EachPassMarksTheLevelAndPaysAgain) {
  BuildMaps();
  Preferences::SetInt("GoldText", 1000);
  // Changed after the level was built: the mission on show remains the old one, but the result is
  // stored under the key of the current selection. No check is made that the map has a mission 2.
  MissonLevelSelector::MapIndex = 1;
  MissonLevelSelector::MissionIndex = 2;
  results->SetMissionPassed(true);
  results->SetMissionPassed(true);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 1500);
  EXPECT_EQ(Preferences::GetInt("LvlMis_1_2"), 1);
  results->SetMissionPassed(false);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 1500);
  EXPECT_TRUE(results->Failed->IsActiveSelf());
  EXPECT_FALSE(results->Passed->IsActiveSelf());
}

// GetTarget has to answer at any time: null while the list is empty, and the first place when the
// list is filled but the flags for it are not there yet.
TEST_F(MissionMaps, TargetsAreTakenInOrderAndNoneOnceAllArePassed) {
  MissionTargets* targets = nullptr;
  std::vector<Object*> places;
  Build("Targets", [&](Object& root) {
    targets = &root.Add<MissionTargets>();
    EXPECT_EQ(targets->GetTarget(), nullptr);  // No targets yet.
    for (int i = 0; i < 3; ++i) places.push_back(&root.AddChild("T" + std::to_string(i)));
    for (Object* place : places) targets->Targets.emplace_back(place);
    EXPECT_EQ(targets->GetTarget(), places[0]);  // Before the flags exist.
  });
  RunFrames(1);
  for (Object* place : places) {
    EXPECT_EQ(targets->GetTarget(), place);
    // The number passed plays no part: 99 lies far outside the three places, and still the current
    // target is the one marked, so three calls use them up in order.
    targets->SetTargetPassed(99);
  }
  EXPECT_EQ(targets->GetTarget(), nullptr);
}

// ArrayLength is the index of the last point and not a count: with 2 the checkpoint visits points
// 0, 1 and 2, and the fourth location at x = 4 is never used.
TEST_F(MissionMaps, ATrackOfArrayLengthTwoVisitsThreePointsThenFinishes) {
  Object* checkpoint = nullptr;
  TrackPointSetter* track = nullptr;
  Build("Track", [&](Object& root) {
    checkpoint = &root.AddChild("Checkpoint");
    // The track is given no reference to the checkpoint; the tag is how the two are joined, so it
    // is set before the track is switched on.
    checkpoint->SetTag(TrackPointSetter::kCheckpointTag);
    checkpoint->Add<TrackPointTrigger>();
    Object& chain = root.AddChild("Chain");
    track = &chain.Add<TrackPointSetter>();
    track->Locations = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    track->Rotations.assign(4, Vec3{});
    track->ArrayLength = 2;
    // Kept inactive so that the tally is listening before the track starts.
    chain.SetActive(false);
  });
  Tally finished{track->AfterTargetPointsFinishedEvent};
  track->Owner().SetActive(true);
  for (float x : {1.f, 2.f, 3.f}) {
    EXPECT_TRUE(Near(checkpoint->Position(), {x, 0, 0}));
    EXPECT_EQ(finished.count, 0);
    // Each trigger moves the one checkpoint to the next location; at the last point it raises the
    // finish and hides the checkpoint instead.
    checkpoint->Get<TrackPointTrigger>()->SetTrigger();
  }
  EXPECT_EQ(finished.count, 1);
  EXPECT_FALSE(checkpoint->IsActiveSelf());
}

TEST_F(MissionMaps, EachPieceIsSetInItsPlaceOnlyByItsOwnTrigger) {
  BuildMaps();
  const Mission& mission = missions[0];
  LegoBuildingController* site = nullptr;
  std::vector<Object*> pieces;
  std::vector<Object*> places;
  Build("Site", [&](Object& root) {
    site = &root.Add<LegoBuildingController>();
    // Each piece put in place advances this mission by a stage, which links the building to the
    // tests' stage index.
    site->_missionManager = *mission.manager;
    for (int i = 0; i < 2; ++i) {
      Object& piece = root.AddChild("Piece" + std::to_string(i), {float(i) * 10, 1, 0});
      piece.Add<Body>(50.f);
      piece.Add<BoxCollider>(Vec3{1, 1, 1});
      Object& trigger = piece.AddChild("PlaceTrigger");
      trigger.Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger(true);
      trigger.SetActive(i == 0);
      // Triggers and places are matched by index: collider i belongs to piece i, which goes to
      // place i.
      site->_colliders.emplace_back(trigger.Get<Collider>());
      places.push_back(&root.AddChild("Place" + std::to_string(i), {5, 0.5f, float(i) * 2}, {0, 90, 0}));
      site->_parents.emplace_back(places.back());
      pieces.push_back(&piece);
    }
  });
  // The second trigger comes while the first is awaited, so it is ignored: neither the piece count
  // nor the mission moves.
  site->TriggerEnter(*site->_colliders[1]);  // Not yet its turn.
  EXPECT_EQ(site->_currentIndex, 0);
  EXPECT_EQ(mission.stages->CurrentStageIndex, 0);
  for (int i = 0; i < 2; ++i) {
    site->TriggerEnter(*site->_colliders[size_t(i)]);
    EXPECT_EQ(site->_currentIndex, i + 1);
    EXPECT_EQ(mission.stages->CurrentStageIndex, i + 1);
    // The piece is made kinematic as it is placed, so that gravity and contacts cannot push it out
    // of its place again.
    EXPECT_TRUE(pieces[size_t(i)]->Get<Body>()->IsKinematic());
    EXPECT_TRUE(Near(pieces[size_t(i)]->Position(), places[size_t(i)]->Position()));
    EXPECT_FALSE(site->_colliders[size_t(i)]->Owner().IsActiveSelf());
  }
  EXPECT_TRUE(site->_colliders[1]->Owner().IsActiveSelf() == false);
  // With both pieces placed there is no further trigger to match. Stage 2 has to stay current,
  // because one more advance would reach 3 and pass the mission.
  site->TriggerEnter(*site->_colliders[1]);
  EXPECT_EQ(site->_currentIndex, 2);
  EXPECT_EQ(mission.stages->CurrentStageIndex, 2);
}

TEST_F(MissionMaps, PointsAreSetOnTheGroundWithinReachOrLeft) {
  MisTriggerConfigure* snap = nullptr;
  // The box is 1 high and centred at y = -0.5, so its top, the ground, lies at y = 0 and reaches
  // 10 units out from the middle.
  Build("Ground", [](Object& root) { root.Add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, -0.5f, 0}); });
  Build("Points", [&](Object& root) {
    // With the parent at 0.4 and the points at 0.3 below it, they start at a world height of 0.7,
    // the value a point without ground keeps.
    root.SetPosition({0, 0.4f, 0});
    snap = &root.Add<MisTriggerConfigure>();
    root.AddChild("Near", {2, 0.3f, 2});
    root.AddChild("Off", {50, 0.3f, 0});  // No ground below.
    Object& self = root.AddChild("Self", {-2, 0.3f, 0});
    self.AddChild("Deep", {0, 0, 0});
    // This box spans world heights 0.8 to 1.0, just above its point. If it were taken for the
    // ground, the point would end at 1.1 instead of 0.1.
    self.Add<BoxCollider>(Vec3{1, 0.2f, 1}, Vec3{0, 0.2f, 0});  // Its own collider is not the ground.
  });
  RunFrames(1);
  snap->info = MisTriggerConfigure::MisTriggerCondition::enable;
  snap->addOffset = 0.1f;
  snap->GetChilds();
  // Near, Off, Self and Deep, in that order: the search goes down through grandchildren as well
  // and does not list the parent itself.
  ASSERT_EQ(snap->points.size(), 4u);
  // The height is the ground's 0 plus the `addOffset` of 0.1.
  EXPECT_NEAR(snap->points[0]->Position().y, 0.1f, 1e-3f);
  EXPECT_NEAR(snap->points[1]->Position().y, 0.7f, 1e-3f);
  EXPECT_NEAR(snap->points[2]->Position().y, 0.1f, 1e-3f);
  EXPECT_NEAR(snap->rayOffset.y, 1.f, 1e-6f);

  snap->info = MisTriggerConfigure::MisTriggerCondition::reset;
  // Resetting sets the local height to 0, not the world height, so the point falls back to its
  // parent's level. The mode then turns to disable, which makes the reset a single action that has
  // to be asked for again.
  snap->SetOffset();
  EXPECT_NEAR(snap->points[1]->LocalPosition().y, 0.f, 1e-6f);
  EXPECT_EQ(snap->info, MisTriggerConfigure::MisTriggerCondition::disable);
}

}  // namespace
