/*
 * Decides which levels are worth fetching and whether the player may have them, from the saved
 * progress and the plain data the caller passes in. A mode is listed by a window around the
 * highest playable level, by its place in the linear order, or by the calendar. The lists are not
 * filtered by entitlement, which the caller checks per level.
 */
#include "puzzle/downloads/download_plan.h"

#include <algorithm>

#include "core/levels/level.h"
#include "core/player/user_data.h"

namespace peel {
namespace {

/// How many positions beyond the completed ones are fetched ahead.
constexpr int LinearLookAhead = 2;

bool HasPlacedSticker(const LevelMode& mode, int level) {
  // Reading a board parses it, so an untouched level is told by its missing board first.
  return UserData::HasLevelInfo(mode, level) &&
         !UserData::LoadLevel(mode, level).placedStickers.empty();
}

bool IsPremiumUnlocked(int level) {
  return UserData::IsPremiumLevelUnlocked(level) || UserData::IsPremiumLevelUnlocked_Subs(level);
}

bool IsNearOrTouched(const LevelMode& mode, int level, int64_t position, const LinearOrder& order) {
  // With 5 completed, positions up to 7 are near. The sum is made in 64 bits so that a large count
  // cannot overflow. The saved board comes last, as it costs the most to read.
  return position <= int64_t{order.completed} + LinearLookAhead ||
         Level::GetScore(mode, level) > 0 || HasPlacedSticker(mode, level);
}

void AddNormalLevels(const LinearOrder& order, std::vector<int>& levels) {
  const LevelMode& mode = LevelMode::Normal;
  const std::vector<int>& hard = order.hardPositions;
  for (int level = 1; level <= mode.Chapter().levelCount; ++level) {
    const int64_t position = order.positionOfNormalLevel(level);
    // When a hard book holds this position, the normal level that maps to it is left out.
    const bool isReplaced = std::find(hard.begin(), hard.end(), position) != hard.end();
    if (!isReplaced && IsNearOrTouched(mode, level, position, order)) levels.push_back(level);
  }
}

void AddHardLevels(const LinearOrder& order, std::vector<int>& levels) {
  for (const int position : order.hardPositions) {
    int level = position;
    for (const LinearOrder::PremiumBook& book : order.premiumBooks) {
      // Premium books take up positions without being hard levels, so each one at or before the
      // position lowers the number by one: position 20 with premium books at 5, 12 and 30 is hard
      // level 18. Stopping at the first later book requires `premiumBooks` to be sorted by
      // `atLevel`.
      if (book.atLevel > position) break;
      --level;
    }
    if (IsNearOrTouched(LevelMode::Hard, level, position, order)) levels.push_back(level);
  }
}

void AddPremiumLevels(const LinearOrder& order, std::vector<int>& levels) {
  for (const auto& [level, position] : order.premiumBooks) {
    if (IsPremiumUnlocked(level) || IsNearOrTouched(LevelMode::Premium, level, position, order)) {
      levels.push_back(level);
    }
  }
}

}  // namespace

void AddLevelsInWindow(const LevelMode& mode, int highestPlayable, std::vector<int>& levels) {
  // With 10 as the highest playable level, a distance of 5 and 12 levels in the chapter, the
  // window ends at 12. The saturating sum keeps a very large distance from wrapping to a negative
  // end.
  const int last =
      std::min(SaturatingAdd(highestPlayable, mode.DownloadDistance()), mode.Chapter().levelCount);
  for (int level = std::max(1, mode.MinLevelToDownload()); level <= last; ++level) {
    levels.push_back(level);
  }
}

void AddLevelsInLinearOrder(const LevelMode& mode, const LinearOrder& order,
                            std::vector<int>& levels) {
  if (mode == LevelMode::Normal) AddNormalLevels(order, levels);
  if (mode == LevelMode::Hard) AddHardLevels(order, levels);
  if (mode == LevelMode::Premium) AddPremiumLevels(order, levels);
}

void AddLevelsOfCalendar(const DailyCalendar& calendar, std::vector<int>& levels) {
  const DateTime month = DateTime::FromDate(calendar.today.Year(), calendar.today.Month(), 1);
  for (DateTime day = month; day < month.AddMonths(1); day = day.AddDays(1)) {
    levels.push_back(calendar.levelOfDay(day));
    // The test follows the insertion, so the last open day is still included. If no day of this
    // month has that level, the whole month is listed.
    if (!calendar.isThisMonthUnlocked && levels.back() == calendar.lastOpenLevel) break;
  }
  for (DateTime day = month.AddMonths(-1); day < month; day = day.AddDays(1)) {
    levels.push_back(calendar.levelOfDay(day));
  }
}

int FirstUnfinishedLevel(const LevelMode& mode) {
  const int count = mode.Chapter().levelCount;
  // A mode whose levels all have a score answers its last level, and an empty chapter answers 0.
  for (int level = 1; level <= count; ++level) {
    if (Level::GetScore(mode, level) == 0) return level;
  }
  return count;
}

bool IsEntitledToDownload(const LevelMode& mode, int level, bool isLinearFtue) {
  if (mode == LevelMode::Premium) return isLinearFtue || IsPremiumUnlocked(level);
  if (mode == LevelMode::Member) return UserData::IsMemberOnlyLevelUnlocked(level);
  if (mode != LevelMode::Vip) return true;
  const LevelMetadata* metadata = mode.LoadMetadata(level);
  // A VIP book that was already started stays available even when too few videos are counted.
  // Without metadata the requirement is unknown, and the answer is no.
  return metadata && (UserData::GetVipWatchRvCount(level) >= metadata->minRvCount ||
                      HasPlacedSticker(mode, level));
}

}  // namespace peel
