/*
 * Plans a batch of reminder notifications each time the application is paused, spaced a configured
 * number of hours apart. The constructor reads the spacing, the choice of starting moment and the
 * text pools. OnStart stamps launchTime, and a pause counts forward from that stamp, picks the
 * pool for each future time and hands one random text from it to the hub. Under OnClose the pause
 * renews the stamp first, while under OnLaunch it stays at the start.
 */
#include "shell/notifications/push_notification_controller.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "events/advent/advent_controller.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/seasonal/event_controller.h"
#include "platform/device_info.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int RemindersPerBatch = 7;
// Seven steps of this length come to 61320 hours, so the product of step and interval stays well
// inside an int.
constexpr int LongestIntervalInHours = 24 * 365;

PushNotificationController::Pool ReadPool(const JsonReader& texts) {
  PushNotificationController::Pool pool;
  for (const JsonReader& text : texts.Items()) pool.push_back(text.Text());
  return pool;
}

/// The enabled events whose windows hold `localTime`, ends excluded: the advent calendar first,
/// then the seasonal ones in the registry's order.
std::vector<LevelEventType> EventsRunningAt(DateTime localTime) {
  // A reminder's time is the phone's local time; the windows are in UTC.
  const DateTime time = Clock::Get().ToUtc(localTime);
  const auto isRunning = [time](const TimedEvent& event) {
    return event.IsEnabled() && event.StartDate() < time && time < event.EndDate();
  };
  std::vector<LevelEventType> running;
  if (isRunning(*AdventController::Instance())) running.push_back(LevelEventType::Advent);
  for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
    if (isRunning(*event)) running.push_back(event->Type());
  }
  return running;
}

}  // namespace

PushNotificationController::PushNotificationController(const JsonReader& notifications)
    : scheduleTiming(notifications["scheduleTiming"].OneOf<ScheduleTiming>(
          {{"OnLaunch", ScheduleTiming::OnLaunch}, {"OnClose", ScheduleTiming::OnClose}})),
      intervalInHours(notifications["intervalInHours"].Int(1, LongestIntervalInHours)) {
  const JsonReader texts = JsonReader::LoadContent("data/shell/notifications.json");
  regularNotifications = ReadPool(texts["regular"]);
  for (const JsonReader& event : texts["events"].Items()) {
    // emplace keeps the first pool if an event is listed twice.
    eventNotifications.emplace(ReadEventType(event["event"]), ReadPool(event["texts"]));
  }
}

void PushNotificationController::OnStart() { launchTime = Clock::Get().LocalNow(); }

void PushNotificationController::OnApplicationPause(bool isPaused) {
  const Ref<TibController> hub = TibController::Instance();
  if (!isPaused || !hub) return;
  if (scheduleTiming == ScheduleTiming::OnClose) launchTime = Clock::Get().LocalNow();
  for (int i = 1; i <= RemindersPerBatch; ++i) {
    // With an interval of 24 and a launch on Monday at 18:00, the steps fall on Tuesday at 18:00
    // and so on, up to the next Monday at 18:00.
    const DateTime time = launchTime.AddHours(i * intervalInHours);
    std::string text = GetRandomNotification(GetScheduledEventNotifications(time));
    // An empty pool for one time ends the batch here: earlier reminders stay handed over, and the
    // signal below is not raised.
    if (text.empty()) return;
    hub->ScheduleNotification(time, DeviceInfo::Get().ProductName(), std::move(text));
  }
  onScheduleCustomNotification.Raise();
}

const PushNotificationController::Pool& PushNotificationController::GetScheduledEventNotifications(
    DateTime time) const {
  const Pool* pool = &regularNotifications;
  for (const LevelEventType event : EventsRunningAt(time)) {
    const auto found = eventNotifications.find(event);
    // A later event replaces an earlier one, so a seasonal event with texts wins over the advent
    // calendar. An event without texts leaves the choice as it was.
    if (found != eventNotifications.end()) pool = &found->second;
  }
  return *pool;
}

std::string PushNotificationController::GetRandomNotification(const Pool& pool) {
  // Leaves before the draw, because an empty pool has no index to pick.
  if (pool.empty()) return {};
  return pool[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(pool.size())))];
}

}  // namespace peel
