/*
 * Finds a card-pack reward in an in-game currency pack and loads the pack's two pictures from
 * their sprite paths.
 */
#include "store/packs/currency_pack_so.h"

#include "economy/reward_so.h"
#include "engine/assets/assets.h"

namespace peel {

const RewardGachaPackSO* CurrencyPackSO::GachaReward() const {
  for (const RewardPtr& reward : rewardBundle->rewards) {
    // Later card packs in the same bundle are not looked at.
    if (const auto* cards = reward->As<RewardGachaPackSO>()) return cards;
  }
  return nullptr;
}

SpritePtr CurrencyPackSO::IconItem() const { return Assets::Get().LoadSprite(iconItem); }

SpritePtr CurrencyPackSO::IconItemConfirmation() const {
  return Assets::Get().LoadSprite(iconItemConfirmation);
}

}  // namespace peel
