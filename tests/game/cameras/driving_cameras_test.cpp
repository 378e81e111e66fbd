#include "content/cameras/driving_cameras.h"

#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "game/foundation/common.h"
#include "game/foundation/layers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/car_functions.h"
#include "game/foundation/ui/menus.h"
#include "game/player/cameras/camera_collision.h"
#include "game/player/cameras/camera_points.h"
#include "game/player/cameras/follow_camera.h"
#include "game/player/cameras/my_camera.h"
#include "game/player/cameras/scene_camera.h"
#include "game/player/cameras/test_chase_camera.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr float kHeight = 20.f;

/// A real car that floats, so that a test decides how it moves.
class DrivingCameraTest : public EngineTest {
 protected:
  DrivingCameraTest() {
    content::vehicles::RegisterResources();
    NewObject("Manager").Add<KOV_SceneManager>();
    car = Instantiate(content::vehicles::Car("Vh_0"), {0, kHeight, 0}, {}).Get<Qz::CarController>();
    car->RB()->SetUsesGravity(false).SetLinearDamping(0.f);
    RunFrames(2);
  }

  void Cruise(float speed, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60.f); ++frame) {
      car->RB()->SetVelocity(kForward * speed);
      RunFrames(1);
    }
  }
  /// The largest change, from one frame to the next, in how far the camera or the car in its view moves. Metres.
  float Judder(float physicsStep) {
    Time::SetPhysicsStep(physicsStep);
    Cruise(12.f, 8.f);
    float worst = 0.f;
    Vec3 lastSeen = camera.PointToLocal(car->Owner().Position());
    for (int frame = 0; frame < 60; ++frame) {
      const float before = camera.Position().z;
      Cruise(12.f, 1.f / 60.f);
      const Vec3 seen = camera.PointToLocal(car->Owner().Position());
      worst = std::max({worst, glm::distance(seen, lastSeen), std::abs(camera.Position().z - before - 0.2f)});
      lastSeen = seen;
    }
    return worst;
  }
  /// Drags each finger from its first point to its second in ten frames.
  void Swipe(std::vector<std::pair<Vec2, Vec2>> fingers) {
    for (int step = 0; step <= 11; ++step) {
      for (int id = 0; id < std::ssize(fingers); ++id) {
        const Vec2 point = Lerp(fingers[id].first, fingers[id].second, float(step) / 10.f);
        if (step == 0) InputFeed::Get().PressFinger(id, point);
        step == 11 ? InputFeed::Get().LiftFinger(id) : InputFeed::Get().MoveFinger(id, point);
      }
      RunFrames(1);
    }
    RunSeconds(1.5f);
  }
  static Object& Block(Vec3 centre, Vec3 size, int onLayer) {
    return NewObject("Block").SetLayer(onLayer).Add<BoxCollider>(size, centre).Owner();
  }
  /// From the car to the camera.
  Vec3 Offset() const { return camera.Position() - car->Owner().Position(); }
  float Yaw() const { return DeltaAngle(0.f, camera.Angles().y); }

  Object& camera = NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>().Owner();
  Ref<Qz::CarController> car;
};

class MapCameraTest : public DrivingCameraTest {
 protected:
  MapCameraTest() {
    RegisterScene("Cameras", content::cameras::AddMapCamera);
    Scenes::Load("Cameras", LoadMode::kAdditive);
    RunFrames(2);
    rig = FindFirst<MyCamera>();
    Common::OnArabaEnterExit.Raise(car);
    RunSeconds(1.5f);
  }

  Ref<MyCamera> rig;
};

TEST_F(MapCameraTest, FollowsWithoutJudderAtEitherStep) {
  for (const float step : {0.02f, 0.04f}) EXPECT_LT(Judder(step), 0.004f) << step;
}

TEST_F(MapCameraTest, RisesOverTheGroundButNotOntoATrunkThatItComesInFrontOf) {
  const Vec3 target = car->Owner().Child("TPSCameraTarget").Position();
  const auto seesTheCar = [&] {
    return !Linecast(camera.Position(), target, MaskOf(layer::kDefault, layer::kGround, layer::kFoliage));
  };
  const float resting = Offset().y;
  Object& trunk = Block({0, kHeight, -6}, {3, 12, 3}, layer::kDefault);
  RunSeconds(1.5f);
  EXPECT_TRUE(seesTheCar());
  EXPECT_GT(Offset().z, -4.5f) << "in front of the trunk";
  EXPECT_LT(Offset().y, 6.f) << "not on its top";
  trunk.Destroy();
  RunSeconds(4.f);
  EXPECT_NEAR(Offset().y, resting, 0.01f);

  Block({0, kHeight - 2.5f, -8}, {9, 10, 5}, layer::kGround);
  RunSeconds(3.f);
  EXPECT_NEAR(Offset().y, 3.5f, 0.01f);
  EXPECT_TRUE(seesTheCar());
  EXPECT_LT(Angle(camera.Forward(), target - camera.Position()), 1.f);
}

// Reversing keeps the view behind the car, so that the player sees where it backs to, instead of turning it round to
// the car's nose.
TEST_F(MapCameraTest, AnOrbitIsHeldUntilFiveSecondsOfDrivingAndReversingBringsItBackBehind) {
  Swipe({{{400, 400}, {700, 400}}});
  RunSeconds(6.f);
  Cruise(5.f, 4.5f);
  EXPECT_NEAR(Yaw(), 60.f, 4.f);  // It looks at the car, which is a little ahead of the rig.
  Cruise(5.f, 2.f);
  EXPECT_NEAR(Yaw(), 0.f, 1.f);
  Cruise(-5.f, 3.5f);
  EXPECT_NEAR(Yaw(), 0.f, 1.f);  // Not round to the nose.
}

TEST_F(MapCameraTest, APinchZoomsWithinTheCarsLimitsAndDoesNotOrbit) {
  const float size = float(RoundToInt(car->Size()));
  EXPECT_EQ(rig->_distance, -1.5f * size);
  Swipe({{{600, 400}, {400, 400}}, {{700, 400}, {900, 400}}});
  EXPECT_NEAR(rig->_distance, -1.5f * size + 0.8f, 0.01f);
  for (int i = 0; i < 2; ++i) Swipe({{{600, 400}, {100, 400}}, {{700, 400}, {1200, 400}}});
  EXPECT_EQ(rig->_distance, -1.1f * size);
  EXPECT_NEAR(Yaw(), 0.f, 0.1f);
}

TEST_F(MapCameraTest, TheViewButtonVisitsEachPointAndComesBack) {
  const Ref<Object> mount = camera.Parent();
  Object& button = NewObject("View").Add<Button>().Owner();
  button.Add<KOV_CameraChageButton>();
  for (Object* point : car->Owner().Child("Camera Points").Children()) {
    button.Get<Button>()->clicked.Raise();
    RunFrames(2);
    EXPECT_TRUE(Near(camera.Position(), point->Position())) << point->Name();
  }
  button.Get<Button>()->clicked.Raise();
  EXPECT_EQ(camera.Parent(), mount);
  EXPECT_FALSE(rig->b_parentIsOverridingNow);
}

// With the car's nose against a trunk the bonnet's view would stand inside it: the chase view takes over, and keeps
// the camera when the bonnet is clear again, since the player asked for no change; the next press then goes on from
// there.
TEST_F(MapCameraTest, AMountedViewThatStandsInSomethingGivesWayToTheChaseViewForGood) {
  const Ref<Object> mount = camera.Parent();
  const Ref<Object> bonnet = car->Owner().Child("Camera Points").Child("Bonnet");
  const auto changer = FindFirst<KOV_CameraChanger>();
  changer->SetCameraPos();  // The driver's seat.
  changer->SetCameraPos();
  RunFrames(2);
  ASSERT_TRUE(Near(camera.Position(), bonnet->Position()));
  Object& trunk = Block(bonnet->Position(), Vec3{0.6f, 6.f, 0.6f}, layer::kDefault);
  RunFrames(2);
  EXPECT_EQ(camera.Parent(), mount);
  EXPECT_FALSE(rig->b_parentIsOverridingNow);
  trunk.Destroy();
  RunSeconds(2.f);
  EXPECT_EQ(camera.Parent(), mount);
  EXPECT_EQ(changer->ChosenView(), 0);
  changer->SetCameraPos();
  EXPECT_EQ(camera.Parent()->Name(), "Driver");
}

// A press passes over a view that would not show the car: one that stands in a trunk, and one whose frame holds none
// of the car, as a view out ahead of the nose would.
TEST_F(MapCameraTest, APressPassesOverAViewThatWouldNotShowTheCar) {
  Object& points = car->Owner().Child("Camera Points");
  const Ref<Object> bonnet = points.Child("Bonnet");
  points.AddChild("Ahead", bonnet->LocalPosition() + Vec3{0, 0, 4}, {});  // Last, after the wheel's.
  Common::OnArabaEnterExit.Raise(car);
  Block(bonnet->Position(), Vec3{0.6f, 6.f, 0.6f}, layer::kDefault);
  const auto changer = FindFirst<KOV_CameraChanger>();
  std::vector<std::string> shown;
  for (int press = 0; press < 3; ++press) {
    changer->SetCameraPos();
    RunFrames(1);
    shown.push_back(camera.Parent()->Name());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Driver", "Wheel", "Mount"}));
}

TEST_F(MapCameraTest, TakesTheCameraBackUnlessItIsLentOrThePlayerIsOnFoot) {
  const Ref<Object> mount = camera.Parent();
  auto& lender = NewObject("Lender").Add<KOV_CameraReparent>();
  lender.NewParent = lender.Owner();
  lender.Reparent(true);
  RunFrames(2);
  EXPECT_EQ(camera.Parent(), &lender.Owner());
  MyCamera::OnCameraOverrideParent.Raise(false);
  RunFrames(1);
  EXPECT_EQ(camera.Parent(), mount);

  Common::OnArabaEnterExit.Raise(nullptr);
  TakeSceneCamera(&lender.Owner());
  RunFrames(2);
  EXPECT_EQ(camera.Parent(), &lender.Owner());
}

TEST_F(MapCameraTest, CraneViewsRetargetAndFallBack) {
  const Vec3 driving = rig->Owner().Position();
  MyCamera::oCraneTruckControlActivate.Raise(true);
  MyCamera::onCraneTrailerControlActivate.Raise(true);
  RunSeconds(1.f);
  EXPECT_TRUE(Near(rig->Owner().Position(), driving)) << "neither a crane target nor a trailer";

  const Object& hook = car->Owner().AddChild("CameraTarget", {0, 4, -2});
  MyCamera::oCraneTruckControlActivate.Raise(true);
  RunSeconds(1.f);
  EXPECT_TRUE(Near(rig->Owner().Position(), hook.Position()));
  MyCamera::oCraneTruckControlActivate.Raise(false);
  EXPECT_TRUE(Near(rig->Owner().Position(), driving));
}

TEST_F(MapCameraTest, HitchingAndUnhitchingKeepTheView) {
  Ref<KOV_InteractManager> panel;
  Build("Panel", [&](Object& root) {
    panel = root.Add<KOV_InteractManager>();
    panel->_functionsActiver = root.Add<CarFunctionsActiver>();
    panel->_menuActiver = root.Add<MenuActiver>();
  });
  ASSERT_TRUE(panel->Initialize(car));
  Swipe({{{400, 400}, {700, 400}}});
  const float turned = Yaw();
  ASSERT_GT(std::abs(turned), 30.f);

  panel->ConnectTrailer();
  RunSeconds(0.5f);
  car->OnConnectTrailer.Raise();
  RunSeconds(0.5f);
  panel->DisconnectTrailer();
  RunSeconds(0.5f);
  EXPECT_NEAR(Yaw(), turned, 1.f);
  Common::ClearAllBindings();
}

class FollowCameraTest : public DrivingCameraTest {
 protected:
  FollowCameraTest() {
    camera.Get<Camera>()->fieldOfView = 33.f;
    Qz::PlayerController::GetOrCreatePlayerController().EnterInCar(car);
    rig = FindFirst<Qz::CameraController>();
    TakeSceneCamera(rig->CameraParentTransform);
    RunSeconds(1.f);
  }

  std::string NextView() {
    rig->UserControl->ChangeView();
    RunSeconds(2.f);
    return rig->ActivePreset.PresetName;
  }

  Ref<Qz::CameraController> rig;
};

TEST_F(FollowCameraTest, FollowsWithoutJudderAtEitherStep) {
  rig->ActivePreset.GForceLerp = 0.5f;  // So that the lean of the sudden start is over.
  for (const float step : {0.02f, 0.04f}) EXPECT_LT(Judder(step), 0.004f) << step;
}

TEST_F(FollowCameraTest, PullsInBeforeAWallButNotForATriggerOrALooseThing) {
  const Vec3 resting = Offset();
  Block({0, kHeight, -3.5f}, {9, 9, 0.2f}, layer::kDefault).Get<Collider>()->SetTrigger(true);
  Block({0, kHeight, -4.f}, {9, 9, 0.2f}, layer::kDefault).Add<Body>().SetKinematic(true);
  RunFrames(2);
  EXPECT_TRUE(Near(Offset(), resting, 0.01f));

  Object& wall = Block({0, kHeight, -5.5f}, {9, 9, 1}, layer::kDefault);
  RunFrames(1);
  EXPECT_NEAR(Offset().z, -4.65f, 0.1f);
  wall.Destroy();
  // It glides back out rather than pop.
  RunFrames(2);
  EXPECT_GT(Offset().z, -5.f);
  RunSeconds(4.f);
  EXPECT_TRUE(Near(Offset(), resting, 0.01f));
}

TEST_F(FollowCameraTest, CyclesThroughTheViewsThatTheCarAllows) {
  EXPECT_EQ(NextView(), "Far");
  EXPECT_EQ(NextView(), "Driver");
  EXPECT_TRUE(Near(camera.Position(), car->FirstPersonCameraPos->Position(), 0.01f));
  EXPECT_EQ(NextView(), "Chase") << "there is no trailer";

  NextView();
  rig->minUpoffset = kHeight + 5.f;
  RunFrames(1);
  EXPECT_EQ(NextView(), "Far") << "held up by the height floor";
  rig->minUpoffset = 0.f;
  car->FirstPersonCameraPos = nullptr;
  RunFrames(1);
  EXPECT_EQ(NextView(), "Chase");
}

TEST_F(FollowCameraTest, WithoutAUsableViewItStaysWithTheCar) {
  for (auto& preset : rig->CameraPresets) preset.IsTrailer = true;
  rig->UpdateActiveCamera(true);
  NextView();
  Cruise(10.f, 2.f);
  EXPECT_LT(glm::length(Offset()), 12.f);
}

TEST_F(FollowCameraTest, ATurnedViewIsHeldForFiveSecondsOfDriving) {
  Swipe({{{400, 420}, {800, 420}}});
  const float turned = Yaw();
  EXPECT_GT(turned, 20.f);
  RunSeconds(6.f);
  Cruise(5.f, 4.5f);
  EXPECT_NEAR(Yaw(), turned, 1.f);
  Cruise(5.f, 2.f);
  EXPECT_NEAR(Yaw(), 0.f, 1.f);
}

TEST_F(FollowCameraTest, SpeedWidensTheViewAndLeavingRestoresIt) {
  Cruise(20.f, 2.f);
  EXPECT_NEAR(camera.Get<Camera>()->fieldOfView, 58.f + 0.2f * 40.f, 0.2f);
  Qz::PlayerController::Instance->ExitFromCar();
  EXPECT_EQ(camera.Get<Camera>()->fieldOfView, 33.f);
}

TEST_F(FollowCameraTest, TheTrialCameraLooksBackWhenReversing) {
  auto& trial = NewObject("Trial").Add<CameraDeneme>();
  trial.Horizontal = trial.Owner().AddChild("Horizontal");
  trial.cameraParent = trial.Horizontal->AddChild("Mount");
  trial.LookPoint = trial.Owner().AddChild("LookPoint");
  trial.FPSCurve = {{0.f, 0.2f}};
  trial.OnArabaEnterExit(car);
  Cruise(-5.f, 2.f);
  EXPECT_TRUE(Near(Offset(), {0, 0, 1.2f * car->Size()}, 0.1f));
  trial.ChangeView();
  Cruise(-5.f, 2.f);
  EXPECT_TRUE(Near(Offset(), {0, 0, -1.2f * car->Size()}, 0.1f));
}

TEST_F(DrivingCameraTest, CameraCollisionComesInFrontOfAWallOrRisesOverOneClose) {
  Build("Pivot", [&](Object& pivot) {
    auto& pullIn = pivot.Add<CameraCollision>();
    pullIn.t_camera = pivot.AddChild("Mount", {0, 0, -2});
    pullIn.m_occlusionMask = MaskOf(layer::kDefault);
    pullIn.minDistance = 1.f;
    TakeSceneCamera(pullIn.t_camera);
  });
  RunSeconds(1.5f);
  EXPECT_TRUE(Near(camera.Position(), {0, 0, -4}));
  Object& wall = Block({0, 0, -3.5f}, {9, 9, 1}, layer::kDefault);
  RunSeconds(1.5f);
  EXPECT_TRUE(Near(camera.Position(), {0, 0, -2.65f}, 0.01f)) << "its sight's width off the wall";

  // Too close behind: over the top, looking down at the pivot, at least the least distance off.
  wall.Destroy();
  Block({0, -1.5f, -1.2f}, {9, 5, 1}, layer::kDefault);
  RunSeconds(2.f);
  EXPECT_GT(camera.Position().y, 1.f);
  EXPECT_GE(glm::length(camera.Position()), 1.f);
  EXPECT_FALSE(Linecast(camera.Position(), {}, MaskOf(layer::kDefault)));
  EXPECT_LT(Angle(camera.Forward(), -camera.Position()), 1.f);
}

TEST_F(DrivingCameraTest, CameraCollisionKeepsOutOfTheCharacterAsTrunksSwingInCloseBehind) {
  // A character turning on the spot among trunks: its pivot turns, and the camera's rest line sweeps through posts
  // that stand about the least distance behind it, some so close that no lift clears them at once.
  Object* pivot = nullptr;
  Build("Pivot", [&](Object& built) {
    auto& pullIn = built.Add<CameraCollision>();
    pullIn.t_camera = built.AddChild("Mount", {0, 0.45f, -4.2f});
    pullIn.m_occlusionMask = MaskOf(layer::kDefault);
    pullIn.maxDistance = glm::length(Vec3{0, 0.45f, -4.2f});
    TakeSceneCamera(pullIn.t_camera);
    pivot = &built;
  });
  for (const float metres : {0.8f, 1.05f, 1.4f}) {
    for (int side = 0; side < 4; ++side) {
      const Vec3 at = Euler(0.f, 90.f * float(side) + 30.f * metres, 0.f) * kForward * metres;
      Block(at, {0.4f, 12.f, 0.4f}, layer::kDefault);
    }
  }
  float nearest = 1e9f;
  int inside = 0;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    pivot->SetLocalAngles({0.f, float(frame) * 2.f, 0.f});
    RunFrames(1);
    nearest = std::min(nearest, glm::length(camera.Position()));
    inside += CheckSphere(camera.Position(), 0.1f, MaskOf(layer::kDefault)) ? 1 : 0;
  }
  EXPECT_GE(nearest, 1.f - 1e-3f) << "within the least distance it is inside the character";
  EXPECT_EQ(inside, 0) << "frames inside a post";
}

TEST_F(DrivingCameraTest, CameraCollisionLeavesLeavesThatTheTargetStandsIn) {
  Build("Pivot", [&](Object& pivot) {
    auto& pullIn = pivot.Add<CameraCollision>();
    pullIn.t_camera = pivot.AddChild("Mount", {0, 0, -2});
    pullIn.m_occlusionMask = MaskOf(layer::kDefault, layer::kFoliage);
    TakeSceneCamera(pullIn.t_camera);
  });
  // The pivot and the camera's resting place are both in the leaves, which no cast from the pivot sees.
  Block({0, 0, -1}, {4, 4, 12}, layer::kFoliage);
  RunSeconds(2.f);
  EXPECT_FALSE(CheckSphere(camera.Position(), 0.1f, MaskOf(layer::kFoliage))) << "out of the leaves";
  EXPECT_GT(camera.Position().y, 2.f) << "over their top";
  EXPECT_NEAR(glm::length(camera.Position()), 4.f, 0.01f) << "at its distance";
}

}  // namespace

TEST_F(MapCameraTest, UnderARoofWithAWallCloseBehindTheCameraStaysOutOfTheCar) {
  // Every lifted line meets the roof or the wall, so the camera cannot both see past them and keep its distance: it
  // keeps its distance, outside the car that it would otherwise be pulled into.
  Block({0, kHeight + 3.f, 0}, {30, 0.4f, 30}, layer::kDefault);
  Block({0, kHeight, -2.35f}, {30, 6, 0.2f}, layer::kDefault);
  RunSeconds(2.f);
  const Vec3 target = car->Owner().Child("TPSCameraTarget").Position();
  EXPECT_GE(glm::distance(camera.Position(), target), MyCamera::kClosestBySize * std::round(car->Size()) - 0.05f);
}
