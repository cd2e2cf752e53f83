/*
 * Assembles the list of products for the store and answers questions about product ids.
 * InitializeIAP is the entry point: it picks one of two prices for remove-ads and prepaid no-ads
 * by remote variable, fills the hub's iapItems and then launches the store. The two picked ids and
 * the book id lists stay in the object, while the static lookups read StorePacks afresh on every
 * call.
 */
#include "shell/purchases/store_catalogue.h"

#include <algorithm>

#include "core/levels/level_mode.h"
#include "core/save/remote_vars.h"
#include "events/event_controller_helper.h"
#include "shell/application/app_remote_vars.h"
#include "shell/tib_controller.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

// Ties a membership to the word that stands for it in ids. Both membership lookups below search
// this table, so a new plan needs a row here; NonMembership has none.
struct Plan {
  SubscriptionMembership membership;
  std::string_view name;
};
constexpr Plan Plans[] = {{SubscriptionMembership::Weekly, "weekly"},
                          {SubscriptionMembership::Silver, "silver"},
                          {SubscriptionMembership::Gold, "gold"}};

const StorePacks& Packs() { return StorePacks::Get(); }

// Zero picks pack A and any other value pack B.
std::string ChoosePrice(std::string_view variable, const IAPPackSO* packA, const IAPPackSO* packB) {
  return (RemoteVars::Get<int>(variable) != 0 ? packB : packA)->ProductId();
}

}  // namespace

void StoreCatalogue::InitializeIAP() {
  TibController& hub = *TibController::Instance();
  // The hub's filled list marks the work as done. A second pass through BuildCatalogue would
  // append the premium ids to their member list again.
  if (!hub.iapItems.empty()) return;
  UpdateRemoveAdsIds();
  UpdatePrepaidNoAdsIds();
  hub.iapItems = BuildCatalogue();
  hub.CreateIAPLauncher().Launch(hub.GetNode());
}

std::vector<ProductDefinition> StoreCatalogue::BuildCatalogue() {
  // Books are numbered from 1 and the last is included, so a chapter of 3 levels gives premium.1,
  // premium.2 and premium.3.
  for (int book = 1; book <= LevelMode::Premium.Chapter().LevelCount(); ++book) {
    booksPremiumIAPId.push_back(ProductIdOf(fmt::format("premium.{}", book)));
  }
  for (const EventBook& book : EventBooksOnSale()) {
    // Event books may share a store id, and each id is listed once.
    if (std::ranges::count(booksTLEIAPId, book.storeId) == 0) booksTLEIAPId.push_back(book.storeId);
  }

  std::vector<ProductDefinition> catalogue;
  const auto addIds = [&](const std::vector<std::string>& ids, ProductType type) {
    for (const std::string& id : ids) catalogue.push_back({id, type});
  };
  const auto addPacks = [&](const StorePacks::Packs& packs, ProductType type) {
    for (const IAPPackSO* pack : packs) catalogue.push_back({pack->ProductId(), type});
  };
  const StorePacks& packs = Packs();
  addIds(booksPremiumIAPId, ProductType::NonConsumable);
  addIds(booksTLEIAPId, ProductType::NonConsumable);
  // Both prices are listed, whichever one the remote variable picked, because IsRemoveAdsId
  // accepts either.
  addPacks({packs.removeAdsPack, packs.removeAdsPack_B}, ProductType::NonConsumable);
  // Consumables can be bought again, which an unlock that covers a single month needs.
  addPacks({packs.unlockDailyPack, packs.unlockAdventPack}, ProductType::Consumable);
  addPacks(packs.iapPacks, ProductType::Consumable);
  addPacks(packs.nonConsumableIapPacks, ProductType::NonConsumable);
  addPacks(packs.subscriptionPacks, ProductType::Subscription);
  addIds(packs.balancyConsumableIapIds, ProductType::Consumable);
  return catalogue;
}

void StoreCatalogue::UpdateRemoveAdsIds() {
  removeAdsId = ChoosePrice(AppRemoteVars::RemoteVarsRemoveAdsType, Packs().removeAdsPack,
                            Packs().removeAdsPack_B);
}

void StoreCatalogue::UpdatePrepaidNoAdsIds() {
  prepaidNoAdsId = ChoosePrice(AppRemoteVars::RemoteVarsNoAdsPricing, Packs().prepaidNoAdsPack,
                               Packs().prepaidNoAdsPack_B);
}

std::string StoreCatalogue::PrepaidNoAdsBundleId() {
  return Packs().prepaidNoAdsBundlePack->ProductId();
}
std::string StoreCatalogue::NoAds7DaysBundleId() {
  return Packs().noAds7DaysBundlePack->ProductId();
}
std::string StoreCatalogue::NoAdsLifetimeId() { return Packs().removeAdsPack->ProductId(); }
std::string StoreCatalogue::UnlockDailyId() { return Packs().unlockDailyPack->ProductId(); }
std::string StoreCatalogue::UnlockAdventId() { return Packs().unlockAdventPack->ProductId(); }

bool StoreCatalogue::IsRemoveAdsId(std::string_view id) {
  return id == Packs().removeAdsPack->ProductId() || id == Packs().removeAdsPack_B->ProductId();
}

bool StoreCatalogue::IsPrepaidNoAdsIds(std::string_view id) {
  return id == Packs().prepaidNoAdsPack->ProductId() ||
         id == Packs().prepaidNoAdsPack_B->ProductId();
}

bool StoreCatalogue::IsUnlockAllDailyId(std::string_view id) {
  // The given id is sought inside the pack's id and not the reverse, so a longer id does not
  // match.
  return UnlockDailyId().find(id) != std::string::npos;
}

bool StoreCatalogue::IsUnlockAdventId(std::string_view id) {
  return UnlockAdventId().find(id) != std::string::npos;
}

int StoreCatalogue::RemoveAdsRewardKeysAmount() { return Packs().removeAdsRewardKeys; }

const IAPPackSO* StoreCatalogue::GetIAPSubscriptionPackSO(SubscriptionMembership membership) {
  const auto plan = std::ranges::find(Plans, membership, &Plan::membership);
  // NonMembership ends here, as it has no row in the table.
  if (plan == std::end(Plans)) return nullptr;
  // A pack's id is all in lower case, as stores demand.
  for (const IAPPackSO* pack : Packs().subscriptionPacks) {
    // The plan's word may stand anywhere in the id, and the first match in list order wins.
    if (pack->id.find(plan->name) != std::string::npos) return pack;
  }
  return nullptr;
}

SubscriptionMembership StoreCatalogue::GetMembershipFromIAPPackID(std::string_view id) {
  for (const Plan& plan : Plans) {
    // Unlike the lookup above, this needs the whole id: "sub.gold" gives Gold, while "gold" alone
    // gives NonMembership.
    if (id == fmt::format("sub.{}", plan.name)) return plan.membership;
  }
  return SubscriptionMembership::NonMembership;
}

}  // namespace peel
