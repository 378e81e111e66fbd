#pragma once

#include <CLI/CLI.hpp>

#include "engine/core/math.h"
#include "engine/core/text.h"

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
