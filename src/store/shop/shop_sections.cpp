/*
 * Maps each section to its node name and to the filler that builds its cards, both by the enum's
 * number. Sellers call Set before a shop is built, and whoever builds the shop asks Find.
 */
#include "store/shop/shop_sections.h"

#include <array>

namespace peel {
namespace {

// A function's static, so the table exists by the first call, whenever that comes.
std::array<ShopFiller, ShopSectionCount>& Fillers() {
  static std::array<ShopFiller, ShopSectionCount> fillers;
  return fillers;
}

}  // namespace

std::string_view NameOf(ShopSection section) {
  // Must follow the enum's order: KeyPacks is 6 and finds "sectionKeyPacks". A name left out would
  // shift those after it.
  static constexpr std::array<std::string_view, ShopSectionCount> Names{
      "sectionNoAds",          "sectionPrepaidNoAds",      "sectionBundles",
      "sectionDefaultBundles", "sectionLinearFTUEBundles", "sectionGachaPacks",
      "sectionKeyPacks",       "sectionGemPacks",          "sectionMoneyPacks",
      "sectionDefaultMoney",   "sectionLinearFTUEMoney",   "sectionPermanentNoAdsMoney",
      "sectionDailyOffer",     "sectionSubscriptionPacks"};
  return Names.at(static_cast<size_t>(section));
}

namespace ShopFillers {

void Set(ShopSection section, ShopFiller filler) {
  Fillers().at(static_cast<size_t>(section)) = std::move(filler);
}

// Points into the table itself, so a later Set or ClearAll changes what the caller holds.
const ShopFiller* Find(ShopSection section) {
  const ShopFiller& filler = Fillers().at(static_cast<size_t>(section));
  return filler ? &filler : nullptr;
}

void ClearAll() { Fillers().fill(nullptr); }

}  // namespace ShopFillers
}  // namespace peel
