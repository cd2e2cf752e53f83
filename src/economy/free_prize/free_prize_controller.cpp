/*
 * Runs the free prize's cycle: which tiers the stars have reached, which were claimed, and how
 * long is left. The claimed flags and the countdown are kept in SecurePrefs, whereas hasReached
 * and claimCount live in memory and are rebuilt from the stars and those flags. Update counts down
 * each frame and starts a new cycle at zero. Between sessions and pauses, the time away is worked
 * out from a saved timestamp.
 */
#include "economy/free_prize/free_prize_controller.h"

#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/util/time_format.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/reward_library.h"
#include "engine/base/clock.h"
#include "engine/base/json_reader.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int MaxClaims = static_cast<int>(PrizeTiers.size());
// Ten days, or 864000 seconds.
constexpr double LongestCountdown =
    FreePrizeController::MaximumForwardedDays * FreePrizeController::DayInSeconds;

/// Seconds since year 1, as saves have always held it.
int64_t CurrentTimestamp() { return Clock::Get().UtcNow().WholeSeconds(); }

std::array<RewardList, 3> ReadTiers(const JsonReader& data) {
  std::array<RewardList, 3> tiers;
  for (size_t i = 0; i < tiers.size(); ++i) {
    tiers[i] = RewardLibrary::Get().ReadList(data["tier" + std::to_string(i + 1)]);
  }
  return tiers;
}

}  // namespace

FreePrizeController::FreePrizeController(const JsonReader& data)
    : rewards(ReadTiers(data["rewards"])),
      rewardsLinearFTUE(ReadTiers(data["rewardsLinearFTUE"])) {}

void FreePrizeController::OnStart() {
  UserData::onChangedStarsCount.Connect(this, &FreePrizeController::CheckFreePrizeTier);
  TibController::Instance()->onBeforeSaveProgress.Connect(this, [this] { SaveCountdownTime(); });
  SecurePrefs::HasKey(PrefsFreePrizeTimestamp) ? LoadCountdownTime() : ResetCountdownTime();
}

void FreePrizeController::Update() {
  // The countdown can grow past a day when the device's clock was set back, so it is capped before
  // it runs on.
  if (countDownTime > LongestCountdown) LimitMaximumCountDownTime();
  countDownTime -= Clock::Get().DeltaTime();
  // Written as a negation so that a NaN also ends the cycle instead of holding the countdown up
  // forever.
  if (!(countDownTime > 0)) ResetAllProgress();
}

void FreePrizeController::OnApplicationPause(bool isPaused) {
  if (!isPaused && SecurePrefs::HasKey(PrefsFreePrizeTimestamp)) LoadCountdownTime();
}

// ---- Tiers

bool FreePrizeController::HasClaimed(PrizeTier tier) {
  return SecurePrefs::GetBool(PrefsFreePrizeHasClaimedTier[IndexOf(tier)]);
}

void FreePrizeController::IncreaseClaimCount(int value) {
  // SaturatingAdd stops at the limit of int instead of wrapping, so the cap of 3 also holds for a
  // huge value.
  claimCount = std::min(SaturatingAdd(claimCount, value), MaxClaims);
}

void FreePrizeController::DecreaseClaimCount(int value) {
  claimCount = std::max(SaturatingSubtract(claimCount, value), 0);
}

void FreePrizeController::CheckFreePrizeTier() {
  for (const PrizeTier tier : PrizeTiers) {
    // Skipping reached tiers makes repeated calls harmless. With 260 stars and TIER_1 claimed, the
    // first call marks two tiers as reached but counts one claim, and the next call adds nothing.
    if (HasReached(tier) || UserData::GetStarsCount() < Milestones[IndexOf(tier)]) continue;
    hasReached[IndexOf(tier)] = true;
    if (!HasClaimed(tier)) IncreaseClaimCount(1);
  }
}

PrizeTier FreePrizeController::GetClaimTier() const {
  using enum PrizeTier;
  // The tier is the first unclaimed one, reached or not. Once all three are claimed it falls back
  // to TIER_1, so callers must ask HasClaimedTier3 before they offer a claim.
  if (HasReached(TIER_1) && !HasClaimed(TIER_1)) return TIER_1;
  if (HasClaimed(TIER_1) && !HasClaimed(TIER_2)) return TIER_2;
  return HasClaimed(TIER_2) && !HasClaimed(TIER_3) ? TIER_3 : TIER_1;
}

const RewardList& FreePrizeController::GetTierRewardPrize() const {
  const bool isLinear = KeyCurrencyUIController::IsLinearFtueEnabled();
  return (isLinear ? rewardsLinearFTUE : rewards)[IndexOf(GetClaimTier())];
}

void FreePrizeController::ClaimPrize() {
  SaveCountdownTime();
  // Setting this flag moves GetClaimTier on to the next tier, so callers must read the tier and
  // its rewards before ClaimPrize.
  SecurePrefs::SetBool(PrefsFreePrizeHasClaimedTier[IndexOf(GetClaimTier())], true);
  DecreaseClaimCount(1);
}

void FreePrizeController::ResetAllProgress() {
  ResetClaimCount();
  // The stars have to go together with hasReached, or the next check would count the same tiers
  // again.
  UserData::ResetStarsCount();
  ResetCountdownTime();
  for (const std::string_view key : PrefsFreePrizeHasClaimedTier) SecurePrefs::SetBool(key, false);
  hasReached = {};
}

void FreePrizeController::ResetOnLoad() {
  // CheckFreePrizeTier only ever adds, so both the marks and the count are cleared before it
  // rebuilds them.
  hasReached = {};
  ResetClaimCount();
  CheckFreePrizeTier();
}

// ---- The countdown

std::string FreePrizeController::CountdownTimeFormatted() const {
  return LongExtensions::ToCustomTimeFormat(TruncateToInt<int64_t>(countDownTime));
}

std::string FreePrizeController::CountdownSimplifiedTimeFormatted() const {
  const auto seconds = TruncateToInt<int64_t>(countDownTime);
  if (countDownTime > DayInSeconds) return LongExtensions::ToCustomSimplifiedTimeFormat(seconds);
  const std::string clock = LongExtensions::ToFormattedTime(seconds);
  // Cuts off the last colon and what follows, so 12:34:56 becomes 12:34.
  return clock.substr(0, clock.rfind(':'));
}

void FreePrizeController::SaveCountdownTime() const {
  // The two values belong together: the countdown is what was left at that timestamp.
  SecurePrefs::SetLong(PrefsFreePrizeTimestamp, CurrentTimestamp());
  SecurePrefs::SetFloat(PrefsFreePrizeCountdown, static_cast<float>(countDownTime));
}

void FreePrizeController::LoadCountdownTime() {
  const int64_t away =
      SaturatingSubtract(CurrentTimestamp(), SecurePrefs::GetLong(PrefsFreePrizeTimestamp));
  // With 50000 saved, an hour away leaves 46400, and a clock set back by an hour gives 53600. A
  // result below zero is left for the next Update, which starts a new cycle.
  countDownTime = SecurePrefs::GetFloat(PrefsFreePrizeCountdown) - static_cast<double>(away);
}

void FreePrizeController::ResetCountdownTime() {
  countDownTime = DayInSeconds;
  SecurePrefs::SetFloat(PrefsFreePrizeCountdown, DayInSeconds);
}

void FreePrizeController::LimitMaximumCountDownTime() {
  countDownTime = LongestCountdown;
  // Saved at once, so that the next load starts from the capped value.
  SaveCountdownTime();
}

}  // namespace peel
