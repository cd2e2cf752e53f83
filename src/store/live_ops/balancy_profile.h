#pragma once

#include "engine/base/signal.h"

namespace peel {

/// The values of the live-ops profile that the game reads and writes. Until the profile has arrived
/// they read as 0 and writes are dropped.
class BalancyProfile {
 public:
  BalancyProfile() = delete;

  static int GetLevel();
  static void SetLevel(int level);

  /// The keys spent during the running collection event.
  static int GetCollectionEventBalance();
  static void SetCollectionEventBalance(int balance);

  static inline Signal<int /*balance*/> OnCollectionEventBalanceChanged;
};

}  // namespace peel
