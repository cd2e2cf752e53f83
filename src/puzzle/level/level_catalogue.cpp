/*
 * Answers questions about progress through a mode's levels and picks the level to open next.
 * Completion is read from two sources, the score and count kept by Level and the saved record in
 * UserData, so a change to one does not carry over to the checks that use the other.
 */
#include "puzzle/level/level_catalogue.h"

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "menus/books/normal_levels_unlocker.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"

namespace peel::LevelCatalogue {

bool IsLastLevel(const LevelMode& mode) {
  return Level::GetSelected(mode) >= mode.Chapter().LevelCount();
}

bool IsAllLevelComplete(const LevelMode& mode) {
  return Level::GetCompletedLevels(mode) >= mode.Chapter().LevelCount();
}

bool IsLevelCompleted(const LevelMode& mode, int64_t level) {
  return Level::GetScore(mode, level) == 1;
}

bool HasCompletedRecord(const GameController& level) {
  return level.Metadata() &&
         UserData::IsLevelCompleted(level.CurrentLevelMode(), level.RecordNumber(),
                                    MenuSnapshots::IsWeeklyLeaderboardEnabledOnStart(),
                                    level.IsCatLevel());
}

int GetNextLevelNumber(const LevelMode& mode, int current) {
  if (mode == LevelMode::Daily) return -1;
  int firstBefore = -1;
  for (int level = 1; level <= mode.Chapter().LevelCount(); ++level) {
    // The current level is never offered, even if its own record is not full. Once an earlier
    // candidate is known, the rest before the current level are skipped without a record lookup.
    if (level == current || (level < current && firstBefore > 0)) continue;
    if (UserData::IsLevelCompleted(mode, level, /*isWeeklyLeaderboardEnabled=*/false)) continue;
    // With 5 levels, current 3 and levels 1 and 4 open, this returns 4; if 4 were full as well,
    // the loop would end and give 1.
    if (level > current) return level;
    firstBefore = level;
  }
  return firstBefore;
}

int64_t GetNextNormalLevel(int64_t current) {
  if (IsAllLevelComplete(LevelMode::Normal)) return 0;
  const int64_t highest = Level::GetCompletedLevels(LevelMode::Normal);
  // A level opened by a video is ahead of the player's real progress.
  const Ref<NormalLevelsUnlocker> unlocker = NormalLevelsUnlocker::Instance();
  // Counts as skipped ahead when the highest level was unlocked by video and the one before it has
  // a score of 0. With highest 12 and current 5, the answer is then 6 rather than 13.
  const bool hasSkippedAhead = unlocker &&
                               std::ranges::count(unlocker->LevelsUnlockedViaRV(), highest) > 0 &&
                               Level::GetScore(LevelMode::Normal, highest - 1) == 0;
  return SaturatingAdd(hasSkippedAhead ? current : highest, 1);
}

const LevelMetadata* GetLastPlayedLevelMetadata() {
  const LevelMode* mode = LevelMode::FindById(Level::SelectedType());
  return mode ? mode->LoadMetadata(Level::GetSelected(*mode)) : nullptr;
}

}  // namespace peel::LevelCatalogue
