#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/date_time.h"

namespace peel {

class JsonReader;
struct LevelMetadata;

/// One Daily book for each UTC day of the device's clock. The pictures come round again, but every
/// day keeps its own progress, under its day number: the whole days since 1970.
class DailyChallengesController : public SceneSingleton<DailyChallengesController> {
 public:
  explicit DailyChallengesController(const JsonReader& data);

  // ---- Days

  /// Brings today up to date. It never goes back, whatever the clock is set to.
  void ActualizeElapsedDay();
  /// Today's day number; 0 until the first ActualizeElapsedDay.
  int UnixDays() const { return unixDays; }
  void SetUnixDays(int day) { unixDays = day; }
  /// The day picked on the calendar.
  int SelectedUnixDays() const { return selectedUnixDays; }
  void SetSelectedUnixDays(int day) { selectedUnixDays = day; }

  DateTime CurrentDate() const { return DateTime::UnixEpoch().AddDays(unixDays); }
  /// 0 for a date before 1970.
  static int GetUnixDays(DateTime date) { return std::max(0, date.UnixDays()); }
  /// The seconds left of today.
  int64_t NextChallengeTimeStamp() const;
  /// Whether the date lies in the month before the device's.
  static bool IsPreviousMonth(DateTime date);

  // ---- Books. A book's index is its level number less one; with no books, every index is 0.

  static int LevelCount();
  /// Null for an index with no book.
  static const LevelMetadata* MetadataAt(int index);
  static int GetLevelIndex(int64_t day);
  static int GetLevelIndex(DateTime date) { return GetLevelIndex(GetUnixDays(date)); }
  /// Today's place in the cycle that downloads and resets follow. It is today's book's index only
  /// when the number of books divides 90.
  int CurrentLevelIndex() const { return GetLevelIndex(int64_t{unixDays} + LevelOffset()); }
  static int LevelOffset();

  // ---- Months. Unlocks go by the device's month, and completion by that of CurrentDate.

  static bool IsThisMonthUnlocked();
  static bool IsPreviousMonthUnlocked();
  /// Unlocks, for good, the month that the calendar shows.
  void UnlockAll();
  /// A day of the month that the calendar shows, and so sells.
  int64_t ShownMonthDay();
  /// Whether the month of that day is no longer sold, as the calendar sees it: the month before
  /// once it is played through, any other once it is unlocked.
  static bool IsMonthOpen(int64_t day);
  static int64_t UnlockedAllUnixDays();
  /// Unlocks the month of that day.
  static void SetUnlockedAllUnixDays(int64_t day);

  bool IsThisMonthCompleted() const;
  bool IsPreviousMonthCompleted() const;

  // ---- Rewards

  /// The definition in force, which may be a random one.
  const RewardPtr& RewardDaily() const;
  /// What a book pays, the same each time it is asked; null when there is no such book.
  RewardPtr GetReward(int levelNumber) const;
  /// A fresh draw of the definition in force.
  RewardPtr GetReward() const;
  /// What the result screen offers for a video, while permanent no-ads and premium are both on.
  const RewardPtr& RewardDailyBonusPermanentNoAds() const { return rewardDailyBonusPermanentNoAds; }

  // ---- Clearing the records kept by level number, once in each cycle

  void TryResetLevels() const;
  static void ResetLevels();
  static void ResetLevel(int levelNumber);
  static bool HasResetsLevels();
  static void SetHasResetsLevels(bool value);

 private:
  RewardPtr Draw(Random& random) const;

  RewardPtr rewardDailyNormal;
  RewardPtr rewardDailyPermanentNoAds;
  RewardPtr rewardDailyBonusPermanentNoAds;
  int unixDays = 0;
  int selectedUnixDays = 0;
};

}  // namespace peel
