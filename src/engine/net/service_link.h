#pragma once

#include <memory>
#include <string>

#include "engine/net/net_message.h"

namespace engine {

/// A line to a room service over the network. It connects in the background; what is sent meanwhile goes once it is
/// up, and it is broken ("nobody answers at HOST:PORT") when nothing answers within kConnectSeconds. What is sent in
/// one frame goes as one packet at the next Flush, poses as another that may be lost.
class ServiceLink : public RoomLink {
 public:
  static constexpr double kConnectSeconds = 1.5;

  ~ServiceLink() override;

  void Send(NetMessage message) override;
  std::optional<NetMessage> Receive() override;
  void Flush() override;
  std::optional<std::string> Broken() const override { return broken_; }

 private:
  friend std::unique_ptr<RoomLink> OpenServiceLink(const std::string& host, int port);
  struct Line;

  ServiceLink(const std::string& host, int port);
  void Pump();
  void Break(std::string why);

  std::unique_ptr<Line> line_;
  std::optional<std::string> broken_;
};

std::unique_ptr<RoomLink> OpenServiceLink(const std::string& host, int port);

/// Readies the network library once for the process.
void ReadyNetwork();

/// Why a service ends a connection, sent with the ending.
enum class NetFarewell : unsigned { kNone = 0, kRefused = 1, kStopping = 2 };

}  // namespace engine
