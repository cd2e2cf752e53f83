#include "ads/ad_reports.h"

#include "platform/ad_mediation.h"
#include "platform/analytics_platform.h"
#include "platform/attribution.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int CustomEventType = 17;

}  // namespace

void ReportAdRevenue(const AdInfo& ad) {
  const AdMediation& mediation = AdMediation::Get();
  if (TibController::IsAttributionReady()) {
    Attribution::Get().TrackAdRevenue({.source = mediation.AttributionSource(),
                                       .revenue = ad.revenue,
                                       .network = ad.networkName,
                                       .adUnit = ad.unitId,
                                       .placement = ad.placement});
  }
  AnalyticsPlatform::Get().LogEvent("ad_impression", {{"ad_platform", mediation.PlatformName()},
                                                      {"ad_source", ad.networkName},
                                                      {"ad_unit_name", ad.unitId},
                                                      {"ad_format", ad.format},
                                                      {"value", ad.revenue},
                                                      {"currency", "USD"}});
}

void OrvoCustomGameEvent::AppOpenShow(std::string_view network, const EventData& additionalData) {
  OrvoAnalytics::Custom(
      {CustomEventType, "AppOpenShow", "app_open_show", {{"network", network}}, additionalData});
}

void OrvoCustomGameEvent::RewardedAudioPlay(std::string_view placement,
                                            const EventData& additionalData) {
  OrvoAnalytics::Custom({CustomEventType,
                         "RewardedAudioPlay",
                         "rewarded_audio_play",
                         {{"placement", placement}},
                         additionalData});
}

}  // namespace peel
