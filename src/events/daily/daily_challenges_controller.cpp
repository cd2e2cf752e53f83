/*
 * Works out which day it is, which book that day plays, which months are unlocked or completed,
 * and what a win pays. ActualizeElapsedDay sets unixDays, and CurrentDate, the cycle index and the
 * completion checks derive from it, so it has to run before they are asked. Month unlocks read the
 * device's clock directly instead. Unlocks, the latest day seen and the reset flag live in
 * SecurePrefs, while progress lives in UserData. The calendar page decides, through its static
 * flag, which of two months a purchase unlocks.
 */
#include "events/daily/daily_challenges_controller.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "engine/base/clock.h"
#include "engine/base/json_reader.h"
#include "engine/base/random.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "shell/application/feature_flags.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

constexpr int InitialLevelCount = 90;
constexpr std::string_view PrefsHasResetLevels = "dc_hasresetslevels";
constexpr std::string_view PrefsElapsedDay = "dc_elapsedday";
// Holds a day number, but IsMonthUnlocked only asks whether the key exists.
constexpr std::string_view PrefsUnlockedAll = "dc_unlocked_unix";

DateTime Now() { return Clock::Get().UtcNow(); }
DateTime MonthAgo() { return Now().AddMonths(-1); }

// The month comes before the year, as in 3_2024 for March 2024. Changing this form would lose the
// unlocks already saved.
SaveKey MonthUnlockedKey(DateTime date) {
  return SaveKey("dc_unlocked_unix_month_year_", date.Month(), "_", date.Year());
}

// Gold membership opens every month without touching the save. Otherwise, or while there is no
// membership controller, both the general key and the month's own key are needed.
bool IsMonthUnlocked(DateTime date) {
  const Ref<MembershipController> membership = MembershipController::Instance();
  if (membership && membership->HighestSubscriptionMembership() == SubscriptionMembership::Gold) {
    return true;
  }
  return SecurePrefs::HasKey(PrefsUnlockedAll) && SecurePrefs::GetBool(MonthUnlockedKey(date));
}

// Walks the month by day number, with end excluded: February 2024 runs from 19754 up to, but not
// including, 19783. Days still to come count too, so one unplayed day anywhere makes the month
// incomplete.
bool IsMonthCompleted(DateTime date) {
  const int first = DateTime::FromDate(date.Year(), date.Month(), 1).UnixDays();
  const int end = first + DateTime::DaysInMonth(date.Year(), date.Month());
  for (int day = first; day < end; ++day) {
    if (!UserData::IsLevelCompleted(LevelMode::Daily, day)) return false;
  }
  return true;
}

}  // namespace

DailyChallengesController::DailyChallengesController(const JsonReader& data)
    : rewardDailyNormal(RewardLibrary::Get().Read(data["rewardDailyNormal"])),
      rewardDailyPermanentNoAds(RewardLibrary::Get().Read(data["rewardDailyPermanentNoAds"])),
      rewardDailyBonusPermanentNoAds(
          RewardLibrary::Get().Read(data["rewardDailyBonusPermanentNoAds"])) {}

// With 20000 saved, a clock turned back to 19990 leaves today at 20000 and writes nothing; a clock
// at 20001 moves today on and saves it.
void DailyChallengesController::ActualizeElapsedDay() {
  const int latestSeen = SecurePrefs::GetInt(PrefsElapsedDay);
  unixDays = std::max(GetUnixDays(Now()), latestSeen);
  if (unixDays > latestSeen) SecurePrefs::SetInt(PrefsElapsedDay, unixDays);
}

// Counts to the midnight that ends CurrentDate: 60 at 23:59:00 of that day. If the clock was
// turned back, the result can exceed a day's 86400 seconds.
int64_t DailyChallengesController::NextChallengeTimeStamp() const {
  return CurrentDate().AddDays(1).WholeSeconds() - Now().WholeSeconds();
}

// The year is compared as well, so in January only December of the year before matches.
bool DailyChallengesController::IsPreviousMonth(DateTime date) {
  const DateTime previous = MonthAgo();
  return date.Month() == previous.Month() && date.Year() == previous.Year();
}

int DailyChallengesController::LevelCount() { return LevelMode::Daily.Chapter().levelCount; }

const LevelMetadata* DailyChallengesController::MetadataAt(int index) {
  // Widened before the addition, so the largest int index cannot overflow.
  return LevelMode::Daily.LoadMetadata(int64_t{index} + 1);
}

// Day 20000 with 90 books gives index 20, which is level number 21. The day must not be negative,
// or the remainder could be too; the DateTime overload ensures that through GetUnixDays.
int DailyChallengesController::GetLevelIndex(int64_t day) {
  return LevelCount() > 0 ? static_cast<int>(day % LevelCount()) : 0;
}

// With 120 books the offset is 30: on day 20000 CurrentLevelIndex is 20030 % 120 = 110, while the
// day's book is at 20000 % 120 = 80.
int DailyChallengesController::LevelOffset() { return LevelCount() - InitialLevelCount; }

bool DailyChallengesController::IsThisMonthUnlocked() { return IsMonthUnlocked(Now()); }
bool DailyChallengesController::IsPreviousMonthUnlocked() { return IsMonthUnlocked(MonthAgo()); }

void DailyChallengesController::UnlockAll() {
  // Saved before the calendar refreshes, and saved even when no calendar page exists.
  SetUnlockedAllUnixDays(ShownMonthDay());
  if (const auto calendar = DailyChallengeUIController::Instance())
    calendar->RefreshButtonsOnUnlock();
}

int64_t DailyChallengesController::ShownMonthDay() {
  if (DailyChallengeUIController::IsOpeningPrevMonth()) return GetUnixDays(MonthAgo());
  // The store can deliver a purchase at start-up, before anything has asked what day it is.
  if (unixDays == 0) ActualizeElapsedDay();
  return unixDays;
}

bool DailyChallengesController::IsMonthOpen(int64_t day) {
  const DateTime date = DateTime::UnixEpoch().AddDays(static_cast<double>(day));
  return IsPreviousMonth(date) ? IsMonthCompleted(date) : IsMonthUnlocked(date);
}

int64_t DailyChallengesController::UnlockedAllUnixDays() {
  return SecurePrefs::GetLong(PrefsUnlockedAll);
}

void DailyChallengesController::SetUnlockedAllUnixDays(int64_t day) {
  // No month counts without this key, so it is needed even while a membership opens them all.
  if (!SecurePrefs::HasKey(PrefsUnlockedAll) || !IsThisMonthUnlocked()) {
    SecurePrefs::SetLong(PrefsUnlockedAll, day);
  }
  // Has to follow the check above: written first, it could make this month count as unlocked and
  // so keep an older day in the general key.
  SecurePrefs::SetBool(MonthUnlockedKey(DateTime::UnixEpoch().AddDays(static_cast<double>(day))),
                       true);
}

bool DailyChallengesController::IsThisMonthCompleted() const {
  return IsMonthCompleted(CurrentDate());
}

bool DailyChallengesController::IsPreviousMonthCompleted() const {
  return IsMonthCompleted(CurrentDate().AddMonths(-1));
}

const RewardPtr& DailyChallengesController::RewardDaily() const {
  const bool isNoAdsEconomy =
      PermanentNoAdsController::Instance()->IsEnabledOnStart() && FeatureFlags::IsPremiumEnabled();
  // Either condition alone selects the no-ads definition, since || binds tighter than the
  // conditional.
  return isNoAdsEconomy || UserData::IsLinearFtueEnabled() ? rewardDailyPermanentNoAds
                                                           : rewardDailyNormal;
}

// With no books, every number is out of range and gives null. Days that share a book show the same
// prize, as long as the definition in force stays the same.
RewardPtr DailyChallengesController::GetReward(int levelNumber) const {
  if (levelNumber < 1 || levelNumber > LevelCount()) return nullptr;
  // Seeded by the book, so that the calendar shows what the win will pay.
  Random random(static_cast<uint64_t>(levelNumber));
  return Draw(random);
}

RewardPtr DailyChallengesController::GetReward() const { return Draw(Random::Shared()); }

RewardPtr DailyChallengesController::Draw(Random& random) const {
  const RewardPtr& reward = RewardDaily();
  const auto* pick = reward->As<RewardRandomSO>();
  if (!pick) return reward;
  // The choice is kept inside the shared definition, so it must be read straight after Randomize,
  // before another draw replaces it.
  pick->Randomize(random);
  return pick->Reward();
}

// With 90 books, day 19980 has index 0 and clears the records once, as the flag stops a second
// pass that day. Day 19981 lowers the flag, ready for the next cycle.
void DailyChallengesController::TryResetLevels() const {
  if (CurrentLevelIndex() <= 0) {
    ResetLevels();
  } else {
    SetHasResetsLevels(false);
  }
}

void DailyChallengesController::ResetLevels() {
  if (HasResetsLevels()) return;
  for (int level = 1; level <= LevelCount(); ++level) ResetLevel(level);
  // Raised only after the loop, so a pass that was cut short runs again in full.
  SetHasResetsLevels(true);
}

// Takes a book's number, from 1 to LevelCount. The calendar's progress is kept under day numbers,
// now around 20000, so it is untouched while there are fewer books than that.
void DailyChallengesController::ResetLevel(int levelNumber) {
  UserData::ResetLevel(LevelMode::Daily, levelNumber);
  UserData::SetHasOpenDailyChallenge(levelNumber, false);
}

bool DailyChallengesController::HasResetsLevels() {
  return SecurePrefs::GetBool(PrefsHasResetLevels);
}
void DailyChallengesController::SetHasResetsLevels(bool value) {
  SecurePrefs::SetBool(PrefsHasResetLevels, value);
}

}  // namespace peel
