/*
 * Gives the driver one command for the cloud save and one for the cached files of a level. The
 * cloud command returns before its outcome need be known, and each outcome goes to the journal,
 * while the download command reports the state it finds at once.
 */
#include "drive/commands.h"
#include "online/server_manager.h"
#include "puzzle/downloads/download_controller.h"

namespace peel {
namespace {

EventData Cloud(Driver& driver, Arguments& arguments) {
  // Each answer that the operation gives its caller is a driver line in the journal.
  const auto answer = [&driver](std::string_view operation) {
    // The operation's name is copied into the callback, which may run after this command has
    // returned; the driver is held by reference and must outlive it.
    return Callback<bool>::Unowned([&driver, operation = std::string(operation)](bool isDone) {
      driver.Services().GetJournal().Write("driver", "cloud",
                                           {{"operation", operation}, {"answer", isDone}});
    });
  };
  if (arguments.TakeIf("save")) {
    ServerManager::Instance()->SaveCloud(answer("save"));
  } else if (arguments.TakeIf("load")) {
    ServerManager::Instance()->LoadCloud(answer("load"));
  } else {
    throw CommandError("Expected save or load");
  }
  return {};
}

EventData Download(Driver&, Arguments& arguments) {
  const std::string id = arguments.Word();
  const LevelMode* mode = LevelMode::FindById(id);
  if (!mode) throw CommandError("There is no level mode " + id);
  const int level = arguments.Int();

  DownloadController& downloads = *DownloadController::Instance();
  // Both words are optional. Without them the command only reports, and the figures below are read
  // after any fetch or deletion has been asked for.
  if (arguments.TakeIf("fetch")) downloads.InitiateDownloadCustomLevel(*mode, level, true);
  if (arguments.TakeIf("delete")) downloads.DeleteCache(*mode, level);
  return {{"cached", downloads.HasBeenCached(*mode, level)},
          {"downloading", downloads.IsDownloading(*mode, level)},
          {"progress", downloads.GetDownloadProgress(*mode, level)}};
}

}  // namespace

CommandTable OnlineCommands() { return {{"cloud", Cloud}, {"download", Download}}; }

}  // namespace peel
