#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The rooms on the network: a RoomCore behind a socket. Every client's packet is handled whole, and what it causes
/// leaves as one packet for each receiver. A packet that is too large or malformed ends its sender's connection, and so
/// does a flood: far more packets, messages or bytes a second than a game sends.
class RoomServer {
 public:
  static constexpr double kHelloSeconds = 5;  ///< For a new connection to say hello before it is cut.

  /// Throws when the address cannot be had. Port 0 takes a free one.
  RoomServer(const std::string& bind, int port, double helloSeconds = kHelloSeconds);
  /// Tells every client that the service stops.
  ~RoomServer();

  /// "HOST:PORT", the port as bound.
  std::string Address() const;
  int Port() const;
  /// Handles what arrives for up to that long, and returns sooner when something was handled.
  void Serve(double seconds);
  int ConnectionCount() const;
  int RoomCount() const;
  /// Since the start, with the network's own headers and acknowledgements.
  std::uint64_t BytesSent() const;
  std::uint64_t BytesReceived() const;

  /// Gets a line for each join, leave and cut connection.
  std::function<void(std::string_view)> log;

 private:
  class Outlet;

  std::unique_ptr<Outlet> outlet_;
};

}  // namespace engine
