#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/hitch.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/machines/trailers/trailer_spawner.h"
#include "game/machines/vehicles/forklift.h"
#include "game/machines/vehicles/harvester.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/steps/mission_step.h"
#include "machine_test.h"

using namespace engine;
using WorkVehicles = MachineTest;

TEST_F(WorkVehicles, TheForksTakeOnePalletAndRestForASecondAfterIt) {
  Ref<Forklift_Trigger> forks;
  Build("Forks", [&](Object& root) {
    forks = AddTrigger(root).Add<Forklift_Trigger>();
    forks->attach_point = root.AddChild("Mount");
    forks->lift_collider = root.AddChild("Solid");
  });
  std::vector<QuestType> reported;
  Common::OnKargoYuklendi.Bind([&](QuestType type, bool) { reported.push_back(type); });
  Object& bricks = Thing(tag::kPallet, {}, [](Object& root) { root.Add<PaletteObjes>().type = QuestType::Brick; });
  RunFrames(4);
  EXPECT_EQ(bricks.Parent(), forks->attach_point);

  bricks.Destroy();
  forks->DetachContainer();
  const Object& unmarked = Thing(tag::kPallet, {0.5f, 0, 0});
  RunSeconds(0.9f);
  EXPECT_FALSE(unmarked.Parent());
  RunSeconds(0.2f);
  EXPECT_EQ(unmarked.Parent(), forks->attach_point);
  EXPECT_EQ(reported, std::vector{QuestType::Brick});
}

TEST_F(WorkVehicles, TheHarvesterBalesEachKindApartAndReportsFromTheCountAskedFor) {
  const Template bale{"Bale", [](Object& root) { root.SetTag("Bale"); }};
  Build("Harvester", [&](Object& root) {
    auto& controller = root.Add<KOV_HarvestController>();
    controller.cutter = root.AddChild("Cutter").Add<ClipPlayer>().Owner();
    auto& intake = AddTrigger(root, 30.f).Add<KOV_Harvester>();
    intake.Stacks = {{"SugarCane", 3, bale}, {"Hay", 2, bale}};
    intake.SpawnPos = intake.ForcePos = root;
    intake.mask = MaskOf(0);
    controller.harvester = intake;
  });
  KOV_Gorev_Sistem::KOV_GorevSistem::istenenSayisi = 2;
  std::vector<int> reported;
  Common::OnBicilenler.Bind([&](int count) { reported.push_back(count); });
  Common::OnHarvestToggle.Raise();
  const Ref<Object> tooEarly = Thing(tag::kHay, {0, 1, 0});
  RunSeconds(1.1f);

  const Ref<Object> otherLayer = Thing(tag::kHay, {0, 2, 0}, [](Object& root) { root.SetLayer(5); });
  for (int i = 0; i < 7; ++i) Thing(tag::kHay, {float(i), 0, 0});
  const Ref<Object> cane = Thing(tag::kSugarCane, {0, 3, 0});
  RunSeconds(2);
  EXPECT_LT(cane->Position().y, 2.5f);
  RunSeconds(1);
  EXPECT_FALSE(cane);
  EXPECT_TRUE(tooEarly && otherLayer);
  EXPECT_EQ(FindAllTagged("Bale").size(), 3u);
  EXPECT_EQ(reported, (std::vector{2, 3}));
  KOV_Gorev_Sistem::KOV_GorevSistem::istenenSayisi = -1;
}

TEST_F(WorkVehicles, ADumpBedKeepsWhatItDidNotPourAndItsEmptyingCountsOnce) {
  Build("TippingPlace", [](Object& root) { AddTrigger(root).Add<KumDetected>(); });
  Ref<TrailerDirt> bed;
  Thing(tag::kTrailerBed, {}, [&](Object& root) {
    bed = root.Add<TrailerDirt>();
    bed->kasa = root.AddChild("Bed");
    bed->trunk = root.AddChild("Tailgate");
    bed->KumAnim = root.AddChild("Heap").Add<Animator>();
    bed->sandParticle = root.Add<ParticleSystem>();
    bed->dokulmeSound = root.Add<SoundSource>();
  });
  int unloads = 0;
  Common::OnKargoYuklendi.Bind([&](QuestType, bool loaded) { unloads += !loaded; });
  bed->BindDokulmeEvent(true);
  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(4);
  EXPECT_NEAR(bed->kasa->LocalAngles().x, 50.f, 0.01f);
  Common::OnTrailerPourMotor.Raise(false);
  RunSeconds(1);
  EXPECT_NEAR(bed->val, 50.f, 0.5f);
  EXPECT_EQ(bed->kasa->LocalAngles().x, 0.f);

  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(6);
  EXPECT_EQ(unloads, 1);
  bed->BindDokulmeEvent(false);
  bed->Load();
  RunSeconds(5.1f);
  EXPECT_EQ(bed->val, 0.f);
}

TEST_F(WorkVehicles, TheTipperFollowsThePourButtonOnlyWhileBound) {
  auto& bed = NewObject("Bed").Add<KasaBosaltma>();
  bed.Bind(true);
  bed.Bind(true);
  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(3.1f);
  bed.Bind(false);
  Common::OnTrailerPourMotor.Raise(false);
  RunSeconds(1);
  EXPECT_NEAR(bed.Owner().LocalAngles().x, 305.f, 0.01f);
}

TEST_F(WorkVehicles, TheSpawnerSetsDownOnlyATrailerThatExists) {
  Resources::Register<Template>("Trailer_2", [] {
    return Template{"Two", [](Object& root) { root.SetTag("Trailer"); }};
  });
  for (const auto& [selected, count] : {std::pair{-1, 0u}, {99, 0u}, {2, 1u}}) {
    Preferences::SetInt("SelectedTrailer", selected);
    NewObject("Spawner").Add<TrailerSpawner>();
    RunFrames(3);
    EXPECT_EQ(FindAllTagged("Trailer").size(), count) << selected;
  }
}

TEST_F(WorkVehicles, TheHitchLowersItsBallAndDrawsTheTubesAfterIt) {
  Object& root = NewObject("Hitch");
  auto& hitch = root.Add<KOV_Hitch>();
  hitch.middle = root.AddChild("Middle");
  hitch.inner = root.AddChild("Inner");
  hitch.topuz = root.AddChild("Ball");
  hitch.topuzMax = -0.01f;
  hitch.middleMax = -0.02f;
  hitch.innerMax = -0.05f;
  RunSeconds(3);
  EXPECT_FLOAT_EQ(hitch.topuz->LocalPosition().z, -0.05f);
  EXPECT_FLOAT_EQ(hitch.middle->LocalPosition().z, -0.02f);
}

TEST_F(WorkVehicles, ACountingFieldReportsOnce) {
  auto& field = NewObject("Field").Add<HarvestBasic>();
  field.spawnPerObjectCount = 3;
  field.requiredSpawnCount = 2;
  std::vector<int> reportedAt;
  int harvests = 0;
  field.AfterRequiredFinishedEvent.Bind([&] { reportedAt.push_back(harvests); });
  for (harvests = 1; harvests < 12; ++harvests) field.Harvest();
  EXPECT_EQ(reportedAt, std::vector{6});
}
