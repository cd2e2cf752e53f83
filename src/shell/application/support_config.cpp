/*
 * Gathers SDK versions, player history and device identity into one nested record for a support
 * conversation. The publisher's user record is fetched once and handed to both halves, so the
 * revenue figures in each come from the same reading. The metadata half covers versions, tenure
 * and spending, and the custom half covers identity, totals and ad creatives.
 */
#include "shell/application/support_config.h"

#include "core/player/user_data.h"
#include "engine/base/clock.h"
#include "platform/ad_mediation.h"
#include "platform/analytics_platform.h"
#include "platform/attribution.h"
#include "platform/device_info.h"
#include "platform/publisher_service.h"
#include "platform/social.h"

namespace peel {
namespace {

// Becomes a nested record with one entry per package; an empty map gives an empty record. The
// map's order makes the entries go in sorted by name.
EventData RecordOf(const std::map<std::string, std::string>& versions) {
  EventData record;
  for (const auto& [name, version] : versions) record.Set(name, version);
  return record;
}

// Calling back() on an empty vector is undefined, so a player who has seen no such ad gets an
// empty string.
std::string LastOf(const std::vector<std::string>& ids) { return ids.empty() ? "" : ids.back(); }

// Tenure is counted from the install date to the present UTC time, so it grows between calls even
// when the user record stays the same.
EventData Metadata(const PublisherUserRecord& user) {
  return {{"AttributionVersion", Attribution::Get().Version()},
          {"SocialVersion", Social::Get().Version()},
          {"AnalyticsVersion", AnalyticsPlatform::Get().Version()},
          {"MediationVersion", AdMediation::Get().Version()},
          {"MediatedNetworks", RecordOf(AdMediation::Get().AdapterVersions())},
          {"OrvoSdkVersions", RecordOf(PublisherService::Get().PackageVersions())},
          {"InstallDate", user.installDate.ToString()},
          {"PlayerTenure", (Clock::Get().UtcNow() - user.installDate).Days()},
          {"PlayTime", user.playTimeSeconds},
          {"AdRevenue", user.adRevenue},
          {"IapRevenue", user.iapRevenue},
          {"LastPurchasedPackage", user.lastPurchasedProduct}};
}

EventData CustomData(const PublisherUserRecord& user) {
  // Each list goes out whole, and its final entry again under a key of its own: a list of "a" and
  // "b" gives "b" there.
  const EventData creatives{{"last_rewarded_list", user.rewardedCreatives},
                            {"last_inter_list", user.interstitialCreatives},
                            {"last_banner_list", user.bannerCreatives},
                            {"last_rewarded", LastOf(user.rewardedCreatives)},
                            {"last_inter", LastOf(user.interstitialCreatives)},
                            {"last_banner", LastOf(user.bannerCreatives)}};
  return {{"Version", DeviceInfo::Get().ApplicationVersion()},
          {"PlayerId", UserData::UserID()},
          {"VendorId", DeviceInfo::Get().UniqueIdentifier()},
          {"TotalRevenue", user.adRevenue + user.iapRevenue},
          {"IsPayer", user.hasPurchased},
          {"Last30DaysIapRevenue", user.last30DaysIapRevenue},
          {"adCreativeIds", creatives}};
}

}  // namespace

EventData GetSupportFeedbackConfig() {
  const PublisherUserRecord user = PublisherService::Get().UserRecord();
  return {{"metadata", Metadata(user)}, {"customData", CustomData(user)}};
}

}  // namespace peel
