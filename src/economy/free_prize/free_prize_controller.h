#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"

namespace peel {

class JsonReader;

enum class PrizeTier { TIER_1 = 0, TIER_2 = 1, TIER_3 = 2 };
inline constexpr std::array PrizeTiers{PrizeTier::TIER_1, PrizeTier::TIER_2, PrizeTier::TIER_3};
constexpr size_t IndexOf(PrizeTier tier) { return static_cast<size_t>(tier); }

/// Three prizes a day for stars, claimed in order. When the day runs out, the stars and the claims
/// start afresh. It goes by the device's clock, and lives in "Main".
class FreePrizeController : public SceneSingleton<FreePrizeController> {
 public:
  static constexpr std::array<int, 3> Milestones{100, 250, 500};
  static constexpr int MaximumForwardedDays = 10;
  static constexpr float DayInSeconds = 86400;
  static constexpr std::string_view PrefsFreePrizeTimestamp = "freeprize_timestamp";
  static constexpr std::string_view PrefsFreePrizeCountdown = "freeprize_countdown";
  static constexpr std::array<std::string_view, 3> PrefsFreePrizeHasClaimedTier{
      "freeprize_claimedtier1", "freeprize_claimedtier2", "freeprize_claimedtier3"};

  explicit FreePrizeController(const JsonReader& data);

  // ---- Tiers
  bool HasReached(PrizeTier tier) const { return hasReached[IndexOf(tier)]; }
  static bool HasClaimed(PrizeTier tier);
  static bool HasClaimedTier3() { return HasClaimed(PrizeTier::TIER_3); }
  /// Claims that are waiting, from 0 to 3.
  int ClaimCount() const { return claimCount; }
  bool CanClaimFreePrize() const { return claimCount > 0; }
  void IncreaseClaimCount(int value);
  void DecreaseClaimCount(int value);
  void ResetClaimCount() { claimCount = 0; }

  /// Brings the tiers up to date with the stars. Each counts once in a cycle.
  void CheckFreePrizeTier();
  /// The tier that the next claim grants, and its rewards.
  PrizeTier GetClaimTier() const;
  const RewardList& GetTierRewardPrize() const;
  /// Books that claim. The caller grants the rewards and saves.
  void ClaimPrize();

  /// Starts a new cycle.
  void ResetAllProgress();
  /// After the save was replaced. The countdown runs on.
  void ResetOnLoad();

  // ---- The countdown
  /// With and without the seconds.
  std::string CountdownTimeFormatted() const;
  std::string CountdownSimplifiedTimeFormatted() const;
  void SaveCountdownTime() const;
  void LoadCountdownTime();
  void ResetCountdownTime();
  void LimitMaximumCountDownTime();

 private:
  void OnStart() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  std::array<RewardList, 3> rewards;
  std::array<RewardList, 3> rewardsLinearFTUE;
  std::array<bool, 3> hasReached{};
  int claimCount = 0;
  /// A float would lose a frame's length against a day's.
  double countDownTime = DayInSeconds;
};

}  // namespace peel
