/*
 * Declares the static calls through which game code reports what the player does. Mission and
 * level calls each take one report record that serves every stage, so a caller can fill it once
 * and pass it again as play goes on. Fields with no place in a record go into additionalData,
 * which reaches the service as a nested group. No call returns a result, so a caller cannot learn
 * from here whether an event was sent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/analytics_records.h"
#include "platform/event_data.h"

namespace peel {

/// The game's analytics vocabulary. Each call becomes one event of the PublisherService, and does
/// nothing in a program that has none.
///
///     OrvoAnalytics::MissionStarted({.missionType = "city", .missionName = title, .missionID =
///     "1"});
class OrvoAnalytics {
 public:
  // All members are static and there is nothing to hold, so no instance can be made.
  OrvoAnalytics() = delete;

  static void GameStart();

  // Leaves out the report's `userScore`; the four calls after it pass the score on.
  static void MissionStarted(const MissionReport& mission);
  static void MissionStep(const MissionReport& mission);
  static void MissionCompleted(const MissionReport& mission);
  static void MissionFailed(const MissionReport& mission);
  static void MissionAbandoned(const MissionReport& mission);

  static void LevelStart(const LevelReport& level);
  static void LevelComplete(const LevelReport& level);
  static void LevelFail(const LevelReport& level);
  static void LevelRestart(const LevelReport& level);

  // For trades inside the game, where the price is itself currencies or items; InAppPurchase takes
  // a price in real money.
  static void EconomyEvent(const EconomyReport& purchase);
  static void InAppPurchase(const PurchaseReport& purchase);
  static void ItemCollected(const AnalyticsReward& reward, const EventData& additionalData = {});
  static void PowerUpUsed(const PowerUpReport& use);

  /// The balances that the service attaches to the player.
  static void SetHardCurrency(int32_t balance);
  static void SetSoftCurrency(int32_t balance);

  // The location and type may be omitted; the action and name are required.
  static void UiInteraction(std::string_view uiAction, std::string_view uiName,
                            std::string_view uiLocation = {}, std::string_view uiType = {},
                            const EventData& additionalData = {});
  static void FeatureUnlocked(std::string_view featureName, std::string_view featureType,
                              const EventData& additionalData = {});
  static void NotificationOpened(int32_t campaignID, std::string_view campaignName,
                                 int32_t notificationID, std::string_view notificationName);

  static void InterstitialShow(std::string_view placement, std::string_view network);
  static void InterstitialClick(std::string_view placement, std::string_view network);
  static void InterstitialEnd(std::string_view placement, std::string_view network);
  static void RewardVideoShow(std::string_view placement, std::string_view network);
  static void RewardVideoShowFail(std::string_view placement, std::string_view network,
                                  int32_t errorCode);
  static void RewardVideoClick(std::string_view placement, std::string_view network);
  // Pass nullopt when there is no reward to describe; the event is sent all the same.
  static void RewardVideoCollect(std::string_view placement,
                                 const std::optional<AnalyticsReward>& reward);

  static void AbCohort(std::string_view experimentName, std::string_view experimentCohort);
  static void ClearAbCohort(std::string_view experimentName);

  static void ErrorEvent(ErrorEventType type, std::string_view message,
                         const EventData& additionalData = {});
  static void DebugEvent(std::string_view name);
  // The event name comes from the record, so this call also serves events that have no method
  // here.
  static void Custom(const CustomEvent& event);
};

}  // namespace peel
