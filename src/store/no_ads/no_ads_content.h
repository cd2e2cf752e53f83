#pragma once

#include <string>

namespace peel {

class JsonReader;
struct IAPPackSO;

/// What the no-ads offers sell and say, from content/store/no_ads.json.
struct NoAdsContent {
  /// Read on first use. Throws DataError.
  static const NoAdsContent& Get();
  explicit NoAdsContent(const JsonReader& data);

  /// Where each offer reports its purchases from. The shop's 30-day cards carry those of
  /// content/store/shop.json, one for the plain look and one for the purple.
  struct Locations {
    std::string prepaidPopup, sevenDaysPopup, lifetimePopup, noAdsOnlyPopup, expiryReminder;
    std::string shopBundle, shopSevenDays, shopLifetime, offerBundle;
  } locations;

  /// The reminders of paid time running out, which are planned as the player leaves.
  std::string notifyIn3Days, notifyIn1Day, notifyExpired;

  /// The pack of the bundle offered to a player who keeps watching videos for power-ups.
  const IAPPackSO* offerBundlePack = nullptr;
  /// The pack whose rewards the lifetime offer shows and claims.
  const IAPPackSO* lifetimePack = nullptr;
};

}  // namespace peel
