// The tune yard without its scenery: three yards, the last without a manager, two props to place, one bought; the
// drop lands in the yard shown, ids out of range keep the props beside their records, only bought icons drag again,
// a prop in two no-build zones is refused until it has left both, and a drop onto the pond is refused.
#include "game/garage/tune_yard.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/saving/list_preference.h"
#include "game/garage/tune_yard_tools.h"
#include "support/engine_test.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

constexpr int kYards = 3;
constexpr Vec3 kCarSpot{1, 0, 2};

// Makes a catalogue entry; its id has to equal its place in PropTemplates. The id is captured by
// value because the function runs later, after this call has returned.
Template Prop(const char* name, int id) {
  return {name, [id](Object& root) {
            // A 1 m box lifted by half a metre, so its underside is at the root's height and it
            // reaches 0.5 m to each side, which the no-build test counts on. As a trigger it
            // reports overlaps without pushing anything.
            root.Add<BoxCollider>(Vec3{1}, Vec3{0, 0.5f, 0}).SetTrigger(true);
            OBJController& controller = root.Add<OBJController>();
            controller.PropData.Prop_id = id;
            Object& handles = root.AddChild("Handles");
            for (const char* child : {"Edit", "Move", "Turn"}) handles.AddChild(child);
            controller.handles = handles;
          }};
}

class TuneYardTest : public EngineTest {
 protected:
  void Open(int selectedYard = 0) {
    // Stored before the scene is built, so that the selection is in place when the selector
    // starts.
    Preferences::SetInt(tune_yard::kSelectedYard, selectedYard);
    Object& root = Build("TuneYard", [](Object& scene) {
      TuneYardSelector& controller = scene.Add<TuneYardSelector>();
      // The lists run parallel: a prop's id indexes PropTemplates and propFiyat, a yard's number
      // indexes yardFiyat. The ramp, id 1, costs 200, and yard 0 costs nothing.
      controller.PropTemplates = {Prop("Cone", 0), Prop("Ramp", 1)};
      controller.propFiyat = {100, 200};
      controller.yardFiyat = {0, 500, 900};
      controller.shownCar = scene.AddChild("Car");
      Object& list = scene.AddChild("YardsParent");
      for (int yard = 0; yard < kYards; ++yard) {
        Object& entry = list.AddChild("Entry");
        entry.AddChild("Name");
        entry.AddChild("Buy").Add<Button>();
        entry.AddChild("Select").Add<Button>();
      }
      controller.YardsParent = list;
      AddTray(scene, controller);
      Object& zones = scene.AddChild("Zones");
      zones.SetTag(tune_yard::kNoBuildTag);
      // The two zones overlap from 9.5 to 11, which lets a prop leave one while it is still in the
      // other.
      for (const float x : {10.f, 10.5f}) {
        zones.AddChild("Zone", {x, 0, 0}).Add<BoxCollider>(Vec3{2, 2, 2}, Vec3{0, 1, 0}).SetTrigger(true);
        zones.Children().back()->AddChild("Paint");
      }
      for (int yard = 0; yard < kYards; ++yard) AddYard(scene, controller, yard);
    });
    selector = *root.Get<TuneYardSelector>();
    RunFrames(3);
  }

  // Builds the branch Category0/Shelf/Props that Icon and the price check walk by path. The icon
  // has to be child 0 of its entry, as Icon fetches it by index.
  static void AddTray(Object& scene, TuneYardSelector& controller) {
    Object& parents = scene.AddChild("PropsParents");
    Object& shelf = parents.AddChild("Category0").AddChild("Shelf").AddChild("Props");
    for (int prop = 0; prop < 2; ++prop) {
      Object& entry = shelf.AddChild("Prop");
      DragUIItem& icon = entry.AddChild("Icon").Add<DragUIItem>();
      icon.Index = prop;
      icon.boughtKey = tune_yard::PropBoughtKey(0, prop);
      entry.AddChild("PriceTag").AddChild("Price").Add<Text>();
    }
    controller.PropsParents = parents;
  }

  // Yards stand 100 m apart along x, so a world position tells which yard it belongs to.
  static void AddYard(Object& scene, TuneYardSelector& controller, int index) {
    Object& yard = scene.AddChild("Yard", {100.f * float(index), 0, 0});
    Object& ground = yard.AddChild("Ground");
    ground.AddChild("Pad");
    ground.AddChild("Trees");
    ground.AddChild("CarSpot", kCarSpot);
    // Listed before the early return, so the last yard keeps its place in Yards although it has no
    // manager.
    controller.Yards.emplace_back(yard);
    if (index == kYards - 1) return;  // The last yard has no manager.
    TuneYardManager& manager = yard.Add<TuneYardManager>();
    manager.YardId = index;
    manager.PropsContainer = yard.AddChild("PropsContainer");
    Object& bar = yard.AddChild("EditCanvas");
    bar.AddChild("Tray");
    bar.AddChild("ApplyBar");
    manager.t_editCanvas = bar;
  }

  Ref<TuneYardManager> Manager(int yard) const { return selector->Yards[size_t(yard)]->Get<TuneYardManager>(); }
  Ref<DragUIItem> Icon(int prop) const {
    return selector->PropsParents->Child("Category0/Shelf/Props").Child(prop).Child(0).Get<DragUIItem>();
  }
  // Loads the list from storage each time, so a check sees what was saved and not what a manager
  // still holds.
  static std::vector<PropYard> Stored(int yard) {
    return ListPreference::Load<PropYard>(tune_yard::kPropList + std::to_string(yard));
  }
  // Bypasses the icon and its ray and spawns straight through the manager of the yard shown. One
  // must exist, so this cannot be used while yard 2 is shown, when instance is empty.
  void Drop(int prop, Vec3 at) {
    TuneYardManager::instance->SpawnProps(prop, at);
    RunFrames(2);
  }

  Ref<TuneYardSelector> selector;
};

TEST_F(TuneYardTest, ADropLandsInTheYardShownAndAYardWithoutManagerStillPlacesTheCar) {
  Open();
  // Yard 1's manager was made last, yet yard 0 is shown: its manager takes the prop.
  ASSERT_EQ(TuneYardManager::instance, Manager(0));
  Drop(0, {3, 0, 3});
  selector->ApplyProp();
  EXPECT_EQ(Stored(0).size(), 1u);
  EXPECT_TRUE(Stored(1).empty());

  // Marks yard 2 as bought: the key is the selection key with the yard's number appended, and 1
  // means owned.
  Preferences::SetInt(std::string(tune_yard::kSelectedYard) + "2", 1);
  selector->SelectYard(2);
  EXPECT_FALSE(TuneYardManager::instance);
  // With no manager to act on, apply and remove must pass quietly, and the edit mode must still
  // hide the car and bring it back. It ends at x 200 + 1 = 201, on the yard's own spot.
  selector->EnableEditMode(true);
  EXPECT_FALSE(selector->shownCar->IsActiveSelf());
  selector->ApplyProp();
  selector->RemoveProp();
  selector->EnableEditMode(false);
  EXPECT_TRUE(selector->shownCar->IsActiveSelf());
  EXPECT_TRUE(Near(selector->shownCar->Position(), kCarSpot + Vec3{200, 0, 0}));
  EXPECT_EQ(Preferences::GetInt(tune_yard::kSelectedYard), 2);
}

TEST_F(TuneYardTest, StoredIdsOutOfRangeReadAsTheFreeYardAndAPlaceholderThatKeepsTheListAligned) {
  // Id 99 has no template. Its record gets a placeholder as child 1, so that child n stays the
  // prop of record n; without it the cone would be child 1, and removing the cone would delete
  // record 99 instead of its own.
  ListPreference::Save(std::string(tune_yard::kPropList) + "0",
                       std::vector<PropYard>{{1, {1, 0, 1}, {}}, {99, {2, 0, 2}, {}}, {0, {4, 0, 4}, {0, 90, 0}}});
  Open(7);
  EXPECT_EQ(selector->yardIndex, 0);
  ASSERT_EQ(TuneYardManager::instance, Manager(0));
  const Ref<Object> props = Manager(0)->PropsContainer;
  ASSERT_EQ(props->ChildCount(), 3);
  EXPECT_EQ(props->Child(0).Name(), "Ramp");
  EXPECT_EQ(props->Child(2).Name(), "Cone");
  EXPECT_NEAR(props->Child(2).Angles().y, 90.f, 1e-3f);
  // The cone is the third of both: editing and removing it takes the third record, not the placeholder's.
  Manager(0)->OpenApplyUI(props->Child(2));
  Manager(0)->RemoveProp();
  const std::vector<PropYard> left = Stored(0);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].Prop_id, 1);
  EXPECT_EQ(left[1].Prop_id, 99);
  EXPECT_EQ(props->ChildCount(), 2);
}

TEST_F(TuneYardTest, OnlyBoughtPropsDragAgainOnceAPropIsAppliedOrRemoved) {
  Preferences::SetInt(tune_yard::PropBoughtKey(0, 0), 1);
  Open();
  EXPECT_TRUE(Icon(0)->activeDrag);
  EXPECT_FALSE(Icon(1)->activeDrag);
  EXPECT_EQ(
      selector->PropsParents->Child("Category0/Shelf/Props").Child(1).Child("PriceTag/Price").Get<Text>()->Value(),
      "200");
  // Both ways of ending a placement must unlock the icons, and both must still hold back the ramp,
  // which is not bought.
  for (const bool apply : {true, false}) {
    Drop(0, {3, 0, 3});
    EXPECT_FALSE(Icon(0)->activeDrag) << "while a prop is placed";
    apply ? selector->ApplyProp() : selector->RemoveProp();
    EXPECT_TRUE(Icon(0)->activeDrag);
    EXPECT_FALSE(Icon(1)->activeDrag) << "not bought";
  }
  // Bought while a prop is placed, it waits until that one is applied.
  Preferences::SetInt("GoldText", 150);
  Drop(0, {5, 0, 5});
  selector->PropCHangisi(0);
  selector->PropHangisi(1);
  // The ramp costs 200, so 150 is refused with the balance untouched, and 250 leaves 50 below.
  selector->PorpSatinAl(1);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 150) << "short of gold";
  Preferences::SetInt("GoldText", 250);
  selector->PorpSatinAl(1);
  EXPECT_EQ(Preferences::GetInt("GoldText"), 50);
  EXPECT_FALSE(Icon(1)->activeDrag);
  selector->ApplyProp();
  EXPECT_TRUE(Icon(1)->activeDrag);
}

TEST_F(TuneYardTest, APropInTwoNoBuildZonesIsRefusedUntilItHasLeftBoth) {
  Open();
  Drop(0, {3, 0, 3});
  Object& prop = *Manager(0)->SelectedObj;
  struct Step {
    float x;
    bool refused;
  };
  // The zones reach from x 9 to 11 and from 9.5 to 11.5; the prop is 1 m wide. At 11.8 it has left the first only.
  for (const Step step : {Step{10.2f, true}, Step{11.8f, true}, Step{13.f, false}}) {
    // At 10.2 the prop spans 9.7 to 10.7 and touches both zones; at 11.8 it spans 11.3 to 12.3,
    // past 11 but not past 11.5. A single flag cleared on the first exit would already allow it
    // there.
    prop.SetPosition({step.x, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Manager(0)->KirmiziAlandami, step.refused) << "at x " << step.x;
  }
  prop.SetPosition({10.2f, 0, 0});
  RunFrames(3);
  // A refused apply stores nothing and does not end the placement: the same prop is then moved out
  // and applied.
  selector->ApplyProp();
  EXPECT_TRUE(Stored(0).empty());
  EXPECT_TRUE(Manager(0)->IsEditing);
  prop.SetPosition({13.f, 0, 0});
  RunFrames(3);
  selector->ApplyProp();
  ASSERT_EQ(Stored(0).size(), 1u);
  EXPECT_TRUE(Near(Stored(0)[0].Prop_position, {13, 0, 0}));
}

TEST_F(TuneYardTest, ADropOntoThePondIsRefusedAndOneOntoTheGroundStartsPlacingWhereTheRayHit) {
  Preferences::SetInt(tune_yard::PropBoughtKey(0, 0), 1);
  Open();
  Object& eye = Build("Eye", [](Object& object) { object.SetTag(kMainCameraTag).Add<Camera>(); });
  eye.SetPose({0, 10, 0}, Euler(90, 0, 0));
  // Its top is at y 0 and it reaches from x 0.5 to 6.5, while the pond covers -4 to -2 with its
  // top at 0.15. They do not meet, so each drop has one surface under it.
  Build("Ground", [](Object& object) {
    object.Add<BoxCollider>(Vec3{6, 1, 6}, Vec3{0, -0.5f, 0});
  }).SetPosition({3.5f, 0, 0});
  // Only its name marks this box as the pond; it has no tag or component that the ground lacks.
  Build(tune_yard::kRefusingSurface, [](Object& object) {
    object.Add<BoxCollider>(Vec3{2, 0.3f, 2});
  }).SetPosition({-3, 0, 0});
  RunFrames(1);
  Tally refused(Common::OnPlayUIInteractSound);
  // Projects a world point to the screen and lets go there, so the icon has to find the point
  // again through the main camera.
  const auto dropAt = [this](Vec3 point) {
    PointerEvent finger;
    finger.position = Vec2{Camera::Main()->WorldToScreen(point)};
    Icon(0)->OnDragEnd(finger);
    RunFrames(2);
  };
  dropAt({-3, 0.15f, 0});
  EXPECT_EQ(refused.count, 1);
  EXPECT_FALSE(Manager(0)->SelectedObj);
  for (const Ref<Object>& zones : FindAllTagged(tune_yard::kNoBuildTag)) {
    for (Object* zone : zones->Children()) EXPECT_FALSE(zone->Child(0).IsActiveSelf()) << "the zones' paint";
  }
  dropAt({4, 0, 1});
  EXPECT_EQ(refused.count, 1);
  ASSERT_TRUE(Manager(0)->SelectedObj);
  EXPECT_TRUE(Near(Manager(0)->SelectedObj->Position(), {4, 0, 1}, 0.01f));
  EXPECT_TRUE(Manager(0)->IsEditing);
  EXPECT_FALSE(Icon(0)->activeDrag) << "while it is placed";
}

TEST_F(TuneYardTest, YardsAreBoughtWithGoldAndShownBySeparateTaps) {
  Open();
  struct Case {
    int gold, yard;
    bool bought;
    int left;
  };
  // Yard 1 costs 500 and yard 2 costs 900: 400 is too little, 600 leaves 100, and 800 is too
  // little again. A refusal must leave the gold, the key and the buy button as they were.
  for (const Case c : {Case{400, 1, false, 400}, Case{600, 1, true, 100}, Case{800, 2, false, 800}}) {
    Preferences::SetInt("GoldText", c.gold);
    selector->YardSatinAl(c.yard);
    const std::string key = tune_yard::kSelectedYard + std::to_string(c.yard);
    EXPECT_EQ(Preferences::GetInt(key), c.bought ? 1 : 0) << "yard " << c.yard << " for " << c.gold;
    EXPECT_EQ(selector->YardsParent->Child(c.yard).Child(1).IsActiveSelf(), !c.bought);
    EXPECT_EQ(Preferences::GetInt("GoldText"), c.left);
  }
  // Bought is not shown: that is the select button's.
  EXPECT_EQ(Preferences::GetInt(tune_yard::kSelectedYard), 0);
  EXPECT_EQ(selector->yardIndex, 0);
}

}  // namespace

namespace {

class PropHandleTest : public EngineTest {};

TEST_F(PropHandleTest, AQuarterTurnOfTheFingerAboutThePropTurnsItAQuarterAndTheMoveHandleFollowsTheGround) {
  Object& eye = Build("Eye", [](Object& object) { object.SetTag(kMainCameraTag).Add<Camera>(); });
  eye.SetPose({0, 10, 0}, Euler(90, 0, 0));  // Looking straight down, +z up the screen.
  // The box is centred at -0.5 within an object raised to 0.5, so its top lies at 0.5 while the
  // prop starts at 0.
  Object& ground = Build("Ground", [](Object& object) { object.Add<BoxCollider>(Vec3{40, 1, 40}, Vec3{0, -0.5f, 0}); });
  ground.SetPosition({0, 0.5f, 0});
  Object& prop = Build("Prop", [](Object& object) { object.Add<OBJController>(); });
  RunFrames(1);
  OBJController& controller = *prop.Get<OBJController>();
  const Vec2 centre{Camera::Main()->WorldToScreen(prop.Position())};
  PointerEvent finger;
  struct Grip {
    Vec2 at;
    OBJController::Grip grip;
  };
  // From the right of the prop round to below it: clockwise on the screen, and seen from above.
  for (const Grip& step :
       {Grip{{100, 0}, OBJController::Grip::kPressed}, Grip{{71, -71}, OBJController::Grip::kHeld},
        Grip{{0, -100}, OBJController::Grip::kHeld}, Grip{{0, -100}, OBJController::Grip::kReleased}}) {
    // The offsets lie at 0, -45 and -90 degrees, about 100 pixels out. Each held step adds 45
    // degrees clockwise, which is positive yaw, and the release repeats the last point, so it must
    // add nothing.
    finger.position = centre + step.at;
    controller.RotateObj(finger, step.grip);
  }
  EXPECT_NEAR(prop.Angles().y, 90.f, 0.01f);

  // Moved under the finger, it stands on the ground, which is raised here by half a metre.
  finger.position = centre + Vec2{0, 100};
  controller.MoveObj(finger);
  // Up the screen is +z with no change in x, and the height comes from the ground under the
  // finger, not from the prop's old height of 0.
  EXPECT_GT(prop.Position().z, 0.1f);
  EXPECT_NEAR(prop.Position().x, 0.f, 0.01f);
  EXPECT_NEAR(prop.Position().y, 0.5f, 0.01f);
}

}  // namespace
