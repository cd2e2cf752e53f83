#pragma once

#include <cstdint>

namespace peel {

/// What an equipped souvenir changes in play. A perk acts while its value is above 0.
struct Perks {
  struct BonusCashStickerPlaced {
    int64_t cashAmount = 0;
    int placedStickerCount = 0;
  };

  struct GetMoneyOffline {
    int64_t offlineMinute = 0;
    int moneyAmountPerMinute = 0;
  };

  struct Positive {
    BonusCashStickerPlaced bonusCashStickerPlaced;
    GetMoneyOffline getMoneyOffline;
    int getBoosterPlacedStickerCount = 0;
    int extraHintUsedHintCount = 0;
    float addCompassTimer = 0;  ///< Seconds.
  };

  struct Negative {
    float reduceMoneyPerStickerPercentage = 0;
    float reduceCompassTimer = 0;  ///< Seconds.
  };

  Positive positivePerks;
  Negative negativePerks;
};

}  // namespace peel
