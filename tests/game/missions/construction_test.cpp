// The building sites that the construction jobs raise: what stands at the start, the hand-over from the last delivery
// to the building and from the building to the job's end, and the camera that watches it rise.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/scene_manager.h"
#include "game/missions/cargo/building_site.h"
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
