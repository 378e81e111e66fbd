#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/net/net.h"

/// Adds `--size WIDTHxHEIGHT` to a command line.
inline void AddScreenSizeOption(CLI::App& app, engine::Int2& size) {
  const auto read = [&size](const std::string& text) {
    constexpr int kSmallest = 180, kLargest = 8192;
    const std::vector<std::string> sides = engine::Split(text, 'x');
    size = {engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
      throw CLI::ValidationError("--size", "expected a width and a height from 180 to 8192, such as 1280x720");
    }
  };
  app.add_option_function<std::string>("--size", read, "The screen's size in pixels (1280x720)")->type_name("WxH");
}

/// Adds `--rooms HOST:PORT`, where the room service of online play is.
inline void AddRoomsOption(CLI::App& app, engine::NetService& rooms) {
  const auto read = [&rooms](const std::string& text) {
    const std::size_t colon = text.rfind(':');
    const std::optional<int> port =
        colon == std::string::npos ? std::nullopt : engine::ParseInt(text.substr(colon + 1));
    if (colon == 0 || !port || *port < 1 || *port > 65535) {
      throw CLI::ValidationError("--rooms", "expected a host and a port, such as 127.0.0.1:7350");
    }
    rooms.host = text.substr(0, colon);
    rooms.port = *port;
  };
  app.add_option_function<std::string>("--rooms", read, "The room service of online play (127.0.0.1:7350)")
      ->type_name("HOST:PORT");
}

/// Parses the command line. Returns the exit code when the program should stop: 0 after --help, 2 after a mistake.
inline std::optional<int> ParseOrExplain(CLI::App& app, int argc, char** argv) {
  app.failure_message(CLI::FailureMessage::help);
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
}
