/*
 * Works out the game's paths from two roots, the program's folder and the player's, and builds the
 * configuration from the default file and its patches.
 */
#include "app/installation.h"

#include <filesystem>

#include "engine/host/folders.h"

namespace peel {

// The folder is made absolute at once, so that a later change of working directory does not move
// the saves.
Installation::Installation(const std::string& folder)
    : programFolder(ProgramFolder()), folder(std::filesystem::absolute(folder)) {}

Files::Folders Installation::GameFolders() const {
  return {.content = JoinPath(programFolder, "content"), .data = JoinPath(folder, "device")};
}

LocalOptions Installation::ServiceOptions() const {
  return {.deviceFolder = GameFolders().data,
          .remoteFolder = JoinPath(folder, "remote"),
          .journalFile = JoinPath(folder, "journal.jsonl"),
          .galleryFolder = JoinPath(GameFolders().data, "gallery")};
}

JsonReader Installation::LoadConfig(const std::vector<std::string>& patchFiles) const {
  const std::string content = GameFolders().content;
  // Files::Get() needs a Files to exist before this call.
  if (Files::Get().List(content).empty()) {
    throw FileError("The game's content is missing from " + content + "; run ./play to bake it");
  }
  JsonReader config = JsonReader::Load(JoinPath(programFolder, "config/default.json"));
  // Each patch works on the result of the one before, so their order matters.
  for (const std::string& file : patchFiles) config = config.Patched(JsonReader::Load(file));
  return config;
}

}  // namespace peel
