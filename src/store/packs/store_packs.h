#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_reader.h"
#include "store/packs/currency_pack_so.h"
#include "store/packs/iap_pack_so.h"

namespace peel {

/// Every pack that the game sells, and the part that each plays in the catalogue.
class StorePacks {
 public:
  /// Those of the game's content, read on first use. Throws DataError.
  static const StorePacks& Get();

  explicit StorePacks(const JsonReader& data);
  StorePacks(const StorePacks&) = delete;
  StorePacks& operator=(const StorePacks&) = delete;

  /// These throw std::out_of_range for a pack that the content lacks.
  const IAPPackSO& Pack(std::string_view id) const;
  const CurrencyPackSO& CurrencyPack(std::string_view title) const;

  using Packs = std::vector<const IAPPackSO*>;

  Packs iapPacks;  ///< The consumables, the prepaid no-ads packs among them.
  Packs nonConsumableIapPacks;
  Packs subscriptionPacks;
  /// The whole product ids of the live-ops offers.
  std::vector<std::string> balancyConsumableIapIds;

  const IAPPackSO* removeAdsPack = nullptr;
  const IAPPackSO* removeAdsPack_B = nullptr;
  const IAPPackSO* prepaidNoAdsPack = nullptr;
  const IAPPackSO* prepaidNoAdsPack_B = nullptr;
  const IAPPackSO* prepaidNoAdsBundlePack = nullptr;
  const IAPPackSO* noAds7DaysBundlePack = nullptr;
  const IAPPackSO* unlockDailyPack = nullptr;
  const IAPPackSO* unlockAdventPack = nullptr;

  /// Only shown, on the remove-ads card: no grant pays them.
  int removeAdsRewardKeys = 0;
  /// A grant of at least so many no-ads hours counts as a purchase of 7 or of 30 days.
  int prepaidNoAdsHours7D = 0;
  int prepaidNoAdsHours30D = 0;

 private:
  const IAPPackSO* Add(IAPPackSO pack, const JsonReader& id, bool isMembership);
  const IAPPackSO* Consumable(const JsonReader& id) const;

  std::deque<IAPPackSO> packs;  // A deque, so that the pointers above stay put.
  std::vector<CurrencyPackSO> currencyPacks;
};

}  // namespace peel
