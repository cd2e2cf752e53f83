/*
 * Works out and pays what a win earns, then hides the gain on the counters. OnWinSetupRewards
 * reads the balances, pays by way of the Daily or the linear rule, and holds back the difference.
 * The hold lasts until ReleaseHeldCounters, which is called both when a result screen opens and
 * when the level is left, so it may run with nothing held.
 */
#include "puzzle/flow/level_rewards.h"

#include "collections/city/building_money_controller.h"
#include "collections/city/city_early_controller.h"
#include "core/player/user_data.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/reward_library.h"
#include "events/daily/daily_challenges_controller.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/game_controller.h"
#include "shell/application/feature_flags.h"

namespace peel::LevelRewards {
namespace {

constexpr int64_t BaseMoneyReward = 750;

// Pays nothing when the level has no metadata or the controller has no reward for it.
void PayDailyReward(const GameController& level) {
  if (!level.Metadata()) return;
  const RewardPtr reward =
      DailyChallengesController::Instance()->GetReward(level.Metadata()->levelNumber);
  if (!reward) return;
  LevelResults::SetReward(level, reward);
  reward->Claim();
}

void PayMoney(const GameController& level) {
  // The base amount goes through the city's calculation first, and the result is put on a copy, so
  // the library's shared money reward keeps its own amount.
  const BigInteger amount =
      BuildingMoneyController::Instance()->GetShopMoneyCalculatedFromNewBaseAmount(BaseMoneyReward);
  const RewardPtr reward =
      RewardSO::CopyRewardWithNewAmount(*RewardLibrary::Money(), amount.ToInt());
  reward->As<RewardMoneySO>()->Claim(/*isSilent=*/true);
  LevelResults::SetReward(level, reward);
  UserData::GetAccumulatedProducts(/*isFlush=*/true);
}

/// The result screen grants a card pack as soon as it is handed one.
void PayLinearReward(const GameController& level) {
  switch (ChooseLinearReward(
      {.mode = level.CurrentLevelMode(),
       .position = level.CurrentLinearLevel(),
       .firstPackPosition = GameController::LinearFtueFirstGachaPackRewardLevel(),
       .metaIntroMode = FeatureFlags::GetMetaIntroMode(),
       .isGachaUnlocked = CityEarlyController::IsGachaUnlocked()})) {
    case LinearReward::None:
      return;
    case LinearReward::Money:
      return PayMoney(level);
    case LinearReward::CommonPack:
      return LevelResults::SetReward(level, RewardLibrary::GachaPackCommon());
    case LinearReward::RarePack:
      return LevelResults::SetReward(level, RewardLibrary::GachaPackRare());
  }
}

}  // namespace

LinearReward ChooseLinearReward(const LinearWin& win) {
  if (win.position <= 0) return LinearReward::None;
  const bool isCityFirst = win.metaIntroMode == MetaIntroMode::CityEarly;
  const bool isNormal = win.mode == LevelMode::Normal;
  // Players who meet the city first get packs once gacha is unlocked, whatever the position; the
  // rest get them from a set position. With firstPackPosition 5, position 3 pays Money for Normal
  // and None for Hard, while position 5 pays a CommonPack for Normal and a RarePack for Hard or
  // Premium.
  const bool paysPacks = isCityFirst ? win.isGachaUnlocked : win.position >= win.firstPackPosition;
  if (!paysPacks) return isCityFirst || isNormal ? LinearReward::Money : LinearReward::None;
  if (isNormal) return LinearReward::CommonPack;
  const bool isSpecial = win.mode == LevelMode::Hard || win.mode == LevelMode::Premium;
  return isSpecial ? LinearReward::RarePack : LinearReward::None;
}

void OnWinSetupRewards(const GameController& level) {
  // Both balances must be read before the payment: money going from 1000 to 1750 holds back 750. A
  // win that adds nothing leaves the counters alone.
  const BigInteger moneyBefore = UserData::Money();
  const int64_t keysBefore = UserData::Keys();

  if (level.IsDaily()) {
    PayDailyReward(level);
  } else if (LevelResults::UsesLinearScreen(level) && level.IsFirstTimePlayLevel()) {
    PayLinearReward(level);
  }

  if (UserData::Money() > moneyBefore) {
    MoneyCurrencyUIController::ChangeFakeReducedMoney(UserData::Money() - moneyBefore);
  }
  if (UserData::Keys() > keysBefore) {
    KeyCurrencyUIController::ChangeFakeReducedKeys(
        SaturatingSubtract(UserData::Keys(), keysBefore));
    // This stays set after the function returns, and the key counter waits for ReleaseHeldCounters
    // to clear it.
    KeyCurrencyUIController::PauseUpdateUI = true;
  }
}

void ReleaseHeldCounters() {
  MoneyCurrencyUIController::ResetFakeReducedMoney();
  KeyCurrencyUIController::ResetFakeReducedKeys();
  KeyCurrencyUIController::PauseUpdateUI = false;
}

}  // namespace peel::LevelRewards
