#include "drive/commands.h"
#include "online/server_manager.h"
#include "puzzle/downloads/download_controller.h"

namespace peel {
namespace {

EventData Cloud(Driver&, Arguments& arguments) {
  if (arguments.TakeIf("save")) {
    ServerManager::Instance()->SaveCloud();
  } else if (arguments.TakeIf("load")) {
    ServerManager::Instance()->LoadCloud();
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
  if (arguments.TakeIf("fetch")) downloads.InitiateDownloadCustomLevel(*mode, level, true);
  if (arguments.TakeIf("delete")) downloads.DeleteCache(*mode, level);
  return {{"cached", downloads.HasBeenCached(*mode, level)},
          {"downloading", downloads.IsDownloading(*mode, level)},
          {"progress", downloads.GetDownloadProgress(*mode, level)}};
}

}  // namespace

CommandTable OnlineCommands() { return {{"cloud", Cloud}, {"download", Download}}; }

}  // namespace peel
