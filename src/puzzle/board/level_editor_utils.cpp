/*
 * Works back from a book's name to its level: the markers give the mode, and a walk through that
 * mode's metadata gives the number.
 */
#include "puzzle/board/level_editor_utils.h"

#include <algorithm>
#include <string>
#include <utility>

namespace peel::LevelEditorUtils {
namespace {

// The order matters, as the first marker found anywhere in the name wins: "Hard_Daily_1" counts as
// Daily.
constexpr std::pair<std::string_view, const LevelMode*> Markers[] = {
    {"Premium_", &LevelMode::Premium}, {"Collection_", &LevelMode::Collection},
    {"Daily_", &LevelMode::Daily},     {"Hard_", &LevelMode::Hard},
    {"Vip_", &LevelMode::Vip},         {"Custom_", &LevelMode::Custom},
    {"Member_", &LevelMode::Member}};

// A title such as "Red Barn" becomes "Red_Barn"; a remote template name is used unchanged.
std::string BookNameOf(const LevelMetadata& metadata) {
  if (!metadata.remoteTemplateName.empty()) return metadata.remoteTemplateName;
  std::string name = metadata.title;
  std::ranges::replace(name, ' ', '_');
  return name;
}

}  // namespace

const LevelMode& GetCurrentLevelMode(std::string_view bookName) {
  for (const auto& [marker, mode] : Markers) {
    if (bookName.find(marker) != std::string_view::npos) return *mode;
  }
  return LevelMode::Normal;
}

int GetCurrentLevel(const LevelMode& mode, std::string_view bookName) {
  if (mode == LevelMode::Building) return 1;
  // The walk ends at the first level without metadata, so levels beyond a gap are not found.
  for (int level = 1; const LevelMetadata* metadata = mode.LoadMetadata(level); ++level) {
    if (BookNameOf(*metadata) == bookName) return metadata->levelNumber;
  }
  return 1;
}

}  // namespace peel::LevelEditorUtils
