#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/base/json_reader.h"
#include "platform/live_ops.h"
#include "store/live_ops/balancy_debug_queries.h"
#include "store/live_ops/balancy_offer_group_service.h"
#include "store/live_ops/balancy_purchase_service.h"
#include "store/live_ops/balancy_sprites_preload.h"
#include "store/live_ops/live_ops_missions.h"

namespace peel {

class RewardBundleSO;

/// The game's bridge to the live-ops service. It starts the service and, each time that reports
/// itself initialised, takes over its configuration and sets up the features that depend on it.
class BalancyManager : public Singleton<BalancyManager>,
                       public LiveOpsMissions,
                       public BalancyDebugQueries {
 public:
  /// How a live-ops item is shown as a reward.
  struct RewardUnny {
    int unnyId = 0;
    std::string rewardName;
    SpritePtr rewardSprite;
    bool hideAmountPanel = false;
  };

  static constexpr std::string_view PrefsHasForceSetStartNoAds = "has_force_set_start_no_ads";

  /// Reads the configuration's "liveOps" section and the reward table. Call it before the first
  /// frame: without it the service is never started. Throws DataError.
  void Configure(const JsonReader& liveOpsConfig);

  /// The configuration has been applied.
  bool HasInitialized() const { return hasInitialized; }
  /// The service did not come up in time. It still may, later.
  bool IsTimedOut() const { return isTimedOut; }

  bool IsProfileReady() const { return isProfileReady; }
  /// Null until the profile has arrived.
  const Profile* GetProfile() const;
  /// Changes the profile, if it has arrived.
  void EditProfile(const std::function<void(Profile&)>& edit);
  void UpdateProfiles();
  /// Starts the player's live-ops profile afresh, and the set-up with it.
  void ResetProfile(Callback<> onComplete = {});

  BalancyOfferGroupService& OfferGroupService() { return offerGroupService; }
  BalancyPurchaseService& PurchaseService() { return purchaseService; }
  BalancySpritesPreLoadService& SpritesPreLoadService() { return spritesPreLoadService; }
  void UpdateOfferGroups();

  /// Restarts the step count once a new ladder runs.
  void RefreshTLOMissionStep();
  /// Reports the previous collection event failed and the new one started, once it changes.
  void TrackTLEMissionStartAndFailed();
  /// Counts an attempt at the ladder and reports it started: at each show of its popup.
  void TrackTLOMissionStart();
  /// At a close of the ladder's popup before the ladder is completed.
  void TrackTLOMissionAbandoned();
  /// Keeps the running collection event's progress with the save.
  void TrySaveTLEProgressInfo();
  /// The first item of the group's own kind that the running group sells now; null for none.
  static const StoreItem* GetActiveProgressiveOfferStoreItem(const OfferGroupInfo& offer);
  static const StoreItem* GetActiveCollectionEventStoreItem(const OfferGroupInfo& offer);
  /// Buys the current group's first item on sale, for the developers' panel.
  void PurchaseActiveStoreItem();

  /// Null for an item that the table lacks.
  const RewardUnny* GetRewardUnnyById(int id) const;
  /// Granted instead of no-ads hours to a player who has no use for them.
  const std::shared_ptr<RewardBundleSO>& RewardHourlyNoAdsTLOReplacement() const {
    return hourlyNoAdsReplacement;
  }

  /// Grants the no-ads hours of a new game once; afterwards it resumes their countdown.
  void InitializeStartNoAds();
  bool HasForceSetStartNoAds() const;
  /// Has the next initialisation grant those hours again.
  void DeleteHasForceStartNoAds();

 private:
  void OnStart() override;
  void OnInitialized();
  void OnReady(const std::optional<LiveOpsError>& error);
  void OnProfileLoaded();
  Routine ReportNoAdsRoutine();
  /// Runs step once the profile has arrived.
  Routine OnceProfileReadyRoutine(std::function<void(const Profile&)> step);

  std::optional<LiveOpsAppConfig> appConfig;
  std::vector<RewardUnny> rewardUnnyIds;
  std::shared_ptr<RewardBundleSO> hourlyNoAdsReplacement;
  BalancyOfferGroupService offerGroupService;
  BalancyPurchaseService purchaseService;
  BalancySpritesPreLoadService spritesPreLoadService;
  bool isProfileReady = false;
  bool hasInitialized = false;
  bool isTimedOut = false;
};

}  // namespace peel
