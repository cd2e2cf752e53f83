#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/date_time.h"
#include "platform/event_data.h"

namespace peel {

/// What the publisher knows about this player. Support conversations carry it.
struct PublisherUserRecord {
  DateTime installDate;
  int64_t playTimeSeconds = 0;
  double adRevenue = 0;
  double iapRevenue = 0;
  double last30DaysIapRevenue = 0;
  bool hasPurchased = false;
  std::string lastPurchasedProduct;
  /// The creative ids of recent ads, oldest first.
  std::vector<std::string> rewardedCreatives;
  std::vector<std::string> interstitialCreatives;
  std::vector<std::string> bannerCreatives;
};

/// The publisher's core and analytics services. They start by themselves; the game sends its events
/// through OrvoAnalytics.
class PublisherService : public Ambient<PublisherService> {
 public:
  virtual ~PublisherService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void SendEvent(std::string_view name, const EventData& data) = 0;
  virtual PublisherUserRecord UserRecord() const = 0;

  /// The version of each of the publisher's packages, by name.
  virtual std::map<std::string, std::string> PackageVersions() const = 0;
};

}  // namespace peel
