/*
 * Plays a script against the game in two passes. The script and its includes are first read into
 * one flat list of steps, so a line that cannot be parsed ends the run before any session starts.
 * The steps then run in order in a single session, until one throws. Both passes keep one shared
 * string at the current file and line, which the handler in main prints before the error.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/net/net.h"
#include "engine/platform/process.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "support/temporary_folder.h"

using namespace playtest;
namespace fs = std::filesystem;

namespace {

constexpr int kDeepestInclude = 8;

struct Step {
  std::string place;  ///< SCRIPT:LINE
  Action action;
};

/// Reads a script and those it includes. `place` follows along, for the message of an error.
void Read(const fs::path& script, int depth, std::vector<Step>& steps, std::string& place) {
  std::ifstream file(script);
  if (script != "-" && (!file || fs::is_directory(script))) throw SyntaxError("cannot read " + script.string());
  // The top script has depth 0, so includes may nest eight deep; a ninth throws, with `place`
  // still at the line that asked for it.
  if (depth > kDeepestInclude) throw SyntaxError("the includes go round in a circle");
  int number = 0;
  for (std::string line; std::getline(script == "-" ? std::cin : file, line);) {
    place = fmt::format("{}:{}", script.string(), ++number);
    if (Words words(line); words.Accept("include")) {
      // A relative path starts from the including script's folder, or from the working directory
      // when that script is standard input. The included steps land here, between those of the
      // lines around it.
      Read(script.parent_path() / words.Text("a file"), depth + 1, steps, place);
    } else if (Action action = ParseCommand(line)) {
      steps.push_back({place, std::move(action)});
    }
  }
}

void Play(const std::vector<Step>& steps, const engine::RuntimeOptions& options, bool inWindow,
          engine::NetService rooms, std::string& place) {
  Session session(options, inWindow);
  rooms.program = engine::ProgramFolder() + "/quorrin-rooms";
  engine::Net::SetService(std::move(rooms));
  for (const Step& step : steps) {
    // Copied before the action runs, because the steps are gone by the time main's handler reads
    // it.
    place = step.place;
    step.action(session);
  }
  session.Quit();
}

}  // namespace

int main(int argc, char** argv) {
  // Declared outside the try so that the handler can still read it.
  std::string place = "playtest";
  try {
    engine::RuntimeOptions options;
    std::string script, save;
    bool desktop = false, noAdverts = false, inWindow = false;
    CLI::App app("Plays Quorrin by a script.", "playtest");
    app.add_option("--save", save, "The save's folder (a fresh temporary one)")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of every random choice (1)");
    AddScreenSizeOption(app, options.device.screen);
    app.add_flag("--desktop", desktop, "Play as on a desktop instead of a phone");
    app.add_option("--memory", options.device.memoryMb, "The device's memory (4000)")->type_name("MB");
    app.add_flag("--no-adverts", noAdverts, "Every rewarded advert fails to load");
    app.add_flag("--window", inWindow,
                 "Play in a real window, with sound: every frame drawn and shown as the game does it, and none "
                 "sooner than the game would show it");
    engine::NetService rooms;
    AddRoomsOption(app, rooms);
    app.add_option("script", script, "The script, or - for standard input")->required();
    if (const auto exitCode = ParseOrExplain(app, argc, argv)) return *exitCode;
    options.device.isPhone = !desktop;
    options.adverts = !noAdverts;
    options.sound = inWindow;

    place = script;
    std::vector<Step> steps;
    Read(script, 0, steps, place);
    // Declared out here so that a fresh folder outlives the session inside Play.
    std::optional<TemporaryFolder> freshSave;
    options.saveFolder = save.empty() ? freshSave.emplace().Path() : fs::path(save);
    Play(steps, options, inWindow, std::move(rooms), place);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", place, failure.what());
    // Exit code 2 means a SyntaxError, 1 any other exception caught here, such as a failed step.
    return dynamic_cast<const SyntaxError*>(&failure) ? 2 : 1;
  }
}
