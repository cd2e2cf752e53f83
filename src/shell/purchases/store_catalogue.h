#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "platform/store.h"

namespace peel {

struct IAPPackSO;

/// Which products the game sells, and the ids that the screens buy them by.
class StoreCatalogue {
 public:
  /// Builds the catalogue and launches the store, once.
  void InitializeIAP();

  /// Choose between a product's two prices, by the remote variables.
  void UpdateRemoveAdsIds();
  void UpdatePrepaidNoAdsIds();
  const std::string& RemoveAdsId() const { return removeAdsId; }
  const std::string& PrepaidNoAdsId() const { return prepaidNoAdsId; }

  static std::string PrepaidNoAdsBundleId();
  static std::string NoAds7DaysBundleId();
  static std::string NoAdsLifetimeId();
  static std::string UnlockDailyId();
  static std::string UnlockAdventId();

  /// Either price of the product counts.
  static bool IsRemoveAdsId(std::string_view id);
  static bool IsPrepaidNoAdsIds(std::string_view id);
  static bool IsPrepaidNoAdsBundleId(std::string_view id) { return id == PrepaidNoAdsBundleId(); }
  static bool IsNoAds7DaysBundleId(std::string_view id) { return id == NoAds7DaysBundleId(); }
  /// These two also accept a part of the id.
  static bool IsUnlockAllDailyId(std::string_view id);
  static bool IsUnlockAdventId(std::string_view id);

  /// The keys shown as the bonus of the remove-ads pack.
  static int RemoveAdsRewardKeysAmount();

  /// Null when no pack is named after that plan.
  static const IAPPackSO* GetIAPSubscriptionPackSO(SubscriptionMembership membership);
  static SubscriptionMembership GetMembershipFromIAPPackID(std::string_view id);

 protected:
  std::vector<std::string> booksPremiumIAPId;
  std::vector<std::string> booksTLEIAPId;

 private:
  std::vector<ProductDefinition> BuildCatalogue();

  std::string removeAdsId;
  std::string prepaidNoAdsId;
};

}  // namespace peel
