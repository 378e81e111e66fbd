#include "game/world/indicators.h"

#include "content/vehicles/fittings/markers.h"
#include "engine/physics/body.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "support/engine_test.h"

using namespace engine;
using IndicatorManagement::ObjectIndicator;

namespace {

/// The camera stands at the origin and looks along z, on a screen of 1280x720.
class IndicatorsTest : public EngineTest {
 protected:
  IndicatorsTest() {
    Build("Target", [this](Object& root) {
      root.SetPosition({0, 0, 87.9f});
      target = root.Add<ObjectIndicator>();
      target->indicator = content::vehicles::CarMarker();
    });
    // The marker must cope with coming before the manager, and that before the camera.
    RunFrames(2);
    manager = content::vehicles::AddMarkerCanvas(Scenes::Active());
    RunFrames(2);
    NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>();
    RunSeconds(0.5f);
  }
  Object& Marker() const { return *target->GetIndicatorTransform(); }
  float Alpha() const { return Marker().Get<WidgetGroup>()->alpha; }

  Ref<ObjectIndicator> target;
  Ref<IndicatorManager> manager;
};

TEST_F(IndicatorsTest, AMarkerStaysOverItsTargetOrAtTheNearestEdge) {
  EXPECT_EQ(Marker().GetBelow<Text>()->Value(), "87 m.");
  const float inset = manager->OutOfSightOffset;
  const std::pair<Vec3, Vec2> cases[] = {{{0, 0, 50}, {640, 360}},
                                         {{90, 0, 10}, {1280 - inset, 360}},
                                         {{0, 90, 10}, {640, 720 - inset}},
                                         {{-5, 0, -50}, {inset, 360}},
                                         {{0, 0, -50}, {640, inset}}};
  for (const auto& [place, expected] : cases) {
    target->Owner().SetPosition(place);
    RunSeconds(1.f);
    EXPECT_TRUE(Near(Marker().Position(), {expected, 0}, 1.f));
  }

  // A notch on the left keeps it further in, also when its target is in sight but at the very edge.
  ThisDevice().unsafeMargins = {90, 0, 0, 0};
  for (const Vec3& place : {Vec3{-5, 0, -50}, Vec3{-48, 0, 50}}) {
    target->Owner().SetPosition(place);
    RunSeconds(1.f);
    EXPECT_NEAR(Marker().Position().x, 90 + inset, 1.f);
  }
}

/// The upright box of a marker on the screen, with the distance under its badge.
Rect Box(const Object& marker) {
  const Rect footprint = marker.Get<IndicatorManagement::Indicator>()->Footprint();
  const Vec2 at(marker.Position());
  return {at + footprint.min, at + footprint.max};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(IndicatorsTest, MarkersAtAnEdgeKeepClearOfTheHudAndOfEachOther) {
  // A column of buttons down the right edge, as the driving controls have.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  Object& buttons = AddWidget(hud, "Buttons", Anchor::At(1, 0.5f), {-20, 0}, {120, 400}).Owner();
  buttons.Add<Image>();
  Ref<ObjectIndicator> other = Build("Other", [](Object& root) {
                                 root.SetPosition({80, 0, 10});
                                 root.Add<ObjectIndicator>().indicator = content::vehicles::TrailerMarker();
                               }).Get<ObjectIndicator>();
  target->Owner().SetPosition({80, 0, 10});
  RunSeconds(1.f);

  const Rect controls = buttons.Get<Widget>()->ScreenRect();
  const Object& first = Marker();
  const Object& second = *other->GetIndicatorTransform();
  EXPECT_FALSE(Overlap(Box(first), controls));
  EXPECT_FALSE(Overlap(Box(second), controls));
  EXPECT_FALSE(Overlap(Box(first), Box(second)));
  // Still on the right, and on the way to the middle.
  for (const Object* marker : {&first, &second}) {
    EXPECT_GT(marker->Position().x, 640.f);
    EXPECT_NEAR(marker->Position().y, 360.f, 1.f);
  }

  // Once the buttons go, the edge is free again.
  buttons.SetActive(false);
  RunSeconds(1.f);
  EXPECT_NEAR(first.Position().x, 1280 - manager->OutOfSightOffset, 1.f);
}

TEST_F(IndicatorsTest, AMarkerNeverGlidesUnderTheHudOnItsWayAlongAnEdge) {
  // A panel at the middle of the right edge, as the hitch and winch buttons stand; the target swings from below it
  // to above it and back, as it does while the chase camera turns round behind the car.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  Object& panel = AddWidget(hud, "Panel", Anchor::At(1, 0.5f), {-20, 0}, {120, 150}).Owner();
  panel.Add<Image>();
  RunFrames(1);
  const Rect controls = panel.Get<Widget>()->ScreenRect();
  for (const float side : {1.f, -1.f, 1.f}) {
    target->Owner().SetPosition({90, 25 * side, 10});
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames(1);
      ASSERT_FALSE(Overlap(Box(Marker()), controls)) << "frame " << frame << " going " << side;
    }
    // Settled beside the panel, on the target's side of it.
    EXPECT_GT(Marker().Position().x, controls.min.x);
    EXPECT_GT((Marker().Position().y - 360.f) * side, 0.f);
  }
}

TEST_F(IndicatorsTest, AMarkerKeepsClearOfTheHudInEachCorner) {
  // A box in each corner, as the wallet, the pause button, the minimap and the pedals stand.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    AddWidget(hud, "Box", Anchor::At(corner.x, corner.y), (Vec2{0.5f} - corner) * 40.f, {260, 150})
        .Owner()
        .Add<Image>();
  }
  RunFrames(1);
  std::vector<Rect> boxes;
  for (const Object* box : hud.Children()) boxes.push_back(box->Get<Widget>()->ScreenRect());
  for (const Vec3& place : {Vec3{80, 45, 10}, Vec3{-80, 45, 10}, Vec3{80, -45, 10}, Vec3{-80, -45, 10}}) {
    target->Owner().SetPosition(place);
    RunSeconds(1.f);
    for (const Rect& box : boxes) EXPECT_FALSE(Overlap(Box(Marker()), box)) << place.x << " " << place.y;
  }
}

TEST_F(IndicatorsTest, AMarkerFindsRoomBesideAColumnOfHudPiecesAndTheMiddleTakenToo) {
  // Down the left, piece under piece from the top to the bottom, as the level bar, the phone, the job's figures,
  // the small map, the trophy and the pedals stand, and the player's car in the middle.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  for (int row = 0; row < 6; ++row) {
    AddWidget(hud, "Piece", Anchor::At(0, 1), {20.f, -(20.f + row * 116.f)}, {260, 110}).Owner().Add<Image>();
  }
  const Bounds carBox{{-4.f, -2.f, -1.f}, {4.f, 2.f, 1.f}};
  Ref<ObjectIndicator> car = Build("Car", [&](Object& root) {
                               root.SetPosition({0, 0, 6});
                               auto& marker = root.Add<ObjectIndicator>();
                               marker.indicator = content::vehicles::CarMarker();
                               marker.body = root;
                               marker.bodyBox = carBox;
                             }).Get<ObjectIndicator>();
  RunFrames(1);
  car->EnableIndicator(true);
  std::vector<Rect> boxes;
  for (const Object* box : hud.Children()) boxes.push_back(box->Get<Widget>()->ScreenRect());
  Rect middle{Vec2{1e9f}, Vec2{-1e9f}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? carBox.max.x : carBox.min.x, corner & 2 ? carBox.max.y : carBox.min.y,
                     corner & 4 ? carBox.max.z : carBox.min.z};
    const Vec2 at(Camera::Main()->WorldToScreen(car->Owner().PointToWorld(local)));
    middle = {glm::min(middle.min, at), glm::max(middle.max, at)};
  }
  boxes.push_back(middle);
  for (const Vec3& place : {Vec3{-80, 45, 10}, Vec3{-80, 0, 10}, Vec3{-80, -45, 10}, Vec3{-30, 5, -50}}) {
    target->Owner().SetPosition(place);
    RunSeconds(1.f);
    for (const Rect& box : boxes) EXPECT_FALSE(Overlap(Box(Marker()), box)) << place.x << " " << place.y;
    // On the side of the screen where its target lies.
    EXPECT_LT(Marker().Position().x, 640.f) << place.x << " " << place.y;
  }
}

TEST_F(IndicatorsTest, WhereTheCarFillsTheViewAMarkerLiesOverItRatherThanUnderTheHud) {
  // The camera close over the roof: the car covers the whole screen, and the HUD stands down the left from top to
  // bottom and at the middle of the right edge.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  for (int row = 0; row < 6; ++row) {
    AddWidget(hud, "Piece", Anchor::At(0, 1), {20.f, -(20.f + row * 116.f)}, {260, 110}).Owner().Add<Image>();
  }
  AddWidget(hud, "Panel", Anchor::At(1, 0.5f), {-20, 0}, {120, 150}).Owner().Add<Image>();
  Ref<ObjectIndicator> car = Build("Car", [](Object& root) {
                               root.SetPosition({0, 0, 3});
                               auto& marker = root.Add<ObjectIndicator>();
                               marker.indicator = content::vehicles::CarMarker();
                               marker.body = root;
                               marker.bodyBox = {{-20.f, -20.f, -1.f}, {20.f, 20.f, 1.f}};
                             }).Get<ObjectIndicator>();
  RunFrames(1);
  car->EnableIndicator(true);
  std::vector<Rect> boxes;
  for (const Object* box : hud.Children()) boxes.push_back(box->Get<Widget>()->ScreenRect());
  for (const Vec3& place : {Vec3{-80, 0, 10}, Vec3{-80, 45, 10}, Vec3{90, 0, 10}}) {
    target->Owner().SetPosition(place);
    RunSeconds(1.f);
    for (const Rect& box : boxes) EXPECT_FALSE(Overlap(Box(Marker()), box)) << place.x << " " << place.y;
    EXPECT_EQ(Marker().Position().x < 640.f, place.x < 0.f) << place.x << " " << place.y;
  }
}

TEST_F(IndicatorsTest, MarkersKeepOffThePlayersOwnCarAndReturnOnceHeLeavesIt) {
  // The player's car fills the middle of the view, as under the chase camera; the target stands behind it.
  const Bounds carBox{{-1.f, -1.f, -2.f}, {1.f, 1.f, 2.f}};
  Ref<ObjectIndicator> car = Build("Car", [&](Object& root) {
                               root.SetPosition({0, 0, 8});
                               auto& marker = root.Add<ObjectIndicator>();
                               marker.indicator = content::vehicles::CarMarker();
                               marker.body = root;
                               marker.bodyBox = carBox;
                             }).Get<ObjectIndicator>();
  target->Owner().SetPosition({0, 0, 60});
  RunSeconds(1.f);
  EXPECT_TRUE(Near(Marker().Position(), {640, 360, 0}, 1.f));

  car->EnableIndicator(true);  // The player gets in.
  RunSeconds(1.f);
  Rect onScreen{Vec2{1e9f}, Vec2{-1e9f}};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local{corner & 1 ? carBox.max.x : carBox.min.x, corner & 2 ? carBox.max.y : carBox.min.y,
                     corner & 4 ? carBox.max.z : carBox.min.z};
    const Vec2 at(Camera::Main()->WorldToScreen(car->Owner().PointToWorld(local)));
    onScreen = {glm::min(onScreen.min, at), glm::max(onScreen.max, at)};
  }
  EXPECT_FALSE(Overlap(Box(Marker()), onScreen));
  EXPECT_GT(Marker().Position().y, 360.f);  // Above the car, not beside it.

  // Dead astern, with the dashboard across the bottom up to the car: never over the car, where it would read as ahead.
  Object& hud = NewObject("Hud");
  hud.Add<Canvas>(Canvas::Space::kScreen, 0);
  AddWidget(hud, "Dashboard", Anchor::At(0.5f, 0), {0, 10}, {480, 260}).Owner().Add<Image>();
  target->Owner().SetPosition({0, -2, -40});
  RunSeconds(1.f);
  EXPECT_LT(Marker().Position().y, 360.f);
  EXPECT_FALSE(Overlap(Box(Marker()), onScreen));
  EXPECT_FALSE(Overlap(Box(Marker()), hud.Child(0).Get<Widget>()->ScreenRect()));
  hud.Destroy();

  // From the cab the car fills the screen: a target astern still marks at the bottom, not wherever the car's outline
  // leaves room, which was the top.
  car->Owner().SetPosition({0, -0.9f, -1.5f});
  RunSeconds(1.f);
  EXPECT_LT(Marker().Position().y, 200.f);
  car->Owner().SetPosition({0, 0, 8});
  target->Owner().SetPosition({0, 0, 60});

  car->EnableIndicator(false);  // And out again.
  RunSeconds(1.f);
  EXPECT_TRUE(Near(Marker().Position(), {640, 360, 0}, 1.f));
}

TEST_F(IndicatorsTest, ItFadesOutsideItsDistancesAndStaysHiddenForItsOwner) {
  for (const auto& [metres, alpha] : {std::pair{15.f, 0.f}, {20.f, 0.f}, {100.f, 1.f}, {210.f, 1.f}, {250.f, 0.f}}) {
    target->Owner().SetPosition({0, 0, metres});
    RunSeconds(1.5f);
    EXPECT_EQ(Alpha(), alpha) << metres;
  }
  target->EnableIndicator(true);
  target->Owner().SetPosition({0, 0, 100});
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 0.f);
  target->EnableIndicator(false);
  EXPECT_EQ(Alpha(), 1.f);

  target->Owner().Destroy();
  RunFrames(3);
  EXPECT_EQ(manager->Owner().ChildCount(), 0);
}

TEST_F(IndicatorsTest, AnotherCarsMarkerHidesWhileThePlayerDrivesUnlessItLeadsToTheGoal) {
  target->Owner().SetPosition({0, 0, 150});
  RunSeconds(1.5f);
  ASSERT_EQ(Alpha(), 1.f);  // on foot, the car to get into is marked
  Object& driven = Build("Driven", [](Object& root) {
    root.Add<Body>().SetKinematic(true);
    root.Add<Qz::CarController>().overrideUpdates = true;
  });
  auto& rig = NewObject("Rig").Add<Qz::PlayerController>();
  rig.EnterInCar(driven.Get<Qz::CarController>());
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 0.f);  // in a car, another car's marker is no marker of his
  auto& arrow = NewObject("Arrow").Add<MissionHelper_Arrow>();
  arrow.arrow = arrow.Owner().AddChild("Pointer");
  arrow.SetTarget(&target->Owner());
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 1.f);  // unless the job sends him to it
  arrow.SetTarget(nullptr);
  rig.ExitFromCar();
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 1.f);
}

TEST_F(IndicatorsTest, PutAwayAndBackAMarkerIsAsItsOwnerLastLeftIt) {
  target->Owner().SetPosition({0, 0, 100});
  for (const bool hidden : {true, false}) {
    target->EnableIndicator(hidden);
    RunSeconds(1.5f);
    target->Owner().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Alpha(), 0.f) << hidden;
    target->Owner().SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(Alpha(), hidden ? 0.f : 1.f) << hidden;
  }
}

TEST_F(IndicatorsTest, TheMarkerOfTheNextGoalShowsAtAnyDistanceUntilItIsReached) {
  auto& arrow = NewObject("Arrow").Add<MissionHelper_Arrow>();
  arrow.arrow = arrow.Owner().AddChild("Pointer");
  Object& elsewhere = NewObject("Elsewhere");
  arrow.SetTarget(&target->Owner());
  for (const float metres : {400.f, 5.f, 1000.f, 5.f}) {
    target->Owner().SetPosition({0, 0, metres});
    RunSeconds(1.5f);
    EXPECT_EQ(Alpha(), 1.f) << metres;
  }
  // Reached: the arrow leads on, and the marker keeps to its distances again.
  arrow.SetTarget(&elsewhere);
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 0.f);
  arrow.SetTarget(&target->Owner());
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 1.f);
  arrow.SetTarget(nullptr);
  RunSeconds(1.5f);
  EXPECT_EQ(Alpha(), 0.f);
}

TEST_F(IndicatorsTest, WhileTheGoalIsOneOfSeveralTrailersOnlyItsMarkerShows) {
  // Two trailers side by side, 50 m off; the goal is the first one's bed.
  const auto trailer = [](std::string name, float x) {
    return Build(std::move(name),
                 [x](Object& root) {
                   root.SetPosition({x, 0, 50});
                   root.AddChild("Bed");
                   auto& marker = root.Add<ObjectIndicator>();
                   marker.indicator = content::vehicles::TrailerMarker();
                   marker.goal = root;
                 })
        .Get<ObjectIndicator>();
  };
  Ref<ObjectIndicator> asked = trailer("Asked", -3), other = trailer("Other", 3);
  RunSeconds(1.5f);
  const auto alpha = [](const Ref<ObjectIndicator>& marker) {
    return marker->GetIndicatorTransform()->Get<WidgetGroup>()->alpha;
  };
  EXPECT_EQ(alpha(asked), 1.f);
  EXPECT_EQ(alpha(other), 1.f);

  manager->SetGoal(asked->Owner().FindChild("Bed"));
  RunSeconds(1.5f);
  EXPECT_EQ(alpha(asked), 1.f);
  EXPECT_EQ(alpha(other), 0.f);
  // The one asked for shows from afar; a marker of another kind keeps to its own distances.
  asked->Owner().SetPosition({-3, 0, 300});
  RunSeconds(1.5f);
  EXPECT_EQ(alpha(asked), 1.f);
  EXPECT_EQ(alpha(other), 0.f);
  EXPECT_EQ(Alpha(), 1.f);

  // Hitched, the job leads on elsewhere: no trailer's marker leads away from it, while the car's keeps to its
  // distances.
  manager->SetGoal(&target->Owner());
  RunSeconds(1.5f);
  EXPECT_EQ(alpha(asked), 0.f);
  EXPECT_EQ(alpha(other), 0.f);
  // With no goal at all, every trailer shows within its distances again.
  manager->SetGoal(nullptr);
  RunSeconds(1.5f);
  EXPECT_EQ(alpha(other), 1.f);
}

TEST_F(IndicatorsTest, AMarkerThatStartsOrIsShownOutOfItsDistancesNeverShowsAtAll) {
  Ref<ObjectIndicator> far = Build("Far", [](Object& root) {
                               root.SetPosition({0, 0, 400});
                               root.Add<ObjectIndicator>().indicator = content::vehicles::CarMarker();
                             }).Get<ObjectIndicator>();
  const auto alpha = [&] { return far->GetIndicatorTransform()->Get<WidgetGroup>()->alpha; };
  float brightest = 0.f;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    if (far->GetIndicatorTransform()) brightest = std::max(brightest, alpha());
  }
  far->EnableIndicator(true);
  far->EnableIndicator(false);
  brightest = std::max(brightest, alpha());
  EXPECT_EQ(brightest, 0.f);

  far->Owner().SetPosition({0, 0, 100});
  RunSeconds(1.5f);
  EXPECT_EQ(alpha(), 1.f);
}

TEST_F(IndicatorsTest, AManualFadeBlocksOthersOnlyWhileItRuns) {
  Marker().Get<IndicatorManagement::Indicator>()->manualFade = true;
  Marker().SetActive(false);
  target->SetManualAlpha(true);
  Marker().SetActive(true);
  target->SetManualAlpha(false);
  RunSeconds(0.5f);
  target->SetManualAlpha(true);
  RunSeconds(0.7f);
  EXPECT_EQ(Alpha(), 0.f);
}

TEST_F(IndicatorsTest, NamedMarkersAreShownByName) {
  Object &mill = NewObject("Mill"), &farm = NewObject("Farm");
  manager->IndicatorPool = {{"mill", mill}, {"farm", farm}};
  manager->SetTargetIndicator("mill");
  manager->SetTargetIndicator("farm");
  EXPECT_TRUE(!mill.IsActive() && farm.IsActive());
  manager->SetTargetIndicator("");
  EXPECT_FALSE(farm.IsActive());

  manager->is_one_target_mode = false;
  manager->AddIndicator(std::vector<std::string>{"mill", "mill"});
  manager->SetTarget(target->Owner(), "mill");
  EXPECT_EQ(manager->Indicators.size(), 1u);
  manager->RemoveAllIndicators();
  EXPECT_FALSE(mill.IsActive());
  EXPECT_EQ(manager->GetIndicatorTarget("mill"), &target->Owner());
}

}  // namespace

TEST_F(IndicatorsTest, TheArrowPointsAtItsGoalWithItsFaceTurnedToTheCamera) {
  // The holder stands where the camera is, the arrow ahead of it and below its eye, as over a car in the chase view.
  Object& holder = NewObject("Eye");
  holder.SetPosition({0, 3, 0});
  auto& guide = holder.Add<MissionHelper_Arrow>();
  guide.arrow = holder.AddChild("Pointer", {0, -1.2f, 4.2f});
  const Vec3 at = guide.arrow->Position();
  for (const Vec3& way : {kForward, -kForward, kRight, -kRight, glm::normalize(kForward + kRight)}) {
    target->Owner().SetPosition(at + way * 60.f);
    guide.SetTarget(&target->Owner());
    RunSeconds(2.f);
    const Vec3 ahead = guide.arrow->Forward();
    EXPECT_GT(glm::dot(glm::normalize(Vec3{ahead.x, 0, ahead.z}), way), 0.95f) << way.x << " " << way.z;
    EXPECT_GT(glm::dot(guide.arrow->Up(), glm::normalize(holder.Position() - at)), 0.5f) << way.x << " " << way.z;
    // Seen at some 50 degrees or more off its length, so that it reads as an arrow and not as its own end, also
    // when it points straight away.
    const float alongSight = std::abs(glm::dot(ahead, glm::normalize(holder.Position() - at)));
    EXPECT_LT(alongSight, 0.65f) << way.x << " " << way.z;
  }
}
