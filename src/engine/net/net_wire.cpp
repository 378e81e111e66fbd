/*
 * Turns room messages into JSON packets and back. Fields are found by position alone, so ToJson,
 * FromJson and kFields must change together. Reading checks shape and ranges; whether the sender
 * may do what a message says is left to whoever acts on it.
 */
#include "engine/net/net_wire.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Kind = NetMessage::Kind;

constexpr std::size_t kFields = 7;
// Counts on kOthersBuffered being the last target: FromJson would turn away one added after it.
constexpr int kTargets = int(CallTarget::kOthersBuffered) + 1;

Json ToJson(const NetMessage& message) {
  return Json::Array({int(message.kind), message.name, message.view.owner, message.view.serial, message.data,
                      int(message.target), message.sender});
}

/// None when the item is not a message.
std::optional<NetMessage> FromJson(const Json& item, std::string& why) {
  const std::vector<Json>& fields = item.Items();
  if (!item.IsArray() || fields.size() != kFields) {
    why = fmt::format("a message is an array of {}", kFields);
    return std::nullopt;
  }
  const auto kind = fields[0].AsInt();
  const auto name = fields[1].AsString();
  const auto owner = fields[2].AsInt(), serial = fields[3].AsInt(), target = fields[5].AsInt();
  const auto sender = fields[6].AsInt();
  // A field of the wrong type comes out empty, so all six are tested here before any is
  // dereferenced below.
  if (!kind || !name || !owner || !serial || !target || !sender) {
    why = "a message's kind, view, target and sender are whole numbers, its name a text";
  } else if (*kind < 0 || *kind >= NetMessage::kKindCount) {
    why = fmt::format("no message is of kind {}", *kind);
  } else if (*target < 0 || *target >= kTargets) {
    why = fmt::format("no call goes to target {}", *target);
  } else if (name->size() > NetWire::kLongestText) {
    why = "a message's name is too long";
  } else if (*owner < 0 || *serial < 0 || *sender < 0) {
    why = "players and views are not numbered below 0";
  } else {
    // The data, fields[4], passes unchecked, since its shape depends on the kind; the receiver has
    // to test it.
    return NetMessage{Kind(*kind), *name, {*owner, *serial}, fields[4], CallTarget(*target), *sender};
  }
  return std::nullopt;
}

}  // namespace

std::string NetWire::Write(std::span<const NetMessage> messages) {
  std::vector<Json> items;
  items.reserve(messages.size());
  for (const NetMessage& message : messages) items.push_back(ToJson(message));
  return Json::Array(std::move(items)).Write();
}

std::vector<std::string> NetWire::WriteAll(std::span<const NetMessage> messages, std::size_t largest) {
  std::vector<std::string> packets;
  std::string packet;
  std::size_t count = 0;
  // An open packet lacks its closing bracket until here. With nothing in it no packet is made, so
  // an empty list of messages gives no packets.
  const auto close = [&] {
    if (count > 0) packets.push_back(packet + "]");
    packet.clear();
    count = 0;
  };
  for (const NetMessage& message : messages) {
    const std::string item = ToJson(message).Write();
    if (item.size() + 2 > largest) continue;
    // The 2 bytes are the bracket or comma before the item and the closing bracket. With a largest
    // of 20 and items of 8 bytes, the second makes 9 + 8 + 2 = 19 and fits; the third would make
    // 18 + 8 + 2 = 28 and starts a new packet.
    if (count == kMostMessages || packet.size() + item.size() + 2 > largest) close();
    packet += count == 0 ? "[" : ",";
    packet += item;
    ++count;
  }
  close();
  return packets;
}

std::optional<std::vector<NetMessage>> NetWire::Read(std::string_view packet, std::size_t largest, std::string* why) {
  std::string problem;
  std::optional<std::vector<NetMessage>> messages;
  if (packet.size() > largest) {
    problem = fmt::format("a packet of {} bytes is larger than {}", packet.size(), largest);
  } else if (const std::optional<Json> json = Json::Parse(packet, &problem); !json) {
    problem = "not JSON: " + problem;
  } else if (!json->IsArray() || json->Items().empty() || json->Items().size() > kMostMessages) {
    problem = fmt::format("a packet is an array of 1 to {} messages", kMostMessages);
  } else {
    messages.emplace();
    for (const Json& item : json->Items()) {
      std::optional<NetMessage> message = FromJson(item, problem);
      if (!message) {
        // One bad item also drops those read before it, so a caller cannot act on half a packet.
        // FromJson has already set the problem.
        messages.reset();
        break;
      }
      messages->push_back(std::move(*message));
    }
  }
  if (!messages && why) *why = problem;
  return messages;
}

}  // namespace engine
