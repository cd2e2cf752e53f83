#pragma once

#include <cstdint>

#include "core/util/big_integer.h"
#include "engine/base/signal.h"

namespace peel {

/// The player's keys, money, badges and crowns. Reached through UserData.
///
/// An amount of 0 or less is ignored, and `silent` holds the change signal back. Spending has no
/// floor: callers check the balance first.
class Wallet {
 public:
  static inline Signal<> onKeysAdded;
  static inline Signal<> onKeysReduced;
  static inline Signal<> onMoneyChanged;
  static inline Signal<> onBadgesAdded;

  /// The hard currency, shown as gems in the linear first-time flow.
  static int64_t Keys();
  static void AddKeys(int64_t value, bool silent = false);
  static void ConsumeKeys(int64_t value, bool silent = false);
  static void ResetKeys();

  /// Whether a new player's keys were granted.
  static bool IsStartDataLoaded();
  static void SetStartDataLoaded();

  /// The city's currency. The reference follows later changes; copy it to keep an old balance.
  static const BigInteger& Money();
  static void AddMoney(const BigInteger& value, bool silent = false);
  static void ConsumeMoney(const BigInteger& value, bool silent = false);
  /// The total ever spent, for analytics.
  static const BigInteger& UsedMoney();

  /// The player's leaderboard score. Adding to it submits it.
  static int64_t Badges();
  static void AddBadges(int64_t value, bool silent = false);
  /// Submits the score again when `value` is above 0.
  static void UpdateBadges(int64_t value);
  /// Overwrites the saved score, but not the one in memory.
  static void CacheBadges(int64_t value);

  /// Crowns are never saved.
  static int Crowns();
  static void AddCrowns(int value);
  static void ResetCrowns();

 protected:
  static void ReportKeys(int64_t balance);
  /// Makes keys, money and badges load again.
  static void ForgetBalances();
  /// As for a new player, after the store was emptied.
  static void ForgetAccount();
  static void ResetWallet();
};

}  // namespace peel
