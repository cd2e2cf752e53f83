#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "platform/live_ops_records.h"
#include "platform/store.h"

namespace peel {

/// Buys the store items of the live-ops offer groups, pays out what they hold, and reports to the
/// service the purchases made elsewhere in the store.
class BalancyPurchaseService {
 public:
  /// An analytics reward, prepared by a no-ads payout for the next progressive step's event.
  struct RemoveAdsReward {
    std::string rewardName;
    std::string itemName;
    std::string itemType;
    int amount = 0;
  };

  /// Buys the item by its price kind and pays it out. Does nothing before the profile arrives.
  void PurchaseOffer(const OfferGroupInfo& offer, const StoreItem& item);
  /// The real-money road: the store's sheet, then OnIAPPurchased.
  void PurchaseIAP(const OfferGroupInfo& offer, const StoreItem& item);
  /// Reports the paid product to the service and pays the item out.
  void OnIAPPurchased(const OfferGroupInfo& offer, const StoreItem& item, const Product& product);
  /// Marks on the service an item that the device has already paid out, paying nothing.
  void BypassPurchaseIAPWithoutRewardPlayer(const OfferGroupInfo& offer, const StoreItem& item);
  /// Pays an offer's product that the store delivered with no purchase of this run waiting for it,
  /// such as one that completed at a later launch. One that arrives before the offers are known
  /// waits for them in the save, also across launches.
  void PayUnclaimedProduct(const Product& product);
  /// Pays what waited for the offers. The manager calls it once the offers and the profile are in.
  void PayProductsOnHold();

  /// Reports a store purchase made outside the live-ops offers, if the profile has arrived.
  void TrackNonBalancyIAP(const std::string& productId, const std::string& currencyCode,
                          float price);

  /// Grants the live-ops items and advances the offer's mission in one save, then shows them.
  void RewardPlayer(const std::vector<ItemWithAmount>& reward);
  /// Whether this device has paid out the ladder's step or the event's chest at that 1-based place
  /// in the mission, whether or not the service has heard of it.
  static bool IsLadderStepPaidOut(int missionId, int itemStep);
  static bool IsChestPaidOut(int missionId, int itemStep);
  void SetupRemoveAdsProduct(const std::string& rewardName, const std::string& itemName,
                             const std::string& itemType, int amount);

  const std::optional<RemoveAdsReward>& CollectedRemoveAdsReward() const {
    return collectedRemoveAdsReward;
  }
  /// The group of the latest purchase attempt.
  const GameOfferGroup* PurchasedOfferGroup() const { return gameOfferGroup; }
  /// The store's transaction of the latest real-money offer purchase.
  const std::string& TransactionId() const { return transactionId; }

  /// Keeps on the device how far the purchased group's ladder or event is, unless this purchase
  /// ended it. Called after the payout and before the step is counted.
  void SetLocalTLOInfo();
  void SetLocalTLEInfo();
  /// The mission events of a step that was just counted.
  void TrackTLOMissionStep();
  void TrackTLOMissionComplete();
  void TrackTLEMissionStep();
  void TrackTLEMissionComplete();

  /// Raised after each attempt, with whether it went through.
  Signal<bool /*success*/, const OfferGroupInfo&> OnOfferGroupPurchased;

 private:
  void ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                           const Product& product);
  void PayOut(const OfferGroupInfo& offer, const StoreItem& item, bool isSoftPurchase);
  bool IsPaidOutOnDevice(const OfferGroupInfo& offer, const StoreItem& item) const;
  void PayItem(const OfferGroupInfo& offer, const StoreItem& item);
  void PayReward(const std::vector<ItemWithAmount>& reward);
  void MarkLadderCompletedIfLast() const;
  int PurchasedItemCount() const;
  void PayUnclaimed(const Product& product);

  std::optional<RemoveAdsReward> collectedRemoveAdsReward;
  const GameOfferGroup* gameOfferGroup = nullptr;
  std::string transactionId;
  /// Products whose sheet this run opened and that have not been answered yet.
  std::set<std::string> awaitedProducts;
};

}  // namespace peel
