#pragma once

#include <string>

#include "platform/analytics_platform.h"
#include "platform/app_review.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"
#include "platform/local/stand_in.h"
#include "platform/remote_config.h"
#include "platform/social.h"
#include "platform/support.h"

namespace peel {

// The stand-ins in this file have nothing to keep: they write what they are told to the journal.

/// The version that every stand-in claims.
inline constexpr const char* StandInVersion = "local";

/// Unavailable in the mode "fail".
class LocalAnalyticsPlatform : public AnalyticsPlatform, public StandIn {
 public:
  explicit LocalAnalyticsPlatform(LocalContext& context)
      : StandIn(context, "analytics", Reach::Device) {}

  void CheckDependencies(Callback<bool> onChecked) override;
  void LogEvent(std::string_view name, const EventData& parameters) override;
  std::string Version() const override { return StandInVersion; }
};

/// Hears the engine's faults by itself.
class LocalCrashReporter : public CrashReporter, public StandIn {
 public:
  explicit LocalCrashReporter(LocalContext& context);

  void SetReportUncaughtAsFatal(bool isFatal) override { isUncaughtFatal = isFatal; }
  void RecordException(std::string_view message) override;

 private:
  bool isUncaughtFatal = false;
};

class LocalRemoteConfig : public RemoteConfig, public StandIn {
 public:
  explicit LocalRemoteConfig(LocalContext& context)
      : StandIn(context, "remoteconfig", Reach::Network) {}

  void Fetch(int cacheExpirationSeconds, Callback<bool> onFetched) override;
  void Activate(Callback<> onActivated) override;
};

class LocalAttribution : public Attribution, public StandIn {
 public:
  explicit LocalAttribution(LocalContext& context)
      : StandIn(context, "attribution", Reach::Device) {}

  void Start(const AttributionConfig& config) override;
  void TrackEvent(std::string_view token) override { Record("event", {{"token", token}}); }
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  void RequestAdvertisingId(Callback<std::string> onId) override;
  std::string Version() const override { return StandInVersion; }

 private:
  EventData revenue;  ///< Filled anew for each impression.
};

class LocalSocial : public Social, public StandIn {
 public:
  explicit LocalSocial(LocalContext& context) : StandIn(context, "social", Reach::Device) {}

  bool IsInitialized() const override { return isInitialized; }
  void Initialize(Callback<> onInitialized) override;
  void ActivateApp() override { Record("activate_app"); }
  std::string Version() const override { return StandInVersion; }

 private:
  bool isInitialized = false;
};

/// Shows no prompt, which a real store is also free to decide.
class LocalAppReview : public AppReview, public StandIn {
 public:
  explicit LocalAppReview(LocalContext& context) : StandIn(context, "review", Reach::Network) {}

  void RequestReviewFlow(Callback<std::optional<ReviewTicket>> onTicket) override;
  void LaunchReviewFlow(const ReviewTicket& ticket, Callback<bool> onEnded) override;
};

/// Tells the player that there is nobody to talk to, so that the button does not seem dead.
class LocalSupport : public Support, public StandIn {
 public:
  explicit LocalSupport(LocalContext& context) : StandIn(context, "support", Reach::Device) {}

  void ShowConversation(const EventData& config) override;
};

}  // namespace peel
