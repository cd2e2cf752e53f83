/*
 * Sends local notifications marked with an intent string, and later looks for that string to tell
 * whether one of them opened the app. The switch read from the JSON guards sending, channel
 * registration, cancelling and the check alike. The check runs as a routine on the hub, and
 * reports a match to the analytics and attribution services.
 */
#include "shell/notifications/hub_notifications.h"

#include "engine/routine/waits.h"
#include "platform/analytics_platform.h"
#include "platform/attribution.h"
#include "platform/notifications.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr const char* ChannelId = "default";
/// Tells our own notifications from anything else that can open the app.
constexpr const char* LocalIntent = "local";

}  // namespace

HubNotifications::HubNotifications(const JsonReader& hub)
    : enablePushNotification(hub["enablePushNotification"].Bool()),
      notificationEventToken(hub["notificationEventToken"].Text()) {}

void HubNotifications::ScheduleNotification(DateTime trigger, std::string title, std::string text,
                                            std::string smallIcon, std::string largeIcon,
                                            int badgeNumber) const {
  if (!enablePushNotification) return;
  // The title and icons are moved, but the text is copied because the log below still needs it. A
  // negative badge number, such as NoBadge, leaves the badge unset, while 0 is passed on as a
  // number.
  Notifications::Get().Send(
      {.title = std::move(title),
       .text = text,
       .fireTime = trigger,
       .smallIcon = std::move(smallIcon),
       .largeIcon = std::move(largeIcon),
       .intentData = LocalIntent,
       .badgeNumber = badgeNumber >= 0 ? std::optional(badgeNumber) : std::nullopt},
      ChannelId);
  HubLog::VerboseLog("Notification Scheduled: " + trigger.ToString());
  HubLog::VerboseLog("Notification Text: " + text);
}

// Registers the same channel id that ScheduleNotification sends on; the two must stay equal.
void HubNotifications::RegisterNotificationChannel() const {
  if (!enablePushNotification) return;
  Notifications::Get().RegisterChannel({ChannelId, "Default Channel", "Generic notifications"});
}

void HubNotifications::CancelScheduledNotifications() const {
  if (enablePushNotification) Notifications::Get().CancelAllScheduled();
}

void HubNotifications::CheckOpenedFromNotification() {
  TibController& hub = *TibController::Instance();
  // Returning before analytics is ready leaves no trace, so the caller has to ask again later for
  // the opening to be reported.
  if (!enablePushNotification || !hub.IsAnalyticsReady() || check.IsRunning()) return;
  check = hub.StartRoutine(CheckRoutine());
}

Routine HubNotifications::CheckRoutine() {
  HubLog::VerboseLog("Checking Local Notification in 1s");
  co_await WaitSeconds(1);
  HubLog::VerboseLog("Retrieving Notification");
  // Read before the displayed notifications are cleared. An intent other than our own is logged
  // but not reported, and the clearing happens in either case.
  if (const std::optional<std::string> intent = Notifications::Get().LastIntentData()) {
    HubLog::VerboseLog("Intent Found: " + *intent);
    if (*intent == LocalIntent) ReportOpened();
  }
  Notifications::Get().CancelAllDisplayed();
}

void HubNotifications::ReportOpened() const {
  // The two services are tested separately, so one that isn't ready misses the event without
  // holding back the other.
  if (TibController::Instance()->IsAnalyticsPlatformReady()) {
    AnalyticsPlatform::Get().LogEvent("notification");
  }
  if (TibController::IsAttributionReady()) Attribution::Get().TrackEvent(notificationEventToken);
  OrvoAnalytics::NotificationOpened(0, LocalIntent, 0, LocalIntent);
}

}  // namespace peel
