#pragma once

#include <string>

namespace peel {

/// What the developer panel asks of the live-ops manager.
class BalancyDebugQueries {
 public:
  /// Each writes one value into the panel, as soon as the profile has arrived.
  static void GetNoAdsPurchased();
  static void GetLevelCount();
  static void GetSessionCount();
  static void GetActiveABExperiment();
  static void GetCollectionEventBalance();

  /// One line for each store item of the current offer group up to the first that is on sale.
  static std::string GetListOfBalancyClaimedPurchases();

  void AddCheatDays() { AddCheatHours(24); }
  void AddCheatMonth() { AddCheatHours(720); }
  void AddCheatYear() { AddCheatHours(8760); }
  int CheatHoursOffset() const { return cheatHoursOffset; }

 private:
  void AddCheatHours(int hours);

  int cheatHoursOffset = 0;
};

}  // namespace peel
