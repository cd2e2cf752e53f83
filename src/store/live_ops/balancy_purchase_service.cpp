#include "store/live_ops/balancy_purchase_service.h"

#include <algorithm>
#include <exception>

#include "core/player/balances/powerup_stock.h"
#include "core/player/balances/wallet.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/offer_group/progressive_offer_rules.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

// The clock goes in as well, since a seeded run would otherwise repeat its orders at every launch.
std::string NewGuid() {
  const uint64_t high = Random::Shared().NextBits();
  const uint64_t low =
      Random(high ^ static_cast<uint64_t>(Clock::Get().UtcNow().Ticks())).NextBits();
  std::string guid = fmt::format("{:016x}{:016x}", high, low);
  for (const size_t dash : {8, 13, 18, 23}) guid.insert(dash, 1, '-');
  return guid;
}

PaymentPlatform StorePlatform() {
#ifdef __ANDROID__
  return PaymentPlatform::AndroidGooglePlay;
#else
  return PaymentPlatform::IosAppStore;
#endif
}

BalancyManager& Manager() { return *BalancyManager::Instance(); }

// The store forgets a product once the save that follows its delivery is written, so a product
// that waits for the offers waits in the save: a launch that ends before they come keeps it.
struct ProductsOnHold {
  static constexpr std::string_view PrefsKey = "live_ops_products_on_hold";

  struct Held {
    void Describe(RecordFields& field) {
      field("id", id);
      field("isoCurrencyCode", isoCurrencyCode);
      field("localizedPrice", localizedPrice);
      field("transactionId", transactionId);
      field("receipt", receipt);
    }

    std::string id;
    std::string isoCurrencyCode;
    float localizedPrice = 0;
    std::string transactionId;
    std::string receipt;
  };

  void Describe(RecordFields& field) { field("products", products); }

  std::vector<Held> products;
};

void HoldProduct(const Product& product) {
  auto held = SecurePrefs::GetJson<ProductsOnHold>(ProductsOnHold::PrefsKey);
  held.products.push_back({product.id, product.isoCurrencyCode,
                           static_cast<float>(product.localizedPrice), product.transactionId,
                           product.receipt});
  SecurePrefs::SetJson(ProductsOnHold::PrefsKey, held);
}

std::vector<Product> TakeProductsOnHold() {
  if (!SecurePrefs::HasKey(ProductsOnHold::PrefsKey)) return {};
  const auto held = SecurePrefs::GetJson<ProductsOnHold>(ProductsOnHold::PrefsKey);
  SecurePrefs::DeleteKey(ProductsOnHold::PrefsKey);
  std::vector<Product> products;
  for (const ProductsOnHold::Held& product : held.products) {
    products.push_back({.id = product.id,
                        .localizedPrice = product.localizedPrice,
                        .isoCurrencyCode = product.isoCurrencyCode,
                        .transactionId = product.transactionId,
                        .receipt = product.receipt});
  }
  return products;
}

// What an offer's real-money item grants, kept from the moment its sheet opens, so that a payment
// that clears at a later launch pays what was bought even when its offer has ended by then.
struct OfferSales {
  static constexpr std::string_view PrefsKey = "live_ops_offer_sales";

  struct Reward {
    void Describe(RecordFields& field) {
      field("id", id);
      field("count", count);
    }

    int id = 0;
    int count = 0;
  };

  struct Sale {
    void Describe(RecordFields& field) {
      field("productId", productId);
      field("groupId", groupId);
      field("runId", runId);
      field("itemId", itemId);
      field("reward", reward);
    }

    std::string productId;
    std::string groupId;
    int64_t runId = 0;
    std::string itemId;
    std::vector<Reward> reward;
  };

  void Describe(RecordFields& field) { field("sales", sales); }

  std::vector<Sale> sales;
};

void RememberSale(const OfferGroupInfo& offer, const StoreItem& item) {
  auto kept = SecurePrefs::GetJson<OfferSales>(OfferSales::PrefsKey);
  std::erase_if(kept.sales, [&](const OfferSales::Sale& sale) {
    return sale.productId == item.price.productId;
  });
  OfferSales::Sale& sale = kept.sales.emplace_back();
  sale.productId = item.price.productId;
  sale.groupId = offer.group ? offer.group->id : "";
  sale.runId = offer.runId;
  sale.itemId = item.id;
  for (const ItemWithAmount& entry : item.reward)
    sale.reward.push_back({entry.itemId, entry.count});
  SecurePrefs::SetJson(OfferSales::PrefsKey, kept);
}

std::optional<OfferSales::Sale> FindSale(const std::string& productId) {
  if (!SecurePrefs::HasKey(OfferSales::PrefsKey)) return std::nullopt;
  const auto kept = SecurePrefs::GetJson<OfferSales>(OfferSales::PrefsKey);
  const auto found = std::ranges::find(kept.sales, productId, &OfferSales::Sale::productId);
  if (found == kept.sales.end()) return std::nullopt;
  return *found;
}

void ForgetSale(const std::string& productId) {
  if (!SecurePrefs::HasKey(OfferSales::PrefsKey)) return;
  auto kept = SecurePrefs::GetJson<OfferSales>(OfferSales::PrefsKey);
  std::erase_if(kept.sales,
                [&](const OfferSales::Sale& sale) { return sale.productId == productId; });
  if (kept.sales.empty()) {
    SecurePrefs::DeleteKey(OfferSales::PrefsKey);
  } else {
    SecurePrefs::SetJson(OfferSales::PrefsKey, kept);
  }
}

// Which chests of the running collection event this device has paid out, each by its step: they
// may be claimed in any order, so a count of them cannot say which.
struct ClaimedChests {
  static constexpr std::string_view PrefsKey = "tle_claimed_chests";

  void Describe(RecordFields& field) {
    field("missionID", missionID);
    field("steps", steps);
  }

  int missionID = 0;
  std::vector<int> steps;
};

// The 1-based place of the item among the group's items of its kind, as the screens count it.
int StepOf(const GameOfferGroup& group, const StoreItem& item) {
  int step = 0;
  for (const StoreItem& each : group.storeItems) {
    if (group.AsCollectionEvent() && each.kind != StoreItemKind::CollectionEvent) continue;
    ++step;
    if (each.id == item.id) return step;
  }
  return 0;
}

PaymentInfo PaymentOf(const std::string& productId, const Product& product) {
  return {productId,
          product.isoCurrencyCode,
          static_cast<float>(product.localizedPrice),
          product.transactionId,
          product.receipt,
          StorePlatform()};
}

// A failed report must not cost the player what they have just paid for.
void ReportSoftPurchase(const OfferGroupInfo& offer, const StoreItem& item) {
  try {
    LiveOps::Get().ReportSoftPurchase(offer, item);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    LogError("while reporting the soft purchase of {}", item.id);
  }
}

bool OwnsNoAdsAlready() {
  return TibController::HasPermanentRemoveAds() || MembershipController::HasMembership();
}

void GrantHourlyNoAds(int hours) {
  TibController::ApplyRemoveAdsEffect();
  AppController::Instance()->ClaimHourlyRemoveAds(hours);
}

void ShowReplacementBundle() {
  const std::shared_ptr<RewardBundleSO>& bundle = Manager().RewardHourlyNoAdsTLOReplacement();
  RewardPopupOptions options(RewardList{bundle}, 0, "hourly_no_ads_replacement");
  options.isAutoClaim = false;
  options.buttonParentPos = Vec2(0, 415);
  if (const auto popup = RewardPopupController::Instance()) popup->Show(options);
}

void ShowLiveOpsItems(const std::vector<ItemWithAmount>& reward) {
  if (const auto popup = RewardPopupController::Instance()) popup->ShowWithoutMultiplier(reward);
}

}  // namespace

void BalancyPurchaseService::PurchaseOffer(const OfferGroupInfo& offer, const StoreItem& item) {
  BalancyManager& manager = Manager();
  if (!manager.IsProfileReady()) return;
  const std::optional<OfferGroupInfo>& current =
      manager.OfferGroupService().CurrentOfferGroupInfo();
  gameOfferGroup = current ? current->group : nullptr;
  transactionId.clear();

  if (item.IsFree()) return PayOut(offer, item, true);
  switch (item.price.type) {
    case PriceType::Hard:
      return PurchaseIAP(offer, item);
    case PriceType::Soft:
      return PayOut(offer, item, true);
    case PriceType::Ads:
      // Only a video that the service accepts pays; any other answer is a failed purchase.
      LiveOps::Get().PurchaseOffer(
          offer, item, {&manager, [this, offer, item](const std::optional<LiveOpsError>& error) {
                          if (!error) return PayOut(offer, item, false);
                          LogError("ERROR FOUND: {}", error->message);
                          OnOfferGroupPurchased.Raise(false, offer);
                        }});
      return;
  }
}

void BalancyPurchaseService::PurchaseIAP(const OfferGroupInfo& offer, const StoreItem& item) {
  awaitedProducts.insert(item.price.productId);
  // On disk before the sheet opens: the payment may clear at a later launch, after the offer.
  RememberSale(offer, item);
  if (const auto hub = TibController::Instance()) hub->SaveProgress();
  IAPManager::Instance()->Purchase(
      item.price.productId, "offer",
      {&Manager(), [this, offer, item](const IAPManager::PurchaseResult& result) {
         awaitedProducts.erase(item.price.productId);
         if (result.status == IAPManager::PurchaseStatus::Success) {
           return OnIAPPurchased(offer, item, result.product);
         }
         OnOfferGroupPurchased.Raise(false, offer);
       }});
}

void BalancyPurchaseService::OnIAPPurchased(const OfferGroupInfo& offer, const StoreItem& item,
                                            const Product& product) {
  transactionId = product.transactionId;
  // The player has paid: the goods do not wait for the service, which hears of them once they
  // are on disk.
  Grant("the offer's " + item.id)
      .Give([&] {
        ForgetSale(product.id);
        PayItem(offer, item);
      })
      .Then([this, offer, item, product] { ReportOfferPurchase(offer, item, product); })
      .Commit();
}

void BalancyPurchaseService::BypassPurchaseIAPWithoutRewardPlayer(const OfferGroupInfo& offer,
                                                                  const StoreItem& item) {
  const Product* product = IAPManager::Instance()->GetProduct(item.price.productId);
  ReportOfferPurchase(offer, item, product ? *product : Product{.id = item.price.productId});
}

void BalancyPurchaseService::PayUnclaimedProduct(const Product& product) {
  if (awaitedProducts.contains(product.id)) return;  // its own buyer pays it
  HoldProduct(product);
  PayProductsOnHold();
}

void BalancyPurchaseService::PayProductsOnHold() {
  const BalancyManager& manager = Manager();
  if (!manager.HasInitialized() || !manager.IsProfileReady() ||
      !SecurePrefs::HasKey(ProductsOnHold::PrefsKey)) {
    return;
  }
  // Taking them off hold and paying them is one step.
  Grant("the products on hold")
      .Give([this] {
        for (const Product& product : TakeProductsOnHold()) PayUnclaimed(product);
      })
      .Commit();
}

void BalancyPurchaseService::PayUnclaimed(const Product& product) {
  const std::optional<OfferGroupInfo> current =
      Manager().OfferGroupService().CurrentOfferGroupInfo();
  const std::optional<OfferSales::Sale> sale = FindSale(product.id);
  const StoreItem* item = nullptr;
  // The item that was bought, while its run goes on; without a record, the first that sells it.
  const bool isSaleRunning =
      sale && current && current->group->id == sale->groupId && current->runId == sale->runId;
  if (current && (isSaleRunning || !sale)) {
    const auto& items = current->group->storeItems;
    const auto found = std::ranges::find_if(items, [&](const StoreItem& candidate) {
      return candidate.price.type == PriceType::Hard && candidate.price.productId == product.id &&
             (!sale || candidate.id == sale->itemId) &&
             !LiveOps::Get().WasItemPurchased(*current, candidate);
    });
    if (found != items.end()) item = &*found;
  }
  if (item) {
    gameOfferGroup = current->group;
    transactionId.clear();
    return OnIAPPurchased(*current, *item, product);
  }
  if (!sale) {
    return LogError("No live-ops offer sells {}, which the store delivered unasked", product.id);
  }
  // Its offer has ended: what the item grants is paid all the same, and the service hears of the
  // payment as one made outside its offers.
  std::vector<ItemWithAmount> reward;
  for (const OfferSales::Reward& entry : sale->reward) reward.push_back({entry.id, entry.count});
  gameOfferGroup = nullptr;
  transactionId = product.transactionId;
  Grant("the ended offer's " + sale->itemId)
      .Give([&] {
        ForgetSale(product.id);
        PayReward(reward);
      })
      .Then([payment = PaymentOf(product.id, product)] {
        LiveOps::Get().ReportStorePurchase(payment, nullptr);
      })
      .Commit();
}

void BalancyPurchaseService::ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                                                 const Product& product) {
  LiveOps::Get().ReportOfferPurchase(
      offer, item, PaymentOf(item.price.productId, product),
      {&Manager(), [this, offer](const std::optional<LiveOpsError>& error) {
         if (error) LogError("ERROR FOUND: {}", error->message);
         OnOfferGroupPurchased.Raise(!error, offer);
       }});
  transactionId = product.transactionId;
}

void BalancyPurchaseService::PayOut(const OfferGroupInfo& offer, const StoreItem& item,
                                    bool isSoftPurchase) {
  // A free or item-priced mark is told once the goods are on disk, so that a kill before then
  // leaves the item on sale; a relaunch re-marks one that the device holds (the item cells).
  const auto tell = [this, offer, item, isSoftPurchase] {
    if (isSoftPurchase) ReportSoftPurchase(offer, item);
    OnOfferGroupPurchased.Raise(true, offer);
  };
  const bool isPaid = Grant("the offer's " + item.id)
                          .Unless(IsPaidOutOnDevice(offer, item))
                          .Give([&] { PayItem(offer, item); })
                          .Then(tell)
                          .Commit();
  if (!isPaid) tell();
}

bool BalancyPurchaseService::IsPaidOutOnDevice(const OfferGroupInfo& offer,
                                               const StoreItem& item) const {
  const Profile* profile = Manager().GetProfile();
  if (!profile || !offer.group) return false;
  const int step = StepOf(*offer.group, item);
  if (offer.group->AsProgressiveOffer()) {
    return IsLadderStepPaidOut(profile->events.progressiveOfferCount, step);
  }
  if (offer.group->AsCollectionEvent()) {
    return IsChestPaidOut(profile->events.collectionEventCount, step);
  }
  return false;
}

bool BalancyPurchaseService::IsLadderStepPaidOut(int missionId, int itemStep) {
  // The record keeps no step that ended the ladder; the device's count of the steps does.
  return IsStepHeldByDevice(UserData::LoadTLOProgressInfoWithMissionID(), missionId, itemStep) ||
         (BalancyManager::TLOMissionCounter() == missionId &&
          BalancyManager::TLOMissionStep() >= itemStep);
}

bool BalancyPurchaseService::IsChestPaidOut(int missionId, int itemStep) {
  const auto claimed = SecurePrefs::GetJson<ClaimedChests>(ClaimedChests::PrefsKey);
  if (SecurePrefs::HasKey(ClaimedChests::PrefsKey) && claimed.missionID == missionId) {
    return std::ranges::count(claimed.steps, itemStep) > 0;
  }
  // A save from before chests were kept one by one counts them.
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  return saved.missionID == missionId && saved.step >= itemStep;
}

// Set before the payout, which reads it when it tracks the step.
void BalancyPurchaseService::MarkLadderCompletedIfLast() const {
  if (!gameOfferGroup || !gameOfferGroup->AsProgressiveOffer()) return;
  const int lastStep = static_cast<int>(gameOfferGroup->storeItems.size()) - 1;
  if (BalancyManager::TLOMissionStep() >= lastStep) BalancyManager::SetTLOMissionCompleted(true);
}

void BalancyPurchaseService::TrackNonBalancyIAP(const std::string& productId,
                                                const std::string& currencyCode, float price) {
  if (!Manager().IsProfileReady()) return;
  const std::string order = NewGuid();
  LiveOps::Get().ReportStorePurchase(
      {productId, currencyCode, price, order, order, StorePlatform()}, nullptr);
}

void BalancyPurchaseService::RewardPlayer(const std::vector<ItemWithAmount>& reward) {
  Grant("the live-ops items").Give([&] { PayReward(reward); }).Commit();
}

void BalancyPurchaseService::PayItem(const OfferGroupInfo& offer, const StoreItem& item) {
  MarkLadderCompletedIfLast();
  if (gameOfferGroup && gameOfferGroup->AsCollectionEvent()) {
    const Profile* profile = Manager().GetProfile();
    const int mission = profile ? profile->events.collectionEventCount : 0;
    auto claimed = SecurePrefs::GetJson<ClaimedChests>(ClaimedChests::PrefsKey);
    if (!SecurePrefs::HasKey(ClaimedChests::PrefsKey) || claimed.missionID != mission) {
      claimed = {.missionID = mission};
    }
    if (offer.group) claimed.steps.push_back(StepOf(*offer.group, item));
    SecurePrefs::SetJson(ClaimedChests::PrefsKey, claimed);
  }
  PayReward(item.reward);
}

// Runs inside a grant: the goods and the step change the store, and the popup and the mission's
// events follow the grant's save.
void BalancyPurchaseService::PayReward(const std::vector<ItemWithAmount>& reward) {
  std::optional<ItemWithAmount> hourlyNoAds;
  for (const ItemWithAmount& entry : reward) {
    switch (entry.itemId) {
      case LiveOpsItem::Hint:
        PowerupStock::AddPowerup(PowerupType::Hint, entry.count);
        break;
      case LiveOpsItem::Compass:
        PowerupStock::AddPowerup(PowerupType::Compass, entry.count);
        break;
      case LiveOpsItem::Keys:
        Wallet::AddKeys(entry.count, false);
        break;
      case LiveOpsItem::DailyNoAds:
        GrantHourlyNoAds(static_cast<int>(std::min<int64_t>(int64_t{entry.count} * 24, INT32_MAX)));
        SetupRemoveAdsProduct("", "daily_no_ads", "remove_ads", entry.count);
        break;
      case LiveOpsItem::PermanentNoAds:
        TibController::ApplyRemoveAds();
        break;
      case LiveOpsItem::HourlyNoAds:
        hourlyNoAds = entry;
        break;
      default:
        break;
    }
  }

  if (!hourlyNoAds) {
    Grant::AfterCommit([reward] { ShowLiveOpsItems(reward); });
  } else if (OwnsNoAdsAlready()) {
    Manager().RewardHourlyNoAdsTLOReplacement()->Claim();
    Grant::AfterCommit(&ShowReplacementBundle);
  } else {
    GrantHourlyNoAds(hourlyNoAds->count);
    SetupRemoveAdsProduct("", "hourly_no_ads", "remove_ads", hourlyNoAds->count);
    Grant::AfterCommit([reward] { ShowLiveOpsItems(reward); });
  }

  if (gameOfferGroup && gameOfferGroup->AsProgressiveOffer()) {
    SetLocalTLOInfo();
    BalancyManager::SetTLOMissionStep(BalancyManager::TLOMissionStep() + 1);
    const bool isStep = BalancyManager::TLOMissionStep() < PurchasedItemCount();
    Grant::AfterCommit(
        [this, isStep] { isStep ? TrackTLOMissionStep() : TrackTLOMissionComplete(); });
    // The completion's flag is part of the step, not of its event.
    if (!isStep) BalancyManager::SetTLOMissionCompleted(true);
  } else if (gameOfferGroup && gameOfferGroup->AsCollectionEvent()) {
    SetLocalTLEInfo();
    BalancyManager::SetTLEMissionStep(BalancyManager::TLEMissionStep() + 1);
    const bool isStep = BalancyManager::TLEMissionStep() < PurchasedItemCount();
    Grant::AfterCommit(
        [this, isStep] { isStep ? TrackTLEMissionStep() : TrackTLEMissionComplete(); });
  }
}

void BalancyPurchaseService::SetupRemoveAdsProduct(const std::string& rewardName,
                                                   const std::string& itemName,
                                                   const std::string& itemType, int amount) {
  collectedRemoveAdsReward = RemoveAdsReward{rewardName, itemName, itemType, amount};
}

}  // namespace peel
