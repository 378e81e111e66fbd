/*
 * Turns the command line into window options, a save folder, an advert switch and a room service,
 * then runs the game in a window. main does the parsing and Play the set-up, in an order where
 * each step relies on the one before. A command line that ends the program does so before a window
 * opens. A standard exception from either is logged and becomes exit code 1.
 */
#include <random>

#include "app/command_line.h"
#include "content/catalogue.h"
#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/platform/process.h"
#include "engine/platform/window.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace {

constexpr const char* kGameName = "Quorrin";

void Play(const engine::WindowOptions& options, const std::string& saveFolder, bool adverts, engine::NetService rooms) {
  engine::Window window(options);
  // Needs the window, which describes the device. Declared after it, the runtime is also destroyed
  // before it.
  engine::Runtime runtime({
      .device = window.Describe(),
      .seed = std::random_device{}(),
      .saveFolder = saveFolder.empty() ? engine::UserDataFolder(kGameName) : std::filesystem::path(saveFolder),
      .sound = true,
      .adverts = adverts,
  });
  rooms.program = engine::ProgramFolder() + "/quorrin-rooms";
  engine::Net::SetService(std::move(rooms));
  // Must come before Load, which looks the first scene up by its name.
  content::RegisterAll();
  engine::Scenes::Load(content::kFirstScene);
  window.Play(runtime);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    engine::WindowOptions options{.title = kGameName};
    std::string saveFolder;
    bool noAdverts = false;
    CLI::App app("Quorrin, an off-road driving and work-vehicle game.", "quorrin");
    app.add_flag("--phone", options.phone, "Play with the touch controls; the mouse is a finger");
    AddScreenSizeOption(app, options.size);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--save", saveFolder, "Keep the save here instead of in your data folder")->type_name("DIR");
    app.add_flag("--no-adverts", noAdverts, "Play as with no advertising network: every rewarded advert fails to load");
    engine::NetService rooms;
    AddRoomsOption(app, rooms);
    // Tests whether there is a code, not its value, so the 0 after --help also leaves here.
    if (const auto exitCode = ParseOrExplain(app, argc, argv)) return *exitCode;

    Play(options, saveFolder, !noAdverts, std::move(rooms));
    return 0;
  } catch (const std::exception& failure) {
    engine::LogError("{}", failure.what());
    return 1;
  }
}
