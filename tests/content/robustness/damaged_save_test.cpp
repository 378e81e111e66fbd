// A save damaged by hand, by a full disk or by an older game: every stored value that the game reads is spoilt in
// turn, and the workshop and the map must still load and play, with every other value left as it was; so must the
// cars' menu and the maps of the modes with a spoilt value of their own keys.
#include <fmt/ranges.h>

#include <cfloat>
#include <climits>

#include "content/catalogue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preference_store.h"
#include "engine/storage/preferences.h"
#include "game/missions/modes/fun_maps.h"
#include "game/missions/modes/map_selection.h"
#include "game/missions/modes/mission_maps.h"
#include "game/missions/modes/parkour_map.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

/// A value that the game reads, with one that a played save could hold. Spoilt values are made from its type; a
/// text that the game takes apart names its own malformed one.
struct StoredKey {
  std::string key;
  PreferenceValue sound;
  std::string malformed = "{\"list\":[{\"";
};

void PrintTo(const StoredKey& stored, std::ostream* out) { *out << stored.key; }

/// The lists of a car's bought items: item 1 of each stands for the others, which the same code reads.
constexpr const char* kItemLists[] = {
    "Rim",  "Tire",    "Worded", "Cover", "BODY_TOP", "BUMPER_F", "BUMPER_R", "EXHAUST",    "FENDER",    "HOOD_TOP",
    "HORN", "H_LIGHT", "PLATE",  "ROOF",  "SHNORKEL", "SKIRT",    "SPOILER",  "_ClothFlag", "_StickFlag"};

/// What every car keeps under its own name: its tank, dirt, look and tuning.
const std::vector<StoredKey> kCarKeys = [] {
  std::vector<StoredKey> keys = {
      {"FuelAmount", 35.f}, {"_mudAmount", 0.3f},
      {"_BodyColor", 2},    {"Rim", 1},
      {"Tire", 1},          {"Worded", 1},
      {"Cover", 1},         {"BODY_TOP", 1},
      {"BUMPER_F", 1},      {"BUMPER_R", 1},
      {"EXHAUST", 1},       {"FENDER", 1},
      {"HOOD_TOP", 1},      {"HORN", 1},
      {"H_LIGHT", 1},       {"PLATE", 1},
      {"ROOF", 1},          {"SHNORKEL", 1},
      {"SKIRT", 1},         {"SPOILER", 1},
      {"_ClothFlag", 1},    {"_StickFlag", 1},
      {"Brake", 1},         {"Tork", 1},
      {"Engine", 1},        {"_DecalList", std::string("{\"list\":[]}")},
      {"Suspensions", 2},   {"WheelTunning", 1},
      {"StickerSide0", 2},  {"StickerSide1", 5},
  };
  for (const char* list : kItemLists) keys.push_back({std::string(list) + "1", 1});
  for (const char* end : {"_Front", "_Rear"}) {
    for (const auto& [name, value] : {std::pair{"WheelWidth", 0.4f},
                                      {"WheelRadius", 1.f},
                                      {"RimRadius", 0.5f},
                                      {"Camber", 2.f},
                                      {"WheelCamber", 2.f},
                                      {"SuspensionsDistance", 0.3f},
                                      {"SpringStiffness", 8000.f},
                                      {"SuspensionsDamper", 2500.f}}) {
      keys.push_back({std::string(end) + name, value});
    }
  }
  return keys;
}();

/// The car that the save has chosen. The other cars' keys are read by the same code, so its keys stand for theirs.
const std::string kCar = "Vh_0";

// Each key that the game reads. A new one joins with a line here, or in kCarKeys for one that each car has; the last
// test names those that the game reads on the way from the workshop to driving off but that are missing.
const std::vector<StoredKey> kStoredKeys = [] {
  std::vector<StoredKey> keys = {
      // The start of the game.
      {"SaveOlusturma", 1},
      {"HikayeGoruldu", 1},
      {"NameYazildimi", 1},
      {"UserName", std::string("Ayla")},
      {"SaveFix1", 1},
      {"StartMoneyEarned", 1},
      {"EnableLogs", 0},
      {"DeveloperMode", 0},
      {"Quality", 2},
      {"MobileControlsIndex", 1},
      // Progress and money.
      {"PlayerLevel", 3},
      {"PlayerXp", 40.f},
      // Level rewards claimed, of the rows left behind.
      {"Level0H", 1},
      {"Level0HEliteTeam", 0},
      {"Level0HMembership", 1},
      {"Level1H", 0},
      {"Level1HEliteTeam", 1},
      {"Level1HMembership", 0},
      {"GoldText", 17000},
      {"TokenText", 12},
      {"GearText", 4},
      {"RepairKit", 2},
      {"FuelText", 3},
      {"PlayerGiftBox", 1},
      {"PlayerMysteryBox", 0},
      {"PlayerChest", 2},
      // What the character wears.
      {"_Head", 1},
      {"_Body", 2},
      {"_Bottom", 1},
      {"_Shoe", 2},
      // The radio.
      {"MusicHangileri", std::string("1,2"), ",2,,x,-3,99999999999,"},
      // The cars: which are owned and which is chosen, and the trailer bought in the market.
      {"SelectedKOVVehicle", 0},
      {"Vh_0", 1},
      {"Vh_4", 1},
      {"Vh_2", 0},
      {"Vh_5", 0},
      {"Vh_1", 0},
      {"Vh_8", 0},
      {"Vh_10", 0},
      {"Vh_100", 0},
      {"SelectedTrailer", 0},
      // Finds on the map: hidden boxes taken, toolboxes, question cards, plush toys, and the map's progress.
      {"RarezazGiftBox0", 1},
      {"RarezazMysteryBox1", 0},
      {"RarezazChest2", 0},
      {"RarezazMysteryBox3", 0},
      {"RarezazMysteryAlindi", 1},
      {"RarezazflyCount", 0},
      {"RarezazToolBox0", 1},
      {"RarezazToolBox1", 0},
      {"RarezazToolBox2", 0},
      {"RarezazToolBox3", 0},
      {"RarezazToolBox4", 0},
      {"RarezazJobs", 1},
      {"RarezazShafts", 0},
      {"RarezazItems", 1},
      {"RarezazGift0", 0},
      {"0\\SoruCard", 1},
      {"0\\All\\SoruCard", 2},
      {"SoruCard_0", 1},
      {"trail\\0\\All", 0},
      {"0\\All\\FlagTrail", 0},
      {"0\\CompletedSideMisCount", 0},
      {"Pelus0", 0},
      {"Pelus1", 1},
      {"Pelus2", 0},
      {"Pelus3", 0},
      {"Pelus4", 0},
      // The missions: done or not, what was delivered, and the stations' stock.
      {"StoneMine", 0},
      {"IronMine", 0},
      {"HarvesterShed", 0},
      // Badges earned, and challenges done.
      {"SonicBedge", 1},
      {"RampageBedge", 0},
      {"LikeAnEagleBedgeEarned", 1},
      {"Challenge_TrendMaster", 1},
      {"Challenge_StoneMine", 0},
      {"Challenge_LikeAnEagle", 1},
      {"RaiseMast", 0},
      {"StuckCarRescue", 0},
      {"HurdaMekan", 0},
      {"ScrapBoardOnly", 0},
      {"HayBales", 0},
      {"SugarCane", 0},
      {"BoatParts", 0},
      {"BridgeRepair", 0},
      {"HotelConstruct", 0},
      {"TarvekHome", 0},
      {"TarvekHomeContainers", 1},
      // A passed job whose claim was not collected.
      {"IronMineClaimGold", 1400},
      {"IronMineClaimXp", 60.f},
      // A building job left while its building rose.
      {"BridgeRepairCompleting", 1},
      {"LimanPaletleri", 0},
      {"CiftlikBalyalari", 0},
      {"LimanPaletleriBox", 1},
      {"LimanPaletleriBrick", 1},
      {"LimanPaletleriChement", 1},
      {"CiftlikBalyalariHay", 2},
      {"CiftlikBalyalariSugarCane", 2},
      {"LogStationStock", 20},
      {"StoneStationStock", 20},
      {"IronStationStock", 20},
      {"TrailerName/QuestType", 1},
      {"TrailerName/LoadCount", 5},
      // A job left tracked, with the bed trailer coupled, however the game ended.
      {"TrackedMission", std::string("StoneMine")},
      {"StoneMineLog", 5},
      {"Trailer/Hitched", 1},
      // A vehicle of another kind, whose keys are read by code of its own.
      {"MotorbikeFuelAmount", 10.f},
      {"Motorbike_mudAmount", 0.2f},
  };
  for (int track = 0; track < 10; ++track) keys.push_back({fmt::format("Music{}", track), track < 3 ? 1 : 0});
  // The question cards found, by their spot on the map.
  for (int spot = 0; spot < 10; ++spot) keys.push_back({fmt::format("0\\SoruCard\\{}", spot), spot == 0 ? 1 : 0});
  for (const StoredKey& each : kCarKeys) keys.push_back({kCar + each.key, each.sound, each.malformed});
  return keys;
}();

/// Negative, huge, of another type, and malformed.
std::vector<PreferenceValue> SpoiltValuesOf(const StoredKey& stored) {
  const std::string huge(1 << 20, '9');
  if (std::holds_alternative<int>(stored.sound)) return {-1, INT_MAX, 1.f, std::string("1x")};
  if (std::holds_alternative<float>(stored.sound)) return {-1.f, FLT_MAX, 1, std::string("nan")};
  return {std::string("-1"), huge, 1, 1.f, stored.malformed};
}

std::string Describe(const PreferenceValue& value) {
  return std::visit(
      [](const auto& held) {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
          return held.size() > 40 ? fmt::format("a text of {} characters", held.size()) : fmt::format("\"{}\"", held);
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

class DamagedSaveTest : public EngineTest {
 protected:
  /// A played save with one value spoilt, then the workshop, the map, getting in and driving off. Returns the save.
  PreferenceMap PlayWith(const std::optional<std::pair<std::string, PreferenceValue>>& spoilt = {}) {
    const TemporaryFolder folder;
    Restart({.saveFolder = folder.Path()});
    PreferenceStore::Get().read.Bind([this](std::string_view key) { read_.emplace(key); });
    content::RegisterAll();
    for (const StoredKey& stored : kStoredKeys) Write(stored.key, stored.sound);
    if (spoilt) Write(spoilt->first, spoilt->second);

    Scenes::Load("KOV_Quorrin");
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::Active().Name(), "KOV_Quorrin");
    Scenes::Load("Rarezaz");
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::Active().Name(), "Rarezaz");
    DriveOff();
    ExpectFinitePoses();
    Restart();
    return SaveFile(folder.Path()).Read();
  }

  /// Every key that the game has read.
  std::set<std::string, std::less<>> read_;
  /// Metres that the car went in the last play.
  float driven_ = 0.f;

  /// Faults of the last play, each with what was spoilt.
  void ExpectNoFaults(std::string_view spoilt) {
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << spoilt << ": " << fault;
  }

  static void Write(const std::string& key, const PreferenceValue& value) {
    std::visit([&](const auto& held) { PreferenceStore::Get().Set(key, held); }, value);
  }

  /// Gets in, unless the scene has seated the player already, starts the engine and drives off.
  void DriveOff() {
    const Ref<Qz::CarController> car = Qz::GameController::Instance && Qz::GameController::Instance->PlayerCar1
                                           ? Qz::GameController::Instance->PlayerCar1
                                           : FindFirst<Qz::CarController>();
    ASSERT_TRUE(car) << "no car to play with";
    if (!FindFirst<Qz::CarControllerInput>() || !car->CarControl) {
      const Ref<KOV_VehicleChanger> door = car->Owner().GetBelow<KOV_VehicleChanger>();
      ASSERT_TRUE(door);
      door->SetEnterCar();
    }
    RunSeconds(0.5f);
    const Ref<Qz::CarControllerInput> input = FindFirst<Qz::CarControllerInput>();
    ASSERT_TRUE(input && car->CarControl) << "the character did not get in";
    car->StartEngine();
    RunUntil([&] { return car->EngineIsOn(); }, 1.f);
    const Vec3 start = car->Owner().Position();
    input->SetHandBrake(false);
    input->SetAcceleration(1.f);
    RunSeconds(1.5f);
    driven_ = glm::distance(start, car->Owner().Position());
  }

  static void ExpectFinitePoses() {
    SCOPED_TRACE(Scenes::Active().Name());
    for (const Ref<Object>& object : FindObjects(Include::kInactiveToo)) {
      const Mat4& pose = object->LocalToWorld();
      const bool finite = std::ranges::all_of(std::span(&pose[0][0], 16), [](float x) { return std::isfinite(x); });
      ASSERT_TRUE(finite) << object->Path() << " has lost its place";
    }
  }
};

class SpoiltKeyTest : public DamagedSaveTest, public testing::WithParamInterface<StoredKey> {};

/// What playing changes, such as the fuel, may come out otherwise when a spoilt value changes how the car drives; it
/// keeps its type. Everything else keeps its value.
TEST_P(SpoiltKeyTest, LeavesTheGamePlayableAndTheOtherValuesAlone) {
  const StoredKey& stored = GetParam();
  const PreferenceMap sound = PlayWith();
  ExpectNoFaults("the sound save");
  ASSERT_GT(driven_, 1.f) << "the sound save did not play";
  const auto changedByPlaying = [&](const std::string& key) {
    const auto listed = std::ranges::find(kStoredKeys, key, &StoredKey::key);
    return listed == kStoredKeys.end() || listed->sound != sound.at(key);
  };
  for (const PreferenceValue& value : SpoiltValuesOf(stored)) {
    const std::string spoilt = fmt::format("{} = {}", stored.key, Describe(value));
    const PreferenceMap played = PlayWith(std::pair{stored.key, value});
    ExpectNoFaults(spoilt);
    for (const auto& [key, expected] : sound) {
      if (key == stored.key) continue;
      const auto found = played.find(key);
      if (found == played.end()) {
        ADD_FAILURE() << spoilt << ": " << key << " was lost";
      } else if (changedByPlaying(key) ? found->second.index() != expected.index() : found->second != expected) {
        ADD_FAILURE() << spoilt << ": " << key << " became " << Describe(found->second) << " in place of "
                      << Describe(expected);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachKey, SpoiltKeyTest, testing::ValuesIn(kStoredKeys),
                         [](const testing::TestParamInfo<StoredKey>& info) {
                           std::string name = info.param.key;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

// The modes keep their own keys, read in the cars' menu and on their maps: a spoilt value of each still leaves the
// menu's lists, the map and driving there as they should be.
struct ModeKey {
  StoredKey stored;
  const char* scene;  ///< The map that reads it, besides the cars' menu.
};

void PrintTo(const ModeKey& mode, std::ostream* out) { *out << mode.stored.key; }

const std::vector<ModeKey> kModeKeys = {
    {{"ParkourMapPlayerData", std::string(R"({"list":[{"PlayerVehicle":"Badger","BestTime":41.5,"BestPosition":2}]})"),
      R"({"list":[{"PlayerVehicle":1,"BestTime":"x")"},
     "ParkourMap"},
    {{"Parkour_Tr1_0", 1}, "ParkourMap"},
    {{"DenizKenarıMap10", 1}, "DenizKenarıMap1"},
    {{"DenizKenarıMap10EarnedStar", 3}, "DenizKenarıMap1"},
    {{"DenizKenarıMap1GiftBox0", 1}, "DenizKenarıMap1"},
    {{"LvlMis_0_0", 1}, "MissionMaps"},
    {{"StundartEdition", 1}, "MissionMaps"},
    {{"DeluxeEdition", 1}, "MissionMaps"},
};

class SpoiltModeKeyTest : public DamagedSaveTest, public testing::WithParamInterface<ModeKey> {
 protected:
  /// A played save with the modes' keys, one of them spoilt: the cars' menu with every list of the modes open, then
  /// the key's map, at its first stage, level or mission, driven off.
  void PlayModes(const std::optional<PreferenceValue>& spoilt) {
    const TemporaryFolder folder;
    Restart({.saveFolder = folder.Path()});
    PreferenceStore::Get().read.Bind([this](std::string_view key) { read_.emplace(key); });
    content::RegisterAll();
    for (const StoredKey& stored : kStoredKeys) Write(stored.key, stored.sound);
    for (const ModeKey& mode : kModeKeys) Write(mode.stored.key, mode.stored.sound);
    if (spoilt) Write(GetParam().stored.key, *spoilt);
    KOV_MapSelector::FunMapName = "DenizKenarıMap1";
    FunGameManager::selected_mission_index = 0;
    MissonLevelSelector::MapIndex = 0;
    MissonLevelSelector::MissionIndex = 0;
    MissonLevelSelector::isFreeMode = false;
    ParkourMapLevelManager::SetLevelIndex(0);

    Scenes::Load("KOV Main Menu");
    RunSeconds(0.5f);
    ASSERT_EQ(Scenes::Active().Name(), "KOV Main Menu");
    for (const char* list : {"MissionMapMenu", "ParkourLevels"}) {
      const Ref<Object> panel = FindNamed(list, Include::kInactiveToo);
      ASSERT_TRUE(panel) << list;
      panel->SetActive(true);
      RunSeconds(0.5f);
    }
    Scenes::Load(GetParam().scene);
    RunSeconds(1.5f);
    ASSERT_EQ(Scenes::Active().Name(), GetParam().scene);
    DriveOff();
    ExpectFinitePoses();
    Restart();
  }
};

TEST_P(SpoiltModeKeyTest, LeavesTheMenusAndTheMapPlayable) {
  const StoredKey& stored = GetParam().stored;
  PlayModes(std::nullopt);
  ExpectNoFaults("the sound save");
  ASSERT_GT(driven_, 1.f) << "the sound save did not play";
  ASSERT_TRUE(read_.contains(stored.key)) << "nothing read " << stored.key;
  for (const PreferenceValue& value : SpoiltValuesOf(stored)) {
    PlayModes(value);
    const std::string spoilt = fmt::format("{} = {}", stored.key, Describe(value));
    ExpectNoFaults(spoilt);
    EXPECT_GT(driven_, 1.f) << spoilt << ": the car did not drive off";
  }
}

INSTANTIATE_TEST_SUITE_P(EachKey, SpoiltModeKeyTest, testing::ValuesIn(kModeKeys),
                         [](const testing::TestParamInfo<ModeKey>& info) {
                           std::string name = info.param.stored.key;
                           std::ranges::replace_if(
                               name, [](unsigned char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

/// Whether a key is a bought item of one of the listed lists: the list's name followed by the item's number.
bool OfItemList(std::string_view key) {
  const size_t end = key.find_last_not_of("0123456789") + 1;
  if (end == key.size()) return false;
  return std::ranges::any_of(kItemLists, [&](std::string_view list) { return key.substr(0, end).ends_with(list); });
}

TEST_F(DamagedSaveTest, ListsEveryKeyThatTheGameReads) {
  PlayWith();
  for (const StoredKey& stored : kStoredKeys) read_.erase(stored.key);
  std::erase_if(read_, [](const std::string& key) {
    return std::ranges::any_of(
        kCarKeys, [&](const StoredKey& car) { return key.size() > car.key.size() && key.ends_with(car.key); });
  });
  std::erase_if(read_, [](const std::string& key) { return OfItemList(key); });
  EXPECT_TRUE(read_.empty()) << "the game reads keys that the list of stored keys lacks: "
                             << fmt::format("{}", fmt::join(read_, ", "));
}

}  // namespace
