/*
 * Passes ad events on to the services that count them. ReportAdRevenue fills one record for
 * attribution and one event for the analytics platform from the same AdInfo, while the two
 * OrvoCustomGameEvent methods each wrap a single named parameter and the caller's additional data
 * in a custom event.
 */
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

// A banner pays every minute over an idle screen, so the record and the event are kept and
// written again in the room they have.
void ReportAdRevenue(const AdInfo& ad) {
  // Shared by all calls, so two must not overlap. Each field is assigned on every use; one set
  // only for some ads would carry over the last ad's value.
  static AdRevenueRecord record;
  static EventData impression;
  const AdMediation& mediation = AdMediation::Get();
  // An impression that comes before attribution is ready is not kept for later, but its analytics
  // event still goes out.
  if (TibController::IsAttributionReady()) {
    record.source = mediation.AttributionSource();
    record.revenue = ad.revenue;
    record.network = ad.networkName;
    record.adUnit = ad.unitId;
    record.placement = ad.placement;
    Attribution::Get().TrackAdRevenue(record);
  }
  // Revenue is sent unconverted under a fixed currency, so it has to arrive in US dollars.
  AnalyticsPlatform::Get().LogEvent("ad_impression",
                                    impression.Set("ad_platform", mediation.PlatformName())
                                        .Set("ad_source", ad.networkName)
                                        .Set("ad_unit_name", ad.unitId)
                                        .Set("ad_format", ad.format)
                                        .Set("value", ad.revenue)
                                        .Set("currency", "USD"));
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
