/*
 * Builds the save keys for level progress and stores boards under them as JSON, next to small
 * counters and flags for each level. Ordinary boards, yearly events, the tree and the city all get
 * their keys from BoardKey or EventKey, so a load finds what a save wrote only when mode, level
 * and year agree. IsLevelCompleted compares a saved board with the level's metadata, except for
 * daily levels, which go by score. The two counts of finished normal levels rest on
 * Level::GetScore alone.
 */
#include "core/player/level_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/levels/level.h"
#include "core/player/user_data_hooks.h"

namespace peel {
namespace {

// Level numbers within the Custom mode. They are part of the saved keys, so changing one would
// leave existing boards behind under the old key.
constexpr int64_t AdventTreeLevel = 1;
constexpr int64_t WinterLevel = 2;
// Fills the level argument for the city, where BoardKey ignores it.
constexpr int64_t AnyCityLevel = -1;
constexpr std::string_view FirstWinterYear = "2023";

// The city has a single board under the bare prefix. Other modes append the level, so levels 3 and
// 4 are saved apart.
SaveKey BoardKey(const LevelMode& mode, int64_t level) {
  return mode == LevelMode::Building ? SaveKey(mode.savedLevelPrefix)
                                     : SaveKey(mode.savedLevelPrefix, level);
}

SaveKey EventKey(const LevelMode& mode, int64_t level, std::string_view year) {
  return SaveKey(BoardKey(mode, level), year);
}

/// The first winter's boards were saved before keys had a year.
std::string_view WinterKeyYear(std::string_view year) {
  // Both winter methods pass their year through here, so 2023 becomes empty and 2024 stays as it
  // is. Calling LoadLevelEvent directly with 2023 would look under a different key.
  return year == FirstWinterYear ? "" : year;
}

// Wraps the board's own key, so the count follows the mode's saved prefix, whereas the two FTUE
// keys below go by the mode's id.
SaveKey VideoCountKey(const LevelMode& mode, int64_t level) {
  return SaveKey("premium_level_in_premium_page_rvcount_", BoardKey(mode, level));
}

SaveKey FtueCompletedKey(const LevelMode& mode, int64_t level) {
  return SaveKey("level_ftue_completed_", mode.id, level);
}

SaveKey FtueStepKey(const LevelMode& mode, int64_t level) {
  return SaveKey("level_ftue_reveal_step_", mode.id, level);
}

// Skips stickers that the level does not have and those nested in others. With 1, 2, 3 and 9
// placed, 3 nested and 9 unknown to the metadata, the result is 2.
int64_t CountOnMainPage(const std::vector<int>& placed, const LevelMetadata& metadata) {
  return std::ranges::count_if(placed, [&](int sticker) {
    return metadata.IsPlacedSticker(sticker) &&
           std::ranges::count(metadata.nestedStickers, sticker) == 0;
  });
}

}  // namespace

std::string LevelRecords::GetPrefsKey(const LevelMode& mode, int64_t level) {
  return BoardKey(mode, level).ToString();
}

bool LevelRecords::HasLevelInfo(const LevelMode& mode, int64_t level) {
  return SecurePrefs::HasKey(BoardKey(mode, level));
}

void LevelRecords::SaveLevel(const LevelMode& mode, int64_t level, const LevelInfo& info) {
  SecurePrefs::SetJson(BoardKey(mode, level), info);
}

void LevelRecords::ResetLevel(const LevelMode& mode, int64_t level) {
  SecurePrefs::DeleteKey(BoardKey(mode, level));
}

bool LevelRecords::HasLevelEventInfo(const LevelMode& mode, int64_t level, std::string_view year) {
  return SecurePrefs::HasKey(EventKey(mode, level, year));
}

LevelInfo LevelRecords::LoadLevelEvent(const LevelMode& mode, int64_t level,
                                       std::string_view year) {
  return SecurePrefs::GetJson<LevelInfo>(EventKey(mode, level, year));
}

void LevelRecords::SaveLevelEvent(const LevelMode& mode, int64_t level, std::string_view year,
                                  std::vector<int> placedStickers,
                                  std::vector<int> bookmarkedStickers, Vec3 camPosition,
                                  float orthoSize) {
  // Starts from a fresh record rather than the stored one, so nothing from an earlier save of this
  // event carries over.
  LevelInfo info;
  info.placedStickers = std::move(placedStickers);
  info.bookmarkedStickers = std::move(bookmarkedStickers);
  info.camPosition = camPosition;
  info.orthoSize = orthoSize;
  SecurePrefs::SetJson(EventKey(mode, level, year), info);
}

void LevelRecords::ResetLevelEvent(const LevelMode& mode, int64_t level, std::string_view year) {
  SecurePrefs::DeleteKey(EventKey(mode, level, year));
}

LevelInfo LevelRecords::LoadLevelWinter(std::string_view year) {
  return LoadLevelEvent(LevelMode::Custom, WinterLevel, WinterKeyYear(year));
}

void LevelRecords::SaveLevelWinter(std::string_view year, std::vector<int> placedStickers,
                                   Vec3 camPosition, float orthoSize) {
  // The empty braces stand for the bookmarks, which a winter board does not keep.
  SaveLevelEvent(LevelMode::Custom, WinterLevel, WinterKeyYear(year), std::move(placedStickers), {},
                 camPosition, orthoSize);
}

LevelTreeInfo LevelRecords::LoadLevelTree() {
  LevelTreeInfo info = LoadLevel<LevelTreeInfo>(LevelMode::Custom, AdventTreeLevel);
  // What the menus count: an ornament that the tree's book does not have never hangs on it.
  if (const LevelMetadata* tree = LevelMode::Custom.LoadMetadata(AdventTreeLevel)) {
    // Only the loaded copy is filtered; the store keeps the list as it was saved. When the tree's
    // metadata cannot be loaded, the list is returned unfiltered.
    std::erase_if(info.placedStickers,
                  [tree](int sticker) { return !tree->IsPlacedSticker(sticker); });
  }
  return info;
}

void LevelRecords::SaveLevelTree(std::vector<int> placedStickers, std::vector<int> placedPositions,
                                 std::vector<int> bookmarkedStickers, Vec3 camPosition,
                                 float orthoSize) {
  // The values are matched by position, and the first three are all lists of int, so swapping two
  // of them would still compile and save the wrong data.
  const LevelTreeInfo info{std::move(placedStickers), std::move(placedPositions),
                           std::move(bookmarkedStickers), camPosition, orthoSize};
  SecurePrefs::SetJson(BoardKey(LevelMode::Custom, AdventTreeLevel), info);
}

bool LevelRecords::HasBuildingInfo() { return HasLevelInfo(LevelMode::Building, AnyCityLevel); }

BuildingInfo LevelRecords::LoadBuildingInfo() {
  return LoadLevel<BuildingInfo>(LevelMode::Building, AnyCityLevel);
}

void LevelRecords::SaveLevelBuilding(const BuildingInfo& info) {
  SecurePrefs::SetJson(BoardKey(LevelMode::Building, AnyCityLevel), info);
}

bool LevelRecords::IsLevelCompleted(const LevelMode& mode, int64_t level,
                                    std::optional<bool> isWeeklyLeaderboardEnabled,
                                    bool isCatLevelEnabled) {
  // Daily levels are decided before a board or metadata is loaded, so they never reach the throw
  // below.
  if (mode == LevelMode::Daily) return Level::GetScore(mode, level) > 0;

  const std::vector<int> placed = LoadLevel(mode, level).placedStickers;
  const bool isNormal = mode == LevelMode::Normal;
  // The variant stands in for level 1 of the Normal mode alone, and its metadata then supplies the
  // sticker counts to reach.
  const bool isAlternative = isCatLevelEnabled && isNormal && level == 1;
  const LevelMetadata* metadata =
      mode.LoadMetadata(level, isAlternative ? AlternativeLevelVariant : "");
  // A missing level throws instead of counting as unfinished, so callers must pass one that
  // exists.
  if (!metadata)
    throw std::runtime_error(fmt::format("Level {} of {} does not exist", level, mode.id));

  // An answer from the caller wins over the hook. The hook is still called for normal levels,
  // because the argument of value_or is evaluated either way.
  if (isNormal &&
      isWeeklyLeaderboardEnabled.value_or(UserDataHooks::Get().isWeeklyLeaderboardEnabled())) {
    // With a tournament count of 40, 40 placed stickers of the main page complete the level,
    // however many nested ones are still missing.
    return CountOnMainPage(placed, *metadata) >= metadata->tournamentStickerCount;
  }
  return metadata->CountPlacedStickers(placed) >= metadata->stickerCount;
}

// Climbs from level 1 and stops at the first score of 0 or at the end of the chapter. Scores of 3,
// 5, 0 and 4 give 2 here, while TotalCompletedNormalLevel looks past the gap and gives 3.
int64_t LevelRecords::HighestCompletedNormalLevel() {
  const int64_t count = LevelMode::Normal.Chapter().LevelCount();
  int64_t highest = 0;
  while (highest < count && Level::GetScore(LevelMode::Normal, highest + 1) != 0) ++highest;
  return highest;
}

int64_t LevelRecords::TotalCompletedNormalLevel() {
  int64_t total = 0;
  for (int64_t level = 1; level <= LevelMode::Normal.Chapter().LevelCount(); ++level) {
    if (Level::GetScore(LevelMode::Normal, level) > 0) ++total;
  }
  return total;
}

int LevelRecords::GetPremiumLevelInPremiumPageWatchRVCount(const LevelMode& mode, int64_t level) {
  return SecurePrefs::GetInt(VideoCountKey(mode, level));
}

void LevelRecords::IncreasePremiumLevelInPremiumPageWatchRVCount(const LevelMode& mode,
                                                                 int64_t level) {
  SecurePrefs::AddInt(VideoCountKey(mode, level), 1);
}

bool LevelRecords::IsLevelFTUECompleted(const LevelMode& mode, int64_t level) {
  // Daily levels count as completed without a look at the store, so marking one does not change
  // this answer.
  return mode == LevelMode::Daily || SecurePrefs::GetBool(FtueCompletedKey(mode, level));
}

void LevelRecords::MarkLevelFTUECompleted(const LevelMode& mode, int64_t level) {
  SecurePrefs::SetBool(FtueCompletedKey(mode, level), true);
}

int LevelRecords::GetLevelFTUERevealStep(const LevelMode& mode, int64_t level) {
  return SecurePrefs::GetInt(FtueStepKey(mode, level));
}

// The step and the completed flag have separate keys: storing a last step does not complete the
// FTUE, which takes a call to MarkLevelFTUECompleted.
void LevelRecords::SetLevelFTUERevealStep(const LevelMode& mode, int64_t level, int step) {
  SecurePrefs::SetInt(FtueStepKey(mode, level), step);
}

}  // namespace peel
