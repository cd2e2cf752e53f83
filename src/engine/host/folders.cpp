/*
 * Works out folder paths from environment variables, the desktop's settings file and the proc file
 * system, with fixed places under HOME as the fallback.
 */
#include "engine/host/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"

namespace peel {
namespace {

std::string Home() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw FileError("HOME is not set");
  return home;
}

// The convention is to ignore a relative path.
std::string XdgFolder(const char* variable, std::string_view defaultInHome) {
  const char* value = std::getenv(variable);
  // HOME is looked up only on the fallback, so an absolute value works without it.
  return value && *value == '/' ? value : JoinPath(Home(), defaultInHome);
}

}  // namespace

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string UserDataFolder(std::string_view program) {
  return JoinPath(XdgFolder("XDG_DATA_HOME", ".local/share"), program);
}

std::string UserPicturesFolder() {
  constexpr std::string_view Start = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view InHome = "$HOME/";
  std::ifstream settings(JoinPath(XdgFolder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs"));
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(Start)) continue;
    // For `XDG_PICTURES_DIR="$HOME/Art"` the path starts at 18 and the last quote is at 27, which
    // leaves 9 characters.
    const std::string path = line.substr(Start.size(), line.rfind('"') - Start.size());
    if (path.starts_with(InHome)) return JoinPath(Home(), path.substr(InHome.size()));
    if (path.starts_with('/')) return path;
  }
  return JoinPath(Home(), "Pictures");
}

}  // namespace peel
