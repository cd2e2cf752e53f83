#pragma once

#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"

namespace peel {

struct AttributionConfig {
  enum class Environment { Production, Sandbox };

  std::string appToken;
  Environment environment = Environment::Production;
  bool allowSuppressLogLevel = true;
  std::string logLevel = "info";
  bool sendInBackground = true;
};

/// What one ad impression earned.
struct AdRevenueRecord {
  /// The mediation platform that served the ad.
  std::string source;
  double revenue = 0;
  std::string currency = "USD";
  std::string network;
  std::string adUnit;
  std::string placement;
};

/// The service that ties players and revenue to the campaigns that brought them.
class Attribution : public Ambient<Attribution> {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(std::string_view token) = 0;
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  virtual void RequestAdvertisingId(Callback<std::string> onId) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace peel
