/*
 * Runs the trigger, event and animation relays in a small live scene and counts what they pass on.
 * The trigger tests share one spherical zone: a visitor is built inside it, given time to be
 * noticed, then moved far off, so one pass gives an enter, stays and an exit. The detector tests
 * raise the game's shared static events by hand instead. Tallies are bound before the action they
 * measure and keep adding up within a test, so later expectations include earlier raises.
 */
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input_feed.h"
#include "engine/net/net_view.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/common.h"
#include "game/foundation/relays/car_detectors.h"
#include "game/foundation/relays/object_relays.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/foundation/relays/trigger_detection.h"
#include "game/foundation/relays/work_detectors.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/vehicles/framework/car_controller.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

class RelaysTest : public EngineTest {
 protected:
  /// Carries a body with that tag through the zone.
  Ref<Object> Pass(std::string_view tag, int layer = 0, bool networked = false) {
    // Gravity is off so that the visitor stays in the zone until it is moved; falling out would
    // cause an exit of its own.
    const Ref<Object> visitor = Build("Visitor", [&](Object& root) {
      root.SetTag(tag).SetLayer(layer);
      root.Add<Body>().SetUsesGravity(false);
      root.Add<BoxCollider>();
      if (networked) root.Add<NetView>();
    });
    RunSeconds(0.1f);
    // A relay may have destroyed the visitor by now, which leaves the Ref empty. Survivors are
    // parked at x = 10, 20 and so on, 50 up, clear of the zone and of one another.
    if (visitor) visitor->SetPosition({10.f * float(++passed), 50, 0});
    RunSeconds(0.1f);
    return visitor;
  }
  static Qz::CarController& ParkedCar() {
    content::vehicles::RegisterResources();
    return *Instantiate(content::vehicles::Car("Vh_0")).Get<Qz::CarController>();
  }
  /// A finger pressed and lifted there, a frame each.
  void TapAt(Vec2 point) {
    InputFeed::Get().PressFinger(0, point);
    RunFrames(1);
    InputFeed::Get().LiftFinger(0);
    RunFrames(1);
  }
  /// Never created, so it needs no parts.
  static Qz::CarController& DormantCar() { return AddHidden(NewObject("Yard")).Add<Qz::CarController>(); }

  // Built after the EngineTest base, so the engine is there to hold it. As a trigger it reports
  // overlaps without pushing visitors out.
  Object& zone = NewObject("Zone").Add<SphereCollider>(2.f).SetTrigger(true).Owner();
  int passed = 0;
};

// triggerOnce limits the event alone. "Load" matches through Tags and uses up the single event;
// "body" then matches through Tag and raises nothing, yet is still untagged and handed to the
// sender.
TEST_F(RelaysTest, ASpentRelayStillUntagsAndSends) {
  auto& relay = zone.Add<OnTriggerEnterWithTag>();
  relay.Tag = "body";
  relay.Tags = {"Load"};
  relay.triggerOnce = relay.ChangeTag = true;
  relay.objectSender = zone.Add<ObjectSender>();
  Tally entered(relay.OnTriggetEnterEvent);

  EXPECT_TRUE(Pass("Hay")->HasTag("Hay"));
  Pass("Load");
  const Ref<Object> second = Pass("body");
  EXPECT_EQ(entered.count, 1);
  EXPECT_TRUE(second->HasTag(kUntagged));
  EXPECT_EQ(relay.objectSender->other, second);
  relay.TriggerOnceReset();
  Pass("body");
  EXPECT_EQ(entered.count, 2);
}

TEST_F(RelaysTest, EachRelayHasItsOwnFilter) {
  auto& exit = zone.Add<OnTriggerExitWithTag>();
  auto& stay = zone.Add<OnTriggerStayWithTag>();
  auto& layered = zone.Add<OnTriggerEnterWithTagAndLayer>();
  auto& mine = zone.Add<OnTriggerEnterWithTagWithMine>();
  exit.Tag = stay.Tag = layered.Tag = "body";
  mine.Tags = {"body"};
  layered.layerMask = MaskOf(2);
  Tally exits(exit.OnTriggetEnterEvent), stays(stay.OnTriggetEnterEvent), onLayer(layered.OnTriggetEnterEvent),
      owned(mine.OnTriggetEnterEvent);

  Pass("Hay", 2, true);
  EXPECT_EQ(exits.count + stays.count + onLayer.count + owned.count, 0);
  Pass("body", 2);
  // At a physics step of 0.02 s, the 0.1 s inside the zone is about five steps; the bound leaves
  // some slack.
  EXPECT_GE(stays.count, 3);
  // This visitor has the NetView but is off layer 2, the reverse of the one before. The exit relay
  // counts both, the layered and owned relays one apiece.
  Pass("body", 0, true);
  EXPECT_EQ(exits.count, 2);
  EXPECT_EQ(onLayer.count, 1);
  EXPECT_EQ(owned.count, 1);
}

TEST_F(RelaysTest, TheDestroyingRelayTakesAllOnItsLayersUnlessGivenATag) {
  auto& relay = zone.Add<OnTriggerEnterWithTagAndDestroy>();
  relay.layerMask = MaskOf(2);
  relay.isDestroy = true;
  EXPECT_TRUE(Pass("Hay", 0));
  EXPECT_FALSE(Pass("Hay", 2));
  // Without a Tag the layer mask alone decided. Once Tag is set it has to match, and an entry in
  // Tags does not stand in for it here, so "Hay" on layer 2 survives.
  relay.Tag = "Load";
  relay.Tags = {"Hay"};
  EXPECT_TRUE(Pass("Hay", 2));
}

TEST_F(RelaysTest, DetectionWatchesAnotherObjectsTrigger) {
  using KOV_TriggerDetection::TriggerDetection;
  std::string heard;
  TriggerDetection::TriggerConfigure leaving{
      {"body"}, zone.Get<Collider>(), TriggerDetection::TriggerType::TriggerExit};
  leaving.TriggerAction.Bind([&] { heard += "out"; });
  // The watcher listens to the zone's collider, having none itself. The blank first entry names no
  // collider and must not keep the second from working.
  Build("Watcher", [&](Object& root) { root.Add<TriggerDetection>()._triggers = {{}, leaving}; });
  TriggerDetection::AddDynamicTriggerEnter(*zone.Get<Collider>(), {"body"}, [&](Collider&) { heard += "in "; });
  Pass("Hay");
  Pass("body");
  EXPECT_EQ(heard, "in out");
}

TEST_F(RelaysTest, AParticleReportsWhatItStrikes) {
  Object& wall = NewObject("Wall").SetTag("Fire");
  wall.Add<BoxCollider>(Vec3{9, 9, 1}, Vec3{0, 0, 5});
  auto& spray = zone.Add<ParticleSystem>(ParticleSettings{.speed = 10.f, .cone = 0.f});
  auto& relay = zone.Add<ParticleCollisionTrigger>();
  relay.Tag = "Fire";
  Tally hits(relay.OnParticleEvent);
  // The wall's near face is about 4.5 units away, some 0.45 s at speed 10, so 0.7 s covers the
  // flight. The second burst meets the tag "Stone" and adds nothing: 3 hits, not 6.
  for (int burst = 0; burst < 2; ++burst) {
    spray.Emit(3);
    RunSeconds(0.7f);
    wall.SetTag("Stone");
  }
  EXPECT_EQ(hits.count, 3);
}

TEST_F(RelaysTest, ACarsOwnDetectorCountsEveryOtherChangeAsAnExit) {
  Qz::CarController &mine = ParkedCar(), &other = DormantCar();
  auto& detector = mine.Owner().AddChild("Detector").Add<MyCarEnterExitDetect>();
  Tally enters(detector.CarEnterEvent), exits(detector.CarExitEvent);
  for (Qz::CarController* car : std::array<Qz::CarController*, 6>{&other, nullptr, &mine, nullptr, &other, nullptr}) {
    Common::OnArabaEnterExit.Raise(car);
  }
  EXPECT_EQ(enters.count, 1);
  EXPECT_EQ(exits.count, 3);
}

TEST_F(RelaysTest, AMachinesDetectorRemembersOnlyTheLastCar) {
  Qz::CarController &crane = DormantCar(), &plain = DormantCar();
  crane.Owner().Add<CraneTruckController>();
  auto& detector = zone.Add<CraneTruckEnterExitDetect>();
  auto& harvester = zone.Add<HarvesterEnterExitDetect>();  // There is no game controller to ask.
  Tally enters(detector.CarEnterEvent), exits(detector.CarExitEvent), harvests(harvester.CarEnterEvent);
  // The last real car stays remembered through a null, so both nulls after the crane count as
  // exits. The null after the plain car does not, which makes 2.
  for (Qz::CarController* car : std::array<Qz::CarController*, 5>{&crane, nullptr, nullptr, &plain, nullptr}) {
    Common::OnArabaEnterExit.Raise(car);
  }
  EXPECT_EQ((std::array{enters.count, exits.count, harvests.count}), (std::array{1, 2, 0}));
}

TEST_F(RelaysTest, CargoIsReportedAtMostOnceInFiveSeconds) {
  auto& detector = zone.Add<KargoYuklemeDetect>();
  detector._questType = QuestType::Log;
  Tally loads(detector.YuklenmeEvent);
  Common::OnKargoYuklendi.Raise(QuestType::Stone, true);
  Common::OnKargoYuklendi.Raise(QuestType::Log, false);
  // The reports come at 0, 3 and 6 s. The one dropped at 3 s does not restart the wait, or the one
  // at 6 s would be dropped too.
  for (const int total : {1, 1, 2}) {
    Common::OnKargoYuklendi.Raise(QuestType::Log, true);
    EXPECT_EQ(loads.count, total);
    RunSeconds(3.f);
  }
}

TEST_F(RelaysTest, TrailerHarvestAndRopeDetectorsFilterAndStopWhenDisabled) {
  auto& trailer = zone.Add<RomorkAttachDetachDetect>();
  auto& harvest = zone.Add<BicilmeDetect>();
  auto& rope = zone.Add<AttachToObjectDetect>();
  Object &wanted = NewObject("Sand trailer"), &other = NewObject("Log trailer");
  trailer._trailerNameContains = "Sand";
  harvest._targetCount = 10;
  rope._transforms = {wanted};
  Tally attached(trailer.AttachedEvent), detached(trailer.DetachedEvent), finished(harvest._bicilenFinish),
      hooked(rope._targetAction);
  // The totals carry over, so the same numbers after the second round mean that nothing was heard
  // while the zone was inactive.
  for (const bool listening : {true, false}) {
    zone.SetActive(listening);
    for (Object* object : std::array<Object*, 3>{&wanted, &other, nullptr}) {
      Common::OnRomorkAttachDetach.Raise(object);
      RigidAttachManager::OnAttachToPoint.Raise(object);
    }
    for (const int count : {9, 10}) Common::OnBicilenler.Raise(count);
    EXPECT_EQ((std::array{attached.count, detached.count, finished.count, hooked.count}), (std::array{1, 1, 1, 2}));
  }
}

TEST_F(RelaysTest, AClipsCueNeedsAValidIndexAndMoreThanHalfTheBlend) {
  auto& handler = zone.Add<AnimEventHandler>();
  handler.AnimEventReceivedEvents.resize(2);
  Tally heard(handler.AnimEventReceivedEvents[1]);
  // Two events make 0 and 1 the valid indices, so 2 and -1 are ignored. A weight of exactly 0.5 is
  // still too little.
  for (const ClipEvent cue : {ClipEvent{2}, {-1}, {1, 0.f, 0.5f}, {1, 0.f, 0.51f}}) handler.OnAnimEvent(cue);
  EXPECT_EQ(heard.count, 1);
}

TEST_F(RelaysTest, AnyCarCountsAndTheDetectorListensWhileDisabled) {
  auto& detector = zone.Add<CarEnterExitDetect>();
  Tally enters(detector.CarEnterEvent), exits(detector.CarExitEvent);
  Qz::CarController &first = DormantCar(), &second = DormantCar();
  Common::OnArabaEnterExit.Raise(&first);
  // One enter comes before this line; the other enter and both exits must be heard while the
  // object is inactive, unlike with the trailer, harvest and rope detectors.
  zone.SetActive(false);
  for (Qz::CarController* car : std::array<Qz::CarController*, 3>{nullptr, &second, nullptr}) {
    Common::OnArabaEnterExit.Raise(car);
  }
  EXPECT_EQ((std::array{enters.count, exits.count}), (std::array{2, 2}));
}

TEST_F(RelaysTest, TheRopeDetacherShowsTheObjectOfTheFirstHookedPoint) {
  auto& detacher = zone.Add<RopeDetacherDetec>();
  Object& load = NewObject("Load");
  // The lists run in parallel: a point stands for the object at its own index. With points 1 and 2
  // hooked, only object 1 is shown.
  for (int i = 0; i < 3; ++i) {
    detacher._transforms.emplace_back(load.AddChild("Point").Add<AttachPoint>().Owner());
    detacher._objects.emplace_back(AddHidden(load, "Dropped"));
  }
  const auto shown = [&] {
    std::string flags;
    for (const Ref<Object>& object : detacher._objects) flags += object->IsActiveSelf() ? '1' : '0';
    return flags;
  };
  detacher.Detach();
  EXPECT_EQ(shown(), "000");
  for (const int hooked : {1, 2}) detacher._transforms[hooked]->Get<AttachPoint>()->_isAttached = true;
  detacher.Detach();
  EXPECT_EQ(shown(), "010");
}

TEST_F(RelaysTest, ShowingHidingAndTimeRaiseTheirEvents) {
  // Hidden at first, so that the tallies are bound before anything is enabled.
  Object& sign = AddHidden(zone, "Sign");
  auto &shown = sign.Add<OnEnableTrigger>(), &late = sign.Add<OnEnableTrigger>();
  auto& hidden = sign.Add<OnDisableTrigger>();
  auto& repeater = sign.Add<RepeatEventCaller>();
  late.delayTime = 0.5f;
  repeater._repeatTime = 2.f;
  Tally onShow(shown.OnEnableEvent), onLateShow(late.OnEnableEvent), onHide(hidden.OnDisableEvent),
      repeats(repeater._repeaterEvent);

  sign.SetActive(true);
  EXPECT_EQ((std::array{onShow.count, onLateShow.count}), (std::array{1, 0}));
  RunSeconds(0.6f);
  EXPECT_EQ(onLateShow.count, 1);
  EXPECT_EQ(repeats.count, 1) << "once when it starts";
  // The clock goes from 0.6 to 4.6 s after showing and passes the repeats at 2 and 4 s: 1 + 2 = 3.
  RunSeconds(4.f);
  EXPECT_EQ(repeats.count, 3);
  sign.SetActive(false);
  sign.SetActive(true);
  EXPECT_EQ((std::array{onShow.count, onHide.count}), (std::array{2, 1}));
  RunSeconds(2.f);
  EXPECT_EQ(repeats.count, 4) << "hiding does not stop it";
  // Destroying the visible sign also disables it, which is the second hide. The repeat due at 8 s
  // no longer comes, though the clock reaches 9.6 s.
  sign.Destroy();
  RunSeconds(3.f);
  EXPECT_EQ((std::array{onHide.count, repeats.count}), (std::array{2, 4}));
}

TEST_F(RelaysTest, ATapOnAThingOrAWidgetIsRelayedWhereItLands) {
  Object &eye = NewObject("Eye"), &crate = NewObject("Crate");
  eye.SetTag(kMainCameraTag).Add<Camera>();
  eye.SetPosition({100, 0, 0});
  crate.SetPosition({100, 0, 10});
  auto& thing = crate.Add<OnMouseUpObject>();
  int things = 0;
  thing.BindEvent([&] { ++things; });
  Object& screen = NewObject("Screen").Add<Canvas>().Owner();
  Object& badge = AddWidget(screen, "Badge", {{0, 0}, {0, 0}}, {100, 100}, {80, 80}).Owner();
  badge.Add<Image>();
  Tally widget(badge.Add<OnPointerClickTrigger>().ClickEvent);
  RunFrames(1);
  // Nothing above gave the crate a body or a collider, so OnMouseUpObject has to bring both, set
  // up so that the crate neither falls nor blocks.
  ASSERT_TRUE(crate.Get<Body>()->IsKinematic() && !crate.Get<Body>()->UsesGravity());
  ASSERT_TRUE(crate.Get<BoxCollider>()->IsTrigger());

  // The first point lies on the crate straight ahead of the camera, the second is the badge's
  // centre, and the third meets neither.
  for (const Vec2& point : {Vec2{640, 360}, Vec2{100, 100}, Vec2{900, 600}}) TapAt(point);
  EXPECT_EQ((std::array{things, widget.count}), (std::array{1, 1}));
}

TEST_F(RelaysTest, OwnershipIsToldAtTheStartAndWhenAsked) {
  auto& detection = zone.Add<NetworkOwnerDetection>();
  Tally mine(detection.isMineEvent), notMine(detection.isNotMineEvent);
  RunFrames(1);
  EXPECT_EQ(mine.count + notMine.count, 0) << "without a view it says nothing";
  detection.view = NewObject("Shared").Add<NetView>();
  detection.Detect();
  // The view is set while the object is being built, and the tally is bound before the next frame,
  // because the first answer comes at the start without a call to Detect.
  const Ref<NetworkOwnerDetection> second = Build("Owned", [](Object& root) {
                                              root.Add<NetworkOwnerDetection>().view = root.Add<NetView>();
                                            }).Get<NetworkOwnerDetection>();
  Tally secondMine(second->isMineEvent);
  RunFrames(1);
  EXPECT_EQ((std::array{mine.count, notMine.count, secondMine.count}), (std::array{1, 0, 1}));
}

TEST_F(RelaysTest, AClipsCueIsHandedOnWithEachOfItsValues) {
  auto& relay = zone.Add<AnimEventTrigger>();
  std::string heard;
  relay._animationEvent.Bind([&] { heard += "cue "; });
  relay._animationFloatEvent.Bind([&](float value) { heard += fmt::format("{} ", value); });
  relay._animationIntEvent.Bind([&](int value) { heard += fmt::format("{}", value); });
  auto clip = std::make_shared<AnimationClip>("Wave", 1.f);
  // The low weight is deliberate input: at 0.2 AnimEventHandler would drop the cue, while this
  // relay hands it on. It lies at 0.5 s, between the checks at 0.4 and 1.4 s.
  clip->Call(0.5f, &AnimEventTrigger::OnAnimEvent, {.intValue = 3, .floatValue = 1.5f, .weight = 0.2f});
  auto& player = zone.Add<ClipPlayer>();
  player.clips = {clip};
  player.Play();
  RunSeconds(0.4f);
  EXPECT_EQ(heard, "");
  RunSeconds(1.f);
  EXPECT_EQ(heard, "cue 1.5 3");
}

}  // namespace
