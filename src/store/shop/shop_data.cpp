/*
 * Turns the shop's JSON into pointers to packs of StorePacks, with the location text beside each
 * card. Everything is checked while it is read, so a finished ShopData holds no null pack and its
 * sale list matches its key packs one to one. The controller's sale swap relies on that match when
 * it uses one index for both lists.
 */
#include "store/shop/shop_data.h"

#include <stdexcept>

#include "store/packs/store_packs.h"

namespace peel {
namespace {

const IAPPackSO* ReadPack(const JsonReader& id) {
  try {
    return &StorePacks::Get().Pack(id.Text());
  } catch (const std::out_of_range&) {
    // Fail has to leave by throwing, as no pack is left to return. It turns the lookup's
    // out_of_range into an error that points at the field.
    id.Fail("must name a pack of store/packs.json");
  }
}

ShopCardData ReadCard(const JsonReader& data) {
  data.AllowOnly({"pack", "location"});
  return {ReadPack(data["pack"]), data["location"].Text()};
}

}  // namespace

std::vector<ShopCardData> ReadCards(const JsonReader& list) {
  std::vector<ShopCardData> cards;
  for (const JsonReader& card : list.Items()) cards.push_back(ReadCard(card));
  return cards;
}

const ShopData& ShopData::Get() {
  // Built on the first call and kept. If the constructor throws, nothing is kept and the next call
  // reads the file again.
  static const ShopData data(JsonReader::LoadContent("store/shop.json"));
  return data;
}

ShopData::ShopData(const JsonReader& data)
    : keyPacks(ReadCards(data["keyPacks"])),
      gemPacks(ReadCards(data["gemPacks"])),
      moneyPacks(ReadCards(data["moneyPacks"])),
      bundlePacks(ReadCards(data["bundlePacks"])),
      boosterPacks(ReadCards(data["boosterPacks"])),
      removeAdsLocation(data["removeAdsLocation"].Text()),
      noAdsInSubscriptionLocation(data["noAdsInSubscriptionLocation"].Text()),
      prepaidNoAdsLocation(data["prepaidNoAdsLocation"].Text()),
      purplePrepaidNoAdsLocation(data["purplePrepaidNoAdsLocation"].Text()) {
  // The lists above are already read by now; a key outside this set still fails the load.
  data.AllowOnly({"keyPacks", "dadEduvodiPacks", "gemPacks", "moneyPacks", "bundlePacks",
                  "boosterPacks", "subscriptionPacks", "removeAdsLocation",
                  "noAdsInSubscriptionLocation", "prepaidNoAdsLocation",
                  "purplePrepaidNoAdsLocation", "cheapestBoosterPack"});
  const JsonReader sale = data["dadEduvodiPacks"];
  const std::vector<JsonReader> saleIds = sale.Items();
  // Checked before the loop, which indexes keyPacks by the sale's position: three key packs need
  // exactly three sale ids.
  if (saleIds.size() != keyPacks.size()) sale.Fail("must hold one pack for each of the keyPacks");
  for (size_t i = 0; i < saleIds.size(); ++i) {
    dadEduvodiPacks.push_back(ReadPack(saleIds[i]));
    // A sale pack stands in for the key pack of its place, so they must be the same pack.
    if (dadEduvodiPacks[i]->name != keyPacks[i].pack->name) {
      saleIds[i].Fail("must be the sale of the key pack at the same place, \"" +
                      keyPacks[i].pack->name + "\"");
    }
  }
  const JsonReader plans = data["subscriptionPacks"];
  plans.AllowOnly({"weekly", "silver", "gold"});
  // The order is fixed here, not by the file: weekly is 0, silver 1, gold 2.
  subscriptionPacks = {ReadCard(plans["weekly"]), ReadCard(plans["silver"]),
                       ReadCard(plans["gold"])};
  const JsonReader booster = data["cheapestBoosterPack"];
  try {
    cheapestBoosterPack = &StorePacks::Get().CurrencyPack(booster.Text());
  } catch (const std::out_of_range&) {
    booster.Fail("must name a currency pack of store/packs.json");
  }
}

}  // namespace peel
