/*
 * When notifications are being scheduled, turns the saved end of paid time into up to three
 * reminders: three days before, one day before and at the end itself. Players without paid time,
 * or with ads removed for good, get none.
 */
#include "store/no_ads/prepaid_no_ads_notification_controller.h"

#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "platform/device_info.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "shell/notifications/push_notification_controller.h"
#include "shell/tib_controller.h"
#include "store/no_ads/no_ads_content.h"

namespace peel {
namespace {

constexpr int64_t DayInSeconds = 86400;

}  // namespace

void PrepaidNoAdsNotificationController::OnStart() {
  if (const auto notifications = PushNotificationController::Instance()) {
    notifications->onScheduleCustomNotification.Connect(
        this, &PrepaidNoAdsNotificationController::Schedule);
  }
}

void PrepaidNoAdsNotificationController::Schedule() const {
  if (AppController::HourlyRemoveAdsTimeLeft() == 0 || TibController::HasPermanentRemoveAds()) {
    return;
  }
  // The saved value is the moment of the end, not a length, so the reminders are set off from it
  // directly.
  const int64_t expiry = SecurePrefs::GetLong(AppController::PrefsHourlyRemoveAds);
  const int64_t now = LiveOps::Get().ServerTime();
  const auto plan = [now](int64_t at, const std::string& text) {
    // Moments already past are skipped: with two days left, only the one-day reminder and the
    // final one are planned.
    if (now >= at) return;
    // The end is on the server's clock, in UTC; the phone plans by its own local time.
    TibController::Instance()->ScheduleNotification(
        Clock::Get().ToLocal(DateTime::FromUnixSeconds(at)), DeviceInfo::Get().ProductName(), text);
  };
  const NoAdsContent& texts = NoAdsContent::Get();
  plan(expiry - 3 * DayInSeconds, texts.notifyIn3Days);
  plan(expiry - DayInSeconds, texts.notifyIn1Day);
  plan(expiry, texts.notifyExpired);
}

}  // namespace peel
