#pragma once

#include "economy/reward_so.h"

namespace peel {

struct CurrencyPackSO;

/// What buying the pack pays, as its rows show it: a daily offer's money grows with the city.
RewardList PaidRewards(const CurrencyPackSO& pack);

}  // namespace peel
