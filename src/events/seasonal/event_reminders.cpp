/*
 * Plans an event's start and end notifications at the moment the player leaves, not ahead of time.
 * Attach hooks a handler for each reminder still to come onto the push controller's signal;
 * raising it picks a random text and schedules it. Both handlers are registered under the event's
 * address, which Detach uses to drop them together.
 */
#include "events/seasonal/event_reminders.h"

#include "engine/base/clock.h"
#include "events/seasonal/event_controller.h"
#include "platform/device_info.h"
#include "shell/notifications/push_notification_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

Signal<>& OnLeaving() {
  return PushNotificationController::Instance()->onScheduleCustomNotification;
}

}  // namespace

EventReminders::EventReminders(const EventController& event, const JsonReader& texts)
    : event(event) {
  if (!texts.IsPresent()) return;
  start.texts = texts["start"].TextsOrNone();
  end.texts = texts["end"].TextsOrNone();
}

void EventReminders::Attach() {
  if (start.connection == Connection::None && event.IsEventIncoming()) {
    start.connection = OnLeaving().Connect(&event, [this] { start.Schedule(event.StartDate()); });
  }
  // An event ending on the 31st is reminded on the 28th, so once that time has come nothing is
  // hooked up.
  if (end.connection == Connection::None && event.IsEventOngoing() &&
      TimedEvent::ServerDate() < EndReminderTime()) {
    end.connection = OnLeaving().Connect(&event, [this] { end.Schedule(EndReminderTime()); });
  }
}

void EventReminders::Detach() {
  OnLeaving().Disconnect(&event);
  // Clearing both handles lets a later Attach connect again.
  start.connection = end.connection = Connection::None;
}

DateTime EventReminders::EndReminderTime() const {
  return event.EndDate().AddDays(-EventEndNotifBeforeEventEnd);
}

void EventReminders::Reminder::Schedule(DateTime time) const {
  std::string text = PushNotificationController::GetRandomNotification(texts);
  if (text.empty()) return;
  // The window is on the server's clock, in UTC; the phone plans by its own local time.
  TibController::Instance()->ScheduleNotification(Clock::Get().ToLocal(time),
                                                  DeviceInfo::Get().ProductName(), std::move(text));
}

}  // namespace peel
