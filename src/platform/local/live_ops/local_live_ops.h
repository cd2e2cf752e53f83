#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/live_ops.h"
#include "platform/local/live_ops/live_ops_account.h"
#include "platform/local/live_ops/live_ops_content.h"
#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"

namespace peel {

/// Serves the configuration record from the game's configuration and the offers, news and tests
/// from its content, and keeps the player's profile among the remote state.
class LocalLiveOps : public LiveOps, public StandIn {
 public:
  explicit LocalLiveOps(LocalContext& context);

  /// Has the record deliver `value` for a remote variable. False when it carries no such variable.
  bool OverrideVariable(std::string_view id, const std::string& value);

  void Initialize(const LiveOpsAppConfig& config, LiveOpsAnswer onReady) override;
  // The one clock for offers and news, in Unix seconds.
  int64_t ServerTime() const override { return context.serverClock.UtcNow().UnixSeconds(); }
  const GameConfigurations* Configuration() const override;
  std::vector<AbTestData> AbTests() const override;

  // The account was read in the constructor, so only the answer is left to give.
  void LoadProfile(Callback<> onLoaded) override { Answer(std::move(onLoaded)); }
  // Refers into the account: SetProfile and RestartProfile change the object behind the reference.
  const Profile& GetProfile() const override { return account.profile; }
  void SetProfile(const Profile& profile) override;
  void RestartProfile(Callback<> onRestarted) override;
  int ProfileLevel() const override { return account.level; }
  void SetProfileLevel(int level) override;
  int SessionCount() const override { return account.sessionCount; }

  std::vector<OfferGroupInfo> ActiveOfferGroups() const override;
  bool CanPurchase(const OfferGroupInfo& offer, const StoreItem& item) const override {
    return account.CanPurchase(offer, item);
  }
  bool WasItemPurchased(const OfferGroupInfo& offer, const StoreItem& item) const override {
    return account.WasPurchased(offer, item);
  }
  int SecondsLeftBeforeDeactivation(const OfferGroupInfo& offer) const override;

  void ReportSoftPurchase(const OfferGroupInfo& offer, const StoreItem& item) override;
  void PurchaseOffer(const OfferGroupInfo& offer, const StoreItem& item,
                     LiveOpsAnswer onAnswer) override;
  void ReportOfferPurchase(const OfferGroupInfo& offer, const StoreItem& item,
                           const PaymentInfo& payment, LiveOpsAnswer onAnswer) override;
  void ReportStorePurchase(const PaymentInfo& payment, LiveOpsAnswer onAnswer) override;
  void TrackAdRevenue(LiveOpsAdType type, double revenue, const std::string& placement) override;

  const std::vector<NewsFeedData>& NewsItems() const override { return news; }
  void SubscribeCondition(const NewsFeedData& item, Callback<bool> listener) override;
  // The watch keeps its place with an empty listener, so the indices still match those of `news`.
  void UnsubscribeCondition(const NewsFeedData& item) override {
    SubscribeCondition(item, nullptr);
  }

  void LoadPicture(const PictureRef& picture, Callback<SpritePtr> onLoaded) override;

 private:
  // Moves forward only, from Idle through Starting to Up.
  enum class Phase { Idle, Starting, Up };

  struct NewsWatch {
    Callback<bool> listener;
    // The outcome of the last check; the listener is called only when it changes.
    bool holds = false;
  };

  void Tick();
  void ContinueStart();
  void ComeUp();
  void PublishNews();
  void JoinAbTests();
  void AdvanceOffers();
  void CheckNews();
  std::optional<LiveOpsError> MarkPurchased(const OfferGroupInfo& offer, const StoreItem& item);
  void RecordPayment(const PaymentInfo& payment) const;
  // Writes the account as a whole, so several changes can share one call, as in ComeUp.
  void Save() { SaveAway(file, ToJson(account)); }

  // Each OfferGroupInfo handed out points into the groups held here, so they must stay unchanged
  // while the service lives.
  LiveOpsContent content;
  GameConfigurations configuration;
  // Must be declared before `account`, which the constructor loads from it: members are
  // initialised in the order of declaration.
  StateFile file;
  LiveOpsAccount account;

  Phase phase = Phase::Idle;
  // Real time in seconds, the same clock that `launchLimit` is compared against.
  double startedAt = 0;
  double launchLimit = 0;
  LiveOpsAnswer readyAnswer;
  // Empty until ComeUp publishes the items, so a subscription made earlier finds nothing and is
  // ignored.
  std::vector<NewsFeedData> news;
  std::vector<NewsWatch> newsWatches;  ///< One for each of `news`.
};

}  // namespace peel
