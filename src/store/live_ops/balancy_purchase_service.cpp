#include "store/live_ops/balancy_purchase_service.h"

#include <algorithm>
#include <exception>

#include "core/player/balances/powerup_stock.h"
#include "core/player/balances/wallet.h"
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
  bundle->Claim();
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

  if (item.IsFree()) {
    ReportSoftPurchase(offer, item);
    return PayOut(offer, item);
  }
  switch (item.price.type) {
    case PriceType::Hard:
      return PurchaseIAP(offer, item);
    case PriceType::Soft:
      ReportSoftPurchase(offer, item);
      return PayOut(offer, item);
    case PriceType::Ads:
      // Only a video that the service accepts pays; any other answer is a failed purchase.
      LiveOps::Get().PurchaseOffer(
          offer, item, {&manager, [this, offer, item](const std::optional<LiveOpsError>& error) {
                          if (!error) return PayOut(offer, item);
                          LogError("ERROR FOUND: {}", error->message);
                          OnOfferGroupPurchased.Raise(false, offer);
                        }});
      return;
  }
}

void BalancyPurchaseService::PurchaseIAP(const OfferGroupInfo& offer, const StoreItem& item) {
  awaitedProducts.insert(item.price.productId);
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
  ReportOfferPurchase(offer, item, product);
  // The player has paid: the goods do not wait for the service.
  MarkLadderCompletedIfLast();
  RewardPlayer(item.reward);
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
  if (!manager.HasInitialized() || !manager.IsProfileReady()) return;
  for (const Product& product : TakeProductsOnHold()) PayUnclaimed(product);
}

void BalancyPurchaseService::PayUnclaimed(const Product& product) {
  const std::optional<OfferGroupInfo> current =
      Manager().OfferGroupService().CurrentOfferGroupInfo();
  const StoreItem* item = nullptr;
  if (current) {
    const auto& items = current->group->storeItems;
    const auto found = std::ranges::find_if(items, [&](const StoreItem& candidate) {
      return candidate.price.type == PriceType::Hard && candidate.price.productId == product.id &&
             !LiveOps::Get().WasItemPurchased(*current, candidate);
    });
    if (found != items.end()) item = &*found;
  }
  if (!item) {
    return LogError("No live-ops offer sells {}, which the store delivered unasked", product.id);
  }
  gameOfferGroup = current->group;
  transactionId.clear();
  OnIAPPurchased(*current, *item, product);
}

void BalancyPurchaseService::ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                                                 const Product& product) {
  const PaymentInfo payment{
      item.price.productId,  product.isoCurrencyCode, static_cast<float>(product.localizedPrice),
      product.transactionId, product.receipt,         StorePlatform()};
  LiveOps::Get().ReportOfferPurchase(
      offer, item, payment, {&Manager(), [this, offer](const std::optional<LiveOpsError>& error) {
                               if (error) LogError("ERROR FOUND: {}", error->message);
                               OnOfferGroupPurchased.Raise(!error, offer);
                             }});
  transactionId = product.transactionId;
}

void BalancyPurchaseService::PayOut(const OfferGroupInfo& offer, const StoreItem& item) {
  MarkLadderCompletedIfLast();
  RewardPlayer(item.reward);
  OnOfferGroupPurchased.Raise(true, offer);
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
    ShowLiveOpsItems(reward);
  } else if (OwnsNoAdsAlready()) {
    ShowReplacementBundle();
  } else {
    GrantHourlyNoAds(hourlyNoAds->count);
    SetupRemoveAdsProduct("", "hourly_no_ads", "remove_ads", hourlyNoAds->count);
    ShowLiveOpsItems(reward);
  }

  if (gameOfferGroup && gameOfferGroup->AsProgressiveOffer()) {
    SetLocalTLOInfo();
    BalancyManager::SetTLOMissionStep(BalancyManager::TLOMissionStep() + 1);
    BalancyManager::TLOMissionStep() < PurchasedItemCount() ? TrackTLOMissionStep()
                                                            : TrackTLOMissionComplete();
  } else if (gameOfferGroup && gameOfferGroup->AsCollectionEvent()) {
    SetLocalTLEInfo();
    BalancyManager::SetTLEMissionStep(BalancyManager::TLEMissionStep() + 1);
    BalancyManager::TLEMissionStep() < PurchasedItemCount() ? TrackTLEMissionStep()
                                                            : TrackTLEMissionComplete();
  }
  // The service counts the item as bought already, so a kill before the next save would lose it.
  if (const auto hub = TibController::Instance()) hub->SaveProgress();
}

void BalancyPurchaseService::SetupRemoveAdsProduct(const std::string& rewardName,
                                                   const std::string& itemName,
                                                   const std::string& itemType, int amount) {
  collectedRemoveAdsReward = RemoveAdsReward{rewardName, itemName, itemType, amount};
}

}  // namespace peel
