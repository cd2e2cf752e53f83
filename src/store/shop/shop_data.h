#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/json_reader.h"

namespace peel {

struct CurrencyPackSO;
struct IAPPackSO;

/// Which pack each card of the shop sells, and the location that its purchase reports.
struct ShopCardData {
  const IAPPackSO* pack = nullptr;
  std::string location;
};

/// A list of {"pack", "location"}. Throws DataError for a pack that the store lacks.
std::vector<ShopCardData> ReadCards(const JsonReader& list);

/// What the shop sells where, read from the content.
struct ShopData {
  /// The game's, read on first use. Throws DataError.
  static const ShopData& Get();

  /// Throws DataError, naming the file and the field, for a pack that the store lacks.
  explicit ShopData(const JsonReader& data);

  std::vector<ShopCardData> keyPacks;
  /// One for each key pack, in the same order: they take the key packs' places during a sale.
  std::vector<const IAPPackSO*> dadEduvodiPacks;
  std::vector<ShopCardData> gemPacks;
  std::vector<ShopCardData> moneyPacks;
  std::vector<ShopCardData> bundlePacks;
  std::vector<ShopCardData> boosterPacks;
  /// Weekly, Silver and Gold.
  std::array<ShopCardData, 3> subscriptionPacks;
  std::string removeAdsLocation;
  std::string noAdsInSubscriptionLocation;
  std::string prepaidNoAdsLocation;
  std::string purplePrepaidNoAdsLocation;
  const CurrencyPackSO* cheapestBoosterPack = nullptr;
};

}  // namespace peel
