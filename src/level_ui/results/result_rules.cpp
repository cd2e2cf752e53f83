/*
 * Decides where a win leads, which captions and ad placement apply, and how Daily bonuses differ.
 * The choices about navigation and captions depend on their arguments alone, while the Daily
 * functions ask the running game.
 */
#include "level_ui/results/result_rules.h"

#include "core/levels/level_mode.h"
#include "core/util/letter_case.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "events/daily/daily_challenges_controller.h"
#include "puzzle/game_controller.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel::ResultRules {

// The order of the tests matters. Running out of new levels beats first-time steps, and a first
// play with those steps goes on to Next even when forceRedirectToMenu is set.
Navigation ChooseNavigation(const Standing& standing) {
  if (standing.mode != LevelMode::Normal) return Navigation::Menu;
  if (!standing.isNewLevelAvailable) return Navigation::HardMode;
  if (standing.hasFTUE && !standing.isReplay) return Navigation::Next;
  return standing.isAheadOfTurn || standing.forceRedirectToMenu ? Navigation::Menu
                                                                : Navigation::Next;
}

ComingSoon ChooseComingSoon(const Standing& standing) {
  const LevelMode& mode = standing.mode;
  if (standing.isNewLevelAvailable || mode == LevelMode::Daily || mode == LevelMode::Premium ||
      mode == LevelMode::Vip || mode == LevelMode::Member) {
    return ComingSoon::None;
  }
  return mode == LevelMode::Hard ? ComingSoon::Plain : ComingSoon::WithHardModeSuggestion;
}

std::string NewBookCaption(const Standing& standing, int64_t completed, int64_t unlocked,
                           int64_t levelCount) {
  // Completion is tested before replay, so 100 of 100 thanks the player even on a replay. With 99
  // completed and 100 unlocked the result is empty.
  if (standing.mode != LevelMode::Normal) return {};
  if (completed >= levelCount) return "thanks for<br>playing!";
  return unlocked < levelCount && !standing.isReplay ? "new levels<br>unlocked" : "";
}

std::string BonusPlacement(const LevelMode& mode, bool hasRewards) {
  const std::string name = ToLower(mode.MissionName());
  // Normal keeps its lower-cased mission name here; "normal" replaces it just in the bonus form.
  if (hasRewards) return name + "_mode_multiplier";
  return (mode == LevelMode::Normal ? "normal" : name) + "_mode_bonus_reward";
}

RewardPtr SpecialDailyBonus() {
  const bool applies = PermanentNoAdsController::Instance()->IsEnabledOnStart() &&
                       FeatureFlags::IsPremiumEnabled() && GameController::Instance()->IsDaily();
  return applies ? DailyChallengesController::Instance()->RewardDailyBonusPermanentNoAds()
                 : nullptr;
}

void RecordEarnedKeys(const RewardSO& reward, int bonusKeys) {
  if (GameController::Instance()->IsDaily() && GameController::IsLinearFTUEEnabledOnStart() &&
      reward.As<RewardKeySO>()) {
    // The sum stops at the type's limit instead of wrapping: 3 earned and 3 bonus keys record 6.
    DailyChallengeUIController::SetEarnedRewardFlag(SaturatingAdd(reward.Amount(), bonusKeys));
  }
}

}  // namespace peel::ResultRules
