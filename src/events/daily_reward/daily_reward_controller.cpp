/*
 * Runs the login calendar: finds today's place in the cycle, records claims, and opens the
 * calendar page at start-up when a reward is due. The place is not stored as such;
 * CurrentRewardIndex adds the whole days since the saved timestamp to the saved index. Claim moves
 * both values on, while ClaimMissed marks just one day. StartUpRoutine waits for the no-ads state,
 * chooses the list of days in force, then waits its turn to show the page.
 */
#include "events/daily_reward/daily_reward_controller.h"

#include <algorithm>

#include "collections/collection_event_popup_ui_helper.h"
#include "core/player/grant.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"
#include "events/daily_reward/daily_reward_ui_controller.h"
#include "events/timed_event.h"
#include "shell/application/feature_flags.h"
#include "shell/tib_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

constexpr int64_t SecondsPerDay = 86'400;

SaveKey DayKey(int index) { return SaveKey(DailyRewardController::PrefsClaimedDayIndex, index); }

int64_t StoredTimestamp() {
  return SecurePrefs::GetLong(DailyRewardController::PrefsClaimedTimestamp);
}

// Checks the data while loading, so a bad list is reported before any day can be claimed.
RewardList ReadDays(const JsonReader& list) {
  RewardList days = RewardLibrary::Get().ReadList(list);
  if (days.empty()) list.Fail("needs at least one day");
  for (const RewardPtr& day : days) {
    const auto* bundle = day->As<RewardBundleSO>();
    // The loop below dereferences bundle, so this relies on Fail not returning.
    if (!bundle) list.Fail("holds a day that is not a list of rewards");
    for (const RewardPtr& reward : bundle->rewards) {
      if (reward->As<RewardGachaPackSO>())
        list.Fail("holds a card pack, which grants nothing here");
    }
  }
  return days;
}

}  // namespace

DailyRewardController::DailyRewardController(const JsonReader& data)
    : rewards(ReadDays(data["rewards"])),
      rewardsPermanentNoAds(ReadDays(data["rewardsPermanentNoAds"])) {
  // DayCount comes from rewards, while the days in force may come from the other list, so one
  // index has to be valid in both.
  if (rewardsPermanentNoAds.size() != rewards.size()) {
    data["rewardsPermanentNoAds"].Fail("must have as many days as \"rewards\"");
  }
  if (rewards.size() > DailyRewardUIController::CardCount) {
    data["rewards"].Fail("has more days than the calendar has cards");
  }
  // Stays in force until StartUpRoutine finds a reward due and swaps in the no-ads days.
  selectedRewards = rewards;
}

bool DailyRewardController::IsDailyRewardEnabled() {
  return PermanentNoAdsController::IsOn() && FeatureFlags::IsPremiumEnabled();
}

// The comparison is strict: 86400 seconds after the last claim nothing is due, at 86401 it is.
bool DailyRewardController::CanClaimReward() const {
  return IsDailyRewardEnabled() && CurrentTimestamp() - StoredTimestamp() > SecondsPerDay;
}

int64_t DailyRewardController::CurrentTimestamp() { return TimedEvent::ServerTimeStamp(); }

void DailyRewardController::SetTimeStampToCurrent() {
  SecurePrefs::SetLong(PrefsClaimedTimestamp, CurrentTimestamp());
}

int DailyRewardController::CurrentRewardIndex() const {
  // On a save with no timestamp this starts the clock now, after which CanClaimReward is false for
  // a day. Whoever needs that answer has to ask it first.
  if (!SecurePrefs::HasKey(PrefsClaimedTimestamp)) SetTimeStampToCurrent();
  // A save from a longer cycle must not point past this one.
  const int stored = std::clamp(SecurePrefs::GetInt(PrefsClaimedIndex), 0, DayCount() - 1);
  // Saved index 2 and 200000 seconds give 2 + 2 = 4. In a cycle of 7 days, saved index 5 would
  // give 7, past the end, so progress is cleared and day 0 returned. A server time earlier than
  // the timestamp adds nothing.
  const int64_t elapsed = CurrentTimestamp() - StoredTimestamp();
  const int64_t index = stored + (elapsed > 0 ? elapsed / SecondsPerDay : 0);
  if (index >= DayCount()) {
    ResetProgress();
    return 0;
  }
  // The days that passed while the calendar was off do not count as missed.
  if (isPrevSessionATest && index != 0) return stored + 1;
  return static_cast<int>(index);
}

void DailyRewardController::ResetProgress() const {
  SecurePrefs::SetInt(PrefsClaimedIndex, 0);
  // Writes false rather than removing the keys, so HasClaimed finds an answer for each day and
  // does not fall back on the index.
  for (int day = 0; day < DayCount(); ++day) SecurePrefs::SetBool(DayKey(day), false);
  SetTimeStampToCurrent();
}

// What the day has paid is saved with the note that it was paid, so a kill can repeat neither.
void DailyRewardController::Claim(const RewardSO& reward) const {
  Grant("the daily reward")
      .Give([this, &reward] {
        // Read before anything is written, because it depends on the old index and timestamp: with
        // index 2 saved a day ago it is 3, but after a new timestamp it would be 2.
        const int index = CurrentRewardIndex();
        SecurePrefs::SetInt(PrefsClaimedIndex, index);
        SecurePrefs::SetBool(DayKey(index), true);
        SetTimeStampToCurrent();
        reward.Claim();
      })
      .Commit();
}

// Leaves the saved index and timestamp alone, so today's own reward stays just as due as before.
// The index should lie within the cycle, as ResetProgress clears only those days.
void DailyRewardController::ClaimMissed(const RewardSO& reward, int index) {
  Grant("a missed daily reward")
      .Give([&reward, index] {
        SecurePrefs::SetBool(DayKey(index), true);
        reward.Claim();
      })
      .Commit();
}

void DailyRewardController::ForceHasNotClaimed(int index) {
  SecurePrefs::SetBool(DayKey(index), false);
}

bool DailyRewardController::HasClaimed(int index) {
  if (SecurePrefs::HasKey(DayKey(index))) return SecurePrefs::GetBool(DayKey(index));
  // For saves without a key for the day: with a saved index of 3, days 0 to 2 count as claimed and
  // day 3 does not.
  return index < SecurePrefs::GetInt(PrefsClaimedIndex);
}

void DailyRewardController::OnStart() { StartRoutine(StartUpRoutine()); }

Routine DailyRewardController::StartUpRoutine() {
  // IsDailyRewardEnabled depends on the no-ads state, so nothing is decided until that controller
  // exists and has initialized.
  co_await WaitUntil([] {
    const auto noAds = PermanentNoAdsController::Instance();
    return noAds && noAds->HasInitialized();
  });
  if (IsDailyRewardEnabled()) {
    // Read before it is overwritten, as the saved value still describes the previous session.
    isPrevSessionATest = SecurePrefs::GetBool(PrefsLastSessionIsATest);
    SecurePrefs::SetBool(PrefsLastSessionIsATest, false);
  } else {
    SecurePrefs::SetBool(PrefsLastSessionIsATest, true);
  }
  // Also ends the routine when the calendar is off, since CanClaimReward checks that too.
  if (!CanClaimReward()) co_return;
  selectedRewards.clear();
  for (const RewardPtr& day : rewardsPermanentNoAds) {
    selectedRewards.push_back(RewardSO::Multiply(*day, 1));
  }
  co_await NextFrame();
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [] {
    const auto page = DailyRewardUIController::Instance();
    return page && page->IsShowing();
  });
  // Looked up afresh, because the page may have gone while the routine was waiting.
  const auto page = DailyRewardUIController::Instance();
  if (!page) co_return;
  // Comes after the days are swapped and before the page appears, so the cards are set up by the
  // time they are seen.
  page->SetupRewardItems();
  page->AnimateShow();
}

}  // namespace peel
