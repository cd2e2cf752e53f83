/*
 * Loads the texts and packs of the no-ads offers from JSON into one shared, read-only object. Each
 * object in the file names the keys it accepts before they are read, and pack ids are resolved to
 * pointers into StorePacks, which this content doesn't own.
 */
#include "store/no_ads/no_ads_content.h"

#include "engine/base/json_reader.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

const IAPPackSO* PackOf(const JsonReader& id) {
  try {
    return &StorePacks::Get().Pack(id.Text());
  } catch (const std::out_of_range&) {
    id.Fail("names no pack of the store");
  }
  return nullptr;
}

}  // namespace

const NoAdsContent& NoAdsContent::Get() {
  // If loading throws, the static stays uninitialized and the next call tries again.
  static const NoAdsContent content(JsonReader::LoadContent("store/no_ads.json"));
  return content;
}

NoAdsContent::NoAdsContent(const JsonReader& data) {
  data.AllowOnly({"purchaseLocations", "notifications", "offerBundlePack", "lifetimePack"});
  const JsonReader at = data["purchaseLocations"];
  at.AllowOnly({"prepaidPopup", "sevenDaysPopup", "lifetimePopup", "noAdsOnlyPopup",
                "expiryReminder", "shopBundle", "shopSevenDays", "shopLifetime", "offerBundle"});
  // The order must follow the declaration of Locations. All nine are strings, so swapping two
  // would compile and report purchases from the wrong place.
  locations = {at["prepaidPopup"].Text(),   at["sevenDaysPopup"].Text(), at["lifetimePopup"].Text(),
               at["noAdsOnlyPopup"].Text(), at["expiryReminder"].Text(), at["shopBundle"].Text(),
               at["shopSevenDays"].Text(),  at["shopLifetime"].Text(),   at["offerBundle"].Text()};
  const JsonReader texts = data["notifications"];
  texts.AllowOnly({"in3Days", "in1Day", "expired"});
  notifyIn3Days = texts["in3Days"].Text();
  notifyIn1Day = texts["in1Day"].Text();
  notifyExpired = texts["expired"].Text();
  offerBundlePack = PackOf(data["offerBundlePack"]);
  lifetimePack = PackOf(data["lifetimePack"]);
}

}  // namespace peel
