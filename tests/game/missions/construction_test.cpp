// The building sites that the construction jobs raise: what stands at the start, the hand-over from the last delivery
// to the building and from the building to the job's end, and the camera that watches it rise.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/scene_manager.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/building_site.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/container_site.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/steps/construction_missions.h"
#include "game/player/cameras/my_camera.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr float kRiseSeconds = 1.f;

class Construction : public EngineTest {
 protected:
  /// A site whose building rises for a second and then calls itself finished.
  static Home_Construction& AddSite(Object& root, const std::string& slot) {
    auto& site = root.Add<Home_Construction>();
    site.saveSlot = slot;
    site.bottom = root.AddChild("Bottom");
    site.staticHome = root.AddChild("Built");
    Object& rising = root.AddChild("Rising");
    site.animatedHome = rising;
    auto clip = std::make_shared<AnimationClip>("rise", kRiseSeconds);
    clip->Call(kRiseSeconds, [site = Ref<Home_Construction>(site)](Object&, const ClipEvent&) {
      if (site) site->AnimationFinish();
    });
    rising.Add<ClipPlayer>().clips = {clip};
    return site;
  }

  /// A bridge job, running, whose drop-off point asks for one log.
  static GarageBridgeRepair& AddJob(const std::string& slot) {
    Home_Construction& site =
        *Build(slot + "Site", [&](Object& plot) { AddSite(plot, slot); }).Get<Home_Construction>();
    Object& root = Build(slot, [&](Object& job) {
      auto& script = job.Add<GarageBridgeRepair>();
      script.ev_insa_etme = true;
      script._insaOlanEv = site;
      auto& point = job.AddChild("DropOff").Add<TakeController>();
      point.info = {.saveSlot = slot, .Requirements = {{.type = QuestType::Log, .required = 1}}};
      script._takeControllers = {point};
    });
    return *root.Get<GarageBridgeRepair>();
  }

  /// What a delivery of the last log does.
  static void Deliver(GarageBridgeRepair& job) {
    Preferences::SetInt(job._takeControllers[0]->info.saveSlot + "Log", 1);
    job._takeControllers[0]->SetProperties();
  }
};

TEST_F(Construction, ASiteShowsTheFinishedBuildingOnlyWhenItsJobIsDone) {
  for (const bool done : {false, true}) {
    Preferences::SetInt("Plot", done ? 1 : 0);
    Object& root = Build("Plot", [](Object& plot) { AddSite(plot, "Plot"); });
    RunFrames(1);
    const auto& site = *root.Get<Home_Construction>();
    EXPECT_EQ(site.staticHome->IsActiveSelf(), done);
    EXPECT_EQ(site.bottom->IsActiveSelf(), !done);
    EXPECT_FALSE(site.animatedHome->IsActiveSelf());
    root.Destroy();
    RunFrames(1);
  }
}

// The last delivery writes the slot and raises the building; the job stays on, unpaid, until the building stands,
// and then ends once, on its own building's end.
TEST_F(Construction, TheJobEndsWhenItsBuildingStandsAndNotBefore) {
  Tally raised(Common::OnEvInsaEdildi);
  GarageBridgeRepair& job = AddJob("BridgeRepair");
  RunFrames(1);
  const Home_Construction& site = *job._insaOlanEv;
  ASSERT_TRUE(site.bottom->IsActiveSelf());
  Deliver(job);
  EXPECT_EQ(Preferences::GetInt("BridgeRepair"), 1);
  EXPECT_TRUE(site.IsRaising());
  EXPECT_TRUE(site.animatedHome->IsActiveSelf());
  EXPECT_FALSE(site.bottom->IsActiveSelf());
  RunSeconds(kRiseSeconds * 0.5f);
  EXPECT_TRUE(job.Owner().IsActive()) << "ended before its building stood";
  EXPECT_EQ(raised.count, 0);
  RunSeconds(kRiseSeconds);
  EXPECT_EQ(raised.count, 1);
  EXPECT_TRUE(site.staticHome->IsActiveSelf());
  EXPECT_FALSE(site.animatedHome->IsActiveSelf());
  EXPECT_FALSE(job.Owner().IsActive());
}

// A finished job hears no more: a later delivery elsewhere does not raise its building again, nor does the job
// started again; and another building's end completes no job but its own.
TEST_F(Construction, AFinishedJobNeitherRaisesAgainNorEndsAnother) {
  Tally raised(Common::OnEvInsaEdildi);
  GarageBridgeRepair& first = AddJob("BridgeRepair");
  RunFrames(1);
  Deliver(first);
  RunSeconds(kRiseSeconds * 2);
  ASSERT_EQ(raised.count, 1);
  GarageBridgeRepair& second = AddJob("OtherBridge");
  RunFrames(1);
  Common::OnGorevBitti.Raise();
  Common::OnEvInsaEdildi.Raise();
  RunSeconds(kRiseSeconds * 2);
  EXPECT_FALSE(first._insaOlanEv->IsRaising());
  EXPECT_TRUE(first._insaOlanEv->staticHome->IsActiveSelf());
  EXPECT_FALSE(second._insaOlanEv->IsRaising());
  EXPECT_TRUE(second.Owner().IsActive());
  EXPECT_EQ(raised.count, 2) << "only the one raised by hand";
  // Started again, the first job's site is not raised by the second one's delivery.
  first.Owner().SetActive(true);
  Deliver(second);
  EXPECT_FALSE(first._insaOlanEv->IsRaising());
  RunSeconds(kRiseSeconds * 2);
  EXPECT_FALSE(first._insaOlanEv->animatedHome->IsActiveSelf());
  EXPECT_TRUE(second._insaOlanEv->staticHome->IsActiveSelf());
  EXPECT_FALSE(second.Owner().IsActive());
}

// Three loads are asked for: only a load that was filled and then poured counts, other cargo counts for nothing, the
// third pour opens the second stage, and that stage, not the loads of this visit, is kept in the save.
TEST_F(Construction, TheHotelsThirdPourOpensTheSecondStageWhichIsKept) {
  const auto addHotel = []() -> Object& {
    return Build("HotelConstruct", [](Object& root) {
      auto& script = root.Add<HotelCostruct>();
      script.kargo_yuklenme = true;
      script.istenilenSayisi = 3;
      for (const char* step : {"DumpTrailer", "Hopper", "TippingPlace"})
        script.etaplar.push_back({root.AddChild(step)});
      auto& point = root.AddChild("DropOff").AddChild("Zone").Add<TakeController>();
      point.info = {.saveSlot = "HotelConstruct", .Requirements = {{.type = QuestType::Log, .required = 10}}};
      script._takeControllers = {point};
    });
  };
  Object& root = addHotel();
  RunFrames(1);
  auto& hotel = *root.Get<HotelCostruct>();
  Object& dropOff = root.Child("DropOff");
  EXPECT_FALSE(dropOff.IsActiveSelf());
  const auto pour = [](QuestType type) {
    Common::OnKargoYuklendi.Raise(type, true);
    Common::OnKargoYuklendi.Raise(type, false);
  };
  Common::OnKargoYuklendi.Raise(QuestType::Sand, false);  // Tipped before it was filled here.
  pour(QuestType::Stone);
  EXPECT_EQ(hotel.CurrentSandCount, 0);
  pour(QuestType::Sand);
  pour(QuestType::Sand);
  EXPECT_EQ(hotel.Stage, 0);
  EXPECT_TRUE(root.Child("Hopper").IsActiveSelf());
  pour(QuestType::Sand);
  EXPECT_EQ(hotel.Stage, 1);
  EXPECT_TRUE(dropOff.IsActiveSelf());
  EXPECT_FALSE(root.Child("Hopper").IsActiveSelf());
  EXPECT_FALSE(root.Child("TippingPlace").IsActiveSelf());
  root.SetActive(false);
  EXPECT_EQ(Preferences::GetInt(std::string(HotelCostruct::kStageKey)), 1);

  // A later visit: a new hotel script reads its stage back.
  root.Destroy();
  RunFrames(1);
  Object& again = addHotel();
  RunFrames(1);
  EXPECT_EQ(again.Get<HotelCostruct>()->Stage, 1);
  EXPECT_EQ(again.Get<HotelCostruct>()->CurrentSandCount, 0);
  EXPECT_TRUE(again.Child("DropOff").IsActiveSelf());
  EXPECT_FALSE(again.Child("Hopper").IsActiveSelf());
}

// A container set down on the trailer's deck is taken aboard only once it is let go and lies still; the plot's bay
// places one from a bed that holds one, keeps the count, and takes nothing from an empty bed or once it is full.
TEST_F(Construction, AContainerGoesAboardWhenLetGoAndIsLeftAtThePlotOnce) {
  Tally loads(Common::OnKargoYuklendi);
  Object& site = Build("Site", [](Object& root) {
    auto& placed = root.Add<PlacedContainers>();
    placed.saveKey = "HouseContainers";
    placed.containers = {root.AddChild("Standing")};
    placed.containers[0]->SetActive(false);
  });
  Object& trailer = Build("Trailer", [&](Object& root) {
    Object& deck = root.AddChild("Bed", {0, 1, 0}).SetTag(tag::kTrailerBed);
    deck.Add<BoxCollider>(Vec3{2.5f, 1.2f, 6.f}, Vec3{0, 0.6f, 0}).SetTrigger(true);
    auto& bed = deck.Add<DenemeGorev>();
    bed.myQuestType = QuestType::Container;
    bed.LogParent = deck.AddChild("Container");
    bed.LogParent->SetActive(false);
    deck.Add<ContainerBedLoader>().bed = bed;
    root.AddChild("Bay", {20, 0, 0}).Add<BoxCollider>(Vec3{9, 4, 9}, Vec3{0, 2, 0}).SetTrigger(true);
    root.Child("Bay").Add<TarvekDedecteds::tarvekDedected>().OpeningCont = site.Get<PlacedContainers>();
  });
  Object& hook = Build("Hook", [](Object& root) { root.SetPosition({0, 1.5f, 0}); });
  Object& container = Build("Container", [](Object& box) {
    box.SetTag(tag::kContainer);
    box.Add<Body>(2300.f).SetKinematic(true);
    box.Add<BoxCollider>(Vec3{2.4f, 2.6f, 6.f}, Vec3{0, 1.3f, 0});
  });
  container.SetParent(&hook, Keep::kLocalPose);
  RunFrames(5);
  auto& bed = *trailer.Child("Bed").Get<DenemeGorev>();
  EXPECT_EQ(bed.loadCount, 0) << "taken while still on the spreader";
  container.SetParent(nullptr);
  RunFrames(5);
  EXPECT_EQ(bed.loadCount, 1);
  EXPECT_FALSE(container.IsActiveSelf());
  EXPECT_TRUE(bed.LogParent->IsActiveSelf());
  ASSERT_EQ(loads.count, 1);

  Object& deck = trailer.Child("Bed");
  const auto driveIn = [&] {
    deck.SetPosition({0, 1, 0});
    RunFrames(2);
    deck.SetPosition({20, 1, 0});
    RunFrames(2);
  };
  driveIn();
  const auto& placed = *site.Get<PlacedContainers>();
  EXPECT_EQ(placed.Placed(), 1);
  EXPECT_EQ(Preferences::GetInt("HouseContainers"), 1);
  EXPECT_EQ(bed.loadCount, 0);
  EXPECT_FALSE(bed.LogParent->IsActiveSelf());
  EXPECT_EQ(loads.count, 2);
  driveIn();  // Empty.
  bed.EnableContainer(true);
  driveIn();  // Full site.
  EXPECT_EQ(loads.count, 2);
  EXPECT_EQ(placed.Placed(), 1);
  EXPECT_EQ(bed.loadCount, 1);
}

// The house counts the container just left and those standing at the plot: with three asked for, the first left
// leads back to the gantry, and the second opens the forklift's stage and its drop-off point. A later visit to a plot
// with enough standing starts at the forklift.
TEST_F(Construction, TheHouseCountsTheContainerLeftWithThoseStanding) {
  Object* standing[2] = {};
  const auto addHouse = [&]() -> Object& {
    Object& site = Build("Site", [&](Object& root) {
      auto& placed = root.Add<PlacedContainers>();
      placed.saveKey = "HouseContainers";
      for (Object*& each : standing) {
        placed.containers.emplace_back(each = &root.AddChild("Standing"));
        each->SetActive(false);
      }
    });
    return Build("TarvekHome", [&](Object& root) {
      auto& script = root.Add<TarvekHome_1>();
      script.kargo_yuklenme = script.romork_takilma = true;
      script.site = site.Get<PlacedContainers>();
      script.istenenContainerSayisi = 3;
      script.Trailers = {root.AddChild("ContainerTrailer")};
      for (int i = 0; i < 6; ++i) script.etaplar.push_back({root.AddChild("Step")});
      auto& point = root.AddChild("DropOff").AddChild("Zone").Add<TakeController>();
      point.info = {.saveSlot = "TarvekHome", .Requirements = {{.type = QuestType::Brick, .required = 1}}};
      script._takeControllers = {point};
      root.SetActive(false);  // Until the job is tracked, after the plot has shown what stands on it.
    });
  };
  Object& root = addHouse();
  RunFrames(1);
  root.SetActive(true);
  auto& house = *root.Get<TarvekHome_1>();
  EXPECT_FALSE(root.Child("DropOff").IsActiveSelf());
  house.Checkpoint = 2;  // Hitched and loaded at the gantry.
  standing[0]->SetActive(true);
  Common::OnKargoYuklendi.Raise(QuestType::None, false);
  EXPECT_EQ(house.Checkpoint, 1);
  house.Checkpoint = 2;
  standing[1]->SetActive(true);
  Common::OnKargoYuklendi.Raise(QuestType::None, false);
  EXPECT_EQ(house.Checkpoint, 3);
  EXPECT_TRUE(root.Child("DropOff").IsActiveSelf());

  Preferences::SetInt("HouseContainers", 2);
  root.Destroy();
  RunFrames(1);
  Object& again = addHouse();
  RunFrames(1);
  again.SetActive(true);
  EXPECT_EQ(again.Get<TarvekHome_1>()->Checkpoint, 3);
  EXPECT_TRUE(again.Child("DropOff").IsActiveSelf());
}

// The camera rides the slide while the building rises and goes back to the driving camera at the end, or as soon as
// it is switched off.
TEST_F(Construction, TheCameraIsGivenBackAtTheEndOrWhenSwitchedOff) {
  for (const bool stopped : {false, true}) {
    std::vector<bool> overrides;
    Object& camera = Build("Camera", [](Object&) {});
    KOV_SceneManager::SceneCamera = camera;
    MyCamera::OnCameraOverrideParent.Bind(&camera, [&](bool value) { overrides.push_back(value); });
    Object& root = Build("Watch", [](Object& watch) {
      auto& rig = watch.AddChild("Rig").Add<ConstructionCamera>();
      rig.slide = watch.AddChild("Slide", {0, 5, 0});
      rig.slide->AddChild("Mount");
      rig.EndPos = watch.AddChild("End", {10, 5, 0});
      rig.animationTime = 1.f;
    });
    RunFrames(1);
    const auto& rig = *root.Child("Rig").Get<ConstructionCamera>();
    EXPECT_TRUE(rig.HoldsCamera());
    EXPECT_EQ(camera.Parent().Get(), &rig.slide->Child(0));
    EXPECT_EQ(overrides, std::vector<bool>{true});
    RunSeconds(0.4f);
    EXPECT_GT(rig.slide->Position().x, 0.5f);
    if (stopped) root.Child("Rig").SetActive(false);
    RunSeconds(1.f);
    EXPECT_FALSE(rig.HoldsCamera());
    EXPECT_EQ(overrides, (std::vector<bool>{true, false})) << (stopped ? "switched off" : "to the end");
    EXPECT_NEAR(rig.slide->Position().x, 10.f, 0.01f);
    MyCamera::OnCameraOverrideParent.UnbindAll(&camera);
    KOV_SceneManager::SceneCamera = nullptr;
    root.Destroy();
    camera.Destroy();
    RunFrames(1);
  }
}

}  // namespace
