/*
 * Defines the nine modes as constants and keeps what changes about them, their chapters and loaded
 * metadata, in two maps beside them. That is why AssignChapter can be const. LoadMetadata goes
 * from file name to cache to disk, and falls back from a variant to the plain level.
 * ResetCatalogue empties both maps, so references and pointers obtained earlier must not be used
 * after it.
 */
#include "core/levels/level_mode.h"

#include <map>
#include <optional>
#include <tuple>

#include <fmt/format.h>

#include "engine/base/files.h"

namespace peel {
namespace {

using MetadataKey =
    std::tuple<std::string_view /*mode*/, int64_t /*level*/, std::string /*variant*/>;

// Views can serve as keys here because the modes' ids are string literals, which live as long as
// the program.
std::map<std::string_view, Chapter> chapters;
// An empty optional records that a file was looked for and is absent, so the content folder is not
// asked again.
std::map<MetadataKey, std::optional<LevelMetadata>> loadedMetadata;

std::optional<LevelMetadata> ReadMetadata(const std::string& file) {
  Files& files = Files::Get();
  const std::string path = files.ContentPath(file);
  if (!files.Has(path)) return std::nullopt;
  return FromJson<LevelMetadata>(files.Read(path), file);
}

}  // namespace

// clang-format off
//                                              id            metadata path                  saved board prefix         mission       first download, distance
constinit const LevelMode LevelMode::Normal    {"main",       "Metadata/level_",             "world_info_",             "Level",      6, 2};
constinit const LevelMode LevelMode::Premium   {"premium",    "Metadata/Premiums/level_",    "premium_world_info_",     "Premium",    1, 8};
constinit const LevelMode LevelMode::Collection{"collection", "Metadata/Collections/level_", "collection_world_info_",  "Collection", 1, 15};
constinit const LevelMode LevelMode::Daily     {"daily",      "Metadata/Dailies/level_",     "daily_world_info_",       "Daily",      0, 0};
constinit const LevelMode LevelMode::Hard      {"hard",       "Metadata/Hards/level_",       "hard_world_info_",        "Hard",       0, 2};
constinit const LevelMode LevelMode::Vip       {"vip",        "Metadata/Vips/level_",        "vip_world_info_",         "Vip",        0, 5};
constinit const LevelMode LevelMode::Custom    {"custom",     "Metadata/Customs/level_",     "custom_world_info_",      "Custom",     2, 0};
constinit const LevelMode LevelMode::Building  {"building",   "Metadata/Building/level_",    "building_world_info_",    "Building",   4, 1};
constinit const LevelMode LevelMode::Member    {"member",     "Metadata/Members/level_",     "member_only_world_info_", "Member",     1, 3};
// clang-format on

const LevelMode* LevelMode::FindById(std::string_view id) {
  // The projection follows each pointer in All to its mode's id. The match is exact, including
  // case.
  const auto found = std::ranges::find(All, id, &LevelMode::id);
  return found == All.end() ? nullptr : *found;
}

void LevelMode::ResetCatalogue() {
  chapters.clear();
  loadedMetadata.clear();
}

// For a mode without a chapter, operator[] inserts an empty one, so there is always something to
// refer to. Map nodes do not move: the reference survives later insertions, and a later
// AssignChapter shows through it.
const Chapter& LevelMode::Chapter() const { return chapters[id]; }

void LevelMode::AssignChapter(peel::Chapter chapter) const { chapters[id] = std::move(chapter); }

std::string LevelMode::MetadataFile(int64_t level, std::string_view variant) const {
  return fmt::format("{}{}{}.json", metadataPath, level, variant);
}

const LevelMetadata* LevelMode::LoadMetadata(int64_t level, std::string_view variant) const {
  const MetadataKey key(id, level, variant);
  auto found = loadedMetadata.find(key);
  if (found == loadedMetadata.end()) {
    // The result is stored even when the file is missing; an exception while reading leaves no
    // entry, so the next call tries again.
    found = loadedMetadata.emplace(key, ReadMetadata(MetadataFile(level, variant))).first;
  }
  if (found->second) return &*found->second;
  // Goes at most one call deeper, since the second call has an empty variant. If level 1 has no
  // "_b" file, the answer is the plain level 1, or null when that is missing too.
  return variant.empty() ? nullptr : LoadMetadata(level);
}

const LevelMode* LevelMetadata::LevelMode() const {
  return peel::LevelMode::FindById(levelMode.levelModeId);
}

}  // namespace peel
