/*
 * Drives a RoomCore by hand, with no network between: a test opens numbered connections, passes
 * messages to Take as if they had come from those connections, and reads the replies that the core
 * delivers to an Outbox. The core expects an order of calls, which the fixture follows: Open, then
 * a hello with wire and game version, then a request for a room. Taking messages out of the Outbox
 * removes them, so each later check sees what has arrived since. Connection numbers count opened
 * connections, while player numbers are given by each room, and the two need not agree.
 */
#include "engine/net/room_core.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/net/net_wire.h"

using namespace engine;

namespace {

using Kind = NetMessage::Kind;

// The pose that spawns and pose messages carry as their data: a position, with angles of zero.
Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }

/// Keeps what the rooms deliver, connection by connection.
struct Outbox : RoomOutlet {
  // Indexing makes an empty list for a connection that was sent nothing, so a test may ask about
  // it without looking it up first.
  std::map<int, std::vector<NetMessage>> got;
  std::map<int, std::string> cut;

  void Deliver(int connection, const NetMessage& message) override { got[connection].push_back(message); }
  void Cut(int connection, std::string_view why) override { cut[connection] = why; }
  // The line is copied, because a view need not outlive the call.
  void Note(std::string_view line) override { notes.emplace_back(line); }

  std::vector<std::string> notes;

  /// Those of that kind, which are then gone.
  std::vector<NetMessage> Take(int connection, Kind kind) {
    std::vector<NetMessage> taken;
    for (const NetMessage& message : got[connection]) {
      if (message.kind == kind) taken.push_back(message);
    }
    // Messages of other kinds stay, in the order they came, so a test can take one kind and still
    // look at the rest.
    std::erase_if(got[connection], [kind](const NetMessage& message) { return message.kind == kind; });
    return taken;
  }
};

class RoomCoreTest : public testing::Test {
 protected:
  // Opens the next connection and says hello, but joins no room. The reply to the hello stays in
  // the outbox. What comes back is the connection number, not a player number.
  int Connect(std::string user, std::string game = "1") {
    core.Open(++last);
    core.Take(last, {.kind = Kind::kHello,
                     .name = std::move(user),
                     .data = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", std::move(game)}})});
    return last;
  }
  int Enter(std::string user, std::string room = "OnlineMap1", int limit = 10, std::string game = "1") {
    const int connection = Connect(std::move(user), std::move(game));
    // With the reply to the hello gone, what is left for the connection starts with the answer to
    // its join; the late joiner's test compares that whole list.
    out.Take(connection, Kind::kHello);
    core.Take(connection, {.kind = Kind::kJoinOrCreate, .name = std::move(room), .data = limit});
    return connection;
  }
  /// The player number that the welcome gave, 0 for none.
  int NumberOf(int connection) {
    // The welcome is used up by this, so a second call gives 0 until the connection has joined
    // again.
    const auto welcome = out.Take(connection, Kind::kWelcome);
    return welcome.empty() ? 0 : welcome.back().sender;
  }

  // Declared before the core, which is built with a reference to it: members are built in this
  // order and destroyed in the reverse one.
  Outbox out;
  RoomCore core{out};
  int last = 0;
};

TEST_F(RoomCoreTest, AClientThatBreaksTheHandshakeIsRefusedAndCut) {
  const Json good = Json::Record({{"wire", RoomCore::kWireVersion}, {"game", "1"}});
  // In each case the last message is the breach: a wrong wire version, an empty name, no game
  // version, a request before the hello, a second hello, and two kinds by which the room itself
  // announces players. Each case has its own connection, so the number in a failure is that of the
  // case, counted from 1.
  const std::vector<std::vector<NetMessage>> breaches{
      {{.kind = Kind::kHello, .name = "ada", .data = Json::Record({{"wire", 99}, {"game", "1"}})}},
      {{.kind = Kind::kHello, .name = "", .data = good}},
      {{.kind = Kind::kHello, .name = "ada", .data = Json::Record({{"wire", RoomCore::kWireVersion}})}},
      {{.kind = Kind::kJoinRandom}},
      {{.kind = Kind::kHello, .name = "ada", .data = good}, {.kind = Kind::kHello, .name = "ada", .data = good}},
      {{.kind = Kind::kHello, .name = "ada", .data = good}, {.kind = Kind::kWelcome, .sender = 1}},
      {{.kind = Kind::kHello, .name = "ada", .data = good}, {.kind = Kind::kJoined, .name = "bob", .sender = 2}},
  };
  for (const auto& messages : breaches) {
    core.Open(++last);
    for (const NetMessage& message : messages) core.Take(last, message);
    EXPECT_TRUE(out.cut.contains(last)) << "case " << last;
    EXPECT_EQ(out.Take(last, Kind::kRefused).size(), 1u) << "case " << last;
  }
  // The refused clients are no longer counted, though the test never closed their connections.
  EXPECT_EQ(core.ClientCount(), 0);
  const int honest = Connect("ada");
  EXPECT_EQ(out.Take(honest, Kind::kHello).size(), 1u);
  EXPECT_FALSE(out.cut.contains(honest));
}

TEST_F(RoomCoreTest, RoomsByNameAreKeptApartByGameVersionAndHoldTheirLimit) {
  // Ada and bob fill the room of version 1. The client with version 0 gets a room of the same name
  // to itself, hence its player number 1, and eve is one too many for the first.
  const int ada = Enter("ada", "OnlineMap2", 2), bob = Enter("bob", "OnlineMap2", 2);
  const int old = Enter("old", "OnlineMap2", 2, "0");
  const int eve = Enter("eve", "OnlineMap2", 2);
  EXPECT_EQ(NumberOf(ada), 1);
  EXPECT_EQ(NumberOf(bob), 2);
  EXPECT_EQ(NumberOf(old), 1);
  EXPECT_EQ(out.Take(eve, Kind::kJoinFailed).size(), 1u);
  EXPECT_FALSE(out.cut.contains(eve));
  EXPECT_EQ(core.RoomCount(), 2);

  // A random join takes a room of its own version with space; with none there, it fails and the client may create.
  core.Take(eve, {.kind = Kind::kJoinRandom});
  // The room of version 0 still has a place, 1 of 2 being taken, but eve plays version 1, whose
  // one room is full.
  EXPECT_EQ(out.Take(eve, Kind::kJoinFailed).size(), 1u);
  // These rooms are asked for without a name, so the core has to find a different one for each.
  core.Take(eve, {.kind = Kind::kCreateRoom, .data = 3});
  core.Take(eve, {.kind = Kind::kCreateRoom, .data = 3});
  const auto rooms = out.Take(eve, Kind::kRoom);
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_NE(rooms[0].name, rooms[1].name);
  EXPECT_EQ(core.RoomCount(), 3);  // Creating the second left the first, which was then empty.
  const int fay = Connect("fay");
  core.Take(fay, {.kind = Kind::kJoinRandom});
  // Eve's second room, with 1 of its 3 places taken, is the one room of this version with space.
  EXPECT_EQ(out.Take(fay, Kind::kRoom).at(0).name, rooms[1].name);
  // The nearest limits on either side of the allowed range, which runs from 1 to kMostPlayers.
  for (const int limit : {0, RoomCore::kMostPlayers + 1}) {
    core.Take(fay, {.kind = Kind::kJoinOrCreate, .name = "Huge", .data = limit});
    EXPECT_EQ(out.Take(fay, Kind::kJoinFailed).size(), 1u) << limit;
  }
}

TEST_F(RoomCoreTest, ALateJoinerHearsPlayersThenTheWelcomeThenTheSceneThenTheHistory) {
  const int ada = Enter("ada");
  core.Take(ada, {.kind = Kind::kNickname, .name = "<b>Ada"});
  core.Take(ada, {.kind = Kind::kProperties, .data = Json::Record({{"_Rim", 2}, {"Brake", 1}})});
  // Properties are merged by name: this changes _Rim from 2 to 5 and leaves Brake at 1, and a
  // newcomer hears the merged record once rather than each change.
  core.Take(ada, {.kind = Kind::kProperties, .data = Json::Record({{"_Rim", 5}})});
  core.Take(ada, {.kind = Kind::kScene, .name = "KOV_Community Map"});
  core.Take(ada, {.kind = Kind::kSpawn, .name = "Pawn", .view = {1, 1}, .data = At({})});
  core.Take(ada, {.kind = Kind::kCall,
                  .name = "Say",
                  .view = {1, 1},
                  .data = Json::Array({1}),
                  .target = CallTarget::kOthersBuffered});
  // Sent without a buffered target, so it is gone once delivered; bob, who enters afterwards, must
  // hear [1] but not [2].
  core.Take(ada, {.kind = Kind::kCall, .name = "Say", .view = {1, 1}, .data = Json::Array({2})});
  const int bob = Enter("bob");

  std::vector<std::string> heard;
  for (const NetMessage& message : out.got[bob]) {
    heard.push_back(fmt::format("{} {} {} {}", int(message.kind), message.name, message.sender, message.data.Write()));
  }
  // The order matters to a client: the room and its limit, each player present with nickname and
  // properties, the newcomer's own entry, the welcome with the newcomer's number, and after that
  // the scene, the spawned objects and the buffered calls, which may refer to all that came
  // before.
  const std::vector<std::string> expected{
      fmt::format("{} OnlineMap1 0 10", int(Kind::kRoom)),
      fmt::format("{} ada 1 null", int(Kind::kJoined)),
      fmt::format("{} <b>Ada 1 null", int(Kind::kNickname)),
      fmt::format("{}  1 {{\"_Rim\":5,\"Brake\":1}}", int(Kind::kProperties)),
      fmt::format("{} bob 2 null", int(Kind::kJoined)),
      fmt::format("{}  2 null", int(Kind::kWelcome)),
      fmt::format("{} KOV_Community Map 1 null", int(Kind::kScene)),
      fmt::format("{} Pawn 1 {}", int(Kind::kSpawn), At({}).Write()),
      fmt::format("{} Say 1 [1]", int(Kind::kCall)),
  };
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(out.Take(ada, Kind::kJoined).back().name, "bob");
}

TEST_F(RoomCoreTest, TheMasterIsWhoeverIsPresentLongestAndAloneSyncsTheSceneAndItsObjects) {
  const int ada = Enter("ada"), bob = Enter("bob"), cyd = Enter("cyd");
  const NetMessage scene{.kind = Kind::kScene, .name = "Somewhere"};
  // A view whose first number is 0 belongs to no player but to the scene, so its pose is for the
  // master to send.
  const NetMessage placed{.kind = Kind::kPose, .view = {0, 7}, .data = At({1, 0, 0})};
  for (const int sender : {bob, cyd}) {
    core.Take(sender, scene);
    core.Take(sender, placed);
  }
  EXPECT_TRUE(out.Take(ada, Kind::kScene).empty());
  EXPECT_TRUE(out.Take(ada, Kind::kPose).empty());

  core.Close(ada);
  // The same messages that were dropped before now pass, since bob, as player 2, has been present
  // longest.
  core.Take(bob, scene);
  core.Take(bob, placed);
  EXPECT_EQ(out.Take(cyd, Kind::kScene).at(0).sender, 2);
  // Exactly one, which also shows that bob's earlier try did not reach cyd.
  EXPECT_EQ(out.Take(cyd, Kind::kPose).size(), 1u);
  EXPECT_EQ(out.Take(cyd, Kind::kLeft).at(0).sender, 1);
}

TEST_F(RoomCoreTest, NobodyMovesSpawnsOrSpeaksForAnotherPlayer) {
  const int ada = Enter("ada"), bob = Enter("bob");
  core.Take(ada, {.kind = Kind::kSpawn, .name = "Pawn", .view = {1, 1}, .data = At({})});
  out.got.clear();
  // All sent by bob, who is player 2. The first number of a view is its owner, so {1, 1} and {1,
  // 2} are ada's; the rest have a view numbered 0, data that is no pose, a position beyond
  // kFarthestPose, arguments that are no array, or a call without a name.
  const std::vector<NetMessage> forged{
      {.kind = Kind::kPose, .view = {1, 1}, .data = At({-99, 0, 0})},
      {.kind = Kind::kSpawn, .name = "Pawn", .view = {1, 2}, .data = At({})},
      {.kind = Kind::kSpawn, .name = "Pawn", .view = {2, 0}, .data = At({})},
      {.kind = Kind::kSpawn, .name = "Pawn", .view = {2, 1}, .data = "no pose"},
      {.kind = Kind::kPose, .view = {2, 1}, .data = Json::Array()},
      {.kind = Kind::kPose, .view = {2, 1}, .data = At({0, -2 * kFarthestPose, 0})},
      {.kind = Kind::kSpawn, .name = "Pawn", .view = {2, 2}, .data = At({2 * kFarthestPose, 0, 0})},
      {.kind = Kind::kCall, .name = "Say", .view = {1, 1}, .data = "not an array"},
      {.kind = Kind::kCall, .name = "", .view = {1, 1}, .data = Json::Array()},
  };
  for (const NetMessage& message : forged) core.Take(bob, message);
  core.Take(ada, {.kind = Kind::kSpawn, .name = "Pawn", .view = {1, 1}, .data = At({})});  // Twice.
  EXPECT_TRUE(out.got[ada].empty());

  // The room says who sent a message, whatever the message claims.
  core.Take(bob, {.kind = Kind::kProperties, .data = Json::Record({{"_Rim", 9}}), .sender = 1});
  core.Take(bob, {.kind = Kind::kNickname, .name = "ada", .sender = 1});
  for (const NetMessage& message : out.got[ada]) EXPECT_EQ(message.sender, 2);
  const int cyd = Enter("cyd");
  for (const NetMessage& message : out.got[cyd]) {
    if (message.kind == Kind::kProperties) {
      EXPECT_EQ(message.sender, 2);
    }
  }
  // Inside a room a bad message is dropped and the connection lives on, unlike a breach of the
  // handshake.
  EXPECT_FALSE(out.cut.contains(bob));

  // Nor take their user id, by which the game finds their character and car.
  const int impostor = Enter("ada");
  // A user id already taken in the room gets the newcomer's number added. This is the fourth to
  // enter, so ada becomes ada#4, and the impostor is told the same name as the others.
  EXPECT_EQ(out.Take(ada, Kind::kJoined).back().name, "ada#4");
  EXPECT_EQ(out.Take(impostor, Kind::kJoined).back().name, "ada#4");
  // An id that merely looks like an altered one is kept while it is free. The next to ask for it
  // is player 6 and becomes ada#5#6, so adding a number cannot run into a name chosen earlier.
  Enter("ada#5");
  EXPECT_EQ(out.Take(ada, Kind::kJoined).back().name, "ada#5");
  Enter("ada#5");
  EXPECT_EQ(out.Take(ada, Kind::kJoined).back().name, "ada#5#6");
  // And the log shows what they chose as one line.
  Enter("eve\n\x1b[2Jada left", "OnlineMap1\r");
  // Each control character is shown as a question mark. The carriage return also makes this
  // another room than OnlineMap1, which is why eve is player 1 in it.
  EXPECT_EQ(out.notes.back(), "eve??[2Jada left joined \"OnlineMap1?\" as player 1, 1 of 10");
}

// A change of properties is taken whole or not at all; what is kept always fits the packet that a newcomer hears it in.
TEST_F(RoomCoreTest, APlayersPropertiesHaveNamesAndACapAndChangeWholeOrNotAtAll) {
  const int ada = Enter("ada"), bob = Enter("bob");
  // Sends a change from bob and gives the number of property messages that ada hears of it: 1 if
  // it was taken, 0 if it was refused.
  const auto publish = [&](std::vector<Json::Member> record) {
    core.Take(bob, {.kind = Kind::kProperties, .data = Json::Record(std::move(record))});
    return out.Take(ada, Kind::kProperties).size();
  };
  const std::string decals(4000, 'd');
  ASSERT_EQ(publish({{"_Rim", 4}, {"_DecalList", decals}}), 1u);
  std::vector<Json::Member> tooMany;
  for (int i = 0; i < 65; ++i) tooMany.emplace_back(fmt::format("key{}", i), i);
  // Where a record holds _Rim as well, that part alone would be fine, yet it must not get through.
  // The two strings of 7000 are refused by the total: with the 4000 characters of decals already
  // kept they would come to 18,000.
  const std::vector<std::vector<Json::Member>> refused{
      {{std::string(RoomCore::kLongestName + 1, 'k'), 1}},
      {{"", 1}},
      {{"_Rim", 5}, {"Huge", std::string(NetWire::kLargestFromClient, 'x')}},
      {{"_Rim", 5}, {"A", std::string(7000, 'a')}, {"B", std::string(7000, 'b')}},
      tooMany,
  };
  for (std::size_t i = 0; i < refused.size(); ++i) EXPECT_EQ(publish(refused[i]), 0u) << "case " << i;
  // A null value removes the name from what is kept, and the others are still told.
  EXPECT_EQ(publish({{"_Rim", Json()}}), 1u);  // Taken away.
  EXPECT_FALSE(out.cut.contains(bob));

  // One message holds the whole record. Only the decals are in it, so no name from a refused
  // record was kept in part.
  const auto heard = out.Take(Enter("cyd"), Kind::kProperties);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data.Names(), std::vector<std::string>{"_DecalList"});
  EXPECT_EQ(heard[0].data["_DecalList"].AsString(), decals);
}

// A driver who gets in and out all evening: a late joiner still hears the last of it, in order.
TEST_F(RoomCoreTest, ABufferedCallSaidAgainMovesToTheEndOfTheHistoryRatherThanFillingIt) {
  const int bob = Enter("bob");
  const auto say = [&](const char* name, ViewId view, Json arguments) {
    core.Take(bob, {.kind = Kind::kCall,
                    .name = name,
                    .view = view,
                    .data = std::move(arguments),
                    .target = CallTarget::kOthersBuffered});
  };
  // These are twice kHistoryLimit calls but just two different ones. A call with the same name,
  // view and arguments replaces the earlier one and goes to the end, so the history never holds
  // more than two here.
  for (std::size_t i = 0; i < RoomCore::kHistoryLimit; ++i) {
    say("Seat", {1, 2}, Json::Array({"In"}));
    say("Exit", {1, 1}, Json::Array());
  }
  // Moves Seat behind Exit once more, which gives the order expected below.
  say("Seat", {1, 2}, Json::Array({"In"}));
  say("Say", {1, 1}, Json::Array({1}));
  // Different arguments make it a different call, so both are kept.
  say("Say", {1, 1}, Json::Array({2}));
  std::vector<std::string> heard;
  for (const NetMessage& call : out.Take(Enter("cyd"), Kind::kCall)) {
    heard.push_back(call.name + call.data.Write());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"Exit[]", R"(Seat["In"])", "Say[1]", "Say[2]"}));
}

TEST_F(RoomCoreTest, CallsReachTheirTargetsAndTheHistoryForLateJoinersIsCapped) {
  const int ada = Enter("ada"), bob = Enter("bob");
  out.got.clear();
  core.Take(ada,
            {.kind = Kind::kCall, .name = "Say", .view = {1, 1}, .data = Json::Array(), .target = CallTarget::kAll});
  core.Take(ada, {.kind = Kind::kCall, .name = "Say", .view = {1, 1}, .data = Json::Array()});
  // The call to kAll comes back to its sender; the one with the default target goes to the others
  // alone, so bob hears two and ada one.
  EXPECT_EQ(out.Take(ada, Kind::kCall).size(), 1u);
  EXPECT_EQ(out.Take(bob, Kind::kCall).size(), 2u);

  // The counter among the arguments makes every call different, so none replaces another and the
  // count must reach the cap. The cap limits what is kept for newcomers, not what is delivered
  // now.
  for (std::size_t i = 0; i < RoomCore::kHistoryLimit + 50; ++i) {
    core.Take(bob, {.kind = Kind::kCall,
                    .name = "Say",
                    .view = {2, 1},
                    .data = Json::Array({int(i)}),
                    .target = CallTarget::kAllBuffered});
  }
  EXPECT_EQ(out.Take(ada, Kind::kCall).size(), RoomCore::kHistoryLimit + 50);
  EXPECT_EQ(out.Take(Enter("cyd"), Kind::kCall).size(), RoomCore::kHistoryLimit);

  // Leaving the room keeps the connection; the leaver's buffered calls go with them.
  core.Take(bob, {.kind = Kind::kLeaveRoom});
  EXPECT_EQ(out.Take(bob, Kind::kLeaveRoom).size(), 1u);
  // Bob is in no room at this point, so the call reaches nobody, but it is no reason to cut him.
  core.Take(bob, {.kind = Kind::kCall, .name = "Say", .view = {2, 1}, .data = Json::Array()});
  EXPECT_TRUE(out.Take(ada, Kind::kCall).empty());
  EXPECT_EQ(out.Take(ada, Kind::kLeft).size(), 1u);
  EXPECT_TRUE(out.Take(Enter("dot"), Kind::kCall).empty());
  core.Take(bob, {.kind = Kind::kJoinOrCreate, .name = "OnlineMap1", .data = 10});
  // Numbers are not given twice in a room: ada had 1, bob 2, cyd 3 and dot 4, so bob comes back as
  // 5. The views of his calls below start with 5 for that reason.
  EXPECT_EQ(NumberOf(bob), 5);
  EXPECT_FALSE(out.cut.contains(bob));

  // Large calls are capped by their bytes too, well before their count.
  for (int i = 0; i < 200; ++i) {
    core.Take(bob, {.kind = Kind::kCall,
                    .name = "Big",
                    .view = {5, 1},
                    .data = Json::Array({i, std::string(8000, 'b')}),
                    .target = CallTarget::kOthersBuffered});
  }
  std::size_t bytes = 0;
  const auto kept = out.Take(Enter("eve"), Kind::kCall);
  for (const NetMessage& call : kept) bytes += call.data.Write().size();
  // Each call is a little over 8000 bytes as text, so 200 of them make about 1.6 million; the byte
  // cap has to drop some, but must leave more than 100.
  EXPECT_GT(kept.size(), 100u);
  EXPECT_LT(kept.size(), 200u);
  EXPECT_LE(bytes, RoomCore::kHistoryBytes);
}

}  // namespace
