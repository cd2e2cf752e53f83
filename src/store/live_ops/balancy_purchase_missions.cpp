// What a paid-out ladder step or chest does to the device's record of the mission, and what
// analytics hear of it. The counts come from the purchased group, which may have ended meanwhile.

#include "core/player/user_data.h"
#include "platform/live_ops.h"
#include "platform/orvo_analytics.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_purchase_service.h"

namespace peel {
namespace {

std::string StepRewardName(std::string_view prefix, int step) {
  return std::string(prefix) + std::to_string(step);
}

// Dereferences the profile without a check, so it must have arrived before anything below runs.
const Profile::Events& Events() { return BalancyManager::Instance()->GetProfile()->events; }

// The reward is looked up under the prefix plus the step: step 3 of a ladder reads the tally named
// "tlo_mission_step_3".
MissionReport StepReport(std::string_view missionName, int missionId, int step,
                         std::string_view rewardPrefix) {
  MissionReport report = LiveOpsMissions::Report(missionName, missionId, step);
  report.reward = UserData::GetAccumulatedRewards(StepRewardName(rewardPrefix, step));
  return report;
}

MissionReport TLOReport(int step) {
  MissionReport report = StepReport(LiveOpsMissions::TLOMissionName, Events().progressiveOfferCount,
                                    step, "tlo_mission_step_");
  report.missionAttempt = LiveOpsMissions::TLOMissionAttempt();
  return report;
}

MissionReport TLEReport(int step) {
  return StepReport(LiveOpsMissions::TLEMissionName, Events().collectionEventCount, step,
                    "tle_mission_step_");
}

}  // namespace

// Without a purchased group this is 0, which makes both SetLocal methods return before they write.
int BalancyPurchaseService::PurchasedItemCount() const {
  return gameOfferGroup ? static_cast<int>(gameOfferGroup->storeItems.size()) : 0;
}

void BalancyPurchaseService::SetLocalTLOInfo() {
  const TLOProgressInfoWithMissionId saved = UserData::LoadTLOProgressInfoWithMissionID();
  const int mission = Events().progressiveOfferCount;
  // A record of another mission counts as no progress. In a ladder of 5 items, a saved step 3
  // gives 4 and is written over; a saved step 4 gives 5, so the last step leaves the record as it
  // was.
  const int expectedStep = saved.missionID == mission ? saved.step + 1 : 1;
  if (expectedStep >= PurchasedItemCount()) return;

  // A run that ended during the purchase has no time left.
  const BalancyOfferGroupService& groups = BalancyManager::Instance()->OfferGroupService();
  const std::optional<OfferGroupInfo>& current = groups.CurrentOfferGroupInfo();
  // Groups are compared by pointer, since another one may have become current since the purchase
  // began.
  const int64_t secondsLeft = current && current->group == gameOfferGroup
                                  ? LiveOps::Get().SecondsLeftBeforeDeactivation(*current)
                                  : 0;
  // PayReward raises the step count only after this call, hence the + 1 here.
  UserData::SetTLOProgressInfoWithMissionId(
      {.expiredTimestamp = LiveOps::Get().ServerTime() + secondsLeft,
       .step = BalancyManager::TLOMissionStep() + 1,
       .missionID = mission,
       .missionAttempt = BalancyManager::TLOMissionAttempt()});
}

// Follows the ladder's rule for the last step, but keeps the key balance instead of an expiry and
// an attempt.
void BalancyPurchaseService::SetLocalTLEInfo() {
  const TLEProgressInfoWithMissionId saved = UserData::LoadTLEProgressWithMissionId();
  const Profile::Events& events = Events();
  const int expectedStep = saved.missionID == events.collectionEventCount ? saved.step + 1 : 1;
  if (expectedStep >= PurchasedItemCount()) return;
  UserData::SetTLEProgressInfoWithMissionId({.progressAmount = events.collectionEventBalance,
                                             .missionID = events.collectionEventCount,
                                             .step = BalancyManager::TLEMissionStep() + 1});
}

// PayReward queues this to run after the grant's save, when the count already includes the paid
// step, so the first step reports 1.
void BalancyPurchaseService::TrackTLOMissionStep() {
  const int step = BalancyManager::TLOMissionStep();
  MissionReport report = TLOReport(step);
  if (collectedRemoveAdsReward) {
    // The no-ads hours are a right rather than an item that the tally counted.
    report.reward = AnalyticsReward{.rewardName = StepRewardName("tlo_mission_step_", step),
                                    .products = {.items = {{collectedRemoveAdsReward->itemName,
                                                            collectedRemoveAdsReward->itemType,
                                                            collectedRemoveAdsReward->amount}}}};
  }
  // PurchaseOffer clears the id and OnIAPPurchased sets it, so a step bought for free or for items
  // carries no transaction data.
  if (!transactionId.empty()) {
    report.additionalData = {
        {"live_ops_data", EventData{{"step", step}, {"transaction_id", transactionId}}}};
  }
  OrvoAnalytics::MissionStep(report);
  // Dropped once reported, or the next step would report the same hours again.
  collectedRemoveAdsReward.reset();
}

// Sent in place of a step event when the count reaches the number of items: in a ladder of 5, the
// fifth payout reports only completion, with step 5. PayReward has already set the flag inside the
// grant, so setting it here changes nothing on that path.
void BalancyPurchaseService::TrackTLOMissionComplete() {
  BalancyManager::SetTLOMissionCompleted(true);
  OrvoAnalytics::MissionCompleted(TLOReport(BalancyManager::TLOMissionStep()));
}

void BalancyPurchaseService::TrackTLEMissionStep() {
  OrvoAnalytics::MissionStep(TLEReport(BalancyManager::TLEMissionStep()));
  // The event's report leaves the prepared no-ads reward out; clearing it keeps it from turning up
  // in a later ladder step.
  collectedRemoveAdsReward.reset();
}

void BalancyPurchaseService::TrackTLEMissionComplete() {
  OrvoAnalytics::MissionCompleted(TLEReport(BalancyManager::TLEMissionStep()));
}

}  // namespace peel
