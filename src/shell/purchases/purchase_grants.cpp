/*
 * Turns a validated purchase into goods and reports the sale to live-ops. AttachPurchaseHooks
 * connects the store's signals, and OnInAppPurchaseValidated then takes a product through its
 * book, its announcement, its goods and the report, in that order. Since a purchase can arrive
 * long after its order, the daily month is recorded when the order starts and used when the goods
 * are granted. Currency animations and ordinary sales reports wait in Grant::AfterCommit until the
 * goods are saved.
 */
#include "shell/purchases/purchase_grants.h"

#include <algorithm>
#include <optional>

#include "collections/city/building_money_controller.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/reward_so.h"
#include "events/advent/advent_controller.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "events/daily/daily_challenges_controller.h"
#include "events/event_controller_helper.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_controller.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

const IAPPackSO* FindPack(const StorePacks::Packs& packs, const std::string& productId) {
  const auto found = std::ranges::find(packs, productId, &IAPPackSO::ProductId);
  // Null means that the product is not in this list, which lets AnnouncePack go on to the next
  // one.
  return found == packs.end() ? nullptr : *found;
}

int BookNumberIn(std::string_view productId) {
  // Reads the number after the last dot: an id ending in ".12" gives 12. Without a dot, rfind
  // answers npos, adding 1 wraps to 0, and the whole id is parsed.
  return Parse<int>(productId.substr(productId.rfind('.') + 1), productId);
}

// The store names only the product, and the calendar may show another month by the time the
// purchase arrives, at a later launch even: the month is kept from the moment it was bought.
constexpr std::string_view PrefsDailyMonthBought = "dc_unlock_all_bought_day";

/// What the record held before the order now under way, should the store refuse that order.
std::optional<int64_t> dailyMonthBeforeOrder;

void RememberDailyMonthBought() {
  // Emptied first, so that no value left from an earlier order can pass for the present record.
  dailyMonthBeforeOrder.reset();
  if (SecurePrefs::HasKey(PrefsDailyMonthBought)) {
    dailyMonthBeforeOrder = SecurePrefs::GetLong(PrefsDailyMonthBought);
  }
  SecurePrefs::SetLong(PrefsDailyMonthBought,
                       DailyChallengesController::Instance()->ShownMonthDay());
  // Saved at once, so the month outlives the application being closed before the purchase arrives.
  TibController::Instance()->SaveProgress();
}

void ForgetDailyOrder(std::string_view reason) {
  // These two refuse the new order because an earlier one is still owed, which the record names.
  if (reason == ToString(PurchaseFailureReason::ExistingPurchasePending) ||
      reason == ToString(PurchaseFailureReason::DuplicateTransaction)) {
    // Say August is bought and still owed when an order for September is refused as pending: the
    // record goes back from September to August, and the late delivery opens the right month.
    if (dailyMonthBeforeOrder) {
      SecurePrefs::SetLong(PrefsDailyMonthBought, *dailyMonthBeforeOrder);
    } else {
      SecurePrefs::DeleteKey(PrefsDailyMonthBought);
    }
  } else {
    SecurePrefs::DeleteKey(PrefsDailyMonthBought);
  }
  dailyMonthBeforeOrder.reset();
}

/// A save from before the month was kept has the month on sale by default.
int64_t DailyMonthBought() {
  return SecurePrefs::HasKey(PrefsDailyMonthBought)
             ? SecurePrefs::GetLong(PrefsDailyMonthBought)
             : DailyChallengesController::Instance()->ShownMonthDay();
}

// The bundle's money is a base amount, which grows with the player's city.
void ClaimNoAdsBundle(const IAPPackSO& pack) {
  for (const RewardPtr& reward : pack.RewardBundle()->rewards) {
    // Rewards other than money are claimed as they stand. Money is claimed through a temporary
    // reward that holds the amount worked out for the city.
    if (!reward->As<RewardMoneySO>()) {
      reward->Claim();
      continue;
    }
    const BuildingMoneyController& city = *BuildingMoneyController::Instance();
    RewardMoneySO(city.GetShopMoneyCalculatedFromNewBaseAmount(reward->Amount())).Claim();
    // This path does not go through AnnounceReward, so no money flies to the counter; when a
    // GameController is present, the counter is refreshed directly.
    if (GameController::Instance()) MoneyCurrencyUIController::ForceUpdateUI();
  }
  PrepaidNoAdsBundleController& bundle = *PrepaidNoAdsBundleController::Instance();
  // Recorded before the menu's snapshot is refreshed and the event goes out, so both find the
  // bundle already bought.
  bundle.SetHasPurchasedNoAdsBundle();
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  bundle.TriggerNoAdsBundlePurchasedEvent();
}

void AnnounceReward(const RewardSO& reward) {
  // The counters fly once the pack is on disk.
  if (reward.As<RewardKeySO>()) {
    // The amount is copied into the callback, which may run after this reference has gone.
    Grant::AfterCommit([amount = reward.Amount()] {
      KeyCurrencyUIController::AddKeyWithCurrencyEffect(amount, Vec2(0));
    });
  } else if (reward.As<RewardMoneySO>()) {
    Grant::AfterCommit([amount = reward.BigIntegerAmount()] {
      MoneyCurrencyUIController::AddMoneyWithCurrencyEffect(amount, Vec2(0), nullptr);
    });
  } else if (reward.As<RewardHourlyNoAdsSO>() &&
             reward.Amount() >= StorePacks::Get().prepaidNoAdsHours30D) {
    PrepaidNoAdsController::Instance()->TriggerNoAds30DPurchasedEvent();
  }
}

void ClaimPack(const IAPPackSO& pack) {
  // Claimed before the announcements, which only queue animations or raise an event and pay
  // nothing themselves.
  pack.PurchasedBundle()->Claim();
  // The usual bundle is the one that flies in, also when variant B was claimed.
  for (const RewardPtr& reward : pack.RewardBundle()->rewards) AnnounceReward(*reward);
}

void ReportToLiveOps(const Product& product) {
  if (Contains(StorePacks::Get().balancyConsumableIapIds, product.id)) {
    // An offer's own purchase is paid by its buyer; this pays one that completed unasked.
    BalancyManager::Instance()->PurchaseService().PayUnclaimedProduct(product);
    return;
  }
  // Told once the goods are on disk; a kill before that has the store deliver it again.
  Grant::AfterCommit([id = product.id, currency = product.isoCurrencyCode,
                      price = static_cast<float>(product.localizedPrice)] {
    BalancyManager::Instance()->PurchaseService().TrackNonBalancyIAP(id, currency, price);
    TibController::VerboseLog("Reported to live-ops: " + id);
  });
}

}  // namespace

// Has to run before the store delivers a receipt, or that purchase finds nobody here to grant it.
// The store, the hub and the application controller must already exist.
void PurchaseGrants::AttachPurchaseHooks() {
  const AppController* app = &*AppController::Instance();
  IAPManager::Instance()->onReceiptValidated.Connect(
      app,
      [this](const Product& product, const std::string&) { OnInAppPurchaseValidated(product); });
  IAPManager& store = *IAPManager::Instance();
  store.onPurchaseStarted.Connect(app, [](const std::string& productId) {
    if (IsUnlockAllDailyId(productId)) RememberDailyMonthBought();
  });
  store.onPurchaseFailed.Connect(app, [](const Product& product, bool, const std::string& reason) {
    if (IsUnlockAllDailyId(product.id)) ForgetDailyOrder(reason);
  });
  // From here on the hub's HasRemoveAds counts the timed rights and memberships as well as the
  // permanent one.
  TibController::Instance()->customHasRemoveAds = &HasTimedRemoveAds;
  onSubscriptionPurchased.Connect(app, [](const IAPPackSO&) {
    if (MembershipController::HasMembership()) TibController::Instance()->HideBanner("default");
  });
}

void PurchaseGrants::OnInAppPurchaseValidated(const Product& product) {
  GrantBook(product.id);
  // AnnouncePack runs first, being an argument, so listeners hear of a pack before its goods are
  // claimed. A false answer from GrantGoods means the goods were already there, and the sale is
  // not reported.
  if (GrantGoods(product.id, AnnouncePack(product.id))) ReportToLiveOps(product);
}

void PurchaseGrants::GrantBook(const std::string& productId) {
  if (Contains(booksPremiumIAPId, productId)) {
    UnlockPremiumLevelIAP(productId);
  } else if (Contains(booksTLEIAPId, productId)) {
    UnlockTLELevelIAP(productId);
  } else {
    return;
  }
  // A book comes without a pack, so listeners must accept null and go by the id.
  onNonConsumablePurchased.Raise(nullptr, productId);
}

const IAPPackSO* PurchaseGrants::AnnouncePack(const std::string& productId) {
  const StorePacks& packs = StorePacks::Get();
  if (const IAPPackSO* pack = FindPack(packs.nonConsumableIapPacks, productId)) {
    onNonConsumablePurchased.Raise(pack, pack->id);
    return pack;
  }
  if (const IAPPackSO* pack = FindPack(packs.subscriptionPacks, productId)) {
    onSubscriptionPurchased.Raise(*pack);
    return pack;
  }
  // Packs of this last list are returned without a signal. Null, for an id in none of the lists,
  // is a valid answer that GrantGoods tests for.
  return FindPack(packs.iapPacks, productId);
}

bool PurchaseGrants::GrantGoods(const std::string& productId, const IAPPackSO* pack) {
  // The special ids are tested before the plain pack, because the last branch would take any
  // product that has one.
  if (IsRemoveAdsId(productId)) {
    ClaimRemoveAdsReward();
    Grant::AfterCommit([] {
      BalancyManager::Instance()->EditProfile(
          [](Profile& profile) { profile.payments.isNoAdsPurchased = true; });
    });
  } else if (IsUnlockAllDailyId(productId)) {
    const int64_t day = DailyMonthBought();
    // Read above and deleted here before the check, so the record is used up whether or not the
    // month turns out to be open already.
    SecurePrefs::DeleteKey(PrefsDailyMonthBought);
    if (DailyChallengesController::IsMonthOpen(day)) return false;
    ClaimUnlockAllDaily(day);
  } else if (IsUnlockAdventId(productId)) {
    // A second delivery ends here, with the rewards paid once.
    if (AdventController::IsAdventAllOrnamentsUnlocked()) return false;
    ClaimUnlockAdvent();
  } else if (pack && (IsPrepaidNoAdsBundleId(productId) || IsNoAds7DaysBundleId(productId))) {
    // A bundle is also a pack; in the branch below its money would be claimed without the city's
    // growth.
    ClaimNoAdsBundle(*pack);
  } else if (pack) {
    ClaimPack(*pack);
  }
  // Also reached by a product that matched no branch, such as a book granted earlier by GrantBook,
  // so its sale is still reported.
  return true;
}

void PurchaseGrants::ClaimUnlockAllDaily() {
  // Takes the month on screen, not the one recorded for a store order.
  ClaimUnlockAllDaily(DailyChallengesController::Instance()->ShownMonthDay());
}

void PurchaseGrants::ClaimUnlockAllDaily(int64_t dayOfMonth) {
  StorePacks::Get().unlockDailyPack->RewardBundle()->Claim();
  DailyChallengesController::SetUnlockedAllUnixDays(dayOfMonth);
  Grant::AfterCommit([] {
    // Looked up when the callback runs, since the calendar may have closed or opened since the
    // claim.
    if (const auto calendar = DailyChallengeUIController::Instance()) {
      calendar->RefreshButtonsOnUnlock();
      calendar->DisableUnlockAllDailyPack();
      calendar->RebuildLayout();
    }
  });
  TibController::Instance()->SaveProgress();
}

void PurchaseGrants::ClaimUnlockAdvent() {
  StorePacks::Get().unlockAdventPack->RewardBundle()->Claim();
  // Opens the ornaments that GrantGoods checks before it pays for a repeated delivery.
  AdventController::Instance()->UnlockAllAdvent();
  TibController::Instance()->SaveProgress();
}

void PurchaseGrants::UnlockPremiumLevelIAP(std::string_view productId) {
  UserData::UnlockPremiumLevel(BookNumberIn(productId));
}

void PurchaseGrants::UnlockTLELevelIAP(std::string_view productId) {
  // Held in a local because the iterator found below points into it.
  const std::vector<EventBook> books = EventBooksOnSale();
  const auto book = std::ranges::find(books, productId, &EventBook::storeId);
  // An id that is not among the books on sale unlocks nothing.
  if (book != books.end()) UserData::UnlockEventLevel(book->levelNumber);
}

void PurchaseGrants::UnlockVIPLevelIAP(std::string_view productId) {
  const int64_t number = BookNumberIn(productId);
  const int64_t vipBooks = LevelMode::Vip.Chapter().LevelCount();
  // Numbers past the VIP chapter run on into the member-only books. With 40 VIP books, 40 unlocks
  // VIP book 40 and 43 unlocks member-only book 3.
  if (number > vipBooks) {
    UserData::UnlockMemberOnlyLevel(number - vipBooks);
  } else {
    UserData::UnlockVipLevel(number);
  }
}

// Goes by the store's receipts and bypasses OnInAppPurchaseValidated, so the purchase signals are
// not raised here and no sale is reported.
void PurchaseGrants::AutoRestorePurchase() const {
  const IAPManager& store = *IAPManager::Instance();
  for (const std::string& id : booksPremiumIAPId) {
    if (store.IsProductHasReceipt(id)) UnlockPremiumLevelIAP(id);
  }
  for (const std::string& id : booksTLEIAPId) {
    if (store.IsProductHasReceipt(id)) UnlockTLELevelIAP(id);
  }
  for (const IAPPackSO* pack : StorePacks::Get().nonConsumableIapPacks) {
    if (store.IsProductHasReceipt(pack->ProductId())) pack->RewardBundle()->Claim();
  }
}

bool PurchaseGrants::HavePurchasedTLEIAP() {
  // Looks only at books now on sale: an unlocked book that has left the list does not count, and
  // an empty list gives false.
  return std::ranges::any_of(EventBooksOnSale(), [](const EventBook& book) {
    return UserData::IsEventLevelUnlocked(book.levelNumber);
  });
}

}  // namespace peel
