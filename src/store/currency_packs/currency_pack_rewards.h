#pragma once

#include "economy/reward_so.h"

namespace peel {

class IAPPackItem;
struct CurrencyPackSO;

/// What buying the pack pays, as its rows show it: a daily offer's money grows with the city.
RewardList PaidRewards(const CurrencyPackSO& pack);

/// Shows a reward on a row with that icon: money abbreviated (K, M...), anything else in full.
void ShowOnRow(IAPPackItem& row, const RewardSO& reward, SpritePtr icon, Vec2 size,
               bool nativeSize);

}  // namespace peel
