#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "platform/game_configurations.h"
#include "platform/live_ops_records.h"

namespace peel {

enum class LiveOpsEnvironment { Development = 0, Stage = 1, Production = 2 };

enum class LiveOpsProgress {
  PreInitFromResourcesOrCache = 0,
  PreInitLocalProfile = 1,
  DictionariesReady = 2,
  Finished = 3,
};

struct LiveOpsAppConfig {
  std::string gameId;
  std::string publicKey;
  LiveOpsEnvironment environment = LiveOpsEnvironment::Production;
  int updatePeriodSeconds = 0;
  float launchLimitSeconds = 0;
};

struct LiveOpsError {
  std::string code;
  std::string message;
};

/// How the service answers a request: with nothing when it went well.
using LiveOpsAnswer = Callback<const std::optional<LiveOpsError>&>;

enum class LiveOpsAdType { Rewarded, Interstitial, Banner };

/// The live-ops service: remote configuration, the player's profile, offers, news and the clock.
/// When the profile on the device and the one in the cloud disagree, the cloud's holds.
class LiveOps : public Ambient<LiveOps> {
 public:
  virtual ~LiveOps() = default;

  /// Starts the service, once. onReady carries an error when the launch limit has passed; the
  /// service may still come up afterwards and then reports its progress as usual.
  virtual void Initialize(const LiveOpsAppConfig& config, LiveOpsAnswer onReady) = 0;
  /// Unix seconds on the server's clock. Answers before start-up too.
  virtual int64_t ServerTime() const = 0;
  /// Null until the service is up, or when it holds no record.
  virtual const GameConfigurations* Configuration() const = 0;
  virtual std::vector<AbTestData> AbTests() const = 0;

  /// Synchronises the profile with the cloud; GetProfile is current once this has answered.
  virtual void LoadProfile(Callback<> onLoaded) = 0;
  virtual const Profile& GetProfile() const = 0;
  virtual void SetProfile(const Profile& profile) = 0;
  /// Starts the player afresh: profile, level, offers and tests.
  virtual void RestartProfile(Callback<> onRestarted) = 0;
  virtual int ProfileLevel() const = 0;
  virtual void SetProfileLevel(int level) = 0;
  virtual int SessionCount() const = 0;

  virtual std::vector<OfferGroupInfo> ActiveOfferGroups() const = 0;
  virtual bool CanPurchase(const OfferGroupInfo& offer, const StoreItem& item) const = 0;
  virtual bool WasItemPurchased(const OfferGroupInfo& offer, const StoreItem& item) const = 0;
  virtual int SecondsLeftBeforeDeactivation(const OfferGroupInfo& offer) const = 0;

  /// Marks a free or item-priced store item as bought, at once.
  virtual void ReportSoftPurchase(const OfferGroupInfo& offer, const StoreItem& item) = 0;
  /// Buys a store item that is priced in ads.
  virtual void PurchaseOffer(const OfferGroupInfo& offer, const StoreItem& item,
                             LiveOpsAnswer onAnswer) = 0;
  /// Marks a store item as bought with real money.
  virtual void ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                                   const PaymentInfo& payment, LiveOpsAnswer onAnswer) = 0;
  /// Reports a real-money purchase made outside the offers.
  virtual void ReportStorePurchase(const PaymentInfo& payment, LiveOpsAnswer onAnswer) = 0;
  virtual void TrackAdRevenue(LiveOpsAdType type, double revenue, const std::string& placement) = 0;

  /// Empty until the service is up; from then on the items stay where they are.
  virtual const std::vector<NewsFeedData>& NewsItems() const = 0;
  /// Tells the listener true when the item's condition holds and false when it stops holding.
  /// An item has one listener; a new one replaces the old and starts from false.
  virtual void SubscribeCondition(const NewsFeedData& item, Callback<bool> listener) = 0;
  virtual void UnsubscribeCondition(const NewsFeedData& item) = 0;

  /// Answers with null when the picture cannot be had.
  virtual void LoadPicture(const PictureRef& picture, Callback<SpritePtr> onLoaded) = 0;

  Signal<LiveOpsProgress> onProgress;
  /// The profile, offers and tests can now be asked for. Comes just before Finished.
  Signal<> onSmartObjectsInitialized;
  Signal<const OfferGroupInfo&> onOfferGroupActivated;
  Signal<const OfferGroupInfo&> onOfferGroupDeactivated;
  Signal<const AbTestData&> onAbTestStarted;
};

}  // namespace peel
