/*
 * Writes network messages to text packets and reads them back. A packet is a JSON list of
 * messages, each a list of seven fields, and reading gives either the whole packet or nothing.
 * Limits on packet size, text length and message count are tested just past their edge.
 */
#include "engine/net/net_wire.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Kind = NetMessage::Kind;

TEST(NetWire, MessagesComeBackAsTheyWent) {
  const std::vector<NetMessage> sent{
      {Kind::kCall, "Say \"hi\"", {3, 9}, Json::Array({1, 2.5f, "x"}), CallTarget::kAllBuffered, 4},
      {.kind = Kind::kScene, .name = "KOV_Community Map"},
  };
  // The data is compared as written text, which covers both its values and their types.
  const auto read = NetWire::Read(NetWire::Write(sent), NetWire::kLargestFromClient);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].name, sent[0].name);
  EXPECT_EQ((*read)[0].view, sent[0].view);
  EXPECT_EQ((*read)[0].data.Write(), sent[0].data.Write());
  EXPECT_EQ((*read)[0].target, CallTarget::kAllBuffered);
  EXPECT_EQ((*read)[0].sender, 4);
  EXPECT_EQ((*read)[1].kind, Kind::kScene);
}

TEST(NetWire, AMalformedPacketIsRefusedWhole) {
  // The fields are the kind, the name, the two numbers of the view, the data, the target and the
  // sender.
  const std::string good = R"([7,"Say",1,1,[],0,0])";
  // After broken or misplaced brackets and an extra non-message come a field too few and one too
  // many, then fields out of range or of the wrong type, bytes that are not UTF-8, a text one
  // character too long, deep nesting, and valid JSON padded with spaces beyond the size limit.
  const std::vector<std::string> malformed{
      "",
      "[",
      "[]",
      "{}",
      "[" + good + ",5]",
      R"([[7,"Say",1,1,[],0]])",
      R"([[7,"Say",1,1,[],0,0,0]])",
      R"([[99,"Say",1,1,[],0,0]])",
      R"([[-1,"Say",1,1,[],0,0]])",
      R"([[7,"Say",1,1,[],4,0]])",
      R"([[7,5,1,1,[],0,0]])",
      R"([[7,"Say",1.5,1,[],0,0]])",
      R"([[7,"Say",-1,1,[],0,0]])",
      R"([[7,"Say",1,1,[],0,"me"]])",
      "[[7,\"\xff\xfe\",1,1,[],0,0]]",
      "[[7,\"" + std::string(NetWire::kLongestText + 1, 'a') + "\",1,1,[],0,0]]",
      "[[7,\"Say\",1,1," + std::string(100, '[') + std::string(100, ']') + ",0,0]]",
      "[" + good + std::string(6000, ' ') + std::string(NetWire::kLargestFromClient, ' ') + "]",
  };
  // The well-formed message has to pass first; otherwise the refusals below would prove nothing
  // about the single change in each.
  ASSERT_TRUE(NetWire::Read("[" + good + "]", NetWire::kLargestFromClient));
  for (const std::string& packet : malformed) {
    std::string why;
    EXPECT_FALSE(NetWire::Read(packet, NetWire::kLargestFromClient, &why)) << packet.substr(0, 60);
    EXPECT_FALSE(why.empty()) << packet.substr(0, 60);
  }
  std::string many = "[" + good;
  // The string already holds one message, so this makes one more than the limit.
  for (std::size_t i = 0; i < NetWire::kMostMessages; ++i) many += "," + good;
  EXPECT_FALSE(NetWire::Read(many + "]", NetWire::kLargestFromService));
}

TEST(NetWire, WritingManyMessagesSplitsThemInOrderWithinTheLimit) {
  std::vector<NetMessage> messages;
  for (int i = 0; i < 600; ++i) messages.push_back({Kind::kCall, "Say", {1, 1}, Json::Array({i})});
  // Its text alone is 2000 characters, so no packet of 1024 can hold it, and it must not stop the
  // 600 before it from going out.
  messages.push_back({Kind::kCall, std::string(200, 'x'), {1, 1}, Json::Array({std::string(2000, 'y')})});
  const std::vector<std::string> packets = NetWire::WriteAll(messages, 1024);
  int next = 0;
  for (const std::string& packet : packets) {
    ASSERT_LE(packet.size(), 1024u);
    const auto read = NetWire::Read(packet, 1024);
    ASSERT_TRUE(read);
    // The running number spans all packets, so a message lost, doubled or out of order shows at
    // once.
    for (const NetMessage& message : *read) EXPECT_EQ(message.data.Items().at(0).AsInt(), next++);
  }
  EXPECT_EQ(next, 600);  // The one too large for any packet is left out.
}

}  // namespace
