#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/routine/task.h"

namespace peel {

class JsonReader;

/// The login calendar: one reward for each day of a cycle, due more than a whole server day after
/// the last claim. A day that was let pass can still be claimed for a video. It is on only while
/// permanent no-ads, as it was at start, and premium are both on.
class DailyRewardController : public SceneSingleton<DailyRewardController> {
 public:
  static constexpr std::string_view PrefsClaimedIndex = "daily_reward_claimed_index";
  static constexpr std::string_view PrefsClaimedDayIndex = "daily_reward_claimed_day_index_";
  static constexpr std::string_view PrefsClaimedTimestamp = "daily_reward_claimed_ts";
  static constexpr std::string_view PrefsLastSessionIsATest = "daily_reward_is_a_test";

  /// Reads the days of "rewards" and "rewardsPermanentNoAds". Each is a bundle, and none holds a
  /// card pack, which would grant nothing here.
  explicit DailyRewardController(const JsonReader& data);

  static bool IsDailyRewardEnabled();
  bool CanClaimReward() const;
  /// The server's clock, in seconds since the year 1.
  static int64_t CurrentTimestamp();
  static void SetTimeStampToCurrent();

  /// Today's day of the cycle. Asking can start the cycle again.
  int CurrentRewardIndex() const;
  void ResetProgress() const;
  /// Notes today as claimed, then pays it.
  void Claim(const RewardSO& reward) const;
  /// Notes that day as claimed, then pays it; the cycle's clock stays where it was.
  static void ClaimMissed(const RewardSO& reward, int index);
  static void ForceHasNotClaimed(int index);
  static bool HasClaimed(int index);

  /// The days in force.
  const RewardList& Rewards() const { return selectedRewards; }
  int DayCount() const { return static_cast<int>(rewards.size()); }
  bool IsPrevSessionATest() const { return isPrevSessionATest; }

 private:
  void OnStart() override;
  Routine StartUpRoutine();

  RewardList selectedRewards;
  RewardList rewards;
  RewardList rewardsPermanentNoAds;
  bool isPrevSessionATest = false;
};

}  // namespace peel
