// quorrin-rooms: the rooms that players meet in to play online.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "engine/net/room_server.h"

namespace {

// Set by the signal handler and polled by the loop in Run; volatile sig_atomic_t is a type that a
// handler may write.
volatile std::sig_atomic_t stopAsked = 0;

void AskToStop(int) { stopAsked = 1; }

constexpr double kServeSlice = 0.05;  ///< Seconds between looks at the signals and the idle time.

void Say(std::string_view line) {
  fmt::print("{}\n", line);
  // Into a pipe or a file, stdout would otherwise hold the line back in its buffer.
  std::fflush(stdout);
}

int Run(int argc, char** argv) {
  std::string bind = "127.0.0.1";
  int port = 7350;
  double idleExit = 0;
  CLI::App app("The room service of Quorrin's online play.", "quorrin-rooms");
  app.add_option("--bind", bind, "The address to listen on (127.0.0.1; 0.0.0.0 for every network)")->type_name("HOST");
  app.add_option("--port", port, "The UDP port (7350; 0 takes a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--idle-exit", idleExit, "Stop after this many seconds with nobody connected (0: never)")
      ->type_name("SECONDS")
      ->check(CLI::NonNegativeNumber);
  app.failure_message(CLI::FailureMessage::help);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help ends with 0 and a bad argument with 2, which keeps it apart from main's 1
    // for an exception.
    return app.exit(error) == 0 ? 0 : 2;
  }

  // Installed before the server is made, so that a signal during its set-up is remembered and the
  // loop never starts.
  std::signal(SIGINT, AskToStop);
  std::signal(SIGTERM, AskToStop);
  engine::RoomServer server(bind, port);
  server.log = Say;
  Say(fmt::format("listening {}", server.Address()));
  double idle = 0;
  while (!stopAsked && (idleExit <= 0 || idle < idleExit)) {
    const auto start = std::chrono::steady_clock::now();
    server.Serve(kServeSlice);
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Adds the time measured, not kServeSlice, so a pass that returns early counts for what it
    // took. Any connection starts the count again.
    idle = server.ConnectionCount() > 0 ? 0 : idle + spent;
  }
  Say(stopAsked ? "stopping" : "stopping: nobody came");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quorrin-rooms: %s\n", failure.what());
    return 1;
  }
}
