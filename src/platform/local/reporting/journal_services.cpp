/*
 * Answers a row of outside services with little more than a journal entry and, where the caller
 * waits for one, a callback. Most answers are settled when the request is made, by asking
 * IsFailing; LocalSocial asks only when its answer is due.
 */
#include "platform/local/reporting/journal_services.h"

#include "engine/base/faults.h"
#include "platform/alerts.h"

namespace peel {

void LocalAnalyticsPlatform::CheckDependencies(Callback<bool> onChecked) {
  Answer(std::move(onChecked), !IsFailing());
}

void LocalAnalyticsPlatform::LogEvent(std::string_view name, const EventData& parameters) {
  // Events logged while the service is failing are dropped, not kept for later.
  if (!IsFailing()) Record(name, parameters);
}

LocalCrashReporter::LocalCrashReporter(LocalContext& context)
    : StandIn(context, "crashes", Reach::Device) {
  // The flag is read when a fault arrives, so SetReportUncaughtAsFatal also works long after
  // construction.
  Faults::Get().onReported.Connect(this, [this](const std::string& fault) {
    Record("exception", {{"message", fault}, {"fatal", isUncaughtFatal}});
  });
}

void LocalCrashReporter::RecordException(std::string_view message) {
  // What the game reports itself is never fatal, whatever was set for uncaught faults.
  Record("exception", {{"message", message}, {"fatal", false}});
}

void LocalRemoteConfig::Fetch(int cacheExpirationSeconds, Callback<bool> onFetched) {
  // Journaled before the mode is looked at, so a failing fetch shows up too.
  Record("fetch", {{"cache_expiration", cacheExpirationSeconds}});
  Answer(std::move(onFetched), !IsFailing());
}

void LocalRemoteConfig::Activate(Callback<> onActivated) {
  Record("activate");
  Answer(std::move(onActivated));
}

// The app token is a key, so it stays out of the journal.
void LocalAttribution::Start(const AttributionConfig& config) {
  const bool isSandbox = config.environment == AttributionConfig::Environment::Sandbox;
  Record("start", {{"environment", isSandbox ? "sandbox" : "production"}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  // Sets the same keys every time, so nothing of the impression before stays behind. A key set
  // only for some impressions would carry its old value over.
  Record("ad_revenue", revenue.Set("source", record.source)
                           .Set("revenue", record.revenue)
                           .Set("currency", record.currency)
                           .Set("network", record.network)
                           .Set("ad_unit", record.adUnit)
                           .Set("placement", record.placement));
}

// All zeros is how a device says that it may not be tracked.
void LocalAttribution::RequestAdvertisingId(Callback<std::string> onId) {
  Answer(std::move(onId), IsFailing() ? "" : "00000000-0000-0000-0000-000000000000");
}

void LocalSocial::Initialize(Callback<> onInitialized) {
  // The callback comes even when the start fails, so the caller has to ask IsInitialized. The flag
  // is set first, so that it can do so from within the callback.
  Later([this, onInitialized] {
    isInitialized = !IsFailing();
    onInitialized();
  });
}

void LocalAppReview::RequestReviewFlow(Callback<std::optional<ReviewTicket>> onTicket) {
  Record("request");
  Answer(std::move(onTicket), IsFailing() ? std::nullopt : std::optional(ReviewTicket{"local"}));
}

// The ticket is not looked at, so a launch succeeds or fails by the mode alone.
void LocalAppReview::LaunchReviewFlow(const ReviewTicket&, Callback<bool> onEnded) {
  Record("launch");
  Answer(std::move(onEnded), !IsFailing());
}

void LocalSupport::ShowConversation(const EventData& config) {
  Record("conversation", config);
  Alerts::Get().Show("Support", "This test build has no support desk, so nothing was sent.");
}

}  // namespace peel
