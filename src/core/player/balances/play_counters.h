#pragma once

#include "engine/base/signal.h"

namespace peel {

/// Running counts of stickers, stars, ads and offers. Reached through UserData.
class PlayCounters {
 public:
  static inline Signal<> onChangeStickerCount;
  static inline Signal<> onChangedStarsCount;

  /// Stickers placed over the whole game.
  static int GetStickerCount();
  static void AddStickerCount(int value);
  static void ResetStickerCount();

  /// Stars collected towards the free prize.
  static int GetStarsCount();
  /// A silent change is announced later with onChangedStarsCount, by whoever shows it.
  static void AddStarsCount(int value, bool silent = false);
  static void ResetStarsCount();

  static int RewardedCount();
  static void IncrementRewardedCount();
  static int InterstitialCount();
  static void IncrementInterstitialCount();

  /// How often the ad break has made each of its offers.
  static int OfferRemoveAdsCounter();
  static void IncrementOfferRemoveAdsCounter();
  static void ResetOfferRemoveAdsCounter();
  static int OfferSubscriptionCounter();
  static void IncrementOfferSubscriptionCounter();

 protected:
  /// Older saves counted stars as stickers; gives them a star count of their own.
  static void MigrateStars();
  static void ForgetAdCounts();
};

}  // namespace peel
