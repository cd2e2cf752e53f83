#pragma once

#include <cstdint>
#include <string_view>

#include "core/enums.h"
#include "platform/analytics_records.h"

namespace peel {

/// What was gained and spent since the last analytics report. Asking for a report starts its counts
/// again, unless the operation says otherwise. Reached through UserData.
class EconomyTally {
 public:
  /// Cards and souvenirs are counted under their display names.
  static void AddGachaCard(std::string_view displayName);
  static void ConsumeGachaCard(std::string_view displayName, int value);
  static void AddSpecialItem(std::string_view displayName);
  static void ConsumeSpecialItem(std::string_view displayName, int value);

  /// The money gained since the last report, which stays counted.
  static int CollectedMoney();

  /// Everything gained; without `isFlush` it stays counted.
  static AnalyticsProduct GetAccumulatedProducts(bool isFlush);
  static AnalyticsReward GetAccumulatedRewards(std::string_view rewardName);

  static AnalyticsProduct GetAccumulatedConsumedKeys();
  static AnalyticsProduct GetAccumulatedConsumedMoney();
  static AnalyticsProduct GetAccumulatedConsumedMoneyWithoutFlush();
  static AnalyticsProduct GetAccumulatedConsumedGachaCards(bool isFlush);
  /// The money and the souvenirs spent.
  static AnalyticsProduct GetAccumulatedConsumedProductToUpgradeSpecialItems();

  static void ClearAccumulatedKeysAndItems();

 private:
  friend class PowerupStock;
  friend class Wallet;

  static void CountCollectedKeys(int64_t value);
  static void CountConsumedKeys(int64_t value);
  static void CountCollectedMoney(int value);
  static void CountConsumedMoney(int value);
  static void CountCollectedPowerup(PowerupType type, int amount);
};

}  // namespace peel
