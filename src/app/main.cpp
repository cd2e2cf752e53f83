/*
 * Reads the command line, puts the game together in Play and turns an exception into a message and
 * exit code 1. Play makes its objects in the order they need each other: the folders, the file
 * access, the configuration, the window, then the game.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/installation.h"
#include "engine/audio/audio.h"
#include "engine/host/folders.h"
#include "engine/host/window_host.h"

namespace peel {
namespace {

void Play(const std::string& dataFolder, const std::vector<std::string>& configFiles) {
  const Installation installation(dataFolder.empty() ? UserDataFolder("peelpage") : dataFolder);
  Files files(installation.GameFolders());
  const JsonReader config = installation.LoadConfig(configFiles);

  LocalOptions services = installation.ServiceOptions();
  // Only without --data: a folder that was given keeps the pictures as well.
  if (dataFolder.empty()) services.galleryFolder = UserPicturesFolder();
  services.setClipboard = &WindowHost::SetClipboard;
  services.openUrl = &WindowHost::OpenUrl;

  WindowHost window("Peelpage");
  Game game({.screenWidth = window.Width(),
             .screenHeight = window.Height(),
             .seed = std::random_device()()},
            std::move(services), config);
  // The splash is on screen before the rest of the game is put together behind it.
  game.ShowSplash();
  bool isLaunched = false;
  try {
    // The callback brings up the sound and the rest of the game; isLaunched turns true only after
    // Launch has returned.
    window.Run(game.GetEngine(), [&game, &isLaunched] {
      Audio::Get().SetOutput(OpenSoundDevice());
      game.Launch();
      isLaunched = true;
    });
  } catch (...) {
    // Which saves: a failing GPU must not cost any progress. A launch that failed has no save.
    if (isLaunched) game.GetEngine().SetPaused(true);
    // Passed on so that main can report it.
    throw;
  }
}

}  // namespace
}  // namespace peel

int main(int argc, char** argv) {
  std::string dataFolder;
  std::vector<std::string> configFiles;
  CLI::App app("Peelpage: drag the stickers onto their outlines until the picture is whole.");
  app.add_option("--config", configFiles, "A JSON patch over config/default.json; may be repeated")
      ->type_name("FILE");
  app.add_option("--data", dataFolder, "Keep saves and pictures here, not in the usual folders")
      ->type_name("DIR");
  // The macro returns from main itself on --help or a bad argument, so Play is not reached then.
  CLI11_PARSE(app, argc, argv);

  try {
    peel::Play(dataFolder, configFiles);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "peelpage: %s\n", error.what());
    return 1;
  }
}
