// The online panel of the menu and the community map, against a room server on this machine.
#include <unistd.h>

#include <chrono>

#include "content/catalogue.h"
#include "content/maps/community/community.h"
#include "content/maps/land/map.h"
#include "engine/net/net_view.h"
#include "engine/net/room_core.h"
#include "engine/net/room_server.h"
#include "engine/net/service_link.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/customisation/clothes.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/flow/scene_names.h"
#include "game/online/game_manager.h"
#include "game/online/launcher.h"
#include "game/player/on_foot/character.h"
#include "online_fixture.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;
using Clock = std::chrono::steady_clock;

// Plays the real client in real time through the menu's online panel and the community map, while
// bare links act as the other players in the same room server. A test usually puts its peers in
// the room first, then picks a map, calls Connect and lets frames run until a condition holds.
// Frames, server and peers advance only inside Play, so whatever a test sends or starts between
// two calls of it is still under way when the next begins. The tests then read the outcome from
// the panel's text, the network state, the scene's objects or a peer's received messages.
class OnlinePlay : public OnlineRoomTest {
 protected:
  void SetUp() override {
    content::RegisterAll();
    // The server was opened on port 0, so the system picked its port and it has to be asked for.
    // This comes before any Connect, so that the panel finds this server.
    Net::SetService({.host = "127.0.0.1", .port = server->Port()});
    Scenes::Load(scene_name::kMainMenu);
    // Waits for the launcher as well as the scene's name, because Panel() dereferences whatever
    // FindFirst returns.
    ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kMainMenu && FindFirst<Launcher>(); }));
  }

  static Launcher& Panel() { return *FindFirst<Launcher>(); }
  static std::string Feedback() { return Panel().feedbackText->PlainValue(); }
  // True only when all three signs of a finished attempt agree: buttons shown, loader hidden, flag
  // cleared. Call it only while a launcher is in the scene.
  static bool ControlsBack() {
    return Panel().controlPanel->IsActive() && !Panel().loaderAnime->Owner().IsActive() && !Panel().isConnecting;
  }
};

// Half a metre above the map's marked spot. Peers spawn their cars here, and the same sum gives
// the place where this player's car is expected.
Vec3 CarPoint(int index) {
  return content::land::Map::Of(content::community::kPlan).Spot("Car" + std::to_string(index)).position +
         Vec3{0, 0.5f, 0};
}

// The data that both a spawn and a pose message carry, with the angles left at zero.
Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }

TEST_F(OnlinePlay, AFullRoomRefusesWithItsCauseThenConnectingAgainMakesARoomAndTheMapFollows) {
  // Peer returns once its welcome has come, so the room is full to its limit before this player
  // tries it.
  for (int i = 0; i < Launcher::kRoomLimit; ++i) Peer("peer" + std::to_string(i), "OnlineMap1");
  Launcher::SelectOnlineMap(1);
  Panel().Connect();
  // No frame has run since Connect, so the panel must change within the call itself.
  EXPECT_FALSE(Panel().controlPanel->IsActive());
  EXPECT_TRUE(Panel().loaderAnime->Owner().IsActive());
  ASSERT_TRUE(Play(ControlsBack));
  EXPECT_TRUE(Net::IsConnected());
  EXPECT_FALSE(Net::InRoom());
  EXPECT_NE(Feedback().find("OnJoinRoomFailed"), std::string::npos) << Feedback();
  // The prefix is 13 + 1 + 17 = 31 characters, so the text needs at least 32: something must
  // follow the name of the callback.
  EXPECT_GT(Feedback().size(), std::string("Connecting...\nOnJoinRoomFailed ").size()) << "the cause is missing";

  // Connected, the button joins any room with space; with none, it makes one and takes it into the map.
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  EXPECT_NE(Net::RoomName(), "OnlineMap1");
  EXPECT_EQ(Net::Players().size(), 1u);
}

TEST_F(OnlinePlay, TheServiceGoingAwayIsReportedAndGivesTheControlsBack) {
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Net::InRoom(); }));
  Scenes::Load(scene_name::kMainMenu);  // Back on the panel, still connected.
  ASSERT_TRUE(Play([] { return FindFirst<Launcher>() && Net::IsConnected(); }));
  Panel().Connect();
  // Destroyed before a frame can run after Connect, so the service goes while the attempt is
  // pending. Play skips a null server.
  server.reset();
  ASSERT_TRUE(Play(ControlsBack));
  EXPECT_NE(Feedback().find("OnDisconnected the room service stopped"), std::string::npos) << Feedback();
}

// In the map, far from the panel: leaving the room takes the player back to it, and it says why.
TEST_F(OnlinePlay, TheServiceGoingAwayInTheMapIsToldOnThePanelWithTheControlsBack) {
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  server.reset();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kMainMenu && FindFirst<Launcher>(); }));
  EXPECT_TRUE(ControlsBack());
  EXPECT_FALSE(Net::IsConnected());
  // An exact match, unlike the search in the test before: the newly loaded panel holds this line
  // alone, with no "Connecting..." ahead of it.
  EXPECT_EQ(Feedback(), "OnDisconnected the room service stopped");
}

// Players 1 and 2 had cars at spawn points 0 and 1, and the first left: the room holds two players again with this
// one, whose count names spawn point 1, where the other car still stands.
TEST_F(OnlinePlay, AJoinerTakesTheNextSpawnPointWithoutACarAndTheSelectedCar) {
  RoomLink& ann = Peer("ann", "OnlineMap2");
  ann.Send({.kind = Kind::kScene, .name = scene_name::kCommunityMap});
  // A view id is the owner's player number and a serial. Ann joined first and is 1, Bea is 2.
  ann.Send({Kind::kSpawn, "OnlineCars/Vh_0", {1, 1}, At(CarPoint(0))});
  RoomLink& bea = Peer("bea", "OnlineMap2");
  bea.Send({Kind::kSpawn, "OnlineCars/Vh_4", {2, 1}, At(CarPoint(1))});
  // A condition that never holds just runs the clock: the server gets 0.2 s to take in both spawns
  // before Ann leaves. The second wait lets her leaving count before this player joins.
  Play([] { return false; }, 0.2);
  ann.Send({.kind = Kind::kLeaveRoom});
  Play([] { return false; }, 0.2);

  // The index and the name disagree on purpose. The car expected below is Vh_5, so the index must
  // decide and the stored name must not.
  Preferences::SetInt("SelectedKOVVehicle", 3);
  Preferences::SetString("SelectedKOVVehicleName", "Vh_0");
  Launcher::SelectOnlineMap(2);
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  EXPECT_EQ(Net::Players().size(), 2u);
  GameManager& host = *GameManager::Instance;
  const auto& [character, car] = host.playerObjects.at(Net::LocalPlayer().number);
  ASSERT_TRUE(car);
  EXPECT_EQ(character->Name(), "Character_Online2");
  // Two players name point 1, where Bea's car stands, so the search must go on to point 2.
  EXPECT_LT(glm::distance(car->Position(), CarPoint(2)), 0.5f);
  EXPECT_EQ(car->Name(), "Vh_5");

  // Leaving takes this player's objects away and goes back to the menu, connected still.
  host.LeaveRoom();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kMainMenu && FindFirst<Launcher>(); }));
  EXPECT_TRUE(Net::IsConnected());
  EXPECT_FALSE(GameManager::LocalCharacter);
}

// A late joiner sees what the player before them published: their name as typed, their clothes, and them seated in
// their car; and that player hears this one's clothes and car record.
TEST_F(OnlinePlay, PlayersSeeEachOthersNamesClothesAndSeatedDrivers) {
  RoomLink& bea = Peer("bea", "OnlineMap1");
  bea.Send({.kind = Kind::kScene, .name = scene_name::kCommunityMap});
  // The tag-like ending must show as typed and not be taken as markup.
  bea.Send({Kind::kNickname, "Bea<i>"});
  bea.Send({.kind = Kind::kProperties, .data = Json::Record({{"_Head", 1}, {"_Body", -1}})});
  // Owner 1 holds because Bea is the first to join this test's new server.
  constexpr ViewId kCar{1, 1}, kCharacter{1, 2};
  bea.Send({Kind::kSpawn, "OnlineCars/Vh_4", kCar, At(CarPoint(0))});
  bea.Send({Kind::kSpawn, content::community::kPlayerTemplate, kCharacter, At(CarPoint(0) + Vec3{0, 0, -8})});
  // Buffered, since this player is not in the room yet and must get the call on joining. It
  // carries no arguments, so the name has to come from the nickname.
  bea.Send({Kind::kCall, "OnlineSetCharacterName", kCharacter, Json::Array({}), CallTarget::kAllBuffered});
  // The generic call takes one argument, itself an array that starts with the method's name, hence
  // the double nesting.
  bea.Send({Kind::kCall, "KOV_GenericRPC", kCar, Json::Array({Json::Array({"OnlineSetCharInCar"})}),
            CallTarget::kAllBuffered});

  // Saved before Connect, so they are in place when this player's character and car are made.
  // Index 1 is Vh_4, and its saved rim should reach Bea as plain "_Rim".
  Preferences::SetInt("_Head", 2);
  Preferences::SetInt("SelectedKOVVehicle", 1);
  Preferences::SetInt("Vh_4_Rim", 3);
  Launcher::SelectOnlineMap(1);
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  Play([] { return false; }, 1);

  CharCont* copy = nullptr;
  // This player's own character is found too, so the copy of Bea's is told apart by its view id.
  for (CharCont* character : FindAll<CharCont>()) {
    if (character->Owner().Get<NetView>()->id == kCharacter) copy = character;
  }
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Owner().Child("Overhead").Child("Name").Get<Text>()->PlainValue(), "Bea<i>");
  const CharacterCutom& clothes = *copy->Owner().Get<CharacterCutom>();
  EXPECT_TRUE(clothes._heads.at(1)->IsActive());
  EXPECT_FALSE(clothes._heads.at(0)->IsActive());
  // Starts at the parent because the character has a view of its own; the next view upwards should
  // be the car's.
  Object* above = copy->Owner().Parent();
  while (above && above->Get<NetView>() == nullptr) above = above->Parent();
  ASSERT_TRUE(above) << "the driver is not in a car";
  EXPECT_EQ(above->Get<NetView>()->id, kCar);

  // An emoji shows at once and is gone 2 s later.
  bea.Send({Kind::kCall, "SetEmojiRPC", kCharacter, Json::Array({3}), CallTarget::kAll});
  const WidgetGroup& bubble = *copy->emojiBaloncuk->Get<WidgetGroup>();
  const Image& picture = *copy->emojiBaloncuk->Child(0).Get<Image>();
  ASSERT_TRUE(Play([&] { return picture.sprite != nullptr; }, 5));
  // Timed from the frame in which the picture appears. The bounds below leave room for the fade
  // and for whole frames.
  const float shown = Time::Now();
  ASSERT_TRUE(Play([&] { return bubble.alpha > 0.99f; }, 5));
  ASSERT_TRUE(Play([&] { return bubble.alpha < 0.01f; }, 8));
  EXPECT_GT(Time::Now() - shown, 1.99f);
  EXPECT_LT(Time::Now() - shown, 2.5f);

  std::map<std::string, Json> heard;
  // Bea's link has not been read since her welcome, so what this player published on joining is
  // still waiting in it.
  Play([&] {
    Hear(bea, Net::LocalPlayer().number, heard);
    return heard.contains("_Head") && heard.contains("_Rim");
  });
  EXPECT_EQ(heard["_Head"].AsInt(), 2);
  EXPECT_EQ(heard["_Rim"].AsInt(), 3);
}

// Bea, the room's master, publishes what no game would and calls what she may not: this client shows her car and
// character as best it can, keeps its own player to itself, and runs on without a fault.
TEST_F(OnlinePlay, AHostilePeersValuesAndCallsAreShruggedOff) {
  RoomLink& bea = Peer("bea", "OnlineMap1");
  bea.Send({.kind = Kind::kScene, .name = scene_name::kCommunityMap});
  // One value of each awkward shape: a negative, the largest int, text, floats beyond an int's
  // range, an array, a record and a bool.
  const std::vector<Json> wild{-99, 2147483647, "x", 1e30f, -1e30f, Json::Array({1}), Json::Record({{"a", 1}}), true};
  std::vector<Json::Member> record;
  std::vector<std::string> keys{"_Rim",
                                "_Tire",
                                "_TireWord",
                                "_Cover",
                                "_BodyColor",
                                "Brake",
                                "Tork",
                                "Engine",
                                "_Head",
                                "_Body",
                                "_Bottom",
                                "_Shoe",
                                "PlayerIsReady",
                                "_DecalList",
                                "_FrontSuspensionsDistance",
                                "_RearSuspensionsSpring"};
  for (const char* key : VHX_Customization::customiserParts) keys.emplace_back(key);
  for (const char* key : VHX_Customization::carFlags) keys.emplace_back(key);
  // The eight values are dealt out in turn: key 0, "_Rim", gets -99, and key 8, "_Head", gets -99
  // again.
  for (std::size_t i = 0; i < keys.size(); ++i) record.emplace_back(keys[i], wild[i % wild.size()]);
  // A second entry under a name already in the record, this time text holding JSON that lacks its
  // closing brace.
  record.emplace_back("_DecalList", R"({"list":[{"slot":1e30}, 7, "x"])");
  bea.Send({.kind = Kind::kProperties, .data = Json::Record(record)});
  constexpr ViewId kCar{1, 1}, kCharacter{1, 2};
  bea.Send({Kind::kSpawn, "OnlineCars/Vh_0", kCar, At(CarPoint(0))});
  bea.Send({Kind::kSpawn, content::community::kPlayerTemplate, kCharacter, At(CarPoint(0) + Vec3{0, 0, -8})});
  for (const Json& emoji : wild) bea.Send({Kind::kCall, "SetEmojiRPC", kCharacter, Json::Array({emoji})});
  // First a string where the array belongs, then an array with a number in place of the method's
  // name.
  bea.Send({Kind::kCall, "KOV_GenericRPC", kCar, Json::Array({"not an array"}), CallTarget::kAll});
  bea.Send({Kind::kCall, "KOV_GenericRPC", kCar, Json::Array({Json::Array({7})}), CallTarget::kAll});

  Launcher::SelectOnlineMap(1);
  Panel().Connect();
  ASSERT_TRUE(Play([] { return Scenes::Active().Name() == scene_name::kCommunityMap && GameManager::LocalCharacter; }));
  const int me = Net::LocalPlayer().number;
  // Calls on this player's own objects, which only this player may make.
  for (int serial = 1; serial <= 3; ++serial) {
    // The number is known only after joining. Three serials are tried so that the test need not
    // know which object has which.
    const ViewId mine{me, serial};
    bea.Send(
        {Kind::kCall, "KOV_GenericRPC", mine, Json::Array({Json::Array({"OnlineSetCharInCar"})}), CallTarget::kAll});
    bea.Send({Kind::kCall, "ExitFromCarRPC", mine, Json::Array(), CallTarget::kAll});
    bea.Send({Kind::kPose, "", mine, At({0, 500, 0})});
  }
  // Taken before another frame runs, so none of the calls above can have moved the character yet.
  const Vec3 standing = GameManager::LocalCharacter->Position();
  Play([] { return false; }, 2);
  // An accepted pose would put an object 500 m up, far beyond the metre allowed here for settling.
  EXPECT_LT(glm::distance(GameManager::LocalCharacter->Position(), standing), 1.f);
  EXPECT_EQ(GameManager::LocalCharacter->Parent(), nullptr) << "seated by another player";
  // Bea's character and this player's own: neither was lost or doubled.
  EXPECT_EQ(FindAll<CharCont>().size(), 2u);
}

}  // namespace
