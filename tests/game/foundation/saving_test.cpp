/*
 * Checks that saved poses, counters and flags survive a round trip through Preferences and that
 * odd stored data does no harm. The pose tests store a record first, then start a manager and a
 * car that look it up by name. Placement comes only after a short delay, so the time run before a
 * scene change decides whether there is a new pose to save.
 */
#include "game/foundation/common.h"
#include "game/foundation/saving/counters.h"
#include "game/foundation/saving/list_preference.h"
#include "game/foundation/saving/saved_pose.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// The leading 7 has to equal the SceneId set in StartVisit, or the manager would look under
// another key.
constexpr char kKey[] = "7_SavedTransformations";

class SavingTest : public EngineTest {
 protected:
  static Object& StartVisit(std::vector<Vec3> spawnPoints = {}) {
    auto& manager = NewObject("Poses").Add<TranformSaveManager>();
    manager.SceneId = 7;
    for (const Vec3& point : spawnPoints) manager.spawnPoints.push_back(manager.Owner().AddChild("Spawn", point));
    Object& car = NewObject("Car");
    car.Add<TransformSaver>().SavedData.TransformName = "Car";
    return car;
  }
  static void Store(Vec3 position) { ListPreference::Save<SavedTransformData>(kKey, {{"Car", position, {0, 90, 0}}}); }
  static std::vector<SavedTransformData> Stored() { return ListPreference::Load<SavedTransformData>(kKey); }
};

TEST_F(SavingTest, AListIsCompactJsonAndUnreadableTextIsLeftAlone) {
  Store({1.5f, 2.5f, -3.5f});
  EXPECT_TRUE(Preferences::GetString(kKey).starts_with(
      R"({"list":[{"TransformName":"Car","position":{"x":1.5,"y":2.5,"z":-3.5},"rotation":{"x":)"));

  // Broken syntax, a wrong root, a wrong list type and wrong elements all load as an empty list,
  // and loading does not write the text back.
  for (const char* text : {"", "{\"list\":[", "[1]", "{\"list\":{\"a\":1}}", "{\"list\":[3,{\"position\":1}]}"}) {
    Preferences::SetString(kKey, text);
    EXPECT_TRUE(Stored().empty()) << text;
    EXPECT_EQ(Preferences::GetString(kKey), text);
  }
}

TEST_F(SavingTest, TheObjectReturnsOnTheEarlierOfTheNearestSpawnPoints) {
  Store({10, 0, 0});
  // From the saved x = 10 the points at 5 and 15 are both 5 away, so list order breaks the tie.
  const Object& car = StartVisit({{-50, 0, 0}, {5, 0, 0}, {15, 0, 0}});
  RunSeconds(0.6f);
  EXPECT_TRUE(Near(car.Position(), {5, 0, 0}));
}

TEST_F(SavingTest, WithoutSpawnPointsThePoseComesBackAndIsSavedAsOneRecord) {
  Store({10, 0, 0});
  Object& car = StartVisit();
  RunSeconds(0.2f);
  Common::OnSceneChange.Raise();
  EXPECT_TRUE(Near(Stored().at(0).position, {10, 0, 0})) << "left before the object was placed";

  RunSeconds(0.4f);
  EXPECT_TRUE(Near(car.Forward(), kRight));
  car.SetPose({1, 2, 3}, Euler(0, -90, 0));
  // Raised twice to show that the record named "Car" is replaced, not appended. The yaw of -90 is
  // read back as 270.
  Common::OnSceneChange.Raise();
  Common::OnSceneChange.Raise();
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_TRUE(Near(Stored()[0].position, {1, 2, 3}));
  EXPECT_NEAR(Stored()[0].rotation.y, 270.f, 0.01f);
}

TEST_F(SavingTest, AConditionLetsACounterGrowOnce) {
  auto& saver = NewObject("Saver").Add<KOV_ManualSaver>();
  saver.SaveSlot = "Count";
  // The repeated "Done" adds nothing, so four calls of 3 leave 9.
  for (const char* condition : {"", "", "Done", "Done"}) {
    saver.SaveCondition = condition;
    saver.SlotAddSave(3);
  }
  EXPECT_EQ(Preferences::GetInt("Count"), 9);
  SaveExtentions::Save("Count", INT_MAX);
  EXPECT_EQ(Preferences::GetInt("Count"), INT_MAX);
}

TEST_F(SavingTest, AFlagOfAnotherTypeCountsAsSet) {
  Preferences::SetInt("Zero", 0);
  Preferences::SetFloat("Float", 0.f);
  Preferences::SetString("Text", "");
  Preferences::SetInt("Negative", -1);
  // The order of the loops matters: claiming "Zero" here sets it, which is why the next loop finds
  // it taken.
  for (const char* unset : {"Zero", "Absent"}) EXPECT_TRUE(SaveExtentions::ClaimOnce(unset)) << unset;
  for (const char* set : {"Zero", "Float", "Text", "Negative"}) EXPECT_FALSE(SaveExtentions::ClaimOnce(set)) << set;
  EXPECT_EQ(Preferences::GetString("Text"), "") << "a set flag is left as it is";
}

}  // namespace
