/*
 * Turns typed reports of game actions into named events and passes them to the PublisherService. A
 * public method picks the event name, the Describe functions turn nested records into EventData,
 * and Send is the one way out to the service. SendMission, SendLevel, DescribeAd and
 * DescribePurchase hold the fields that related events share, so a key changed there changes for
 * the whole family. No state is kept between calls, so the methods need no order among themselves
 * and each event rests on its own arguments.
 */
#include "platform/orvo_analytics.h"

#include <vector>

#include "platform/publisher_service.h"

namespace peel {
namespace {

// Takes the data by value, so the extra fields can be added without touching the caller's copy.
// Callers build that data before the check below runs, so the work of building it is done even
// when no service exists.
void Send(std::string_view event, EventData data, const EventData& additionalData = {}) {
  if (!PublisherService::Exists()) return;
  // The extras go under a key of their own and not beside the event's fields, so an extra named
  // "level" cannot replace the event's own "level". Without extras the key is left out.
  if (!additionalData.IsEmpty()) data.Set("additional_data", additionalData);
  PublisherService::Get().SendEvent(event, data);
}

// These words are what the service receives, so renaming one changes the reported data. They are
// literals, so the view stays valid after the call.
std::string_view Name(ReceiptStatus status) {
  switch (status) {
    case ReceiptStatus::NoValidation:
      return "NoValidation";
    case ReceiptStatus::Success:
      return "Success";
    case ReceiptStatus::Failure:
      return "Failure";
  }
  // Reached only by a number that is none of the enumerators. The switch has no default, which
  // lets a compiler warn when a new status lacks a case.
  return {};
}

std::string_view Name(ErrorEventType type) {
  switch (type) {
    case ErrorEventType::Info:
      return "Info";
    case ErrorEventType::Warning:
      return "Warning";
    case ErrorEventType::Error:
      return "Error";
    case ErrorEventType::Critical:
      return "Critical";
  }
  return {};
}

// Accepts any element with a name, type and amount, so currencies and items share one form. Order
// and duplicates are kept: two entries of 5 stay two entries and are not summed to 10. An empty
// vector gives an empty list.
template <class Amount>
std::vector<EventData> Describe(const std::vector<Amount>& amounts) {
  std::vector<EventData> list;
  for (const Amount& each : amounts) {
    list.push_back({{"name", each.name}, {"type", each.type}, {"amount", each.amount}});
  }
  return list;
}

EventData Describe(const AnalyticsProduct& product) {
  return {{"virtual_currencies", Describe(product.virtualCurrencies)},
          {"items", Describe(product.items)}};
}

EventData Describe(const AnalyticsReward& reward) {
  return {{"reward_name", reward.rewardName}, {"products", Describe(reward.products)}};
}

EventData DescribeAd(std::string_view placement, std::string_view network) {
  return {{"placement", placement}, {"network", network}};
}

// Serves both EconomyReport and PurchaseReport, which name these fields alike but state the price
// differently, so the caller builds `spent` itself. The two ids go through SetIfPresent because a
// purchase may lack them.
template <class Purchase>
EventData DescribePurchase(const Purchase& purchase, const EventData& spent) {
  return EventData{{"purchase_name", purchase.purchaseName},
                   {"spent", spent},
                   {"received", Describe(purchase.receivedProducts)},
                   {"purchase_location", purchase.purchaseLocation}}
      .SetIfPresent("product_id", purchase.productID)
      .SetIfPresent("transaction_id", purchase.transactionID);
}

// The score is a parameter, not read from the report here, so that each caller decides whether it
// is sent.
void SendMission(std::string_view event, const MissionReport& mission,
                 std::optional<int32_t> userScore) {
  EventData data{{"is_tutorial", mission.isTutorial},
                 {"mission_type", mission.missionType},
                 {"mission_name", mission.missionName},
                 {"mission_id", mission.missionID}};
  data.SetIfPresent("user_score", userScore)
      .SetIfPresent("mission_attempt", mission.missionAttempt)
      .SetIfPresent("step_name", mission.stepName)
      .SetIfPresent("fail_reason", mission.failReason);
  // The reward is optional and may be dereferenced only after this test; a mission without one
  // sends no "reward" key.
  if (mission.reward) data.Set("reward", Describe(*mission.reward));
  Send(event, std::move(data), mission.additionalData);
}

// Level, attempt and score are set on every level event, even at 0; the mission fields go through
// SetIfPresent.
void SendLevel(std::string_view event, const LevelReport& level) {
  Send(event,
       EventData{{"level", level.level}, {"attempt", level.attempt}, {"score", level.score}}
           .SetIfPresent("mission_type", level.missionType)
           .SetIfPresent("mission_name", level.missionName),
       level.additionalData);
}

}  // namespace

void OrvoAnalytics::GameStart() { Send("game_start", {}); }

void OrvoAnalytics::MissionStarted(const MissionReport& mission) {
  // A mission that has just begun reports no score: nullopt is passed even if the caller filled in
  // `userScore`.
  SendMission("mission_started", mission, std::nullopt);
}

void OrvoAnalytics::MissionStep(const MissionReport& mission) {
  SendMission("mission_step", mission, mission.userScore);
}

void OrvoAnalytics::MissionCompleted(const MissionReport& mission) {
  SendMission("mission_completed", mission, mission.userScore);
}

void OrvoAnalytics::MissionFailed(const MissionReport& mission) {
  SendMission("mission_failed", mission, mission.userScore);
}

void OrvoAnalytics::MissionAbandoned(const MissionReport& mission) {
  SendMission("mission_abandoned", mission, mission.userScore);
}

void OrvoAnalytics::LevelStart(const LevelReport& level) { SendLevel("level_start", level); }

void OrvoAnalytics::LevelComplete(const LevelReport& level) { SendLevel("level_complete", level); }

void OrvoAnalytics::LevelFail(const LevelReport& level) { SendLevel("level_fail", level); }

void OrvoAnalytics::LevelRestart(const LevelReport& level) { SendLevel("level_restart", level); }

// The price is a product here, so "spent" holds lists of currencies and items. The receipt status
// travels as its name, not its number.
void OrvoAnalytics::EconomyEvent(const EconomyReport& purchase) {
  Send("economy_event",
       DescribePurchase(purchase, Describe(purchase.spentProducts))
           .Set("receipt_status", Name(purchase.receiptStatus)),
       purchase.additionalData);
}

void OrvoAnalytics::InAppPurchase(const PurchaseReport& purchase) {
  // Real money is one currency code and one amount, so "spent" has another shape here than in
  // EconomyEvent.
  const EventData spent{{"currency", purchase.spent.isoCode}, {"amount", purchase.spent.amount}};
  Send("in_app_purchase",
       DescribePurchase(purchase, spent).Set("is_test_purchase", purchase.isTestPurchase),
       purchase.additionalData);
}

void OrvoAnalytics::ItemCollected(const AnalyticsReward& reward, const EventData& additionalData) {
  Send("item_collected", {{"reward", Describe(reward)}}, additionalData);
}

// The attempt is set directly here, while the mission events pass theirs through SetIfPresent.
void OrvoAnalytics::PowerUpUsed(const PowerUpReport& use) {
  Send("power_up_used",
       {{"mission_id", use.missionID},
        {"mission_type", use.missionType},
        {"mission_attempt", use.missionAttempt},
        {"power_up_name", use.powerUpName},
        {"mission_name", use.missionName}},
       use.additionalData);
}

// Sends the balance itself, not the change: after going from 100 to 80 the caller passes 80, not
// -20.
void OrvoAnalytics::SetHardCurrency(int32_t balance) {
  Send("hard_currency", {{"balance", balance}});
}

void OrvoAnalytics::SetSoftCurrency(int32_t balance) {
  Send("soft_currency", {{"balance", balance}});
}

void OrvoAnalytics::UiInteraction(std::string_view uiAction, std::string_view uiName,
                                  std::string_view uiLocation, std::string_view uiType,
                                  const EventData& additionalData) {
  Send("ui_interaction",
       EventData{{"ui_action", uiAction}, {"ui_name", uiName}}
           .SetIfPresent("ui_location", uiLocation)
           .SetIfPresent("ui_type", uiType),
       additionalData);
}

void OrvoAnalytics::FeatureUnlocked(std::string_view featureName, std::string_view featureType,
                                    const EventData& additionalData) {
  Send("feature_unlocked", {{"feature_name", featureName}, {"feature_type", featureType}},
       additionalData);
}

void OrvoAnalytics::NotificationOpened(int32_t campaignID, std::string_view campaignName,
                                       int32_t notificationID, std::string_view notificationName) {
  Send("notification_opened", {{"campaign_id", campaignID},
                               {"campaign_name", campaignName},
                               {"notification_id", notificationID},
                               {"notification_name", notificationName}});
}

void OrvoAnalytics::InterstitialShow(std::string_view placement, std::string_view network) {
  Send("interstitial_show", DescribeAd(placement, network));
}

void OrvoAnalytics::InterstitialClick(std::string_view placement, std::string_view network) {
  Send("interstitial_click", DescribeAd(placement, network));
}

void OrvoAnalytics::InterstitialEnd(std::string_view placement, std::string_view network) {
  Send("interstitial_end", DescribeAd(placement, network));
}

void OrvoAnalytics::RewardVideoShow(std::string_view placement, std::string_view network) {
  Send("reward_video_show", DescribeAd(placement, network));
}

// Adds the error code to the two fields that the other ad events share.
void OrvoAnalytics::RewardVideoShowFail(std::string_view placement, std::string_view network,
                                        int32_t errorCode) {
  Send("reward_video_show_fail", DescribeAd(placement, network).Set("error_code", errorCode));
}

void OrvoAnalytics::RewardVideoClick(std::string_view placement, std::string_view network) {
  Send("reward_video_click", DescribeAd(placement, network));
}

// Has no network parameter, so it builds its own data instead of using DescribeAd. Without a
// reward the event is still sent, only without that key.
void OrvoAnalytics::RewardVideoCollect(std::string_view placement,
                                       const std::optional<AnalyticsReward>& reward) {
  EventData data{{"placement", placement}};
  if (reward) data.Set("reward", Describe(*reward));
  Send("reward_video_collect", std::move(data));
}

void OrvoAnalytics::AbCohort(std::string_view experimentName, std::string_view experimentCohort) {
  Send("ab_cohort", {{"experiment_name", experimentName}, {"experiment_cohort", experimentCohort}});
}

void OrvoAnalytics::ClearAbCohort(std::string_view experimentName) {
  Send("clear_ab_cohort", {{"experiment_name", experimentName}});
}

void OrvoAnalytics::ErrorEvent(ErrorEventType type, std::string_view message,
                               const EventData& additionalData) {
  Send("error", {{"type", Name(type)}, {"message", message}}, additionalData);
}

void OrvoAnalytics::DebugEvent(std::string_view name) { Send("debug", {{"name", name}}); }

// The caller's parameters join the event's own top-level fields, while additionalData stays
// nested. A "speed" of 3 in the parameters arrives as "speed", but in additionalData as "speed"
// inside "additional_data".
void OrvoAnalytics::Custom(const CustomEvent& event) {
  Send(
      event.eventName,
      EventData{{"event_type", event.eventType}, {"attribution_name", event.attributionName}}.Merge(
          event.parameters),
      event.additionalData);
}

}  // namespace peel
