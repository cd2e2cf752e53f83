/*
 * Works out the rewards a pack shows and puts a single reward on a row, with money taking the
 * big-number path.
 */
#include "store/currency_packs/currency_pack_rewards.h"

#include "collections/city/building_money_controller.h"
#include "store/cards/iap_pack_item.h"
#include "store/packs/currency_pack_so.h"

namespace peel {

RewardList PaidRewards(const CurrencyPackSO& pack) {
  RewardList rewards = pack.rewardBundle->rewards;
  const auto city = BuildingMoneyController::Instance();
  if (!pack.isDailyOffer || !city) return rewards;
  for (RewardPtr& reward : rewards) {
    if (!reward || !reward->As<RewardMoneySO>()) continue;
    // Replaces the entry in the copied list instead of changing the reward itself, so the pack's
    // own bundle keeps its base amount for the next calculation.
    reward = std::make_shared<RewardMoneySO>(
        city->GetShopMoneyCalculatedFromNewBaseAmount(reward->Amount()));
  }
  return rewards;
}

void ShowOnRow(IAPPackItem& row, const RewardSO& reward, SpritePtr icon, Vec2 size,
               bool nativeSize) {
  if (reward.As<RewardMoneySO>()) {
    row.SetPackItem(std::move(icon), size, reward.BigIntegerAmount(), nativeSize, true);
  } else {
    row.SetPackItem(std::move(icon), size, reward.Amount(), nativeSize, false);
  }
}

}  // namespace peel
