#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/levels/level_mode.h"
#include "engine/base/date_time.h"

namespace peel {

// Which levels a download pass tries, in order. These rules read the save but no controller.

/// Where the player stands in the linear first-time order of books.
struct LinearOrder {
  struct PremiumBook {
    int levelNumber = 0;
    int atLevel = 0;
  };

  int completed = 0;
  std::vector<int> hardPositions;
  std::vector<PremiumBook> premiumBooks;
  std::function<int64_t(int normalLevel)> positionOfNormalLevel;
};

/// The month calendar of the daily challenges.
struct DailyCalendar {
  DateTime today;
  bool isThisMonthUnlocked = false;
  /// A locked month is fetched up to the day that has this level.
  int lastOpenLevel = 0;
  std::function<int(DateTime day)> levelOfDay;
};

// Each appends to `levels`, which a caller may reuse from pass to pass.

/// From the mode's first downloadable level to a little beyond the highest playable one.
void AddLevelsInWindow(const LevelMode& mode, int highestPlayable, std::vector<int>& levels);

/// The books of a mode that are near in the linear order, or that the player has already touched.
void AddLevelsInLinearOrder(const LevelMode& mode, const LinearOrder& order,
                            std::vector<int>& levels);

/// This month's days, then the previous month's.
void AddLevelsOfCalendar(const DailyCalendar& calendar, std::vector<int>& levels);

/// The first level without a score, or the last level.
int FirstUnfinishedLevel(const LevelMode& mode);

/// Whether the player has the right to a premium, member or VIP book; true for other modes.
bool IsEntitledToDownload(const LevelMode& mode, int level, bool isLinearFtue);

}  // namespace peel
