#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_data.h"

namespace peel {

/// An amount of one of the game's own currencies.
struct VirtualCurrency {
  std::string name;
  std::string type;
  int32_t amount = 0;

  bool operator==(const VirtualCurrency&) const = default;
};

/// A number of things that are not a currency: power-ups, cards, books.
struct AnalyticsItem {
  std::string name;
  std::string type;
  int32_t amount = 0;

  bool operator==(const AnalyticsItem&) const = default;
};

/// What was gained or spent.
struct AnalyticsProduct {
  std::vector<VirtualCurrency> virtualCurrencies;
  std::vector<AnalyticsItem> items;

  bool operator==(const AnalyticsProduct&) const = default;
};

/// What was gained, under the name of its source.
struct AnalyticsReward {
  std::string rewardName;
  AnalyticsProduct products;

  bool operator==(const AnalyticsReward&) const = default;
};

/// An amount of real money.
struct RealCurrency {
  std::string isoCode;
  double amount = 0;
};

enum class ReceiptStatus { NoValidation, Success, Failure };

enum class ErrorEventType { Info, Warning, Error, Critical };

/// One report on a mission: a level, a building, a live event. Whatever is left out is not sent.
struct MissionReport {
  bool isTutorial = false;
  std::string missionType;
  std::string missionName;
  std::string missionID;
  /// Not part of a start report.
  int32_t userScore = 0;
  std::optional<int32_t> missionAttempt;
  EventData additionalData;
  std::optional<AnalyticsReward> reward;
  std::string stepName;
  std::string failReason;
};

/// One report on a numbered level, for games that have no missions of their own.
struct LevelReport {
  int32_t level = 0;
  int32_t attempt = 0;
  int32_t score = 0;
  std::string missionType;
  std::string missionName;
  EventData additionalData;
};

/// Something bought with the game's own currencies.
struct EconomyReport {
  std::string purchaseName;
  AnalyticsProduct spentProducts;
  AnalyticsProduct receivedProducts;
  std::string purchaseLocation = "General";
  std::string productID;
  std::string transactionID;
  EventData additionalData;
  ReceiptStatus receiptStatus = ReceiptStatus::NoValidation;
};

/// Something bought with real money.
struct PurchaseReport {
  std::string purchaseName;
  RealCurrency spent;
  AnalyticsProduct receivedProducts;
  std::string purchaseLocation = "General";
  std::string productID;
  std::string transactionID;
  EventData additionalData;
  bool isTestPurchase = false;
};

/// A power-up used during a mission.
struct PowerUpReport {
  std::string missionID;
  std::string missionType;
  int32_t missionAttempt = 1;
  std::string powerUpName;
  std::string missionName;
  EventData additionalData;
};

/// An event of a kind that the game defines itself.
struct CustomEvent {
  int32_t eventType = 0;
  std::string eventName;
  /// The name under which the attribution service receives it.
  std::string attributionName;
  EventData parameters;
  EventData additionalData;
};

}  // namespace peel
