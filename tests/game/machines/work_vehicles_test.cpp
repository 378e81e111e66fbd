/*
 * Checks the working machines and the cargo triggers one at a time, each on a scene built from
 * just the parts it needs. Controls are played by raising Common's events, setting keys or a
 * scripted driver; then time runs and the tests read parents, local poses, counters and reported
 * events. Without gravity, whatever moves was moved by the machine or by the test. Times are
 * chosen just before and just after a limit, so changing a speed or delay in a machine shifts the
 * expected numbers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input_feed.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/hitch.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/machines/trailers/trailer_spawner.h"
#include "game/machines/vehicles/boat.h"
#include "game/machines/vehicles/forklift.h"
#include "game/machines/vehicles/harvester.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/missions/steps/mission_step.h"
#include "machine_test.h"
#include "support/scripted_driver.h"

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
  // This pallet names its cargo and is reported; the later one has no PaletteObjes and is carried
  // without a report, which is why the list ends with a single Brick.
  Object& bricks = Thing(tag::kPallet, {}, [](Object& root) { root.Add<PaletteObjes>().type = QuestType::Brick; });
  RunFrames(4);
  EXPECT_EQ(bricks.Parent(), forks->attach_point);

  bricks.Destroy();
  // The rest is counted from here. A pallet within reach is still loose after 0.9 s and on the
  // mount after 1.1 s.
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
    // The number is how many pieces make one bale. Seven pieces of hay give three bales with one
    // left over, and a single cane gives none, so three bales stand at the end. Were the kinds
    // counted together, eight pieces would make the sums differ.
    intake.Stacks = {{"SugarCane", 3, bale}, {"Hay", 2, bale}};
    intake.SpawnPos = intake.ForcePos = root;
    intake.mask = MaskOf(0);
    controller.harvester = intake;
  });
  // Reports start at this count: the first bale is silent, the second and third are reported as 2
  // and 3. The value is static and outlives the test, so it is put back to -1 at the end.
  KOV_Gorev_Sistem::KOV_GorevSistem::istenenSayisi = 2;
  std::vector<int> reported;
  Common::OnBicilenler.Bind([&](int count) { reported.push_back(count); });
  Common::OnHarvestToggle.Raise();
  // Lies in reach before the intake has started up, and is still there at the end.
  const Ref<Object> tooEarly = Thing(tag::kHay, {0, 1, 0});
  RunSeconds(1.1f);

  // Within the trigger like the others, but on layer 5, while the intake's mask takes layer 0.
  const Ref<Object> otherLayer = Thing(tag::kHay, {0, 2, 0}, [](Object& root) { root.SetLayer(5); });
  for (int i = 0; i < 7; ++i) Thing(tag::kHay, {float(i), 0, 0});
  const Ref<Object> cane = Thing(tag::kSugarCane, {0, 3, 0});
  RunSeconds(2);
  // There is no gravity, so sinking from 3 m towards the origin is the intake's pull. The piece is
  // drawn in first and taken later, between the second and the third second.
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
  // The bed stands at the origin, inside the tipping place's trigger, so it may pour from the
  // start.
  Thing(tag::kTrailerBed, {}, [&](Object& root) {
    bed = root.Add<TrailerDirt>();
    bed->kasa = root.AddChild("Bed");
    bed->trunk = root.AddChild("Tailgate");
    bed->KumAnim = root.AddChild("Heap").Add<Animator>();
    bed->sandParticle = root.Add<ParticleSystem>();
    bed->dokulmeSound = root.Add<SoundSource>();
  });
  int unloads = 0;
  // Adds one for a report with loaded false and nothing for one with loaded true.
  Common::OnKargoYuklendi.Bind([&](QuestType, bool loaded) { unloads += !loaded; });
  bed->BindDokulmeEvent(true);
  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(4);
  EXPECT_NEAR(bed->kasa->LocalAngles().x, 50.f, 0.01f);
  Common::OnTrailerPourMotor.Raise(false);
  RunSeconds(1);
  // Letting go of the button brings the bed down flat within a second but leaves val where the
  // pour stopped, about 50.
  EXPECT_NEAR(bed->val, 50.f, 0.5f);
  EXPECT_EQ(bed->kasa->LocalAngles().x, 0.f);

  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(6);
  // The button is still held long after the bed ran empty, so a report repeated in each frame
  // would show up here.
  EXPECT_EQ(unloads, 1);
  bed->BindDokulmeEvent(false);
  bed->Load();
  RunSeconds(5.1f);
  EXPECT_EQ(bed->val, 0.f);
}

TEST_F(WorkVehicles, TheTipperFollowsThePourButtonOnlyWhileBound) {
  auto& bed = NewObject("Bed").Add<KasaBosaltma>();
  bed.Bind(true);
  // Bound twice on purpose: the single Bind(false) below must undo both, or the released button
  // would still lower the bed.
  bed.Bind(true);
  Common::OnTrailerPourMotor.Raise(true);
  RunSeconds(3.1f);
  bed.Bind(false);
  Common::OnTrailerPourMotor.Raise(false);
  RunSeconds(1);
  // Angles read from 0 to 360, so 305 is a tilt of 55 degrees the other way, 360 - 55. It has held
  // for a second after the button's release.
  EXPECT_NEAR(bed.Owner().LocalAngles().x, 305.f, 0.01f);
}

TEST_F(WorkVehicles, TheSpawnerSetsDownOnlyATrailerThatExists) {
  Resources::Register<Template>("Trailer_2", [] {
    return Template{"Two", [](Object& root) { root.SetTag("Trailer"); }};
  });
  // Only Trailer_2 is registered. The number that works comes last because its trailer stays in
  // the scene and would be counted in later rounds.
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
  // The ball goes past its own topuzMax of -0.01 and travels on with the tubes to innerMax, -0.05,
  // while the middle tube stops at its own -0.02.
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
  // The loop counts in the outer variable, so the bound lambda notes the number of the current
  // harvest. Three harvests to a spawn and two spawns asked for make 6; running on to 11 passes
  // the third spawn at 9, which must not report again.
  for (harvests = 1; harvests < 12; ++harvests) field.Harvest();
  EXPECT_EQ(reportedAt, std::vector{6});
}

TEST_F(WorkVehicles, TheForksRiseWhileTheButtonIsHeldAndStopAtTheTop) {
  Ref<KOV_Forklift> forklift;
  Build("Forklift", [&](Object& root) {
    forklift = root.Add<KOV_Forklift>();
    forklift->Arm = root.AddChild("Carriage", {0.1f, 0.2f, 1.2f});
    forklift->LiftMin = 0.2f;
    forklift->LiftMax = 1.7f;
    forklift->liftSpeed = 0.5f;
  });
  RunFrames(1);
  // At 0.5 m/s one second lifts the forks from 0.2 to 0.7. Five more would reach 3.2 but stop at
  // LiftMax, 1.7, and nine seconds down would reach -2.8 but stop at LiftMin, 0.2.
  for (const auto& [direction, seconds, height] : {std::tuple{1, 1.f, 0.7f}, {1, 5.f, 1.7f}, {-1, 9.f, 0.2f}}) {
    // A held button is an event raised anew in each frame. The small margin keeps rounding in the
    // summed sixtieths from adding a 61st frame to a second.
    for (float held = 0.f; held < seconds - 0.001f; held += 1.f / 60.f) {
      Common::OnForkliftToggle.Raise(direction);
      RunFrames(1);
    }
    EXPECT_NEAR(forklift->Arm->LocalPosition().y, height, 0.01f) << direction << " for " << seconds;
    EXPECT_TRUE(Near(Flattened(forklift->Arm->LocalPosition()), {0.1f, 0, 1.2f}));
  }
  // The keys that drive the truck leave the forks alone; a key of their own lifts them.
  for (const auto& [key, height] : {std::pair{Key::kW, 0.2f}, {Key::kPageUp, 0.7f}}) {
    InputFeed::Get().SetKey(key, true);
    RunSeconds(1);
    InputFeed::Get().SetKey(key, false);
    RunFrames(1);
    EXPECT_NEAR(forklift->Arm->LocalPosition().y, height, 0.02f);
  }
}

TEST_F(WorkVehicles, TheBoatIsMeasuredAtOnceAndThrustsOnlyAtAFullPedal) {
  Ref<Boat_Controller> boat;
  Object& root = Build("Boat", [&](Object& root) {
    auto hull = std::make_shared<Mesh>();
    // Two corners are enough to give the mesh its bounds: 2 wide, 1 high and 6 long. The length is
    // what Size() must return, before a frame has run.
    hull->positions = {{-1, 0, -3}, {1, 1, 3}};
    root.AddChild("Hull").Add<MeshRenderer>(hull);
    boat = root.Add<Boat_Controller>();
    boat->moveSpeed = 2.f;
    boat->_upY = -1.f;
  });
  ASSERT_TRUE(boat->RB());
  EXPECT_FLOAT_EQ(boat->Size(), 6.f);
  auto& helm = NewObject("Helm").Add<ScriptedDriver>();
  boat->CarControl = helm;
  // Signed speed along the bow, so going astern under the brake comes out negative.
  const auto heading = [&] { return glm::dot(boat->RB()->Velocity(), boat->Owner().Forward()); };
  helm.throttle = 0.5f;
  RunSeconds(1);
  EXPECT_NEAR(heading(), 0.f, 0.01f);
  helm.throttle = 1.f;
  RunSeconds(1);
  EXPECT_NEAR(heading(), 2.f, 0.1f);
  helm.throttle = 0.f;
  helm.brake = 1.f;
  RunSeconds(2);
  EXPECT_LT(heading(), -1.f);

  // Put at 40 the boat is brought down to 20, and put at -5 it is raised to _upY, -1.
  for (const auto& [placed, kept] : {std::pair{40.f, 20.f}, {-5.f, -1.f}}) {
    root.SetPosition({0, placed, 0});
    RunFrames(3);
    EXPECT_NEAR(root.Position().y, kept, 0.01f);
  }
}

TEST_F(WorkVehicles, AFieldIsReachedWhenTheCarsCentreIsOverItAndAgainAfterLeaving) {
  Object& field = Build("Field", [](Object& root) {
    root.SetLayer(0);
    root.Add<BoxCollider>(Vec3{10, 6, 10}, Vec3{0, 3, 0}).SetTrigger(true);
    root.Add<SugarCaneTrigger>();
  });
  int reached = 0;
  Common::OnSekerKamisiTarlasi.Bind([&] { ++reached; });
  Object& car = Thing(tag::kCarBody, {40, 1, 0}, [](Object& root) {
    // Kinematic, so the car is exactly where SetPosition puts it and contacts do not push it.
    root.Get<Body>()->SetKinematic(true);
    root.Get<BoxCollider>()->SetSize({4, 1, 2});
  });
  // Centre at x, then the reports so far: the nose over the edge is not yet there.
  constexpr std::pair<float, int> kDrive[] = {{6.5f, 0}, {4.f, 1}, {2.f, 1}, {6.5f, 1}, {4.f, 2}, {40.f, 2}, {3.f, 3}};
  // The field ends at x = 5 and the car reaches 2 m ahead of its centre. At 6.5 the nose is at
  // 4.5, inside, yet nothing is reported; at 4 the centre is in. Going on to 2 adds nothing, while
  // backing out to 6.5 counts as leaving, so the next 4 reports again.
  for (const auto& [x, reports] : kDrive) {
    car.SetPosition({x, 1, 0});
    RunFrames(3);
    EXPECT_EQ(reached, reports) << "at " << x;
  }
  // A place that a trailer is backed onto hears of the car as soon as it touches.
  field.Get<SugarCaneTrigger>()->byCentre = false;
  // The last stop was inside the field, so the car first drives clear; the touch at 6.5 is then a
  // fresh arrival.
  car.SetPosition({40, 1, 0});
  RunFrames(3);
  car.SetPosition({6.5f, 1, 0});
  RunFrames(3);
  EXPECT_EQ(reached, 4);
}

TEST_F(WorkVehicles, CargoTriggersReportAFieldReachedAndEmptyTheBoatPartsBed) {
  Build("Field", [](Object& root) { AddTrigger(root, 3.f).Add<SugarCaneTrigger>(); });
  Build("Boatyard", [](Object& root) {
    root.SetPosition({20, 0, 0});
    AddTrigger(root, 3.f).Add<KayikParcalariDetected>();
  });
  int reached = 0;
  Common::OnSekerKamisiTarlasi.Bind([&] { ++reached; });
  Thing(tag::kCarBody, {0, 0, 0});
  // Lies in the same trigger without the car body's tag, and must not raise the count.
  Thing("Untagged", {0, 1, 0});
  RunFrames(3);
  EXPECT_EQ(reached, 1);

  Ref<TrailerLoad> bed;
  // Starts 20 m from the boatyard, outside its 3 m reach, so that the hay can be stacked before
  // the yard meets the bed.
  Object& trailer = Thing(tag::kTrailerBed, {40, 0, 0}, [&](Object& root) {
    bed = root.Add<TrailerLoad>();
    bed->hookTrans = root.AddChild("Hook");
    bed->Hays = {root.AddChild("Hay")};
    bed->Hays[0]->SetActive(false);
  });
  RunFrames(1);
  ASSERT_TRUE(bed->StackEnviroLoads(QuestType::Hay, nullptr));
  trailer.SetPosition({20, 0, 0});
  RunFrames(3);
  // Emptying covers three things together: the count, the kind of cargo and the hay that was
  // showing.
  EXPECT_EQ(bed->loadCount, 0);
  EXPECT_EQ(bed->myQuestType, QuestType::None);
  EXPECT_FALSE(bed->Hays[0]->IsActiveSelf());
}
